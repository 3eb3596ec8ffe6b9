/*
 * Decodes ДВО measure answers. The function reads frame 3 (the cloud signal) and, only when a
 * cloud is present, frame 4 (the height signal), which it calibrates into metres. DecodeDvoFrames
 * does the pure decoding, and ShowDvoAnswer writes the result into the service window and the
 * control window. DecodeDvoAnswer connects the two to the exchange engine and the raw log, and
 * hands the height to the poll through Value1.
 */
#include "station/instruments/dvo/dvo_decoder.h"

#include <cfloat>
#include <cmath>

#include "platform/codepage.h"
#include "platform/devices.h"
#include "platform/numtext.h"
#include "platform/palette.h"
#include "station/instruments/base/answer_intake.h"
#include "station/instruments/base/cloud_windows.h"
#include "station/model/meter_windows.h"
#include "station/model/raw_frame_logs.h"

namespace ostrel {

namespace {

// The answers are fetched into a buffer of 32 characters.
constexpr int kBuffer = 32;
// Palette colour of the meter state "Измеритель исправен".
constexpr int kGreen = 2;

// A frame as shown: its text without blanks (and line ends) around it.
QString ShownFrame(const QByteArray& frame) {
  // Trailing and then leading blanks, line ends and NULs are stripped. Example: " -0.120\r\n\0"
  // becomes "-0.120".
  QString text = zv::FromCp1251(frame);
  while (!text.isEmpty() && (text.back().isSpace() || text.back().isNull())) text.chop(1);
  qsizetype from = 0;
  while (from < text.size() && (text[from].isSpace() || text[from].isNull())) ++from;
  return text.mid(from);
}

}  // namespace

std::optional<float> DvoSignal(const QByteArray& frame) {
  // A frame shorter than 2 characters reads as 0. Since 0 is not below -0.045, a short frame 3
  // counts as no cloud, not as a bad answer.
  const double v = frame.size() < 2 ? 0.0 : zv::Val(zv::FromCp1251(frame.mid(1)));
  // A value beyond float range gives nullopt, which the decoder turns into kPollBad.
  if (std::fabs(v) > double(FLT_MAX)) return std::nullopt;
  return static_cast<float>(v);
}

bool DvoCloudPresent(const QByteArray& frame3) {
  const auto s = DvoSignal(frame3);
  // A signal that cannot be read counts as no cloud here, so frame 4 is not fetched.
  return s && *s < kDvoCloudSignal;
}

DvoAnswer DecodeDvoFrames(const QByteArray& frame3, const QByteArray& frame4, const MeterRecord& record) {
  DvoAnswer a;
  const auto cloud = DvoSignal(frame3);
  if (!cloud) {
    a.Result = kPollBad;
    return a;
  }
  // The comparison is done in float. Example: -0.05 is a cloud, while -0.045 itself is not.
  a.Cloud = *cloud < kDvoCloudSignal;
  if (!a.Cloud) {
    a.Frame = ShownFrame(frame3);
    // With no cloud the result stays kPollGood: frame 3 is shown and -1000 is handed on.
    a.Height = -1000;
    return a;
  }
  const auto y = DvoSignal(frame4);
  // Example: with A 0, B 100, C 50 and y 2.0, h is 250 m. A missing y gives 0 here but is rejected
  // just below.
  const double h = y ? double(record.CoefA1) * *y * *y + double(record.CoefB1) * *y + double(record.CoefC1) : 0.0;
  if (!y || !std::isfinite(h) || std::fabs(h) > double(FLT_MAX)) {
    // No height a Single can hold: a bad answer rather than an arithmetic fault.
    a.Result = kPollBad;
    return a;
  }
  a.Frame = ShownFrame(frame4);
  a.Calibrated = static_cast<float>(h);
  // Calibrated keeps the full value for the windows. Example: 1200 is shown as 1200.0, while
  // Height hands on -1000.
  a.Height = a.Calibrated > kDvoMaxHeight ? -1000.0f : a.Calibrated;
  return a;
}

void ShowDvoAnswer(const DvoAnswer& a, int slot, CloudMeterServiceSink* service, CloudMeterControlSink* control) {
  const QString presence = a.Cloud ? QStringLiteral("Есть") : QStringLiteral("Нет");
  // The height text is filled only with a cloud; otherwise the field is emptied.
  const QString height = a.Cloud ? zv::FormatSingle(a.Calibrated, u"###0.0") : QString();
  if (service) {
    // Three consecutive LDiv fields, starting at CloudLDivBase(slot), hold the frame, the presence
    // text and the height.
    const int b = CloudLDivBase(slot);
    service->SetLDiv(b, a.Frame);
    service->SetLDiv(b + 1, presence);
    service->SetLDiv(b + 2, height);
    service->SetLind(slot, zv::PaletteColour(kGreen), QStringLiteral("Измеритель исправен"));
  }
  if (control) {
    control->SetLabel2(presence);
    control->SetLabel4(height);
  }
}

int16_t DecodeDvoAnswer(MeterTick& tick, DecodeOutputs& out) {
  zv::Devices& devices = tick.Devices;
  const int32_t complex = tick.Record.Complex;
  ExchangeState seen;
  const auto taken = TakeAnswer(devices, complex, {.Requeue = CommandSet::AboveZero}, &seen);
  // Value2 is zeroed whenever the exchange is seen finished, before knowing whether TakeAnswer
  // ends the tick.
  if (seen.State == zv::Devices::kFinished) out.Value2 = 0;
  if (taken) return *taken;

  const QByteArray frame3 = ReceivedFrame(devices, complex, 3, kBuffer);
  tick.Logs.Log(RawLog::Dvo, zv::FromCp1251(frame3), tick.Place, tick.Slot);
  // Frame 4 is fetched only with a cloud; otherwise it stays empty, and DecodeDvoFrames does not
  // read it.
  const QByteArray frame4 = DvoCloudPresent(frame3) ? ReceivedFrame(devices, complex, 4, kBuffer) : QByteArray();
  const DvoAnswer a = DecodeDvoFrames(frame3, frame4, tick.Record);
  if (a.Result == kPollGood) {
    // The control window is updated only when this slot is the point's meter in use.
    CloudMeterControlSink* control =
        tick.ActiveMeter == tick.Slot ? tick.Windows.SinkFor(tick.Windows.CloudControl, tick.Place) : nullptr;
    ShowDvoAnswer(a, tick.Slot, tick.Windows.SinkFor(tick.Windows.CloudService, tick.Place), control);
    // A bad answer leaves Value1 untouched.
    out.Value1 = a.Height;
  }
  // The exchange is dismissed for good and bad answers alike; only an early return from TakeAnswer
  // skips this.
  devices._dvKillCurrentKadr(complex);
  return a.Result;
}

}  // namespace ostrel
