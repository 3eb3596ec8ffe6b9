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

}  // namespace sim
