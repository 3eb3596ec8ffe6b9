#pragma once
// Times on the charts' date-time axes. The station's times are wall times
// kept as UTC (zv::Clock); a date-time axis labels its values in the local
// time of the desktop, so a wall time goes on the axis as that local time.
#include <QDateTime>

namespace ostrel {

inline qint64 ChartMsecs(const QDateTime& wallTime) {
  return QDateTime(wallTime.date(), wallTime.time(), Qt::LocalTime).toMSecsSinceEpoch();
}

// ChartMsecs for many times in a row: the local offset is looked up once an
// hour of wall time (a look-up reads the system's time zone, and the offset
// changes only at whole hours), not for every point.
class ChartTimes {
 public:
  qint64 operator()(const QDateTime& wallTime) {
    const qint64 wall = wallTime.toMSecsSinceEpoch();
    const qint64 hour = wall / kHourMs;
    if (!known_ || hour != hour_) {
      const qint64 start = hour * kHourMs;
      offset_ = ChartMsecs(QDateTime::fromMSecsSinceEpoch(start, Qt::UTC)) - start;
      hour_ = hour;
      known_ = true;
    }
    return wall + offset_;
  }

 private:
  static constexpr qint64 kHourMs = 3600 * 1000;
  bool known_ = false;
  qint64 hour_ = 0;
  qint64 offset_ = 0;
};

}  // namespace ostrel
