#include "station/instruments/promin/promin_decoder.h"

#include <QRegularExpression>

#include <cfloat>
#include <cmath>

#include "platform/codepage.h"
#include "platform/devices.h"
#include "platform/numtext.h"
#include "station/instruments/base/answer_intake.h"
#include "station/instruments/base/cloud_windows.h"
#include "station/model/meter_windows.h"
#include "station/model/operator_journal.h"
#include "station/model/operator_services.h"
#include "station/model/raw_frame_logs.h"

namespace ostrel {

namespace {

constexpr int kBuffer = 128;
constexpr int kStatusColour = 14;
// Body characters before the fields.
constexpr int kHeaderLength = 18;

const QString kCheckMessage = QStringLiteral("Ошибка контрольной суммы принятого кадра в измерителе ");
const QString kFrameMessage = QStringLiteral("Ошибка принятого кадра ПРОМИНЬ!!!");

// A number written whole, as a conversion to Single takes it: blanks around
// it, a sign, digits with "." as the decimal point, an exponent. Nothing for
// any other text, or for one beyond single precision.
std::optional<float> StrictNumber(const QString& text) {
  static const QRegularExpression number(QStringLiteral("^ *[+-]?(\\d+\\.?\\d*|\\.\\d+)([EeDd][+-]?\\d+)? *$"));
  if (!number.match(text).hasMatch()) return std::nullopt;
  const double v = zv::Val(text);
  if (!std::isfinite(v) || std::fabs(v) > double(FLT_MAX)) return std::nullopt;
  return static_cast<float>(v);
}

ProminAnswer Malformed(const QString& meterName) {
  ProminAnswer a;
  a.Result = kPollBad;
  a.Fault = ProminFault::Malformed;
  a.Journal = kFrameMessage + QLatin1Char(' ') + meterName;
  a.StatusMessage = QLatin1Char(' ') + kFrameMessage;
  return a;
}

}  // namespace

QString ProminErrorText(const QString& code) {
  if (code == u"1000") return QStringLiteral(". Таймаут заполнения FIFO АЦП.");
  if (code == u"1001") return QStringLiteral(". Таймаут включения импульсной лампы.");
  if (code == u"1100") return QStringLiteral(". Переполнение динамического диапазона АРУ.");
  if (code == u"1005") return QStringLiteral(". Не обнаружен фронт сигнала.");
  if (code == u"1006") return QStringLiteral(". Таймаут измерения.");
  return {};
}

ProminAnswer DecodeProminFrame(const QByteArray& frame, const QString& meterName, bool serviceShown) {
  const qsizetype open = frame.indexOf('<');
  const qsizetype close = frame.indexOf('>');
  if (open < 0 || close < 0) {
    ProminAnswer a;
    a.Result = kPollBad;
    a.Fault = ProminFault::NoFraming;
    return a;
  }
  // The body: the characters after the first "<", as many as the position of
  // the first ">" (from 1) minus 2: what stands between them when the answer
  // begins with "<", as the engine's start character makes sure.
  const qsizetype length = close + 1 - 2;
  if (length < 0) return Malformed(meterName);
  const QByteArray bytes = frame.mid(open + 1, length);
  if (bytes.size() < 3) return Malformed(meterName);
  unsigned sum = 0;
  for (qsizetype i = 0; i < bytes.size() - 3; ++i) sum += static_cast<unsigned char>(bytes[i]);
  // Single-byte code page: the body's characters stand where its bytes do.
  const QString body = zv::FromCp1251(bytes);
  if (sum % 256 != zv::ValHex(body.right(2))) {
    ProminAnswer a;
    a.Result = kPollBad;
    a.Fault = ProminFault::Checksum;
    a.Journal = kCheckMessage + meterName;
    a.StatusMessage = QLatin1Char(' ') + kCheckMessage;
    return a;
  }

  // The status code: the text before the first "_" after the header.
  const QString fields = body.mid(kHeaderLength);
  const qsizetype codeEnd = fields.indexOf(u'_');
  if (codeEnd < 0) return Malformed(meterName);
  const QString code = fields.left(codeEnd);
  if (code != u"0") {
    ProminAnswer a;
    a.Result = kPollBad;
    a.Fault = ProminFault::MeterError;
    a.ErrorCode = code;
    if (const QString text = ProminErrorText(code); !text.isEmpty())
      a.Journal = QStringLiteral("Ошибка измерителя ") + meterName + text;
    return a;
  }

  // The cloud base: after the code and its "_", the checksum left off, the
  // text before the next "_".
  QString rest = fields.mid(codeEnd + 1);
  if (rest.size() < 2) return Malformed(meterName);
  rest.chop(2);
  const qsizetype heightEnd = rest.indexOf(u'_');
  if (heightEnd < 0) return Malformed(meterName);
  const auto height = StrictNumber(rest.left(heightEnd));
  if (!height) return Malformed(meterName);

  ProminAnswer a;
  a.CloudBase = *height > kProminMaxHeight ? -1002.0f : *height;
  // The heater state is read only for the service window: after the third
  // field and its "_", the "_" before the checksum left off. A frame that
  // ends right after the height is a good sample while the window is closed.
  if (!serviceShown) return a;
  rest = rest.mid(heightEnd + 1);
  const qsizetype thirdEnd = rest.indexOf(u'_');
  if (thirdEnd < 0) return Malformed(meterName);
  rest = rest.mid(thirdEnd + 1);
  if (rest.isEmpty()) return Malformed(meterName);
  rest.chop(1);
  a.Heater = zv::CInt(zv::Val(rest));
  return a;
}

std::optional<ProminHeaterDisplay> ProminHeaterState(int value) {
  if (value < 0 || value > 3) return std::nullopt;
  const QColor off(128, 0, 0);
  const QColor on(0, 192, 0);
  ProminHeaterDisplay d;
  d.Heater = (value & 1) ? QStringLiteral("Подогрев включен") : QStringLiteral("Подогрев выключен");
  d.HeaterColour = (value & 1) ? on : off;
  d.Circuit = (value & 2) ? QStringLiteral("Схема подогрева исправна") : QStringLiteral("Схема подогрева неисправна");
  d.CircuitColour = (value & 2) ? on : off;
  return d;
}

void ShowProminAnswer(const ProminAnswer& a, const QByteArray& frame, int slot, CloudMeterServiceSink* service,
                      CloudMeterControlSink* control) {
  const QString shown = zv::FromCp1251(frame);
  const bool none = a.CloudBase == -1002.0f;
  const QString presence = none ? QStringLiteral("Нет") : QStringLiteral("Есть");
  const QString height = none ? QString() : zv::FormatSingle(a.CloudBase, u"####0");
  if (service) {
    if (const auto heater = a.Heater ? ProminHeaterState(*a.Heater) : std::nullopt) {
      service->SetLabel28(0, heater->Heater, heater->HeaterColour);
      service->SetLabel27(0, heater->HeaterColour);
      service->SetLabel28(1, heater->Circuit, heater->CircuitColour);
      service->SetLabel27(1, heater->CircuitColour);
    }
    const int b = CloudLDivBase(slot);
    service->SetLDiv(b, shown);
    service->SetLind(slot, QColor(0, 128, 0), QStringLiteral("Измеритель исправен"));
    service->SetLDiv(b + 1, presence);
    service->SetLDiv(b + 2, height);
  }
  if (control) {
    control->SetLPromKadr(shown);
    control->SetLPromIsObl(presence);
    control->SetLPromVNGO(height);
  }
}

int16_t DecodeProminAnswer(MeterTick& tick, DecodeOutputs& out) {
  zv::Devices& devices = tick.Devices;
  const int32_t complex = tick.Record.Complex;
  if (const auto taken = TakeAnswer(devices, complex, {.Requeue = CommandSet::NotZero})) return *taken;

  const QByteArray frame = ReceivedFrame(devices, complex, 0, kBuffer);
  tick.Logs.Log(RawLog::Promin, zv::FromCp1251(frame), tick.Place, tick.Slot);
  CloudMeterServiceSink* service = tick.Windows.SinkFor(tick.Windows.CloudService, tick.Place);
  const ProminAnswer a = DecodeProminFrame(frame, tick.Record.MeterName, service != nullptr);
  if (!a.Journal.isEmpty()) tick.Journal.WriteJournal(a.Journal);
  if (!a.StatusMessage.isEmpty())
    tick.Services.SetStatusLine(kStatusColour, false,
                                MeterStatusText(tick.NowTime, a.StatusMessage, tick.Record.MeterName));
  if (a.Result == kPollGood) {
    CloudMeterControlSink* control =
        tick.ActiveMeter == tick.Slot ? tick.Windows.SinkFor(tick.Windows.CloudControl, tick.Place) : nullptr;
    ShowProminAnswer(a, frame, tick.Slot, service, control);
    out.Value1 = a.CloudBase;
  }
  // Every answer is dismissed, also one without its "<" or ">": left in
  // place it would be read again at every tick.
  devices._dvKillCurrentKadr(complex);
  return a.Result;
}

}  // namespace ostrel
