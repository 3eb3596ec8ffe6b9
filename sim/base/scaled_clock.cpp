/*
 * Now adds the elapsed real milliseconds times speed_ to start_: at speed 60, one real second adds
 * a minute. SetTo restarts from wallTime.
 */
#include "sim/base/scaled_clock.h"

#include <cmath>

namespace sim {

ScaledClock::ScaledClock(const QDateTime& start, double speed) : start_(start), speed_(speed) { timer_.start(); }

QDateTime ScaledClock::Now() const {
  return start_.addMSecs(static_cast<qint64>(std::llround(static_cast<double>(timer_.elapsed()) * speed_)));
}

void ScaledClock::SetTo(const QDateTime& wallTime) {
  start_ = wallTime;
  timer_.restart();
}

}  // namespace sim
