#pragma once
// The М63 wind meter (MeterTypeCode 6).
//
// Its measuring command has three answer frames:
//   frame 0  the raw speed x: the decimal number from character 2
//   frame 1  the raw direction y: the decimal number from character 2
//   frame 2  the reed-switch states: characters 5-6, two hexadecimal digits,
//            one bit per wind meter of the station (M63ReedBit)
// The meter record's calibration turns x into the speed (CoefA1 x² + CoefB1 x
// + CoefC1) and y into the direction (set 2). A vane whose reed-switch bit is
// set in the record's StatusMask measures 0..180 and its direction is turned
// by 180 degrees while the switch is closed. When a meter's reed switch turns,
// its sample is dropped and its next measurement put off.
#include <QByteArrayView>
#include <QString>

#include <cstdint>

#include "station/instruments/base/meter_type.h"

namespace ostrel {

// The reed-switch bit of the meter of `course` and `slot`: 8 (course 1
// main), 4 (course 1 reserve), 2 (course 2 main), 1 (course 2 reserve); 0
// for a place that is none of these.
uint8_t M63ReedBit(int course, int slot);

// PollCounter after a reed-switch turn: the next measuring request waits
// 15 ticks more than usual.
inline constexpr int16_t kM63ReedTurnPollCounter = -15;

// What the three answer frames say.
struct M63Answer {
  // kPollGood; kPollNothing when the reed switch turned (the sample is
  // dropped); kPollBad when a frame does not hold its number or the
  // calibration gives a value no Single holds.
  int16_t Result = kPollBad;
  bool ReedTurned = false;  // LastStatus := ReedState, PollCounter := -15
  uint8_t ReedState = 0;    // the meter's own reed-switch bit as received
  bool HalfRange = false;   // the direction was turned by 180 ("0 - 180")
  float Speed = 0;          // calibrated; the sample after the calm rule below
  float ShownDirection = 0;  // calibrated (and turned), before rounding
  float Direction = 0;       // the sample: whole degrees 1..360, 0 when calm
  float ShownSpeed = 0;      // calibrated speed, before the calm rule
};

// Decodes the frame buffers of one answer for the meter `record` at `course`
// and `slot`. `minWindSpeed`: below it the wind is calm.
M63Answer DecodeM63Frames(QByteArrayView frame0, QByteArrayView frame1, QByteArrayView frame2,
                          const MeterRecord& record, int course, int slot, float minWindSpeed);

// The decoder the poll calls once a tick for an М63 (see DecodeMark60Answer).
int16_t DecodeM63Answer(MeterTick& tick, DecodeOutputs& out);

}  // namespace ostrel
