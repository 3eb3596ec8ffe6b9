/*
 * Answers the ИТВ poll of a simulated resistance thermometer. Configure fills the format, the
 * temperature quantity, the coefficients and the fault list from scenario keys. Answer turns the
 * temperature at the request's time of day into a resistance and frames it in that format.
 */
#include "sim/meters/soil_meter.h"

namespace sim {

bool SoilMeter::Configure(const QString& key, const QString& value, QString* error) {
  if (key == u"format") return ParseItvFormat(value, &format_, error);
  if (key == u"temperature") return Quantity::ParseInto(value, &temperature_, error);
  if (key == u"r0") return ParseSimNumber(value, &r0_, error);
  if (key == u"a") return ParseSimNumber(value, &a_, error);
  if (key == u"b") return ParseSimNumber(value, &b_, error);
  if (key == u"c") return ParseSimNumber(value, &c_, error);
  if (key == u"fault") return faults_.Configure(value, {AnswerFault::kChecksum, AnswerFault::kNoValue}, error);
  if (error) *error = QStringLiteral("unknown key %1 (the soil sensor takes format, temperature, r0, a, b, c, fault)").arg(key);
  return false;
}

AnswerItem SoilMeter::Answer(const FrameRequest& request) {
  // Only command 0, frame 0 is answered; any other request, like a silent fault, gets silence.
  if (request.command != 0 || request.frame != 0) return {AnswerItem::kSilent, {}, {}};
  const AnswerFault fault = faults_.Next();
  if (fault == AnswerFault::kSilent) return {AnswerItem::kSilent, {}, {}};
  const double t = temperature_.At(request.wallTime.time(), *request.rng);
  // Checksum and novalue faults are handed to the body builder rather than applied here.
  const QByteArray body = ItvValueBody(format_, ThermometerResistance(t, r0_, a_, b_, c_),
                                       fault == AnswerFault::kNoValue, fault == AnswerFault::kChecksum);
  return {AnswerItem::kBytes, ItvFrame(format_, body, *request.kadr), {}};
}

}  // namespace sim
