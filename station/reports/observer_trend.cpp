/*
 * Checks a TREND the observer typed, then turns a check into the report area and messages.
 * CheckObserverTrend trims the text, converts it to MET REPORT wording and refuses it when either
 * form passes the limit. AcceptObserverTrend writes both forms into a copy of the area and stamps
 * the caption and status line with one time.
 */
#include "station/reports/observer_trend.h"

#include "common/link/forecaster_reply.h"
#include "common/link/observer_data_frame.h"
#include "common/notice_text.h"

namespace ostrel {

ObserverTrendCheck CheckObserverTrend(const TrendTokenTables& tables, const QString& typed) {
  const QString trend = zv::TrimBlanks(typed);
  const zv::TrendConversion converted = zv::TrendConverter(tables.Words).ConvertTrendToMetReport(trend);
  // The converter gets the trimmed text in its typed letter case; only the stored METAR form is
  // put in capitals. Notice stays empty unless the length check below fills it.
  ObserverTrendCheck out{trend.toUpper(), converted.Text, converted.Error, {}};
  // A non-empty TrendPastLimit result refuses the TREND. The notice adds the limit and "not
  // accepted" on their own lines, and Error keeps whatever the converter left.
  if (const QString pastLimit = zv::TrendPastLimit(out.MetarTrend, out.MetReportTrend); !pastLimit.isEmpty()) {
    out.Notice = pastLimit + zv::LineBreak +
                 QStringLiteral("Сократите его: ПД и АРМ синоптика передается не более %1 знаков")
                     .arg(zv::kTrendTextLimit) +
                 zv::LineBreak + QStringLiteral("Текст не принят");
  }
  return out;
}

ObserverTrendAccept AcceptObserverTrend(const ObserverTrendCheck& check, const QDateTime& now,
                                        MainWindowReportArea area) {
  // The same HH:mm string goes into the caption and the status line, so the two always match.
  const QString time = now.toString(QStringLiteral("HH:mm"));
  area.TextTrend = check.MetarTrend;
  area.TextTrendMetrep = check.MetReportTrend;
  area.LabelTREND = QStringLiteral("TREND  уточнен в ") + time;
  // The area arrives by value, so the caller's copy stays as it was; the filled copy is moved into
  // the result.
  ObserverTrendAccept out{std::move(area), {}};
  out.Messages.StatusLine(10, false, QStringLiteral("Текущий TREND  уточнен в ") + time);
  out.Messages.Journal(QStringLiteral("Наблюдателем введен TREND  - ") + check.MetarTrend);
  return out;
}

}  // namespace ostrel
