/*
 * Builds the ЛВВХ's answer to the measure command. Configure hands each key to the cloud sky
 * first, then sets the state letter, the status bytes, the heater bit or the checksum fault.
 * Answer samples the sky at the request's wall time and writes the number, state, sky code, three
 * bases, status bytes and check character in that order.
 */
#include "sim/meters/lvvh_meter.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace sim {

namespace {

// Rounds to whole metres, clamps to 0..99999 and pads to five digits: 1234.6 gives "01235", -3
// gives "00000" and 120000 gives "99999".
QByteArray Metres(double m) {
  const long v = std::clamp(std::lround(m), 0L, 99999L);
  return QByteArray::number(static_cast<qlonglong>(v)).rightJustified(5, '0');
}

}  // namespace

bool LvvhMeter::Configure(const QString& key, const QString& value, QString* error) {
  // When the sky takes the key, its result is the answer; only the keys it leaves go on to the
  // checks below.
  if (const auto sky = sky_.Configure(key, value, error)) return *sky;
  if (key == u"state") {
    if (value == u"normal") state_ = '0';
    else if (value == u"warning") state_ = 'W';
    else if (value == u"alarm") state_ = 'A';
    else return Fail(error, QStringLiteral("state is normal, warning or alarm"));
    return true;
  }
  if (key == u"status") {
    // simplified() collapses runs of blanks, so splitting on one space yields just the written
    // bytes. status_ changes only when all seven parse, and a digit string longer than two is
    // refused even when its value fits.
    const QStringList bytes = value.simplified().split(u' ');
    std::array<uint8_t, 7> status{};
    bool ok = bytes.size() == 7;
    for (int i = 0; ok && i < 7; ++i) {
      const uint v = bytes[i].toUInt(&ok, 16);
      ok = ok && v <= 0xFF && bytes[i].size() <= 2;
      status[static_cast<size_t>(i)] = static_cast<uint8_t>(v);
    }
    if (!ok) return Fail(error, QStringLiteral("status is seven hexadecimal bytes, e.g. 7F 7F 7F 7F 7F 7F 4F"));
    status_ = status;
    return true;
  }
  if (key == u"heater") {
    if (value != u"on" && value != u"off") return Fail(error, QStringLiteral("heater is on or off"));
    heater_ = value == u"on";
    return true;
  }
  if (key == u"fault") {
    if (value != u"none" && value != u"checksum") return Fail(error, QStringLiteral("fault is none or checksum"));
    badCheck_ = value == u"checksum";
    return true;
  }
  return Fail(error, QStringLiteral("unknown key %1 of a ЛВВХ (sky, layer1..3, vv, state, status, heater, fault)").arg(key));
}

AnswerItem LvvhMeter::Answer(const FrameRequest& request) {
  // Only frame 0 of command 0 is answered.
  if (request.command != 0 || request.frame != 0) return {AnswerItem::kSilent, {}, {}};
  const SkyView sky = sky_.At(request.wallTime, *request.rng);
  // Keeps the number within 1..99999: count 99999 gives "99999", count 100000 gives "00001".
  QByteArray f = "#01" + QByteArray::number(static_cast<qlonglong>((request.count - 1) % 99999 + 1)).rightJustified(5, '0');
  f += state_;
  f += static_cast<char>('0' + sky.Sky);
  double bases[3] = {0, 0, 0};
  // For code 4 only the first base carries the vertical visibility. Otherwise the first Sky slots
  // take the layers, and the rest stay 0 and go out as "00000".
  if (sky.Sky == 4) {
    bases[0] = sky.Vv;
  } else {
    for (int i = 0; i < sky.Sky; ++i) bases[i] = sky.Layers[static_cast<size_t>(i)];
  }
  for (double b : bases) f += Metres(b);
  std::array<uint8_t, 7> status = status_;
  // The heater setting overrides bit 1 of the configured sixth status byte.
  status[5] = heater_ ? (status[5] | 0x02) : (status[5] & ~0x02);
  for (uint8_t b : status) f += static_cast<char>(b);
  uint8_t check = 0;
  for (char c : f) check ^= static_cast<uint8_t>(c);
  // Flipping the low bit makes the check character wrong by exactly one bit.
  if (badCheck_) check ^= 0x01;
  f += static_cast<char>(check);
  f += "\r\n";
  return {AnswerItem::kBytes, f, {}};
}

}  // namespace sim
