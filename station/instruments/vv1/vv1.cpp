#include "station/instruments/vv1/vv1.h"

#include <QColor>

#include "platform/devices.h"
#include "platform/numtext.h"
#include "station/instruments/base/answer_intake.h"
#include "station/instruments/base/frame_fields.h"
#include "station/instruments/base/mor_windows.h"
#include "station/model/main_settings.h"
#include "station/model/meter_windows.h"
#include "station/model/operator_journal.h"
#include "station/model/operator_services.h"
#include "station/model/raw_frame_logs.h"

namespace ostrel {

namespace {

constexpr int kFrameSize = 32;
// The body holds the MOR whole (characters 7-11) and the checksum.
constexpr qsizetype kShortestFullBody = 13;

const QColor kIndicatorRed(192, 0, 0);
const QColor kIndicatorGreen(0, 192, 0);

// The fault indicator each bit of the fault byte drives, bit 0 first.
constexpr MorIndicator kFaultIndicators[8] = {
    MorIndicator::iContrPer2,  MorIndicator::iContrPer1,  MorIndicator::iContrPr2,  MorIndicator::iContrPr1,
    MorIndicator::iPodogrPer2, MorIndicator::iPodogrPer1, MorIndicator::iPodogrPr2, MorIndicator::iPodogrPr1,
};

}  // namespace

Vv1Answer DecodeVv1Frame(QByteArrayView frame) {
  Vv1Answer a;
  const qsizetype star = frame.indexOf('*');
  const qsizetype amp = frame.indexOf('&');
  // The body: the p - 2 characters after the first "*", p the position of
  // the first "&" (exactly the text between them when "*" comes first).
  const qsizetype length = amp - 1;
  if (star < 0 || amp < 0 || length < 2) {
    a.Fault = Vv1Fault::Framing;
    return a;
  }
  const QByteArrayView body = FrameField(frame, star + 2, length);
  const qsizetype l = body.size();
  unsigned sum = 0;
  for (qsizetype i = 0; i < l - 2; ++i) sum += static_cast<uint8_t>(body[i]);
  if (l < 2 || (sum & 0xFF) != ReadFrameHex(body.sliced(l - 2)).Value) {
    a.Fault = Vv1Fault::Checksum;
    return a;
  }
  if (l == 5) {
    a.Fault = Vv1Fault::ShortBody;
    return a;
  }
  // A MOR is never negative: a minus there (or a number no Single holds) is
  // a garbled frame, and "-1005" must not pass on as a value code.
  const FrameNumber mean = ReadFrameNumber(FrameField(body, 7, 5));
  if (l < kShortestFullBody || !mean.Digits || mean.Value < 0 || !FitsSingle(mean.Value)) {
    a.Fault = Vv1Fault::Incomplete;
    return a;
  }
  a.Mean = mean.Value;
  a.First = ReadFrameNumber(FrameField(body, 12, 5)).Value;
  a.Second = ReadFrameNumber(FrameField(body, 17, 5)).Value;
  a.Glass = static_cast<int>(ReadFrameNumber(FrameField(body, 4, 1)).Value);
  a.FaultByte = static_cast<uint8_t>(ReadFrameHex(FrameField(body, 5, 2)).Value);
  a.HeaterFault = FrameByte(body, 5) != '0';
  if (FrameByte(body, 6) != '0') {
    a.Fault = Vv1Fault::Meter;
    return a;
  }
  a.Mor = static_cast<float>(a.Mean);
  a.Result = kPollGood;
  return a;
}

QString Vv1HeaterText() {
  return QStringLiteral(" Подогрев измерителя неисправен! Детальная информация в окне сервиса измерителя. ");
}

QString Vv1GlassText(int glass) {
  switch (glass) {
    case 1:
      return QStringLiteral(
          " Первый датчик нуждается в чистке стекол, или в зоне измерения второго датчика посторонний объект. ");
    case 2:
      return QStringLiteral(
          " Второй датчик нуждается в чистке стекол, или в зоне измерения первого датчика посторонний объект. ");
    case 3:
      return QStringLiteral(
          " Оба датчика нуждается в чистке стекол, или в зоне измерения обоих датчика посторонний объект. ");
    default:
      return {};
  }
}

namespace {

// The body's fields and indicators in the service window.
void ShowVv1Fields(MorMeterServiceSink& form7, int slot, const Vv1Answer& a) {
  form7.SetLbVVsred(slot, zv::Str(a.Mean));
  form7.SetLbVVfirst(slot, zv::Str(a.First));
  form7.SetLbVVsecond(slot, zv::Str(a.Second));
  if (a.Glass >= 0 && a.Glass <= 3) {
    form7.SetIndicatorBack(MorIndicator::iStekla1, slot, a.Glass & 1 ? kIndicatorRed : kIndicatorGreen);
    form7.SetIndicatorBack(MorIndicator::iStekla2, slot, a.Glass & 2 ? kIndicatorRed : kIndicatorGreen);
  }
  for (int bit = 0; bit < 8; ++bit)
    form7.SetIndicatorBack(kFaultIndicators[bit], slot, (a.FaultByte >> bit) & 1 ? kIndicatorRed : kIndicatorGreen);
}

// A status-line text of this meter in the form "hh:mm:ss " name message.
QString NamedStatusText(const MeterTick& tick, const QString& message) {
  return zv::FormatTime(tick.NowTime, u"hh:nn:ss") + QLatin1Char(' ') + tick.Record.MeterName + message;
}

}  // namespace

int16_t DecodeVv1Answer(MeterTick& tick, DecodeOutputs& out) {
  zv::Devices& devices = tick.Devices;
  const int32_t complex = tick.Record.Complex;
  // Failures of commands other than measuring are dropped and the next
  // request looked at; an answer of any command is read as a measurement.
  if (const auto taken = TakeAnswer(devices, complex,
                                    {.LookPast = CommandSet::NotZero, .Other = OtherAnswer::Decode}))
    return *taken;

  const QByteArray frame = ReadAnswerFrame(devices, complex, 0, kFrameSize, ' ');
  if (tick.Settings.WriteDatFiles) tick.Logs.Log(RawLog::Vv1, FrameText(frame), tick.Place, tick.Slot);
  const Vv1Answer a = DecodeVv1Frame(frame);
  // A malformed frame is a bad answer like any other: the meter stays on
  // its line and is asked again at its next period.
  if (a.Fault == Vv1Fault::Checksum)
    TellMeterFault(tick, QStringLiteral("Ошибка контрольной суммы принятого кадра в измерителе "),
                   QStringLiteral(" Ошибка контрольной суммы принятого кадра в измерителе "));
  if (a.Fault != Vv1Fault::None && a.Fault != Vv1Fault::Meter) {
    devices._dvKillCurrentKadr(complex);
    return kPollBad;
  }

  MorMeterServiceSink* form7 = tick.Windows.SinkFor(tick.Windows.MorService, tick.Place);
  if (form7) ShowVv1Fields(*form7, tick.Slot, a);
  if (a.Fault == Vv1Fault::Meter) {
    tick.Journal.WriteJournal(tick.Record.MeterName + QStringLiteral(" Измеритель неисправен! "));
    tick.Services.SetStatusLine(
        14, false,
        NamedStatusText(tick, QStringLiteral(
                                  " Измеритель неисправен! Детальная информация в окне сервиса измерителя. ")));
    devices._dvKillCurrentKadr(complex);
    return kPollBad;
  }
  if (a.HeaterFault) tick.Services.SetStatusLine(14, false, NamedStatusText(tick, Vv1HeaterText()));
  const QString glass = Vv1GlassText(a.Glass);
  if (!glass.isEmpty()) tick.Services.SetStatusLine(14, false, NamedStatusText(tick, glass));

  MorMeterControlSink* form4 = tick.Windows.SinkFor(tick.Windows.MorControl, tick.Place);
  if (form4 && tick.ActiveMeter == tick.Slot) form4->SetLabel4(zv::CStrSingle(a.Mor));
  out.Value1 = a.Mor;
  devices._dvKillCurrentKadr(complex);
  return kPollGood;
}

}  // namespace ostrel
