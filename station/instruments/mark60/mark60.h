#pragma once
// The МАРК-60 wind meter (MeterTypeCode 5).
//
// Its answer to the measuring command is one frame of 11 characters:
//
//   1-2  "/A" (either case)
//   3-5  mean speed, three decimal digits, tenths of m/s
//   6-8  direction, three decimal digits, degrees (0..360)
//   9    status byte: bit 0 speed sensor, 1 speed channel, 2 direction
//        sensor sound; 3 and 6 HF heating current (vane, cups) normal,
//        4 LF heating current normal (a heater whose current is normal is on)
//   10   checksum: the codes of characters 1-9 added up modulo 256
//   11   "."
//
// The checks run in this order: the status bits (a meter whose sensors or
// speed channel report a fault gives no sample, and no message), the start
// and end, the digits, the checksum, and a direction the vane can give. The
// status bits are read from every frame, before any check.
#include <QByteArrayView>
#include <QString>

#include <array>
#include <cstdint>

#include "station/instruments/base/meter_type.h"

namespace ostrel {

enum class Mark60Fault {
  None,
  FrameStart,  // "/A" or the closing "." missing
  NonDigit,    // a character of the speed or direction field is no digit
  Checksum,    // the checksum does not hold
  Direction,   // a direction above 360
  StatusBits,  // the meter reports a sensor or speed-channel fault (checked first)
};

// What one answer frame says.
struct Mark60Answer {
  int16_t Result = kPollBad;  // kPollGood or kPollBad
  Mark60Fault Fault = Mark60Fault::None;
  uint8_t Status = 0;             // character 9, whatever the frame holds
  std::array<uint8_t, 8> Bits{};  // bit b of Status, 0 or 1
  // Speed and direction as the frame gives them, and the sample after the
  // limits (60 m/s at most) and the calm rule.
  float ShownSpeed = 0;
  float ShownDirection = 0;
  float Speed = 0;
  float Direction = 0;
};

// Decodes the buffer of frame 0 (any length; characters beyond it count as
// missing). `minWindSpeed`: below it the wind is calm (speed 0, direction 0).
Mark60Answer DecodeMark60Frame(QByteArrayView frame, float minWindSpeed);

// The frame text the meter windows show: characters 1-8, then the status
// byte and the checksum character in upper-case hexadecimal.
QString Mark60FrameText(QByteArrayView frame);

// The service window's text for status bit `bit` (0..4, 6) set or clear.
QString Mark60StatusBitText(int bit, bool set);

// The journal and status-line messages of a fault (the meter name follows
// each); both empty for a fault told to no one.
struct Mark60Messages {
  QString Journal;
  QString StatusLine;
};
Mark60Messages Mark60FaultMessages(Mark60Fault fault);

// The decoder the poll calls once a tick for a МАРК-60: looks for a finished
// exchange, decodes the measuring answer, shows it in the wind meter windows
// open for the course, tells the faults and dismisses the exchange. On
// kPollGood, `out` holds the speed, the direction and the status byte.
int16_t DecodeMark60Answer(MeterTick& tick, DecodeOutputs& out);

}  // namespace ostrel
