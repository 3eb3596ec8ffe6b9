#include "station/reports/observer_trend.h"

namespace ostrel {

ObserverTrendCheck CheckObserverTrend(const TrendTokenTables& tables, const QString& typed) {
  const QString trend = zv::TrimBlanks(typed);
  const zv::TrendConversion converted = zv::TrendConverter(tables.Words).ConvertTrendToMetReport(trend);
  return ObserverTrendCheck{trend.toUpper(), converted.Text, converted.Error};
}

ObserverTrendAccept AcceptObserverTrend(const ObserverTrendCheck& check, const QDateTime& now,
                                        MainWindowReportArea area) {
  const QString time = now.toString(QStringLiteral("HH:mm"));
  area.TextTrend = check.MetarTrend;
  area.TextTrendMetrep = check.MetReportTrend;
  area.LabelTREND = QStringLiteral("TREND  уточнен в ") + time;
  ObserverTrendAccept out{std::move(area), {}};
  out.Messages.StatusLine(10, false, QStringLiteral("Текущий TREND  уточнен в ") + time);
  out.Messages.Journal(QStringLiteral("Наблюдателем введен TREND  - ") + check.MetarTrend);
  return out;
}

}  // namespace ostrel
