#pragma once
// The faults the simulated pressure, ИТВ and soil meters put into their
// answers on demand, by the scenario key "fault" (also at run time:
// set METER fault checksum 3):
//
//   fault = none          every answer as the meter's values give it
//   fault = checksum      the frame's checksum is wrong (ИТВ, soil)
//   fault = status        the meter says its reading is not valid (БАР1)
//   fault = novalue       the meter says it has no value (ИТВ, soil: "??"
//                         in the older protocol, FF in the newer one)
//   fault = silent        no answer at all
//   fault = checksum 3    the next 3 answers only, then none again
#include <QString>

#include <cstdint>
#include <initializer_list>

namespace sim {

enum class AnswerFault { kNone, kChecksum, kStatus, kNoValue, kSilent };

class AnswerFaults {
 public:
  // A "fault" value; `accepted` are the kinds the meter type knows besides
  // none and silent.
  bool Configure(const QString& value, std::initializer_list<AnswerFault> accepted, QString* error);
  // The fault of the next answer (a counted fault runs out).
  AnswerFault Next();

 private:
  AnswerFault fault_ = AnswerFault::kNone;
  int64_t left_ = -1;  // answers the fault still lasts; -1: until changed
};

// A number of a scenario key; false with the reason in `error`.
bool ParseSimNumber(const QString& value, double* number, QString* error);

}  // namespace sim
