#pragma once
// The ЛВВХ cloud-base meter. Its answer to the measure command is one frame,
// read by position (characters counted from 1):
//   1-8    the meter's header, not used here
//   9      state letter: "A" alarm (meter faulty), "W" warning, either case
//   10     sky code: "0" no cloud, "2" two layers, "3" three layers,
//          "4" vertical visibility in place of a cloud base, else one layer
//   11-15  first cloud base (or the vertical visibility), metres
//   16-20  second cloud base, 21-25 third (shown only)
//   26-32  seven status bytes (lvvh_status.h)
//   33     check character: the exclusive-or of characters 1 to 32
// The height handed on is the first base, -1001 above 7500 m and for no
// cloud; the flag is 0, 1 for a vertical visibility, -1 for an alarm and -2
// for a warning (the answer still counts as good).
#include <QByteArray>
#include <QString>

#include <cstdint>

#include "station/instruments/base/meter_type.h"

namespace ostrel {

class CloudMeterControlSink;
class CloudMeterServiceSink;

// Above this the first base is handed on as -1001 (cloud base above 7500 m).
inline constexpr float kLvvhMaxHeight = 7500.0f;
// Characters of a frame up to and including the check character.
inline constexpr int kLvvhFrameLength = 33;

// What a ЛВВХ measure answer gives.
struct LvvhAnswer {
  int16_t Result = kPollGood;  // kPollBad: the check character differs (or is missing)
  float Height = 0;            // the first base or the vertical visibility, metres, or -1001
  float Flag = 0;              // 0, 1 vertical visibility, -1 alarm, -2 warning
  bool Alarm = false;          // state letter "A": the meter reports a fault
  // The four values the windows show: cloud presence and layers 1 to 3.
  QString Presence, First, Second, Third;
  // A failed check: the journal line and the status-line message (the
  // status line puts the time in front).
  QString Journal, StatusMessage;
};

// The exclusive-or of characters 1 to 32 (as many as the frame has).
uint8_t LvvhCheckByte(const QByteArray& frame);

// Decodes frame 0 of a measure answer; `meterName` goes into the messages.
LvvhAnswer DecodeLvvhFrame(const QByteArray& frame, const QString& meterName);

// Shows a good answer of the meter in `slot`: in the service window the
// status panel (when the slot's option is selected), the frame, the meter
// state and the four values; in the control window the frame and the four
// values; an alarm turns both meter states red. Either sink may be null.
void ShowLvvhAnswer(const LvvhAnswer& answer, const QByteArray& frame, int slot, CloudMeterServiceSink* service,
                    CloudMeterControlSink* control);

// The decoder procedure the poll calls once a tick. Value1 the height,
// Value2 the flag.
int16_t DecodeLvvhAnswer(MeterTick& tick, DecodeOutputs& out);

}  // namespace ostrel
