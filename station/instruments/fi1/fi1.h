#pragma once
// The ФИ-1 transmissometer (MeterTypeCode 9).
//
// Its measuring command has two answer frames; each starts with one
// character that is not read:
//   frame 0  the transmittance signal x from character 2
//   frame 1  the base signal y from character 2
// The record's calibration set 1 turns x into the transmittance τ, set 2
// turns y into the base value b: above 3 the short base is in use. The MOR
// is Koschmieder's with a 5 % contrast threshold over the 200-m long base,
// a fifth of it on the short base.
#include <QByteArrayView>
#include <QString>

#include <cstdint>

#include "station/instruments/base/meter_type.h"

namespace ostrel {

// The MOR of a transmittance τ over the long base (200 × ln 0.05 / ln τ);
// 9999 (10 km or more) for τ ≥ 1 and 1e-7 for τ ≤ 0.
float Fi1MorOfTransmittance(float tau, bool shortBase);

// What the two answer frames say.
struct Fi1Answer {
  // kPollGood, or kPollBad when a frame does not hold its number or the
  // calibration gives a value no Single holds.
  int16_t Result = kPollBad;
  float Transmittance = 0;  // τ
  float BaseFlag = 0;       // 5 on the short base, 0 on the long one
  float Mor = 0;            // m
  bool MorComputed = false;  // from 0 < τ < 1 (the raw-frame log records it)
};

Fi1Answer DecodeFi1Frames(QByteArrayView frame0, QByteArrayView frame1, const MeterRecord& record);

// The decoder the poll calls once a tick for a ФИ-1: looks for a finished
// measuring exchange (answers of other commands are dropped), decodes it,
// shows it in the MOR meter windows open for the point and dismisses the
// exchange. On kPollGood `out` holds the MOR (Value1) and the base flag
// (Value2).
int16_t DecodeFi1Answer(MeterTick& tick, DecodeOutputs& out);

}  // namespace ostrel
