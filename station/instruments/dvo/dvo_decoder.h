#pragma once
// The ДВО cloud-base meter. Its measure command reads the meter's analogue
// channels one frame each; every answer is one mark character and a signal
// in volts. Frame 3 is the cloud signal: below -0.045 a cloud is present.
// Frame 4 is the height signal, turned into metres by the meter's
// calibration set 1 (A y² + B y + C). A height above 1000 m is handed on as
// no data, like no cloud at all; the windows still show it.
#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>

#include "station/instruments/base/meter_type.h"

namespace ostrel {

class CloudMeterControlSink;
class CloudMeterServiceSink;

// The cloud signal below which a cloud is present (compared in single
// precision, so -0.045 itself is no cloud).
inline constexpr float kDvoCloudSignal = -0.045f;
// The highest height handed on; above it the height is -1000.
inline constexpr float kDvoMaxHeight = 1000.0f;

// What a ДВО measure answer gives.
struct DvoAnswer {
  // kPollGood; kPollBad for a signal or a calibrated height beyond single
  // precision (a wild answer).
  int16_t Result = kPollGood;
  bool Cloud = false;     // the cloud signal says a cloud is present
  float Height = -1000;   // handed on: metres, or -1000 for no cloud or above 1000 m
  float Calibrated = 0;   // with a cloud: the calibrated height before the limit
  QString Frame;          // the frame shown: frame 4 with a cloud, else frame 3, without blanks around
};

// Characters 2 onward of an answer frame read as a number (the first
// character is the answer's mark); nothing for a number beyond single
// precision.
std::optional<float> DvoSignal(const QByteArray& frame);
// The cloud signal of frame 3 says a cloud is present.
bool DvoCloudPresent(const QByteArray& frame3);

// Decodes the cloud signal (frame 3) and, when a cloud is present, the height
// signal (frame 4) with calibration set 1 of `record`.
DvoAnswer DecodeDvoFrames(const QByteArray& frame3, const QByteArray& frame4, const MeterRecord& record);

// Shows a decoded answer of the meter in `slot` in the service window and,
// when given, the control window (either may be null).
void ShowDvoAnswer(const DvoAnswer& answer, int slot, CloudMeterServiceSink* service,
                   CloudMeterControlSink* control);

// The decoder procedure the poll calls once a tick: takes a finished
// exchange, decodes it, shows it and dismisses it. Value1 the height, Value2
// the flag (always 0).
int16_t DecodeDvoAnswer(MeterTick& tick, DecodeOutputs& out);

}  // namespace ostrel
