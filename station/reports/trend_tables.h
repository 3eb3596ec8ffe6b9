#pragma once
// The word and class tables of the observer's TREND-to-MET REPORT converter.
namespace ostrel {

class Station;

// Fills the converter's word and class tables; called once at start.
void InitTrendTokenTables(Station& station);

}  // namespace ostrel
