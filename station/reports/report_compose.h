#pragma once
// Composition of the routine reports METAR and MET REPORT.
#include <cstdint>

namespace ostrel {

class Form1;
class Station;

// Kind 1: the routine METAR and MET REPORT of the half-hour term, composed
// into Form1.txtMetar and Form1.txtMetRep, with the term captions and the
// prompt on the status line.
void PrepareReport(Station& station, Form1& form, int16_t& kind, bool prompt);

}  // namespace ostrel
