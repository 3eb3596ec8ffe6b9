/*
 * Prints a JournalPrintout line by line on a QPrinter, moving one font height down per line and
 * starting a new page when the next line would overflow. PrintJournalFile decodes a cp1251 journal
 * file, lays it out with LayOutJournalPrint, and passes the layout to PrintJournal.
 */
#include "forecaster/window/journal_printer.h"

#include "platform/codepage.h"

#include <QFile>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

namespace prenta {

namespace {

QFont PrintFont(int points, bool bold) {
  QFont font(QStringLiteral("arial"));
  font.setPointSize(points);
  font.setBold(bold);
  return font;
}

}  // namespace

QString DefaultPrinterName() { return QPrinterInfo::defaultPrinter().printerName(); }

bool PrintJournal(QPrinter& printer, const JournalPrintout& printout) {
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  // Measures the printable area's size in device pixels at the printer's resolution, the same
  // units the painter draws in.
  const QRectF area(QPointF(0, 0), printer.pageLayout().paintRectPixels(printer.resolution()).size());
  // For example, a 4800-pixel-wide area gives a 400-pixel indent; only the first page starts a
  // twenty-fifth of the height down, and later pages start at 0.
  const double margin = area.width() / 12;
  double y = area.height() / 25;
  // Prints a line at x and moves down one line of the font; a full page
  // begins a new one.
  const auto printLine = [&](const QString& text, double x, const QFont& font) {
    painter.setFont(font);
    const QFontMetricsF metrics(font, &printer);
    // A failed newPage makes the line fail; the `ok &&` chains below then skip every later line.
    if (y + metrics.height() > area.height()) {
      if (!printer.newPage()) return false;
      y = 0;
    }
    painter.drawText(QPointF(x, y + metrics.ascent()), text);
    y += metrics.height();
    return true;
  };
  bool ok = printLine(printout.Header, margin, PrintFont(12, false));
  // The title is split at carriage returns, so each part is printed on its own bold line.
  for (const QString& titleLine : printout.Title.split(QChar(13))) {
    ok = ok && printLine(titleLine, 0, PrintFont(14, true));
  }
  const QFont body = PrintFont(10, false);
  for (const QString& line : printout.Lines) {
    ok = ok && printLine(line, margin, body);
  }
  // end() is called even after a failed line, and both results must hold.
  return painter.end() && ok;
}

bool PrintJournalFile(QPrinter& printer, const QString& fsPath, const QString& journalCaption, bool receivedOnly) {
  QFile file(fsPath);
  if (!file.open(QIODevice::ReadOnly)) return false;
  // The bytes are decoded as cp1251 before layout.
  const QString text = zv::FromCp1251(file.readAll());
  file.close();
  return PrintJournal(printer, LayOutJournalPrint(text, journalCaption, receivedOnly));
}

}  // namespace prenta
