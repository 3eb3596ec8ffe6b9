#pragma once
// Prints the report journal's layout (journal_print.h) through a printer:
// "Система ЗОРВЕК" in Arial 12 pt, the title in bold 14 pt, the lines in
// 10 pt, one twelfth of the printable width from its left edge; a new page
// where the page is full. Runs inside the click; the job goes to the
// spooler when the document ends.
#include "forecaster/model/journal_print.h"

class QPrinter;

namespace prenta {

// False when the printer could not be used (no printer, printer off): the
// caller shows PrintFailedNotice().
bool PrintJournal(QPrinter& printer, const JournalPrintout& printout);

// Reads the report journal at `fsPath` (cp1251) and prints it with the
// title of `journalCaption`; false when the file cannot be read or the
// printer fails.
bool PrintJournalFile(QPrinter& printer, const QString& fsPath, const QString& journalCaption, bool receivedOnly);

// The default printer's name, empty when the system has none.
QString DefaultPrinterName();

}  // namespace prenta
