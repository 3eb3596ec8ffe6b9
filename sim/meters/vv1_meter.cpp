/*
 * Builds the ВВ-1 visibility answer. Configure checks each scenario key against its range. Answer
 * draws this measurement's frame fault, samples MOR at the request's time of day, and lays out the
 * address, glass digit, fault byte and three five-digit readings in a frame. FaultyAnswer then
 * applies the drawn fault.
 */
#include "sim/meters/vv1_meter.h"

#include <algorithm>
#include <cmath>

#include "platform/codepage.h"

namespace sim {

namespace {

QByteArray FiveDigits(double value) {
  // Rounds, clamps to 0..99999 and pads with zeros: 3012.6 gives 03013, and 123456 gives 99999.
  return QByteArray::number(std::clamp(std::lround(value), 0L, 99999L)).rightJustified(5, '0');
}

bool ParseDigit(const QString& value, unsigned limit, unsigned* digit, QString* error) {
  bool ok = false;
  // Read as hexadecimal, so heater and control accept A to F; glass's limit of 3 keeps it to 0..3.
  const unsigned v = value.trimmed().toUInt(&ok, 16);
  if (!ok || v > limit) {
    if (error) *error = QStringLiteral("a digit of 0 to %1: %2").arg(QString::number(limit, 16).toUpper(), value);
    return false;
  }
  *digit = v;
  return true;
}

}  // namespace

QByteArray Vv1Meter::Frame(const QByteArray& body) {
  unsigned sum = 0;
  // Bytes are summed as unsigned so that characters above 127 add rather than subtract.
  for (const char c : body) sum += static_cast<uint8_t>(c);
  return "*" + body + Hex2(sum) + "&";
}

bool Vv1Meter::Configure(const QString& key, const QString& value, QString* error) {
  if (key == u"mor") return Quantity::ParseInto(value, &mor_, error);
  if (key == u"spread") {
    bool ok = false;
    const double v = value.trimmed().toDouble(&ok);
    if (!ok || v < 0 || v > 1) {
      if (error) *error = QStringLiteral("spread is a number of 0 to 1: %1").arg(value);
      return false;
    }
    spread_ = v;
    return true;
  }
  if (key == u"glass") return ParseDigit(value, 3, &glass_, error);
  if (key == u"heater") return ParseDigit(value, 15, &heater_, error);
  if (key == u"control") return ParseDigit(value, 15, &control_, error);
  if (key == u"address") {
    const QByteArray a = zv::ToCp1251(value.trimmed());
    // The frame delimiters are refused so that an address cannot cut a frame short.
    if (a.size() != 3 || a.contains('*') || a.contains('&')) {
      if (error) *error = QStringLiteral("address is three characters without * and &: %1").arg(value);
      return false;
    }
    address_ = a;
    return true;
  }
  if (key == u"fault")
    return faults_.Configure(value, {FrameFault::kChecksum, FrameFault::kStatus, FrameFault::kShort}, error);
  if (error)
    *error =
        QStringLiteral("unknown key %1 (the ВВ-1 takes mor, spread, glass, heater, control, address, fault)").arg(key);
  return false;
}

AnswerItem Vv1Meter::Answer(const FrameRequest& request) {
  const FrameFault fault = faults_.StartMeasurement();
  // A short fault frames the bare address, with no readings.
  if (fault == FrameFault::kShort) return {AnswerItem::kBytes, Frame(address_), {}};
  const double mor = std::max(0.0, mor_.At(request.wallTime.time(), *request.rng));
  // A status fault shows control 1 only when the configured digit is 0, since a nonzero digit
  // already reports a fault.
  const unsigned control = fault == FrameFault::kStatus && control_ == 0 ? 1 : control_;
  // Heater is the high digit and control the low one: heater 2 with control 1 gives 21. With MOR
  // 3000 and spread 0.02, the sensors read 3030 and 2970.
  const QByteArray body = address_ + QByteArray::number(glass_) + Hex2(heater_ * 16 + control) + FiveDigits(mor) +
                          FiveDigits(mor * (1 + spread_ / 2)) + FiveDigits(mor * (1 - spread_ / 2));
  QByteArray frame = Frame(body);
  if (fault == FrameFault::kChecksum) {
    const qsizetype at = frame.size() - 2;  // the low checksum digit
    // Always changes the digit: 0 becomes 1, and anything else becomes 0.
    frame[at] = frame[at] == '0' ? '1' : '0';
  }
  return FaultyAnswer(frame, fault, *request.rng);
}

}  // namespace sim
