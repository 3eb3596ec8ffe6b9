#pragma once
// What the printed report journal holds, line by line: the header "Система
// ЗОРВЕК", the two-line title and the journal's records (all of them, or
// only the received reports), each broken into lines that fit the page.
// The window paints these lines through the printer (journal_printer.h).
#include <QString>
#include <QStringList>

namespace prenta {

inline constexpr char16_t kPrintHeader[] = u"Система ЗОРВЕК";
inline constexpr int kReceivedCut = 90;  // received-reports mode: a record this long or longer is cut once
inline constexpr int kAllCut = 80;       // all-records mode: the length of each cut piece
inline constexpr int kContinuationIndent = 15;

// The notice of a print that failed (two lines joined by a carriage return).
QString PrintFailedNotice();

// The title: the workstation's line and the journal tab's caption
// ("Метеосообщения  за DD.MM.YYг"), as two lines joined by a carriage return.
QString JournalPrintTitle(const QString& journalCaption);

// A received report as the print takes it: holds "SPECI", "METAR" or "MET
// REPORT" (case matters, unlike the journal view's filter)
// and not "для" (the TREND the forecaster sent).
bool IsPrintedReport(const QString& record);

// The printed lines of the records (the journal's entries,
// TelegramJournalEntries of journal_views.h), the filter applied.
QStringList JournalPrintLines(const QStringList& records, bool receivedOnly);

struct JournalPrintout {
  QString Header = QString::fromUtf16(kPrintHeader);
  QString Title;
  QStringList Lines;
};
JournalPrintout LayOutJournalPrint(const QString& journalText, const QString& journalCaption, bool receivedOnly);

}  // namespace prenta
