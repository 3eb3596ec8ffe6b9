/*
 * Simulates the ДВО cloud-base meter's five analogue frames. Configure offers each key to the
 * CloudSky first, then handles calibration and fault itself. For frame 3, Answer samples the sky
 * and keeps the lowest base in lowest_. Frame 4 turns that stored base back into a height signal
 * through HeightSignal, so it relies on frame 3 of the same command having run before it.
 */
#include "sim/meters/dvo_meter.h"

#include <QStringList>

#include <cmath>
#include <cstdio>
#include <random>

namespace sim {

namespace {

// ">" and the signal written "+dd.ddd" (more digits when it needs them), CR.
QByteArray Channel(double volts) {
  char text[64];
  // "%+07.3f" writes a sign, three decimals and at least seven characters, so 1.5 becomes +01.500
  // and -0.85 becomes -00.850.
  std::snprintf(text, sizeof text, "%+07.3f", volts);
  return '>' + QByteArray(text) + '\r';
}

}  // namespace

bool DvoMeter::Configure(const QString& key, const QString& value, QString* error) {
  if (const auto sky = sky_.Configure(key, value, error)) return *sky;
  if (key == u"calibration") {
    const QStringList parts = value.simplified().split(u' ');
    bool ok = parts.size() == 3;
    double v[3] = {};
    for (int i = 0; ok && i < 3; ++i) v[i] = parts[i].toDouble(&ok);
    // With A and B both 0, the calibration has no term in y that HeightSignal could invert.
    if (!ok || (v[0] == 0 && v[1] == 0)) {
      if (error) *error = QStringLiteral("calibration is A B C, three numbers, A and B not both 0");
      return false;
    }
    a_ = v[0];
    b_ = v[1];
    c_ = v[2];
    return true;
  }
  if (key == u"fault") {
    // Fault names are compared exactly, with no trimming or lower-casing.
    if (value == u"none") fault_ = Fault::kNone;
    else if (value == u"height-silent") fault_ = Fault::kHeightSilent;
    else if (value == u"wild-height") fault_ = Fault::kWildHeight;
    else {
      if (error) *error = QStringLiteral("fault is none, height-silent or wild-height");
      return false;
    }
    return true;
  }
  if (error) *error = QStringLiteral("unknown key %1 of a ДВО (sky, layer1..3, vv, calibration, fault)").arg(key);
  return false;
}

double DvoMeter::HeightSignal(double metres) const {
  // With A at 0 the calibration is linear: with calibration 0 100 0, a height of 600 m gives the
  // signal 6.0.
  if (a_ == 0) return (metres - c_) / b_;
  const double disc = b_ * b_ - 4 * a_ * (c_ - metres);
  // When no real root exists, the parabola's vertex is sent; otherwise the root with the positive
  // square root is taken.
  if (disc < 0) return -b_ / (2 * a_);
  return (-b_ + std::sqrt(disc)) / (2 * a_);
}

AnswerItem DvoMeter::Answer(const FrameRequest& request) {
  if (request.command != 0) return {AnswerItem::kSilent, {}, {}};
  std::mt19937& rng = *request.rng;
  auto around = [&](double v, double spread) { return v + std::uniform_real_distribution<double>(-spread, spread)(rng); };
  switch (request.frame) {
    case 0:
      return {AnswerItem::kBytes, Channel(around(12.0, 0.05)), {}};
    case 1:
      return {AnswerItem::kBytes, Channel(around(1.5, 0.02)), {}};
    case 2:
      return {AnswerItem::kBytes, Channel(around(0.35, 0.05)), {}};
    case 3: {
      lowest_ = sky_.At(request.wallTime, rng).Lowest();
      // A cloud gives a clear negative return; a clear sky only noise.
      const double signal = lowest_ ? around(-0.85, 0.3) : around(0.005, 0.02);
      return {AnswerItem::kBytes, Channel(signal), {}};
    }
    case 4: {
      if (fault_ == Fault::kHeightSilent) return {AnswerItem::kSilent, {}, {}};
      if (fault_ == Fault::kWildHeight) return {AnswerItem::kBytes, QByteArrayLiteral(">+9E+99\r"), {}};
      // With a clear sky, or a frame 4 before any frame 3, a height of 0 m is used.
      const double metres = lowest_.value_or(0);
      return {AnswerItem::kBytes, Channel(HeightSignal(metres)), {}};
    }
    default:
      return {AnswerItem::kSilent, {}, {}};
  }
}

}  // namespace sim
