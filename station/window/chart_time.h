#pragma once
// Times on the charts' date-time axes. The station's times are wall times
// kept as UTC (zv::Clock); a date-time axis labels its values in the local
// time of the desktop, so a wall time goes on the axis as that local time.
#include <QDateTime>

namespace ostrel {

inline qint64 ChartMsecs(const QDateTime& wallTime) {
  return QDateTime(wallTime.date(), wallTime.time(), Qt::LocalTime).toMSecsSinceEpoch();
}

}  // namespace ostrel
