#pragma once
// Puts the printouts of station/display/print_layouts.h on paper.
//
// Printing goes to the system's default printer (CUPS on this system): the
// program has no printer when QPrinterInfo::defaultPrinter() names none
// (no print system running, or no printer chosen as default), and then says
// so as it says of a printer that fails. "Lucida Console" and "Arial" print
// in themselves where installed, else in a monospaced family (Liberation
// Mono, DejaVu Sans Mono) and in the family made to Arial's measure
// (Liberation Sans); the layouts are in millimetres, so columns and rows
// stay where they are.
#include <QFont>
#include <QString>

#include <functional>
#include <memory>

#include "station/display/print_layouts.h"

class QPrinter;

namespace ostrel {

// The default printer, or nullptr when the system has none.
std::unique_ptr<QPrinter> DefaultPrinter();
// A printer writing the PDF file `path` on A4 (tests).
std::unique_ptr<QPrinter> PdfPrinter(const QString& path);

// The printable area of the printer's page, mm.
PrintArea PrintableArea(const QPrinter& printer);
// Text widths as the printer measures them in the font it prints with.
TextWidthMm PrinterTextWidth(QPrinter& printer);
// The font that prints `font` on this system.
QFont PrinterFont(const PrintFont& font);

// Draws `doc` page by page; `betweenPages` runs after each page but the
// last. False when the printer fails at any step (the job is then ended).
bool PaintDocument(QPrinter& printer, const PrintDocument& doc, const std::function<void()>& betweenPages = {});

// The hourglass while it lives.
class WaitCursor {
 public:
  WaitCursor();
  ~WaitCursor();
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;
};

}  // namespace ostrel
