#pragma once
// The ПРОМИНЬ cloud-base meter. Its answer to the measure command is one
// frame "<" body ">", the body being
//   18 characters not interpreted here (counted in the checksum),
//   then fields joined by "_": the meter's status code ("0" no error), the
//   cloud base in metres, a field not interpreted here, the heater state
//   (bit 0 heater on, bit 1 heater circuit sound),
//   then "_" and the checksum: two hexadecimal digits, the sum of the body's
//   characters before that "_" modulo 256.
// A cloud base above 2000 m is handed on as -1002.
#include <QByteArray>
#include <QColor>
#include <QString>

#include <cstdint>
#include <optional>

#include "station/instruments/base/meter_type.h"

namespace ostrel {

class CloudMeterControlSink;
class CloudMeterServiceSink;

// Above this the cloud base is handed on as -1002 (cloud base above 2000 m).
inline constexpr float kProminMaxHeight = 2000.0f;

enum class ProminFault {
  None,
  NoFraming,   // no "<" or no ">" in the answer
  Checksum,    // the checksum differs
  MeterError,  // the meter reports an error code
  Malformed,   // a field or separator missing, a height that is no number
};

// What a ПРОМИНЬ measure answer gives.
struct ProminAnswer {
  int16_t Result = kPollGood;  // kPollBad on every fault
  ProminFault Fault = ProminFault::None;
  QString ErrorCode;           // the meter's status code, when not "0"
  float CloudBase = 0;         // metres, or -1002 above 2000 m
  // The heater state as sent (0..3 are shown); read only while the service
  // window is shown.
  std::optional<int16_t> Heater;
  // The journal line and the status-line message (the status line puts the
  // time in front); empty where the fault has none.
  QString Journal, StatusMessage;
};

// Decodes frame 0 of a measure answer; `meterName` goes into the messages.
// The heater field is read only when `serviceShown` (the service window
// shows the meter's point): then a frame without it is malformed; otherwise
// a frame may end right after the height.
ProminAnswer DecodeProminFrame(const QByteArray& frame, const QString& meterName, bool serviceShown);

// The journal text that follows "Ошибка измерителя " and the meter name for
// a status code of the meter; empty for a code without one.
QString ProminErrorText(const QString& code);

// How the service window shows a heater state: the heater (item 0) and the
// heater circuit (item 1), texts and colours. Nothing for a value other than
// 0..3 (the window keeps what it shows).
struct ProminHeaterDisplay {
  QString Heater, Circuit;
  QColor HeaterColour, CircuitColour;
};
std::optional<ProminHeaterDisplay> ProminHeaterState(int value);

// Shows a good answer of the meter in `slot` in the service window (heater,
// frame, meter state, cloud base) and the control window (frame, cloud
// base); either sink may be null.
void ShowProminAnswer(const ProminAnswer& answer, const QByteArray& frame, int slot,
                      CloudMeterServiceSink* service, CloudMeterControlSink* control);

// The decoder procedure the poll calls once a tick. Value1 the cloud base;
// Value2 is not written.
int16_t DecodeProminAnswer(MeterTick& tick, DecodeOutputs& out);

}  // namespace ostrel
