/*
 * Plays a meter that only sends and is never asked. Configure stores the scenario's keys, and
 * ReadDescriptionFile takes the port number and the default channel from the description file. At
 * each due time the simulator calls Unasked, which samples MOR and the two base values at the wall
 * time of the message and picks the mode digit. Message then formats the bytes, and FaultyAnswer
 * applies the configured frame fault to them. Answer stays silent, since no frame of this meter is
 * ever recognised.
 */
#include "sim/meters/peleng_meter.h"

#include <QFile>

#include <algorithm>
#include <cmath>

#include "station/instruments/peleng/peleng_description.h"

namespace sim {

namespace {

// Accepts only a whole number within low..high once blanks are trimmed; on failure `*number` keeps
// its old value and the reason names `what` and the range.
bool ParseInteger(const QString& value, int low, int high, int* number, const QString& what, QString* error) {
  bool ok = false;
  const int v = value.trimmed().toInt(&ok);
  if (!ok || v < low || v > high)
    return Fail(error, QStringLiteral("%1 is %2 .. %3: %4").arg(what).arg(low).arg(high).arg(value));
  *number = v;
  return true;
}

// Rounds, clamps and zero-pads to five digits: 123.6 becomes "00124", a negative value "00000",
// and 150000 "99999".
QByteArray Five(double value) {
  const auto v = static_cast<long long>(std::llround(std::clamp(value, 0.0, 99999.0)));
  return QByteArray::number(v).rightJustified(5, '0');
}

}  // namespace

// The pieces come to 18 bytes: blank and "0", status, mode, two five-digit values, two letters, CR
// and the channel digit. Digits out of 0..9 are clamped here rather than refused.
QByteArray PelengMeter::Message(int status, int mode, double far, double near, int channel) {
  QByteArray m = " 0";
  m += static_cast<char>('0' + std::clamp(status, 0, 9));
  m += static_cast<char>('0' + std::clamp(mode, 0, 9));
  m += Five(far);
  m += Five(near);
  // Two checksum letters; the workstation does not verify them.
  unsigned sum = 0;
  // The sum covers the 14 bytes written so far, the blank included.
  for (const char c : m) sum += static_cast<unsigned char>(c);
  // For a sum of 1000 the first letter is 'A' + 1000 % 26 = 'M', and the second is 'A' + (1000 /
  // 26) % 26 = 'A' + 38 % 26 = 'M' again.
  m += static_cast<char>('A' + sum % 26);
  m += static_cast<char>('A' + (sum / 26) % 26);
  m += '\r';
  m += static_cast<char>('0' + std::clamp(channel, 0, 9));
  return m;
}

bool PelengMeter::Configure(const QString& key, const QString& value, QString* error) {
  if (key == u"mor") return Quantity::ParseInto(value, &mor_, error);
  if (key == u"near") return Quantity::ParseInto(value, &near_, error);
  if (key == u"far") return Quantity::ParseInto(value, &far_, error);
  if (key == u"base") {
    const QString v = value.trimmed().toLower();
    if (v == u"near") {
      base_ = Base::kNear;
    } else if (v == u"far") {
      base_ = Base::kFar;
    } else if (v == u"auto") {
      base_ = Base::kAuto;
    } else {
      return Fail(error, QStringLiteral("base is near, far or auto: %1").arg(value));
    }
    return true;
  }
  if (key == u"base.switch") {
    bool ok = false;
    const double v = value.trimmed().toDouble(&ok);
    if (!ok) return Fail(error, QStringLiteral("not a number: %1").arg(value));
    switchMor_ = v;
    return true;
  }
  if (key == u"period") {
    int v = 0;
    // The range check refuses anything that is not a whole number in 5..15. The next line narrows
    // this to the two periods, so 10 passes here and is refused there.
    if (!ParseInteger(value, 5, 15, &v, QStringLiteral("period"), error)) return false;
    if (v != 5 && v != 15) return Fail(error, QStringLiteral("period is 5 or 15: %1").arg(value));
    periodSeconds_ = v;
    return true;
  }
  if (key == u"status") return ParseInteger(value, 0, 9, &status_, QStringLiteral("status"), error);
  if (key == u"channel") return ParseInteger(value, 0, 9, &channel_, QStringLiteral("channel"), error);
  if (key == u"fault") return faults_.Configure(value, {}, error);
  return Fail(error, QStringLiteral("unknown key %1 (the ПЕЛЕНГ takes mor, near, far, base, base.switch, period, "
                                    "status, channel, fault)")
                         .arg(key));
}

AnswerItem PelengMeter::Answer(const FrameRequest&) {
  // Nobody asks a ПЕЛЕНГ.
  return {AnswerItem::kSilent, {}, {}};
}

// A return of 0 tells Make that there is no port. The channel read here is only a default: Make
// applies the scenario's type keys after this call, so a "channel" key overrides it.
int PelengMeter::ReadDescriptionFile(const QString& path, QString* error) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    Fail(error, QStringLiteral("%1: %2").arg(path, file.errorString()));
    return 0;
  }
  const ostrel::PelengDescription d = ostrel::ParsePelengDescription(file.readAll());
  if (d.Port < 1) {
    Fail(error, QStringLiteral("%1 names no port (Port=n)").arg(path));
    return 0;
  }
  channel_ = d.Channel;
  return d.Port;
}

std::optional<std::chrono::milliseconds> PelengMeter::SendPeriod() const {
  return std::chrono::milliseconds(periodSeconds_ * 1000);
}

// The draws come from the meter's generator in a fixed order: MOR first, then near, then far. A
// seeded run therefore repeats its values, and reordering these lines changes them.
AnswerItem PelengMeter::Unasked(const FrameRequest& request) {
  const FrameFault fault = faults_.StartMeasurement();
  const QTime time = request.wallTime.time();
  const double mor = mor_.At(time, *request.rng);
  // A base without its own key reuses the MOR value already drawn, so the two bases then report
  // the same number.
  const double near = near_ ? near_->At(time, *request.rng) : mor;
  const double far = far_ ? far_->At(time, *request.rng) : mor;
  // In auto, a MOR of 2500 with base.switch 2000 picks the far base and 1500 picks the near one; a
  // MOR equal to the switch value counts as far.
  const bool farBase = base_ == Base::kFar || (base_ == Base::kAuto && mor >= switchMor_);
  // For example, far base with a 15 s period gives 1 + 2 = 3.
  const int mode = (farBase ? 1 : 0) + (periodSeconds_ == 15 ? 2 : 0);
  return FaultyAnswer(Message(status_, mode, far, near, channel_), fault, *request.rng);
}

}  // namespace sim
