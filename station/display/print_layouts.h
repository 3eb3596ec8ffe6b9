#pragma once
// The three printouts of the main window as data: what text goes where on
// which page, in millimetres from the top left corner of the printable
// area. The print painter (station/window/print_painter.h) only draws them.
//
// The printer model they follow: text is printed at the current position
// (x, y), y being the top of the line; printing a text moves x past it,
// ending a line moves y down one line of the current font and x back to 0,
// a new page puts both to 0. A text centred in a cell starts at
// cell start + (cell width - text width) / 2.
//
// Line heights are those of the named fonts, so rows stay put whatever
// font stands in for them on this system: "Lucida Console" has a line of
// one em (its ascent 0.789 em) and a character of 0.6 em (2.1 mm at 10
// points, the unit of the table columns); "Arial" a line of 1.15 em with its
// leading (ascent 0.905 em). Text widths come from the caller (the painter
// measures the font it prints with; tests and benchmarks take
// MonospaceTextWidth).
//
// - Hourly table (PrintGrid1): two pages, "Lucida Console"; page 1 the hour
//   labels and columns 1..13, page 2 the hour labels and columns 14, 15.
// - Period table (PrintGrid2): three hour blocks of three pages, columns
//   1..11, 12..22, 23..31 of the 181 x 34 grid, 60 rows a page.
// - Journal print: "arial"; the view file's lines, 53 on page 1 and 58 on
//   each later page, a line of 90 characters or more broken once at its
//   last blank up to position 90, the rest printed after 15 blanks. A view
//   that fills its last page exactly is followed by a page with the title
//   line only, as the system prints it.
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

#include "station/display/hourly_table.h"

namespace ostrel {

struct PrintFont {
  QString Family;
  double PointSize = 10;
  bool Bold = false;
  friend bool operator==(const PrintFont&, const PrintFont&) = default;
};

inline const QString kTableFontFamily = QStringLiteral("Lucida Console");
inline const QString kJournalFontFamily = QStringLiteral("arial");

struct PrintText {
  int Page = 1;         // from 1
  double X = 0;         // mm from the left of the printable area
  double Y = 0;         // mm from its top: the top of the line
  double Baseline = 0;  // mm from its top: where the glyphs stand
  QString Text;
  PrintFont Font;
};

struct PrintDocument {
  int Pages = 0;
  std::vector<PrintText> Texts;  // in printing order; empty texts are left out
};

// The printable area of the page, mm.
struct PrintArea {
  double Width = 0;
  double Height = 0;
};

// Width in mm of `text` printed in `font`.
using TextWidthMm = std::function<double(const PrintFont& font, const QString& text)>;
// Every character 0.6 em wide (Lucida Console's advance), whatever the font.
double MonospaceTextWidth(const PrintFont& font, const QString& text);

// The line height and the ascent of a font, mm.
double LineHeightMm(const PrintFont& font);
double AscentMm(const PrintFont& font);

// ---- Hourly table ----
inline constexpr double kHourlyPrintMargin = 15.0;
// Printed widths of grid columns 0..15, mm.
double HourlyPrintColumnWidth(int column);
// Printed headings of grid columns 1..15 (column 0 and 16 have none).
QString HourlyPrintHeading(int column);
PrintDocument LayoutHourlyTablePrint(const HourlyCells& cells, const QString& title, const PrintArea& area,
                                     const TextWidthMm& width);

// ---- Period table ----
inline constexpr int kPeriodRows = 181;
inline constexpr int kPeriodColumns = 34;
using PeriodCells = std::vector<std::vector<QString>>;  // [row][column], 181 x 34
// Printed width of grid columns 0..31, mm (characters of 2.1 mm).
double PeriodPrintColumnWidth(int column);
// The two heading lines (0, 1) of grid column 0..33; D1 and D2 the runway
// designators of RunwayCourse and of the reciprocal course.
QString PeriodPrintHeading(int line, int column, int runwayCourse);
// "hh:nn по hh:nn DD.MM.YYYYг." of block 0..2 of the period starting at `start`.
QString PeriodText(const QDateTime& start, int block);
PrintDocument LayoutPeriodTablePrint(const PeriodCells& cells, const QDateTime& minuteTableTime, int runwayCourse,
                                     const TextWidthMm& width);

// ---- Journal ----
inline constexpr int kJournalLinesFirstPage = 53;
inline constexpr int kJournalLinesLaterPages = 58;
inline constexpr int kJournalBreakAt = 90;
// The printed lines of a view line: itself, or its two parts.
QStringList BrokenJournalLine(const QString& line);
// `title` is the caption of the view's title (LabZ(56)).
PrintDocument LayoutJournalPrint(const QStringList& lines, const QString& title, const PrintArea& area,
                                 const TextWidthMm& width);

}  // namespace ostrel
