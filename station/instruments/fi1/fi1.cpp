/*
 * Decodes ФИ-1 transmissometer answers. The function reads the transmittance and base signals from
 * frames 0 and 1, calibrates them, and computes the MOR. DecodeFi1Frames is pure and uses
 * Fi1MorOfTransmittance. DecodeFi1Answer takes the exchange from the engine, marks the MOR fresh,
 * logs raw frames, fills the MOR control and service windows, and hands on MOR and base flag. A
 * bad decode dismisses the exchange and returns kPollBad with `out` untouched.
 */
#include "station/instruments/fi1/fi1.h"

#include <cmath>

#include "platform/devices.h"
#include "platform/numtext.h"
#include "platform/palette.h"
#include "station/instruments/base/answer_intake.h"
#include "station/instruments/base/frame_fields.h"
#include "station/instruments/base/mor_windows.h"
#include "station/model/main_settings.h"
#include "station/model/meter_windows.h"
#include "station/model/raw_frame_logs.h"

namespace ostrel {

namespace {

constexpr int kFrameSize = 32;
// 200 m (the long base) × ln 0.05 (the contrast threshold), to the digits
// the meter's MOR has always been computed with.
constexpr double kLongBaseFactor = -599.1464547;
constexpr float kMorOfClearAir = 9999;   // ValueCode: 10 km or more
// This is returned for τ ≤ 0, where ln τ has no finite value.
constexpr float kMorOfOpaqueAir = 1.0E-07F;

}  // namespace

// Example: for τ 0.5, ln 0.5 ≈ -0.6931, giving -599.1464547 / -0.6931 ≈ 864.4 m. On the short base
// this becomes 172.9 m.
float Fi1MorOfTransmittance(float tau, bool shortBase) {
  if (tau >= 1) return kMorOfClearAir;
  if (tau <= 0) return kMorOfOpaqueAir;
  float mor = static_cast<float>(kLongBaseFactor / std::log(static_cast<double>(tau)));
  if (shortBase) mor /= 5;
  return mor;
}

Fi1Answer DecodeFi1Frames(QByteArrayView frame0, QByteArrayView frame1, const MeterRecord& record) {
  Fi1Answer a;
  const FrameNumber x = ReadFrameNumber(FrameRest(frame0, 2));
  const FrameNumber y = ReadFrameNumber(FrameRest(frame1, 2));
  // An empty or garbled answer holds no transmittance: it would read as 0
  // and give a MOR of 1e-7 m.
  if (!x.Digits || !y.Digits) return a;
  float tau = 0, base = 0;
  // If either calibration fails, Result stays at its default kPollBad.
  if (!CalibrateReading(x.Value, record.CoefA1, record.CoefB1, record.CoefC1, tau) ||
      !CalibrateReading(y.Value, record.CoefA2, record.CoefB2, record.CoefC2, base))
    return a;
  a.Result = kPollGood;
  a.Transmittance = tau;
  // Example: a base value of 4.2 gives flag 5, so the MOR is divided by 5. A value of 3 or below
  // gives flag 0.
  a.BaseFlag = base > 3 ? 5 : 0;
  a.Mor = Fi1MorOfTransmittance(tau, a.BaseFlag > 3);
  // The flag is false at the clear and opaque limits, so those answers are not written to the
  // raw-frame log.
  a.MorComputed = tau > 0 && tau < 1;
  return a;
}

int16_t DecodeFi1Answer(MeterTick& tick, DecodeOutputs& out) {
  zv::Devices& devices = tick.Devices;
  const int32_t complex = tick.Record.Complex;
  // Answers and failures of other commands (the switch request) are dropped
  // and the next request looked at.
  if (const auto taken = TakeAnswer(devices, complex,
                                    {.LookPast = CommandSet::NotZero, .Other = OtherAnswer::LookPast}))
    return *taken;

  const QByteArray frame0 = ReadAnswerFrame(devices, complex, 0, kFrameSize, ' ');
  const QByteArray frame1 = ReadAnswerFrame(devices, complex, 1, kFrameSize, ' ');
  const Fi1Answer a = DecodeFi1Frames(frame0, frame1, tick.Record);
  // A bad answer is dismissed at once, and the windows, freshness and `out` are not touched.
  if (a.Result != kPollGood) {
    devices._dvKillCurrentKadr(complex);
    return kPollBad;
  }
  // Freshness is marked only for a good answer and only when the tick carries a tracker.
  if (tick.Freshness) MarkFresh(*tick.Freshness, FreshMor);
  // The log line holds the MOR and then the characters FrameField takes from frame 0. It is
  // written only when data files are enabled and the MOR was computed.
  if (a.MorComputed && tick.Settings.WriteDatFiles)
    tick.Logs.Log(RawLog::Fi1, zv::StrSingle(a.Mor) + QLatin1Char(' ') + FrameText(FrameField(frame0, 1, 9)),
                  tick.Place, tick.Slot);

  const int slot = tick.Slot;
  MorMeterControlSink* form4 = tick.Windows.SinkFor(tick.Windows.MorControl, tick.Place);
  // The control window is written only when this slot is the point's meter in use.
  if (tick.ActiveMeter != slot) form4 = nullptr;
  MorMeterServiceSink* form7 = tick.Windows.SinkFor(tick.Windows.MorService, tick.Place);
  if (form4 || form7) {
    const QString percent = zv::FormatSingle(a.Transmittance * 100, u"##0.##");
    const QString mor = zv::FormatSingle(a.Mor, u"###0.##");
    const QString base = a.BaseFlag > 3 ? QStringLiteral("ОБ") : QStringLiteral("ОД");
    const QString sound = QStringLiteral("Измеритель исправен");
    // The main meter uses service fields 0 to 2 and the reserve uses fields 3 to 5, in the order
    // percent, MOR, base.
    const int first = slot == 1 ? 0 : 3;
    if (form4) form4->SetLabel2(percent);
    if (form7) {
      form7->SetLDiv(first, percent);
      form7->SetLind(slot, sound, zv::PaletteColour(2));
    }
    if (form4) {
      form4->SetLabel4(mor);
      form4->SetLabel3(base);
    }
    if (form7) {
      form7->SetLDiv(first + 1, mor);
      form7->SetLDiv(first + 2, base);
      form7->SetLind(slot, sound, zv::PaletteColour(2));
    }
  }
  // Value1 is the MOR in metres and Value2 the base flag (5 short, 0 long).
  out.Value1 = a.Mor;
  out.Value2 = a.BaseFlag;
  devices._dvKillCurrentKadr(complex);
  return kPollGood;
}

}  // namespace ostrel
