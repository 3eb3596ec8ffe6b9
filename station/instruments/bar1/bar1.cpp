/*
 * Decodes the barometer's answer. DecodeBaroAnswer first lets TakeAnswer settle each request that
 * is not a finished measurement, then reads frame 0 of the finished one through ReadBaroFrame. It
 * stores the pressure and maps the reading's kind to a poll result, and dismisses the exchange
 * only after the frame has been read.
 */
#include "station/instruments/bar1/bar1.h"

#include <QString>

#include "platform/devices.h"
#include "platform/numtext.h"
#include "station/instruments/base/answer_intake.h"
#include "station/model/station.h"

namespace ostrel {

namespace {

// Characters 3..8 as three hexadecimal byte pairs, most significant first;
// a pair that is not two hexadecimal digits counts 0 (as the protocol
// files' HexToLong reads them).
int32_t PressureField(QByteArrayView frame) {
  int32_t value = 0;
  for (qsizetype at : {2, 4, 6}) {
    int pair = 0;
    if (at + 1 < frame.size()) {
      const int hi = zv::HexDigit(frame[at]);
      const int lo = zv::HexDigit(frame[at + 1]);
      if (hi >= 0 && lo >= 0) pair = hi * 16 + lo;
    }
    // Worked example: the pairs "01", "86", "A0" give ((1·256)+134)·256+160 = 100000, which is
    // 1000.00 hPa after the scaling by 0.01.
    value = value * 256 + pair;
  }
  return value;
}

}  // namespace

BaroReading ReadBaroFrame(QByteArrayView frame) {
  BaroReading out;
  // The pressure is computed before the status check, so the caller gets it for every kind.
  out.Pressure = zv::CSng(PressureField(frame) * 0.01);
  if (frame.size() < 2 || frame[1] != '0') {
    out.kind = BaroReading::kInvalid;
  } else if (out.Pressure < kBaroLowest || out.Pressure > kBaroHighest) {
    out.kind = BaroReading::kDoubtful;
  } else {
    out.kind = BaroReading::kGood;
  }
  return out;
}

int16_t DecodeBaroAnswer(Station& st, int32_t complex, float& pressure) {
  zv::Devices& devices = *st.Devices;
  // Failed non-measure commands are queued again. Any other outcome except a finished measurement
  // is returned unchanged.
  if (const auto taken = TakeAnswer(devices, complex, {.Requeue = CommandSet::NotZero})) return *taken;
  const BaroReading reading = ReadBaroFrame(ReadAnswerFrame(devices, complex, 0, 64));
  pressure = reading.Pressure;
  int16_t result = kPollBad;
  switch (reading.kind) {
    case BaroReading::kGood:
      result = kPollGood;
      break;
    case BaroReading::kDoubtful:
      // A doubtful reading raises the type's flag and still returns kPollBad.
      st.MeterTypes.Bar1.BaroValuesDoubtful = true;
      break;
    case BaroReading::kInvalid:
      // The status line is written only while the meter's link is marked up.
      if (st.Meters.BaroMeter.LinkOk) st.Services.SetStatusLine(14, true, QString::fromUtf16(kBaroInvalidStatus));
      break;
  }
  devices._dvKillCurrentKadr(complex);
  return result;
}

}  // namespace ostrel
