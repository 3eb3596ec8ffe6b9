/*
 * Answers the ПРОМИНЬ's measure request with one text frame. The request must be command 0, frame
 * 0. Configure offers each key to the cloud sky first and keeps its own keys for the status code,
 * the heater state and a deliberate fault. Answer samples the sky at the request's wall time,
 * builds the body, adds a checksum and closes the frame. The fault setting then bends the frame in
 * the one chosen way.
 */
#include "sim/meters/promin_meter.h"

#include <cmath>
#include <random>

#include "platform/codepage.h"

namespace sim {

bool ProminMeter::Configure(const QString& key, const QString& value, QString* error) {
  // A value from the sky means the key was the sky's own, and its result is returned as is;
  // otherwise the key falls through to the meter's own keys.
  if (const auto sky = sky_.Configure(key, value, error)) return *sky;
  if (key == u"error") {
    // These characters separate and delimit the frame's fields, so a code containing one would
    // break the frame a reader splits.
    if (value.isEmpty() || value.contains(u'_') || value.contains(u'<') || value.contains(u'>'))
      return Fail(error, QStringLiteral("error is a status code without \"_\", \"<\" or \">\", 0 for none"));
    error_ = zv::ToCp1251(value);
    return true;
  }
  if (key == u"heater") {
    bool ok = false;
    const int v = value.toInt(&ok);
    if (!ok || v < 0 || v > 99) return Fail(error, QStringLiteral("heater is a whole number 0 .. 99 (0..3 are the meter's)"));
    heater_ = v;
    return true;
  }
  if (key == u"fault") {
    if (value == u"none") fault_ = Fault::kNone;
    else if (value == u"checksum") fault_ = Fault::kChecksum;
    else if (value == u"no-end") fault_ = Fault::kNoEnd;
    else if (value == u"no-heater") fault_ = Fault::kNoHeater;
    else if (value == u"bad-height") fault_ = Fault::kBadHeight;
    else return Fail(error, QStringLiteral("fault is none, checksum, no-end, no-heater or bad-height"));
    return true;
  }
  return Fail(error, QStringLiteral("unknown key %1 of a ПРОМИНЬ (sky, layer1..3, vv, error, heater, fault)").arg(key));
}

AnswerItem ProminMeter::Answer(const FrameRequest& request) {
  // Every other frame gets no answer.
  if (request.command != 0 || request.frame != 0) return {AnswerItem::kSilent, {}, {}};
  const SkyView sky = sky_.At(request.wallTime, *request.rng);
  const auto lowest = sky.Lowest();
  // A status other than "0" forces the base to 0. A cloud at 812.6 m gives "813", a negative
  // height gives "0", and a clear sky gives "9999".
  QByteArray height = error_ != "0" ? QByteArray("0")
                      : lowest      ? QByteArray::number(static_cast<qlonglong>(std::max(0L, std::lround(*lowest))))
                                    : QByteArray("9999");
  if (fault_ == Fault::kBadHeight) height = "--.-";
  // A wide band with a cloud, a low band without; each draw advances the meter's generator.
  const int amplitude = lowest ? std::uniform_int_distribution<int>(400, 900)(*request.rng)
                               : std::uniform_int_distribution<int>(5, 40)(*request.rng);
  QByteArray body = "PROMIN" + request.wallTime.toString(QStringLiteral("yyMMddhhmmss")).toLatin1();
  body += error_ + '_' + height + '_';
  if (fault_ != Fault::kNoHeater) {
    body += QByteArray::number(amplitude).rightJustified(3, '0') + '_';
    body += QByteArray::number(heater_) + '_';
  }
  unsigned sum = 0;
  // The loop stops before the body's last byte, the "_" that always ends it here, so that
  // separator stays out of the sum.
  for (int i = 0; i < body.size() - 1; ++i) sum += static_cast<unsigned char>(body[i]);
  if (fault_ == Fault::kChecksum) ++sum;
  // For example, a sum of 0x3A7 gives "A7", and a sum of 10 gives "A" padded to "0A". With the
  // checksum fault, the increment keeps the result off by one even after the modulo.
  body += QByteArray::number(sum % 256, 16).toUpper().rightJustified(2, '0');
  QByteArray frame = '<' + body;
  if (fault_ != Fault::kNoEnd) frame += '>';
  frame += '\r';
  return {AnswerItem::kBytes, frame, {}};
}

}  // namespace sim
