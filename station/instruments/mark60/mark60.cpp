/*
 * Decodes the МАРК-60 measuring frame, shows it and reports its faults. DecodeMark60Answer lets
 * TakeAnswer settle the exchange and catches anything thrown below it. DecodeMeasuringAnswer reads
 * frame 0, logs and stores it, and decodes it with DecodeMark60Frame. It keeps the status bits per
 * course in the shared Mark60 type state and shows them before acting on the fault.
 * Mark60FaultMessages and Mark60StatusBitText supply the texts, and each path past TakeAnswer ends
 * by dismissing the exchange with _dvKillCurrentKadr.
 */
#include "station/instruments/mark60/mark60.h"

#include <QColor>

#include <algorithm>

#include "platform/devices.h"
#include "platform/numtext.h"
#include "station/instruments/base/answer_intake.h"
#include "station/instruments/base/frame_fields.h"
#include "station/instruments/base/wind_windows.h"
#include "station/model/main_settings.h"
#include "station/model/meter_type_states.h"
#include "station/model/meter_windows.h"
#include "station/model/raw_frame_logs.h"

namespace ostrel {

namespace {

constexpr int kFrameSize = 32;
// Caps the sample only; ShownSpeed keeps what the frame says.
constexpr float kMaxSpeed = 60.0F;

bool IsDigit(uint8_t c) { return c >= '0' && c <= '9'; }

// Needs the three characters already checked as digits: "123" gives 123.
int ThreeDigits(QByteArrayView frame, int position) {
  return (FrameByte(frame, position) - '0') * 100 + (FrameByte(frame, position + 1) - '0') * 10 +
         (FrameByte(frame, position + 2) - '0');
}

// The status bits shown in the service window, with their texts.
constexpr int kShownBits[] = {0, 1, 2, 3, 4, 6};

// Both messages of FrameStart and Direction, and the journal message of NonDigit.
const QString kFrameError = QStringLiteral(" Обнаружена ошибка принятого кадра в измерителе ");

}  // namespace

Mark60Answer DecodeMark60Frame(QByteArrayView frame, float minWindSpeed) {
  Mark60Answer a;
  // The status comes first: a meter reporting a sensor or speed-channel
  // fault gives no sample, whatever the rest of its frame holds.
  a.Status = FrameByte(frame, 9);
  // Bit b of Status lands in Bits[b] as 0 or 1: status 0x47 sets bits 0, 1, 2 and 6.
  for (int b = 0; b < 8; ++b) a.Bits[static_cast<size_t>(b)] = (a.Status >> b) & 1;
  // All three of bits 0, 1 and 2 must be set.
  if (!(a.Bits[0] && a.Bits[1] && a.Bits[2])) {
    a.Fault = Mark60Fault::StatusBits;
    return a;
  }
  // Clearing 0x20 makes a lower-case letter upper-case: 'a' (0x61) becomes 'A' (0x41).
  const auto upper = [&](int position) { return FrameByte(frame, position) & ~0x20; };
  if (FrameByte(frame, 1) != '/' || upper(2) != 'A' || FrameByte(frame, 11) != '.') {
    a.Fault = Mark60Fault::FrameStart;
    return a;
  }
  for (int position = 3; position <= 8; ++position) {
    if (!IsDigit(FrameByte(frame, position))) {
      a.Fault = Mark60Fault::NonDigit;
      return a;
    }
  }
  unsigned sum = 0;
  for (int position = 1; position <= 9; ++position) sum += FrameByte(frame, position);
  // Characters 1 to 9 summed, e.g. 0x1F3, must match character 10 modulo 256, here 0xF3.
  if (sum % 256 != FrameByte(frame, 10)) {
    a.Fault = Mark60Fault::Checksum;
    return a;
  }
  const int direction = ThreeDigits(frame, 6);
  // 360 itself is accepted.
  if (direction > 360) {
    a.Fault = Mark60Fault::Direction;
    return a;
  }

  // Tenths of m/s: "123" is 12.3.
  a.ShownSpeed = static_cast<float>(ThreeDigits(frame, 3) / 10.0);
  // 360 is shown as 0.
  a.ShownDirection = static_cast<float>(direction % 360);
  // A frame of 75.0 gives a sample of 60.
  a.Speed = std::min(a.ShownSpeed, kMaxSpeed);
  a.Direction = a.ShownDirection;
  if (a.Speed < minWindSpeed) {
    a.Speed = 0;
    a.Direction = 0;
  } else if (a.Direction == 0) {
    a.Direction = 360;
  }
  a.Result = kPollGood;
  return a;
}

QString Mark60FrameText(QByteArrayView frame) {
  // QString::number gives no leading zero: a status byte 0x07 shows as "7".
  return FrameText(FrameField(frame, 1, 8)) + QString::number(FrameByte(frame, 9), 16).toUpper() +
         QString::number(FrameByte(frame, 10), 16).toUpper();
}

// The cases follow the bits of kShownBits.
QString Mark60StatusBitText(int bit, bool set) {
  switch (bit) {
    case 0: return set ? QStringLiteral("Датчик скорости в норме") : QStringLiteral("Отказ датчика скорости");
    case 1: return set ? QStringLiteral("Канал скорости в норме") : QStringLiteral("Помеха в канале скорости");
    case 2:
      return set ? QStringLiteral("Датчик направления в норме") : QStringLiteral("Отказ датчика направления");
    case 3:
      return set ? QStringLiteral("Ток обогрева ВЧ: флюгер - норма")
                 : QStringLiteral("Ток обогрева ВЧ: флюгер - ниже нормы");
    case 4: return set ? QStringLiteral("Ток обогрева НЧ - норма") : QStringLiteral("Ток обогрева НЧ - ниже нормы");
    case 6:
      return set ? QStringLiteral("Ток обогрева ВЧ: чашки - норма")
                 : QStringLiteral("Ток обогрева ВЧ: чашки - ниже нормы");
    // Bits 5 and 7 have no text.
    default: return {};
  }
}

Mark60Messages Mark60FaultMessages(Mark60Fault fault) {
  switch (fault) {
    case Mark60Fault::FrameStart:
    case Mark60Fault::Direction:
      return {kFrameError, kFrameError};
    case Mark60Fault::NonDigit:
      return {kFrameError, QStringLiteral(" Обнаружена ошибка кадра принятого в измерителе ")};
    case Mark60Fault::Checksum:
      return {QStringLiteral("Ошибка контрольной суммы принятого кадра в измерителе "),
              QStringLiteral(" Ошибка контрольной суммы принятого кадра в измерителе ")};
    // None needs no message, and a StatusBits fault is shown in the service window instead.
    case Mark60Fault::None:
    case Mark60Fault::StatusBits:
      break;
  }
  return {};
}

namespace {

// The status bits and the heater buttons of a meter in the service window.
void ShowMark60Status(WindMeterServiceSink& form8, int slot, const Mark60Answer& a) {
  // Slot 1 uses boxes 0 to 6 and slot 2 boxes 7 to 13; bit 6 of slot 2 lands in box 13.
  const int offset = slot == 1 ? 0 : 7;
  for (const int b : kShownBits) {
    const bool set = a.Bits[static_cast<size_t>(b)] != 0;
    const int i = b + offset;
    if (set) {
      form8.SetLabel6(i, Mark60StatusBitText(b, true), QColor(0, 0, 255));
      form8.SetLabel5Back(i, QColor(0, 255, 0));
    } else {
      form8.SetLabel5Back(i, QColor(255, 0, 0));
      form8.SetLabel6(i, Mark60StatusBitText(b, false), QColor(255, 0, 0));
    }
  }
  // The button offers the opposite of the heater's state: bit 4 set (on) offers switching off.
  form8.SetMarkPodogrevNC(slot, a.Bits[4] ? QStringLiteral("Выкл. НЧ подогрев") : QStringLiteral("Вкл. НЧ подогрев"));
  // Either HF current being normal counts as the HF heater on.
  form8.SetMarkPodogrev(slot, a.Bits[3] || a.Bits[6] ? QStringLiteral("Выкл. ВЧ подогрев")
                                                     : QStringLiteral("Вкл. ВЧ подогрев"));
}

int16_t DecodeMeasuringAnswer(MeterTick& tick, DecodeOutputs& out) {
  zv::Devices& devices = tick.Devices;
  const int32_t complex = tick.Record.Complex;
  const QByteArray frame = ReadAnswerFrame(devices, complex, 0, kFrameSize);
  if (tick.Settings.WriteDatFiles) tick.Logs.Log(RawLog::Mark60, FrameText(frame), tick.Place, tick.Slot);
  // Kept whatever its checks say.
  tick.TypeStates.Mark60.LastMark60Answer = frame;

  // Every answer's status bits are kept and shown before the frame is
  // checked: the service window shows what the meter last said of itself.
  const Mark60Answer a = DecodeMark60Frame(frame, tick.Settings.MinWindSpeed);
  const int course = tick.Place;
  // A course other than 1 or 2 has no place for its bits.
  if (course == 1 || course == 2) tick.TypeStates.Mark60.Mark60StatusBits[static_cast<size_t>(course - 1)] = a.Bits;
  WindMeterServiceSink* form8 = tick.Windows.SinkFor(tick.Windows.WindService, course);
  if (form8) ShowMark60Status(*form8, tick.Slot, a);
  // Only the service window shows a status fault; TellMeterFault is not called for it.
  if (a.Fault == Mark60Fault::StatusBits) {
    if (form8) {
      form8->ShowLabel7(tick.Slot);
      form8->SetLabel7(tick.Slot, QStringLiteral("Измеритель неисправен"), QColor(128, 0, 0));
    }
    devices._dvKillCurrentKadr(complex);
    return kPollBad;
  }
  // Any other frame, even one failing a later check, marks the meter sound.
  if (form8) form8->SetLabel7(tick.Slot, QStringLiteral("Измеритель исправен"), QColor(0, 128, 0));
  if (a.Fault != Mark60Fault::None) {
    const Mark60Messages m = Mark60FaultMessages(a.Fault);
    TellMeterFault(tick, m.Journal, m.StatusLine);
    devices._dvKillCurrentKadr(complex);
    return kPollBad;
  }

  WindMeterControlSink* form2 = tick.Windows.SinkFor(tick.Windows.WindControl, course);
  // The control window is written only while Option1 is selected for this slot.
  if (form2 && !form2->Option1Selected(tick.Slot)) form2 = nullptr;
  if (form2 || form8) {
    const QString speed = zv::CStrSingle(a.ShownSpeed);
    // The shown values are used here, not the capped and calm-ruled sample.
    const QString direction = zv::CStrSingle(a.ShownDirection);
    const QString text = Mark60FrameText(frame);
    if (form2) {
      form2->SetLbSpeed(speed);
      form2->SetLbDir(direction);
      form2->SetLbKadr(text);
    }
    if (form8) {
      auto lDiv = [&](int item, const QString& t) {
        // Slot 1 writes SetLDiv; any other slot writes SetLDiv2.
        tick.Slot == 1 ? form8->SetLDiv(item, t) : form8->SetLDiv2(item, t);
      };
      lDiv(0, text);
      lDiv(1, speed);
      lDiv(2, direction);
    }
  }

  out.Value1 = a.Speed;
  out.Value2 = a.Direction;
  out.Status = a.Status;
  devices._dvKillCurrentKadr(complex);
  return kPollGood;
}

}  // namespace

int16_t DecodeMark60Answer(MeterTick& tick, DecodeOutputs& out) {
  zv::Devices& devices = tick.Devices;
  const int32_t complex = tick.Record.Complex;
  try {
    // A failed command 1 is asked again; a failed heater command is dropped
    // and the next request looked at.
    if (const auto taken =
            TakeAnswer(devices, complex, {.Requeue = CommandSet::One, .LookPast = CommandSet::AboveOne}))
      return *taken;
    // Every answer that TakeAnswer does not settle is taken as the measuring answer.
    return DecodeMeasuringAnswer(tick, out);
  } catch (...) {
    // Whatever went wrong decoding this answer (a window that failed), the
    // answer is lost, never the meter's poll.
    TellMeterFault(tick, QStringLiteral("Ошибка контрольной суммы принятого кадра МАРК!!!"),
                   QStringLiteral(" Ошибка контрольной суммы принятого кадра МАРК!!!!"));
    // The exchange is dismissed on this path too, as on every other.
    devices._dvKillCurrentKadr(complex);
    return kPollBad;
  }
}

}  // namespace ostrel
