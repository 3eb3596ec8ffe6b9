/*
 * Finishes a composed report: the TREND is appended and blanks collapsed, then for a MET REPORT
 * the observer's remarks are merged by MergeRemarks, which yields one text for the box and another
 * for the journal, while a METAR goes to its boxes with no remarks merged.
 */
#include "station/reports/report_endings.h"

#include "station/reports/report_text.h"

namespace ostrel {

RemarksMerge MergeRemarks(const QString& report, const QString& remarks) {
  // Empty remarks: the journal and the box both get the report as it stands.
  if (remarks.isEmpty()) return {report, report};
  const QString& r = report;
  const QString& k = remarks;
  const qsizetype rmkInReport = r.indexOf(QStringLiteral("RMK"), 0, Qt::CaseInsensitive);
  const bool rmkInRemarks = ContainsNoCase(k, u"RMK");
  const qsizetype star = k.indexOf(QLatin1Char('*'));

  // With "*" in the remarks, before is the trimmed text ahead of it and from is the star with
  // everything after it; "RMK QBB200 *X" gives "RMK QBB200" and "*X".
  const QString before = star >= 0 ? TrimBlanks(QStringView(k).left(star)) : QString();
  const QString from = star >= 0 ? k.mid(star) : QString();
  // The report around its "RMK": the head keeps the blank before it, the
  // tail starts after the keyword and the character that follows it.
  const QString head = rmkInReport >= 0 ? r.left(rmkInReport) : QString();
  const QString tail = rmkInReport >= 0 ? r.mid(rmkInReport + 4) : QString();
  const QChar blank = QLatin1Char(' ');

  if (rmkInRemarks) {
    if (rmkInReport >= 0) {
      // The remarks take the place of the report's RMK keyword, and the report's own remarks in
      // tail follow them.
      const QString merged = head + blank + (star >= 0 ? before : TrimBlanks(k)) + blank + tail;
      return {merged, star >= 0 ? merged + blank + from : merged};
    }
    if (star >= 0) {
      const QString merged = r + blank + before + blank;
      return {merged, merged + blank + from};
    }
    const QString merged = r + blank + TrimBlanks(k);
    return {merged, TrimBlanks(merged)};
  }
  // Remarks without RMK but with "*": only the starred part reaches the box, and the report stays
  // as it is.
  if (star >= 0) return {r, r + blank + from};
  if (rmkInReport >= 0) {
    const QString merged = r + blank + TrimBlanks(k);
    return {merged, TrimBlanks(merged)};
  }
  // Neither text holds RMK: the remarks are dropped.
  return {r, TrimBlanks(r)};
}

void EndMetReport(const ReportInputs& in, QString text, MainWindowReportArea& area, OperatorMessages& messages) {
  const QString& trend = in.ReportArea.TextTrendMetrep;
  if (!trend.isEmpty()) text += TrimBlanks(trend);
  text = CollapseBlanks(text);
  const RemarksMerge merged = MergeRemarks(text, in.ReportArea.txtRMK);
  area.txtMetRep = merged.Box;
  // The journal gets the Report text, so the starred part shown in the box never reaches it.
  messages.Journal(QString::fromUtf16(kProposedPrefix) + merged.Report);
  if (ContainsNoCase(merged.Report, u"SPECIAL")) {
    messages.Journal(QString::fromUtf16(kSpecialReasonPrefix) + in.ReportArea.lbSPLmotiv);
  }
}

void EndMetar(const ReportInputs& in, QString text, MainWindowReportArea& area, OperatorMessages& messages) {
  const QString trend = TrimBlanks(in.ReportArea.TextTrend);
  if (!trend.isEmpty()) text += trend;
  text = CollapseBlanks(text);
  area.txtMetar = text;
  if (ContainsNoCase(text, u"METAR")) area.TxtOpoz = text;
  messages.Journal(QString::fromUtf16(kProposedPrefix) + text);
  if (ContainsNoCase(text, u"SPECI")) messages.Journal(QString::fromUtf16(kSpeciReasonPrefix) + in.ReportArea.LabelPrS);
}

}  // namespace ostrel
