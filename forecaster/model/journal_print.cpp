/*
 * Lays out the printed journal. LayOutJournalPrint splits the journal text into entries with
 * TelegramJournalEntries. JournalPrintLines keeps only received reports when asked, and breaks
 * long entries at blanks; the last piece of a cut entry is indented. The title puts the
 * workstation line over the tab's caption.
 */
#include "forecaster/model/journal_print.h"

#include "forecaster/model/journal_views.h"

namespace prenta {

namespace {

// The last blank at or before character `limit` (1-based) of `text`, or the
// limit itself when there is none (the piece is cut there, so no line runs
// off the page).
qsizetype CutAt(const QString& text, int limit) {
  // lastIndexOf searches back from index limit-1, so the blank stays on the first piece. For
  // example, "ABC DEF" with limit 5 finds the blank at index 3 and cuts at 4, giving "ABC " and
  // "DEF". With no blank, the cut falls at the limit.
  const qsizetype blank = text.lastIndexOf(QLatin1Char(' '), limit - 1);
  return blank >= 0 ? blank + 1 : std::min<qsizetype>(limit, text.size());
}

QString Indent() { return QString(kContinuationIndent, QLatin1Char(' ')); }

}  // namespace

QString PrintFailedNotice() {
  return QStringLiteral("Журнал на принтер не выведен.") + QChar(13) + QStringLiteral("Возможно принтер не включен");
}

QString JournalPrintTitle(const QString& journalCaption) {
  return QString(42, QLatin1Char(' ')) + QStringLiteral("АРМ синоптика аэродрома") + QChar(13) +
         QString(18, QLatin1Char(' ')) + journalCaption;
}

bool IsPrintedReport(const QString& record) {
  // "для" is checked first and wins, so a TREND entry naming METAR is left out.
  if (record.contains(QStringLiteral("для"))) return false;
  return record.contains(QStringLiteral("SPECI")) || record.contains(QStringLiteral("METAR")) ||
         record.contains(QStringLiteral("MET REPORT"));
}

QStringList JournalPrintLines(const QStringList& records, bool receivedOnly) {
  QStringList lines;
  for (const QString& record : records) {
    if (receivedOnly && !IsPrintedReport(record)) continue;
    // Records under kReceivedCut characters print whole in both modes, so an 85-character record
    // is never cut.
    if (record.size() < kReceivedCut) {
      lines << record;
      continue;
    }
    if (receivedOnly) {
      const qsizetype cut = CutAt(record, kReceivedCut);
      lines << record.left(cut) << Indent() + record.mid(cut);
      continue;
    }
    QString left = record;
    // The count of cuts comes from the whole record's length. A 170-character record gets 2 cuts
    // of at most 80 each, and the rest becomes a third, indented line.
    const qsizetype cuts = record.size() / kAllCut;
    for (qsizetype c = 0; c < cuts; ++c) {
      const qsizetype cut = CutAt(left, kAllCut);
      lines << left.left(cut);
      left = left.mid(cut);
    }
    lines << Indent() + left;
  }
  return lines;
}

JournalPrintout LayOutJournalPrint(const QString& journalText, const QString& journalCaption, bool receivedOnly) {
  JournalPrintout out;
  out.Title = JournalPrintTitle(journalCaption);
  out.Lines = JournalPrintLines(TelegramJournalEntries(journalText), receivedOnly);
  return out;
}

}  // namespace prenta
