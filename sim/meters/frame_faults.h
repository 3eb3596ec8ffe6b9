#pragma once
// Faults a simulated meter's answer frames can carry, asked for by the
// scenario key "fault" (also at run time: set METER fault checksum 4):
//
//   fault = none                 every answer as the meter's values give it
//   fault = checksum             the checksum is wrong (types with a checksum)
//   fault = status               the meter reports a fault of its own: the
//                                sensor status bits cleared (МАРК-60), the
//                                control-fault digit set (ВВ-1)
//   fault = direction            a direction field of 999 (МАРК-60)
//   fault = short                a short reply of the meter's own (ВВ-1)
//   fault = truncated            the frame breaks off after its first bytes:
//                                no end, so the exchange waits in vain
//   fault = empty                the start and end characters with nothing
//                                between them
//   fault = garbage              a frame of the right length and ends whose
//                                bytes between are line noise
//   fault = silent               no answer at all
//   fault = checksum 4           the next 4 measurements only, then none
//
// A fault applies to every frame of one measurement; a count counts
// measurements.
#include <QByteArray>
#include <QString>

#include <cstdint>
#include <initializer_list>
#include <random>

#include "sim/meters/meter_type.h"

namespace sim {

enum class FrameFault { kNone, kChecksum, kStatus, kDirection, kShort, kTruncated, kEmpty, kGarbage, kSilent };

class FrameFaults {
 public:
  // A "fault" value; `accepted` are the kinds of the meter type besides
  // none, truncated, empty, garbage and silent.
  bool Configure(const QString& value, std::initializer_list<FrameFault> accepted, QString* error);
  // The fault of a new measurement (a counted fault runs out).
  FrameFault StartMeasurement();
  // The fault of the measurement under way.
  FrameFault Current() const { return current_; }

 private:
  FrameFault fault_ = FrameFault::kNone;
  int64_t left_ = -1;  // measurements the fault still lasts; -1: until changed
  FrameFault current_ = FrameFault::kNone;
};

// The answer to a frame of a meter: `frame` (the meter's whole frame, start
// and end characters included) with the generic faults of `fault` applied
// (truncated, empty, garbage, silent); the type's own faults are its
// business.
AnswerItem FaultyAnswer(const QByteArray& frame, FrameFault fault, std::mt19937& rng);

// Two upper-case hexadecimal digits.
QByteArray Hex2(unsigned value);

// A scenario flag: on/off, yes/no, 1/0.
bool ParseFlag(const QString& value, bool* flag, QString* error);

}  // namespace sim
