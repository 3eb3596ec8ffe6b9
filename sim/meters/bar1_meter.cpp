/*
 * Simulates the БАР1 pressure meter. Configure routes pressure to a quantity and fault to
 * AnswerFaults, and Answer builds the measuring frame from the pressure at the request's time.
 */
#include "sim/meters/bar1_meter.h"

#include <algorithm>
#include <cmath>

namespace sim {

bool Bar1Meter::Configure(const QString& key, const QString& value, QString* error) {
  if (key == u"pressure") return Quantity::ParseInto(value, &pressure_, error);
  if (key == u"fault") return faults_.Configure(value, {AnswerFault::kStatus}, error);
  if (error) *error = QStringLiteral("unknown key %1 (the БАР1 takes pressure, fault)").arg(key);
  return false;
}

QByteArray Bar1Meter::Frame(double pressure, char status, int start, int end) {
  // 1013.25 hPa gives 101325 hundredths, written 018BCD; the value is held to 0..0xFFFFFF, so six
  // hexadecimal digits always suffice.
  const long hundredths = std::clamp(std::lround(pressure * 100), 0L, 0xFFFFFFL);
  QByteArray frame;
  frame.append(static_cast<char>(start));
  frame.append(status);
  frame.append(QByteArray::number(static_cast<qlonglong>(hundredths), 16).toUpper().rightJustified(6, '0'));
  if (end >= 0) frame.append(static_cast<char>(end));
  return frame;
}

AnswerItem Bar1Meter::Answer(const FrameRequest& request) {
  if (request.command != 0 || request.frame != 0) return {AnswerItem::kSilent, {}, {}};
  // Only command 0, frame 0 reaches this point, so other requests never use up a counted fault.
  const AnswerFault fault = faults_.Next();
  if (fault == AnswerFault::kSilent) return {AnswerItem::kSilent, {}, {}};
  const double p = pressure_.At(request.wallTime.time(), *request.rng);
  const zv::KadrSpec& k = *request.kadr;
  return {AnswerItem::kBytes, Frame(p, fault == AnswerFault::kStatus ? '1' : '0', k.startChar, k.endFixed ? k.endChar : -1),
          {}};
}

}  // namespace sim
