/*
 * Decodes the cloud-base meter's measure answer, shows it in the windows and hands on its height
 * and flag. DecodeLvvhAnswer first lets TakeAnswer settle the tick. It then fetches frame 0, logs
 * it raw and passes it to DecodeLvvhFrame, which checks the check character and reads fields by
 * position. A failed check goes to the journal and the status line; a good answer goes to
 * ShowLvvhAnswer and into the outputs. The engine's current frame is killed on both paths.
 */
#include "station/instruments/lvvh/lvvh_decoder.h"

#include "platform/codepage.h"
#include "platform/devices.h"
#include "platform/numtext.h"
#include "platform/palette.h"
#include "station/instruments/base/answer_intake.h"
#include "station/instruments/base/cloud_windows.h"
#include "station/instruments/lvvh/lvvh_status.h"
#include "station/model/meter_windows.h"
#include "station/model/operator_journal.h"
#include "station/model/operator_services.h"
#include "station/model/raw_frame_logs.h"

namespace ostrel {

namespace {

// The answer is fetched into a buffer of 128 characters.
constexpr int kBuffer = 128;
constexpr int kPaletteGreen = 2;
constexpr int kPaletteRed = 4;
constexpr int kStatusColour = 14;

const QString kCheckMessage = QStringLiteral("Ошибка контрольной суммы принятого кадра в измерителе ");

// Character `pos` (from 1); a blank beyond the frame, as in the blank-filled
// answer buffer.
char At(const QByteArray& frame, int pos) { return pos <= frame.size() ? frame[pos - 1] : ' '; }

// Characters `from` .. from + n - 1 read as a number.
double FrameField(const QByteArray& frame, int from, int n) { return zv::Val(zv::FromCp1251(frame.mid(from - 1, n))); }

QString Whole(double metres) { return zv::FormatNumber(metres, u"####0"); }

}  // namespace

uint8_t LvvhCheckByte(const QByteArray& frame) {
  uint8_t x = 0;
  // Only the first 32 characters are XORed; "AB" alone would give 0x41 ^ 0x42 = 0x03.
  for (qsizetype i = 0; i < kLvvhFrameLength - 1 && i < frame.size(); ++i) x ^= static_cast<uint8_t>(frame[i]);
  return x;
}

LvvhAnswer DecodeLvvhFrame(const QByteArray& frame, const QString& meterName) {
  LvvhAnswer a;
  // A frame too short to hold its check character fails the check.
  if (frame.size() < kLvvhFrameLength ||
      LvvhCheckByte(frame) != static_cast<uint8_t>(frame[kLvvhFrameLength - 1])) {
    a.Result = kPollBad;
    a.Journal = kCheckMessage + meterName;
    a.StatusMessage = QLatin1Char(' ') + kCheckMessage;
    return a;
  }
  a.Height = zv::CSng(FrameField(frame, 11, 5));
  // "07600" reads as 7600 and is handed on as -1001.
  if (a.Height > kLvvhMaxHeight) a.Height = -1001;
  switch (At(frame, 10)) {
    case '0':
      // No cloud overrides any height read from the frame.
      a.Height = -1001;
      a.Presence = QStringLiteral("Нет");
      a.Second = a.Third = QStringLiteral("Нет");
      break;
    case '4':
      a.Flag = 1;
      a.Presence = QStringLiteral("VV");
      a.First = zv::FormatSingle(a.Height, u"####0");
      break;
    case '2':
      a.Presence = QStringLiteral("Есть");
      a.First = zv::FormatSingle(a.Height, u"####0");
      // The second base is rounded half to even, then formatted without decimals.
      a.Second = Whole(zv::RoundHalfEven(FrameField(frame, 16, 5)));
      a.Third = QStringLiteral("Нет");
      break;
    case '3':
      a.Presence = QStringLiteral("Есть");
      a.First = zv::FormatSingle(a.Height, u"####0");
      a.Second = Whole(zv::RoundHalfEven(FrameField(frame, 16, 5)));
      a.Third = Whole(zv::RoundHalfEven(FrameField(frame, 21, 5)));
      break;
    default:  // one layer
      a.Presence = QStringLiteral("Есть");
      a.First = zv::FormatSingle(a.Height, u"####0");
      a.Second = a.Third = QStringLiteral("Нет");
      break;
  }
  // Read after the sky code, so an alarm (-1) or warning (-2) replaces the flag 1 of a vertical
  // visibility.
  switch (At(frame, 9)) {
    case 'A':
    case 'a':
      a.Alarm = true;
      a.Flag = -1;
      break;
    case 'W':
    case 'w':
      a.Flag = -2;
      break;
    default:
      break;
  }
  return a;
}

void ShowLvvhAnswer(const LvvhAnswer& a, const QByteArray& frame, int slot, CloudMeterServiceSink* service,
                    CloudMeterControlSink* control) {
  const QString shown = zv::FromCp1251(frame);
  if (service) {
    if (service->OptionSelected(slot)) ShowLvvhStatus(*service, frame);
    // The slot's five consecutive LDiv indices b to b + 4 receive the frame and then the four
    // values.
    const int b = CloudLDivBase(slot);
    service->SetLDiv(b, shown);
    // Set healthy first; an alarm below repaints it red, so this order must hold.
    service->SetLind(slot, zv::PaletteColour(kPaletteGreen), QStringLiteral("Измеритель исправен"));
    service->SetLDiv(b + 1, a.Presence);
    service->SetLDiv(b + 2, a.First);
    service->SetLDiv(b + 3, a.Second);
    service->SetLDiv(b + 4, a.Third);
  }
  if (control) {
    control->SetLabel6(shown);
    control->SetLabel3(a.Presence);
    control->SetLabel5(a.First);
    control->SetLb_2s(a.Second);
    control->SetLb_3s(a.Third);
  }
  if (a.Alarm) {
    if (service) service->SetLind(slot, zv::PaletteColour(kPaletteRed), QStringLiteral("Измеритель неисправен"));
    if (control) control->SetLabelW(zv::PaletteColour(kPaletteRed), QStringLiteral("Измеритель неисправен"));
  }
}

int16_t DecodeLvvhAnswer(MeterTick& tick, DecodeOutputs& out) {
  zv::Devices& devices = tick.Devices;
  const int32_t complex = tick.Record.Complex;
  // When TakeAnswer gives a result, the tick ends with it and no frame is read.
  if (const auto taken = TakeAnswer(devices, complex, {.Requeue = CommandSet::NotZero})) return *taken;

  const QByteArray frame = ReceivedFrame(devices, complex, 0, kBuffer);
  tick.Logs.Log(RawLog::Lvvh, zv::FromCp1251(frame), tick.Place, tick.Slot);
  const LvvhAnswer a = DecodeLvvhFrame(frame, tick.Record.MeterName);
  if (a.Result != kPollGood) {
    tick.Journal.WriteJournal(a.Journal);
    tick.Services.SetStatusLine(kStatusColour, false,
                                MeterStatusText(tick.NowTime, a.StatusMessage, tick.Record.MeterName));
    // Killed on the failed path as well as on the good one.
    devices._dvKillCurrentKadr(complex);
    return a.Result;
  }
  // The control window is updated only for the meter currently active.
  CloudMeterControlSink* control =
      tick.ActiveMeter == tick.Slot ? tick.Windows.SinkFor(tick.Windows.CloudControl, tick.Place) : nullptr;
  ShowLvvhAnswer(a, frame, tick.Slot, tick.Windows.SinkFor(tick.Windows.CloudService, tick.Place), control);
  out.Value1 = a.Height;
  out.Value2 = a.Flag;
  devices._dvKillCurrentKadr(complex);
  return kPollGood;
}

}  // namespace ostrel
