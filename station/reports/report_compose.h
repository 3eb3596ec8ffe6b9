#pragma once
// Composition of the routine reports METAR and MET REPORT.
#include <cstdint>

namespace ostrel {

class Station;

// Kind 1: the routine METAR and MET REPORT of the half-hour term, composed
// for the main window's report boxes, with the term captions and the prompt
// on the status line.
void PrepareReport(Station& station, int16_t& kind, bool prompt);

}  // namespace ostrel
