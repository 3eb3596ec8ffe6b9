#pragma once
// The gusts a simulated wind meter measures, from its scenario key
//
//   gust = profile 07:00 1, 11:00 5, 15:00 1, 18:00 0    m/s (a quantity)
//
// the gust excess: how far the gusts rise above the mean wind speed (the
// meter's `speed`). Each minute of the wall clock brings one gust: one
// second at half the excess, six at the full excess, one at half again,
// starting at a second of the minute that changes from minute to minute. A
// meter polled every 3 s (the demo's) so measures each gust at least twice
// at its full strength; the gusts raise the mean by about an eighth of the
// excess. Without the key (or with 0) the wind has no gusts.
#include <QDateTime>
#include <QString>

#include <optional>
#include <random>

#include "sim/meters/quantity.h"

namespace sim {

class WindGusts {
 public:
  // Nothing when `key` is not the gusts' key; else whether its value was
  // good (the reason in `error` when not).
  std::optional<bool> Configure(const QString& key, const QString& value, QString* error);
  // What a gust adds to the speed measured at `wallTime` (0 between gusts),
  // any noise of the excess drawn from `rng`.
  double At(const QDateTime& wallTime, std::mt19937& rng) const;

  // The share of the excess at a second of the day: 0, 0.5 or 1.
  static double Shape(int secondOfDay);

 private:
  std::optional<Quantity> excess_;
};

// The wind a simulated wind meter measures, from its scenario keys `speed`
// (m/s, 3 when not given), `direction` (degrees, 270) and `gust` (above).
class SimulatedWind {
 public:
  // Nothing when `key` is none of the wind's keys; else whether its value was
  // good (the reason in `error` when not).
  std::optional<bool> Configure(const QString& key, const QString& value, QString* error);
  // The speed measured at `wallTime`: the mean (never below 0) and the gust.
  double Speed(const QDateTime& wallTime, std::mt19937& rng) const;
  // The direction at `wallTime` as the scenario gives it.
  double Direction(const QDateTime& wallTime, std::mt19937& rng) const;

 private:
  Quantity speed_{3.0};
  Quantity direction_{270.0};
  WindGusts gusts_;
};

}  // namespace sim
