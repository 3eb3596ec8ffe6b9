#pragma once
// The ВВ-1 visibility meter (MeterTypeCode 13).
//
// Its answer is one frame "*" body "&"; the body's characters, from 1:
//   1-3    not read
//   4      glass digit: 0 clear; 1 the first sensor's glass needs cleaning
//          or an object is in the second sensor's zone; 2 the same swapped;
//          3 both
//   5-6    fault byte, two hexadecimal digits: the high digit heater faults
//          (bits 4-7), the low digit control faults (bits 0-3)
//   7-11   MOR, m
//   12-16  first sensor's value; 17-21 second sensor's value
//   last two  checksum: the codes of the body's other characters added up,
//          low 8 bits, two hexadecimal digits
#include <QByteArrayView>
#include <QString>

#include <cstdint>

#include "station/instruments/base/meter_type.h"

namespace ostrel {

enum class Vv1Fault {
  None,
  Framing,     // no "*" or "&", "&" first, or a body of fewer than 2 characters
  Checksum,    // the checksum does not hold
  ShortBody,   // a body of exactly 5 characters (the meter's own short reply)
  Incomplete,  // the body ends before the MOR field is whole, or the field holds no
               // number, a negative one or one beyond a Single
  Meter,       // the control-fault digit: the meter reports itself faulty
};

// What one answer frame says.
struct Vv1Answer {
  int16_t Result = kPollBad;  // kPollGood or kPollBad
  Vv1Fault Fault = Vv1Fault::None;
  // The body's fields (read when the frame passed its framing, checksum and
  // length checks: Fault None or Meter).
  double Mean = 0;    // characters 7-11
  double First = 0;   // characters 12-16
  double Second = 0;  // characters 17-21
  int Glass = 0;      // character 4 read as a number
  uint8_t FaultByte = 0;
  bool HeaterFault = false;  // character 5 is not "0"
  float Mor = 0;             // the sample (Mean as a Single)
};

// Decodes the buffer of frame 0 (any length).
Vv1Answer DecodeVv1Frame(QByteArrayView frame);

// The status-line texts (between the meter name and the end) of a heater
// fault and of glass digits 1..3; empty for other digits.
QString Vv1HeaterText();
QString Vv1GlassText(int glass);

// The decoder the poll calls once a tick for a ВВ-1: looks for a finished
// exchange (of any command), decodes its frame, shows it in the MOR meter
// windows open for the point, tells the faults and dismisses the exchange.
// On kPollGood `out.Value1` holds the MOR; Value2 is left as it was.
int16_t DecodeVv1Answer(MeterTick& tick, DecodeOutputs& out);

}  // namespace ostrel
