/*
 * Answers the three frames of command 0 for one М63 wind channel. Speed and direction are sampled
 * only at frame 0 and kept in speedNow_ and directionNow_. Frames 1 and 2 therefore report that
 * same measurement and must follow its frame 0. Half range both folds the direction and sets this
 * meter's reed bit.
 */
#include "sim/meters/m63_meter.h"

#include <cmath>

#include "sim/meters/answer_fault.h"

namespace sim {

bool M63Meter::Configure(const QString& key, const QString& value, QString* error) {
  if (auto wind = wind_.Configure(key, value, error)) return *wind;
  if (key == u"speed.scale") return ParseSimNumber(value, &speedScale_, error);
  if (key == u"direction.scale") return ParseSimNumber(value, &directionScale_, error);
  if (key == u"halfrange") return ParseFlag(value, &halfRange_, error);
  if (key == u"bit" || key == u"reed.others") {
    bool ok = false;
    // bit is read as decimal and must be exactly one of 1, 2, 4 or 8; reed.others is read as a
    // hexadecimal byte.
    const unsigned v = value.trimmed().toUInt(&ok, key == u"bit" ? 10 : 16);
    if (!ok || v > 0xFF || (key == u"bit" && v != 1 && v != 2 && v != 4 && v != 8)) {
      if (error) *error = QStringLiteral("%1: bit is 8, 4, 2 or 1; reed.others a hexadecimal byte").arg(value);
      return false;
    }
    (key == u"bit" ? bit_ : others_) = v;
    return true;
  }
  if (key == u"fault") return faults_.Configure(value, {}, error);
  if (error)
    *error = QStringLiteral(
                 "unknown key %1 (the М63 takes speed, gust, direction, speed.scale, direction.scale, bit, halfrange, "
                 "reed.others, fault)")
                 .arg(key);
  return false;
}

AnswerItem M63Meter::Answer(const FrameRequest& request) {
  if (request.command != 0) return {AnswerItem::kSilent, {}, {}};
  if (request.frame == 0) {
    // StartMeasurement is called only here, so frames 1 and 2 share the faults_.Current() of frame
    // 0.
    faults_.StartMeasurement();
    speedNow_ = wind_.Speed(request.wallTime, *request.rng);
    // fmod keeps the sign, so a negative direction is moved up: -30 becomes 330.
    directionNow_ = std::fmod(wind_.Direction(request.wallTime, *request.rng), 360.0);
    if (directionNow_ < 0) directionNow_ += 360;
  }
  const bool closed = halfRange_ && directionNow_ >= 180;
  QByteArray frame;
  switch (request.frame) {
    case 0:
      // Two decimals of the scaled speed: 6 m/s at scale 1 gives "#6.00" CR.
      frame = "#" + QByteArray::number(speedNow_ * speedScale_, 'f', 2) + "\r";
      break;
    case 1:
      // With half range, 250 degrees goes out as 70, and frame 2 shows the bit set.
      frame = "#" + QByteArray::number((closed ? directionNow_ - 180 : directionNow_) * directionScale_, 'f', 1) +
              "\r";
      break;
    default:
      // This meter's bit is cleared from the others' byte, then set only when closed. With others
      // 0C and bit 8, open gives "04" and closed gives "0C".
      frame = "#SW:" + Hex2((others_ & ~bit_) | (closed ? bit_ : 0)) + "\r";
      break;
  }
  return FaultyAnswer(frame, faults_.Current(), *request.rng);
}

}  // namespace sim
