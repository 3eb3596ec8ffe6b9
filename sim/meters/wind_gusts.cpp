/*
 * Adds gusts to a simulated wind. SimulatedWind handles the speed and direction keys itself and
 * passes any other key to WindGusts. The speed it reports is the mean, floored at 0, plus whatever
 * part of the gust excess Shape's eight-second pattern lets through at that second of the wall
 * clock.
 */
#include "sim/meters/wind_gusts.h"

#include <algorithm>

namespace sim {

namespace {

constexpr int kGustSeconds = 8;  // half, six full, half
constexpr int kLatestStart = 60 - kGustSeconds;

}  // namespace

std::optional<bool> WindGusts::Configure(const QString& key, const QString& value, QString* error) {
  if (key != u"gust") return std::nullopt;
  return Quantity::ParseInto(value, &excess_, error);
}

double WindGusts::Shape(int secondOfDay) {
  const int minute = secondOfDay / 60;
  // A start that wanders through the minute: 37 and 53 share no factor, so
  // successive minutes take starts far apart.
  const int start = (minute * 37) % (kLatestStart + 1);
  // For second 125 of the day: minute 2, start = 74 % 53 = 21, at = 5 - 21, which is below 0, so
  // there is no gust.
  const int at = secondOfDay % 60 - start;
  if (at < 0 || at >= kGustSeconds) return 0;
  return at == 0 || at == kGustSeconds - 1 ? 0.5 : 1.0;
}

double WindGusts::At(const QDateTime& wallTime, std::mt19937& rng) const {
  if (!excess_) return 0;
  const double share = Shape(wallTime.time().msecsSinceStartOfDay() / 1000);
  // Between gusts the excess is not sampled, so rng is only drawn while a gust blows.
  if (share == 0) return 0;
  return share * std::max(0.0, excess_->At(wallTime.time(), rng));
}

std::optional<bool> SimulatedWind::Configure(const QString& key, const QString& value, QString* error) {
  if (key == u"speed") return Quantity::ParseInto(value, &speed_, error);
  if (key == u"direction") return Quantity::ParseInto(value, &direction_, error);
  return gusts_.Configure(key, value, error);
}

double SimulatedWind::Speed(const QDateTime& wallTime, std::mt19937& rng) const {
  return std::max(0.0, speed_.At(wallTime.time(), rng)) + gusts_.At(wallTime, rng);
}

double SimulatedWind::Direction(const QDateTime& wallTime, std::mt19937& rng) const {
  return direction_.At(wallTime.time(), rng);
}

}  // namespace sim
