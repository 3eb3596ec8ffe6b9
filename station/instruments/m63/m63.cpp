/*
 * Turns an М63 answer into a wind sample and shows it. DecodeM63Answer lets TakeAnswer settle the
 * exchange, reads frames 0 to 2 and hands them to DecodeM63Frames, which checks, calibrates,
 * applies the reed switch and rounds. DecodeM63Answer then updates the record on a reed turn,
 * fills the wind windows of the course and dismisses the exchange. The record's LastStatus carries
 * the reed state from one answer to the next.
 */
#include "station/instruments/m63/m63.h"

#include <QColor>

#include <cmath>

#include "platform/devices.h"
#include "platform/numtext.h"
#include "station/instruments/base/answer_intake.h"
#include "station/instruments/base/frame_fields.h"
#include "station/instruments/base/wind_windows.h"
#include "station/model/main_settings.h"
#include "station/model/meter_windows.h"
#include "station/model/raw_frame_logs.h"

namespace ostrel {

namespace {

constexpr int kFrameSize = 32;

}  // namespace

uint8_t M63ReedBit(int course, int slot) {
  if (course == 1 && slot == 1) return 8;
  if (course == 1 && slot == 2) return 4;
  if (course == 2 && slot == 1) return 2;
  if (course == 2 && slot == 2) return 1;
  return 0;
}

M63Answer DecodeM63Frames(QByteArrayView frame0, QByteArrayView frame1, QByteArrayView frame2,
                          const MeterRecord& record, int course, int slot, float minWindSpeed) {
  M63Answer a;
  const FrameNumber x = ReadFrameNumber(FrameRest(frame0, 2));
  const FrameNumber y = ReadFrameNumber(FrameRest(frame1, 2));
  const FrameHex s = ReadFrameHex(FrameField(frame2, 5, 2));
  // A frame without its number is no reading of the wind (an empty frame
  // would read as a calm).
  if (!x.Digits || !y.Digits || !s.Digits) return a;
  float speed = 0, direction = 0;
  if (!CalibrateReading(x.Value, record.CoefA1, record.CoefB1, record.CoefC1, speed) ||
      !CalibrateReading(y.Value, record.CoefA2, record.CoefB2, record.CoefC2, direction))
    return a;

  a.Result = kPollGood;
  // Only this meter's bit is kept: course 2 slot 1 with a frame value of 0x0A gives 0x0A & 2 = 2,
  // and an unknown place always gives 0.
  a.ReedState = static_cast<uint8_t>(s.Value & M63ReedBit(course, slot));
  // A turn drops the sample, but the values are still worked out and shown.
  if (a.ReedState != record.LastStatus) {
    a.ReedTurned = true;
    a.Result = kPollNothing;
  }
  a.HalfRange = (record.StatusMask & a.ReedState) != 0;
  // Only when the mask bit is set and the switch is closed: 170 becomes 350.
  if (a.HalfRange) direction += 180;
  a.ShownDirection = direction;
  a.ShownSpeed = speed;
  // Whole degrees, folded into 0..359 (a calibration may give a direction
  // below 0).
  double whole = std::fmod(zv::RoundHalfEven(direction), 360.0);
  // fmod keeps the sign, so -10 becomes 350; 359.6 rounds to 360 and folds to 0.
  if (whole < 0) whole += 360;
  direction = static_cast<float>(whole);
  // Direction 0 is left for a calm, so a wind from the north is reported as 360.
  if (speed < minWindSpeed) {
    speed = 0;
    direction = 0;
  } else if (direction == 0) {
    direction = 360;
  }
  a.Speed = speed;
  a.Direction = direction;
  return a;
}

int16_t DecodeM63Answer(MeterTick& tick, DecodeOutputs& out) {
  zv::Devices& devices = tick.Devices;
  MeterRecord& record = tick.Record;
  const int32_t complex = record.Complex;
  if (const auto taken = TakeAnswer(devices, complex, {.Requeue = CommandSet::AboveZero})) return *taken;

  const QByteArray frame0 = ReadAnswerFrame(devices, complex, 0, kFrameSize);
  if (tick.Settings.WriteDatFiles) tick.Logs.Log(RawLog::M63, FrameText(frame0), tick.Place, tick.Slot);
  const QByteArray frame1 = ReadAnswerFrame(devices, complex, 1, kFrameSize);
  const QByteArray frame2 = ReadAnswerFrame(devices, complex, 2, kFrameSize);
  const M63Answer a =
      DecodeM63Frames(frame0, frame1, frame2, record, tick.Place, tick.Slot, tick.Settings.MinWindSpeed);
  // A bad answer is dismissed before the record or the windows change.
  if (a.Result == kPollBad) {
    devices._dvKillCurrentKadr(complex);
    return kPollBad;
  }
  if (a.ReedTurned) {
    // LastStatus takes the new state so the next answer holding it counts as good.
    record.PollCounter = kM63ReedTurnPollCounter;
    record.LastStatus = a.ReedState;
  }

  WindMeterControlSink* form2 = tick.Windows.SinkFor(tick.Windows.WindControl, tick.Place);
  WindMeterServiceSink* form8 = tick.Windows.SinkFor(tick.Windows.WindService, tick.Place);
  if (form2 || form8) {
    const QString range = a.HalfRange ? QStringLiteral("0 - 180") : QStringLiteral("0 - 360");
    // The windows get the values from before rounding and the calm rule.
    const QString speed = zv::FormatSingle(a.ShownSpeed, u"#0.0#");
    const QString direction = zv::FormatSingle(a.ShownDirection, u"#0.0");
    if (form2) {
      form2->SetLabel3(range);
      form2->SetLabel2(speed);
      form2->SetLabel4(direction);
    }
    if (form8) {
      auto lDiv = [&](int item, const QString& t) {
        tick.Slot == 1 ? form8->SetLDiv(item, t) : form8->SetLDiv2(item, t);
      };
      lDiv(2, range);
      lDiv(0, speed);
      lDiv(1, direction);
      form8->SetLabel7(tick.Slot, QStringLiteral("Измеритель исправен"), QColor(0, 128, 0));
    }
  }

  // On kPollNothing `out` is left as it is.
  if (a.Result == kPollGood) {
    out.Value1 = a.Speed;
    out.Value2 = a.Direction;
  }
  devices._dvKillCurrentKadr(complex);
  return a.Result;
}

}  // namespace ostrel
