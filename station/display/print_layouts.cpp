/*
 * Lays out the printouts of the hourly table, the period table and the journal as a PrintDocument:
 * a list of texts, each with its page, position in millimetres and font. Each layout drives a Pen,
 * which keeps the position and font, splits text at line breaks and measures it with the caller's
 * TextWidthMm. Line heights and ascents come from the font metrics fixed here. Nothing is drawn
 * here; the document's texts are rendered elsewhere, page by page.
 */
#include "station/display/print_layouts.h"

#include <algorithm>
#include <array>

#include "common/notice_text.h"
#include "platform/clock.h"
#include "platform/numtext.h"

namespace ostrel {

namespace {

// 25.4 mm per inch over 72 points per inch: a 10-point em is 3.53 mm.
constexpr double kMmPerPoint = 25.4 / 72.0;
// Lucida Console: advance 1229, ascent 1616, descent 432 of 2048 units.
constexpr double kMonoAdvanceEm = 1229.0 / 2048.0;
// The monospace line is exactly one em: 3.53 mm at 10 points.
constexpr double kMonoLineEm = 1.0;
constexpr double kMonoAscentEm = 1616.0 / 2048.0;
// Arial: ascent 1854, descent 434, leading 67 of 2048 units.
constexpr double kSansLineEm = (1854.0 + 434.0 + 67.0) / 2048.0;
constexpr double kSansAscentEm = 1854.0 / 2048.0;
constexpr double kCharMm = 2.1;  // a character of the table font at 10 points, as the columns count it

// Only the table family, compared without regard to case, gets the monospace metrics; any other
// family, the journal's included, gets the sans ones.
bool IsMonospace(const PrintFont& font) { return font.Family.compare(kTableFontFamily, Qt::CaseInsensitive) == 0; }

double EmMm(const PrintFont& font) { return font.PointSize * kMmPerPoint; }

// The printer's current position and font, and the texts printed so far.
class Pen {
 public:
  // The Pen holds references to the document and the width function, so both must outlive it.
  // Setting Pages to 1 puts the first texts on page 1.
  Pen(PrintDocument& doc, const TextWidthMm& width) : doc_(doc), width_(width) { doc_.Pages = 1; }

  PrintFont Font{kTableFontFamily, 10, false};
  double X = 0;
  double Y = 0;

  // Breaks are removed before measuring, so a title ending in a line break is centred on its
  // visible text.
  double Width(const QString& text) const { return width_(Font, WithoutBreaks(text)); }

  // Prints `text` at the position and moves past it; a line break in the
  // text ends the line there.
  void Print(const QString& text) {
    // A CR LF pair counts as one break, and a lone CR or LF as one each: "a\r\nb" prints "a", ends
    // the line, then prints "b".
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
      const QChar c = text[i];
      if (c != QLatin1Char('\r') && c != QLatin1Char('\n')) continue;
      Put(text.mid(start, i - start));
      EndLine();
      if (c == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n')) ++i;
      start = i + 1;
    }
    // The rest after the last break is printed without ending the line.
    Put(text.mid(start));
  }
  // Prints `text` centred in the cell starting at `cellX`.
  void Centred(const QString& text, double cellX, double cellWidth) {
    if (text.isEmpty()) return;
    // A 6.0 mm text in a 14.7 mm cell starts 4.35 mm into it; a text wider than the cell starts to
    // the left of the cell.
    X = cellX + (cellWidth - Width(text)) / 2;
    Print(text);
  }
  void EndLine() {
    // The step uses the current font, so the size set before EndLine decides the spacing.
    Y += LineHeightMm(Font);
    X = 0;
  }
  void NewPage() {
    // The position returns to 0, 0; callers set the margins afterwards.
    ++doc_.Pages;
    X = 0;
    Y = 0;
  }
  void SetSize(double points, bool bold = false) {
    Font.PointSize = points;
    Font.Bold = bold;
  }

 private:
  static QString WithoutBreaks(QString text) {
    text.remove(QLatin1Char('\r'));
    text.remove(QLatin1Char('\n'));
    return text;
  }
  void Put(const QString& text) {
    if (text.isEmpty()) return;
    // Stores the page, the line top, the top plus the ascent, the text and a copy of the font.
    doc_.Texts.push_back({doc_.Pages, X, Y, Y + AscentMm(Font), text, Font});
    X += width_(Font, text);
  }

  PrintDocument& doc_;
  const TextWidthMm& width_;
};

// Tenths of the course as two digits: 90 gives "09" and 270 gives "27".
QString TwoDigitDesignator(int course) { return zv::FormatNumber(course / 10.0, u"00"); }

}  // namespace

// Each character advances 1229/2048 em: 10 characters at 10 points measure about 21.2 mm.
double MonospaceTextWidth(const PrintFont& font, const QString& text) {
  return static_cast<double>(text.size()) * kMonoAdvanceEm * EmMm(font);
}

double LineHeightMm(const PrintFont& font) { return EmMm(font) * (IsMonospace(font) ? kMonoLineEm : kSansLineEm); }

double AscentMm(const PrintFont& font) { return EmMm(font) * (IsMonospace(font) ? kMonoAscentEm : kSansAscentEm); }

// ---- Hourly table ----

double HourlyPrintColumnWidth(int column) {
  // Widths of grid columns 0..15 in mm; column 16, precipitation, has no width and is never
  // printed. Outside the range the width is 0.
  static constexpr std::array<double, 16> kWidths = {14.7, 8.4,  8.4,  10.5, 10.5, 14.7, 14.7, 29.4,
                                                     14.7, 12.6, 10.5, 14.7, 14.7, 8.4,  14.7, 14.7};
  return column >= 0 && column < 16 ? kWidths[static_cast<size_t>(column)] : 0.0;
}

QString HourlyPrintHeading(int column) {
  // "Явлeния" with a Latin "e" and "P атм" with a Latin "P", as the system prints them.
  static const std::array<QString, 16> kHeadings = {
      QString(),           QStringLiteral("MK"),    QStringLiteral("ddd"),    QStringLiteral(" ff"),
      QStringLiteral("ffm"), QStringLiteral("МДВ"),   QStringLiteral("RVR"),    QStringLiteral("Явлeния"),
      QStringLiteral("Облака"), QStringLiteral("ВНГО"), QStringLiteral("T°C"),    QStringLiteral("TMin°C"),
      QStringLiteral("TMax°C"), QStringLiteral("f%"),   QStringLiteral("P атм"), QStringLiteral("QFF")};
  return column >= 0 && column < 16 ? kHeadings[static_cast<size_t>(column)] : QString();
}

// Prints two pages with the same header: page 1 holds columns 0..13, and page 2 holds the hour
// label and columns 14 and 15.
PrintDocument LayoutHourlyTablePrint(const HourlyCells& cells, const QString& title, const PrintArea& area,
                                     const TextWidthMm& width) {
  PrintDocument doc;
  Pen pen(doc, width);
  // The title ends in a line break, so Print ends its line and the EndLine after it leaves an
  // empty line.
  const QString titleLine = title + QString(zv::LineBreak);
  for (int page = 1; page <= 2; ++page) {
    if (page == 2) pen.NewPage();
    pen.SetSize(10);
    pen.X = kHourlyPrintMargin;
    pen.Y = kHourlyPrintMargin;
    pen.Print(QStringLiteral("Система ЗОРВЕК"));
    pen.EndLine();
    pen.SetSize(12);
    const QString arm = QStringLiteral("АРМ метеонаблюдателя аэродрома");
    // Centred on the whole page width, not on the width inside the margin.
    pen.X = (area.Width - pen.Width(arm)) / 2;
    pen.Print(arm);
    pen.EndLine();
    // The title ends with a line break: an empty line follows it.
    pen.X = (area.Width - pen.Width(titleLine)) / 2;
    pen.Print(titleLine);
    pen.EndLine();
    pen.SetSize(10);
    pen.Print(QStringLiteral("Стр %1").arg(page));
    pen.EndLine();
    pen.EndLine();

    const int first = page == 1 ? 1 : 14;
    const int last = page == 1 ? 13 : 15;
    // On page 1 the headings start after column 0, whose heading is empty; on page 2 they start at
    // the margin.
    double x = page == 1 ? kHourlyPrintMargin + HourlyPrintColumnWidth(0) : kHourlyPrintMargin;
    for (int c = first; c <= last; ++c) {
      pen.Centred(HourlyPrintHeading(c), x, HourlyPrintColumnWidth(c));
      x += HourlyPrintColumnWidth(c);
    }
    pen.EndLine();
    pen.EndLine();
    for (int r = 1; r <= 24; ++r) {
      const auto& row = cells[static_cast<size_t>(r)];
      x = kHourlyPrintMargin;
      if (page == 1) {
        for (int c = 0; c <= 13; ++c) {
          pen.Centred(row[static_cast<size_t>(c)], x, HourlyPrintColumnWidth(c));
          x += HourlyPrintColumnWidth(c);
        }
      } else {
        // The hour label at the left edge, the two columns after the margin.
        pen.X = 0;
        pen.Print(row[0]);
        for (int c = 14; c <= 15; ++c) {
          pen.Centred(row[static_cast<size_t>(c)], x, HourlyPrintColumnWidth(c));
          x += HourlyPrintColumnWidth(c);
        }
      }
      pen.EndLine();
      // Adds 1 mm between rows on top of the line height.
      pen.Y += 1.0;
    }
  }
  return doc;
}

// ---- Period table ----

double PeriodPrintColumnWidth(int column) {
  // Column widths in characters of the table font, each 2.1 mm: column 17, the weather, takes 15
  // characters, 31.5 mm.
  static constexpr std::array<int, 32> kChars = {8, 4, 5, 5, 5, 5, 4, 5, 5, 5, 5, 6, 6, 6, 6, 6,
                                                 6, 15, 7, 6, 6, 6, 7, 6, 7, 6, 5, 5, 4, 7, 7, 7};
  return column >= 0 && column < 32 ? kChars[static_cast<size_t>(column)] * kCharMm : 0.0;
}

QString PeriodPrintHeading(int line, int column, int runwayCourse) {
  const QString d1 = TwoDigitDesignator(runwayCourse);
  const QString d2 = TwoDigitDesignator((runwayCourse + 180) % 360);
  static const std::array<QString, 5> kWind = {QStringLiteral("ddd"), QStringLiteral("ff"), QStringLiteral("ffm"),
                                               QStringLiteral("cv"), QStringLiteral("cvm")};
  if (column >= 1 && column <= 10) {
    if (line == 0) return kWind[static_cast<size_t>((column - 1) % 5)];
    return column <= 5 ? d1 : d2;
  }
  const std::array<QString, 3> threeWays = {d1, QStringLiteral("сер"), d2};
  if (column >= 11 && column <= 13) return line == 0 ? QStringLiteral("МДВ") : threeWays[static_cast<size_t>(column - 11)];
  if (column >= 14 && column <= 16) return line == 0 ? QStringLiteral("RVR") : threeWays[static_cast<size_t>(column - 14)];
  switch (column) {
    case 17: return line == 0 ? QStringLiteral("Явления") : QString();
    case 18: return line == 0 ? QStringLiteral("Облака") : QString();
    case 19: return line == 0 ? QStringLiteral("ВНГО") : d1;
    case 20: return line == 0 ? QStringLiteral("ВНГОр") : d1;
    case 21: return line == 0 ? QStringLiteral("ВНГО") : QStringLiteral("опн");
    case 22: return line == 0 ? QStringLiteral("ВНГО") : d2;
    case 23: return line == 0 ? QStringLiteral("ВНГОр") : d2;
    case 24: return line == 0 ? QStringLiteral("Облака") : QStringLiteral("Слой2");
    case 25: return line == 0 ? QStringLiteral("ВНГО") : QStringLiteral("Слой2");
    case 26: return line == 0 ? QStringLiteral("Облака") : QStringLiteral("Слой3");
    case 27: return line == 0 ? QStringLiteral("ВНГО") : QStringLiteral("Слой3");
    case 28: return line == 0 ? QStringLiteral("T°C") : QString();
    case 29: return line == 0 ? QStringLiteral("Td") : QStringLiteral("°C");
    case 30: return line == 0 ? QStringLiteral("f%") : QString();
    case 31: return line == 0 ? QStringLiteral("QNH") : QString();
    case 32: return line == 0 ? QStringLiteral("QFE") : d1;
    case 33: return line == 0 ? QStringLiteral("QFE") : d2;
    default: return {};
  }
}

// Block b runs from b to b + 1 hours after start: block 1 from midnight gives "01:00 по 02:00 "
// followed by the date.
QString PeriodText(const QDateTime& start, int block) {
  const double t = zv::ToOleDate(start);
  return zv::FormatTime(zv::FromOleDate(t + block * kHourStepDays), u"hh:nn") + QStringLiteral(" по ") +
         zv::FormatTime(zv::FromOleDate(t + (block + 1) * kHourStepDays), u"hh:nn ") +
         zv::FormatTime(start, u"DD.MM.YYYYг.");
}

PrintDocument LayoutPeriodTablePrint(const PeriodCells& cells, const QDateTime& minuteTableTime, int runwayCourse,
                                     const TextWidthMm& width) {
  // Column ranges of the three pages of each hour block.
  static constexpr std::array<std::array<int, 2>, 3> kPageColumns = {{{1, 11}, {12, 22}, {23, 31}}};
  PrintDocument doc;
  Pen pen(doc, width);
  // A row or column outside the cells gives an empty text, so a smaller PeriodCells prints blank
  // cells.
  auto cell = [&cells](int r, int c) -> QString {
    if (r < 0 || static_cast<size_t>(r) >= cells.size()) return {};
    const auto& row = cells[static_cast<size_t>(r)];
    return c >= 0 && static_cast<size_t>(c) < row.size() ? row[static_cast<size_t>(c)] : QString();
  };
  // The rows start at 5 mm, and the headings start after column 0.
  const double start0 = 5.0;
  const double w0 = PeriodPrintColumnWidth(0);
  // Three hour blocks of 60 rows, each spread over three column pages: nine pages in all.
  for (int b = 0; b <= 2; ++b) {
    const QString period = PeriodText(minuteTableTime, b);
    for (int n = 1; n <= 3; ++n) {
      const int first = kPageColumns[static_cast<size_t>(n - 1)][0];
      const int last = kPageColumns[static_cast<size_t>(n - 1)][1];
      pen.SetSize(10);
      pen.X = 10;
      pen.Y = 5;
      pen.Print(QStringLiteral("Система ЗОРВЕК"));
      pen.EndLine();
      pen.EndLine();
      // The title starts at 10 mm on the first page of a block and at 15 mm on the others.
      pen.X = n == 1 ? 10 : 15;
      pen.SetSize(12);
      // "c" is a Latin letter here, as the system prints it.
      pen.Print(QStringLiteral("Значения метеорологических величин c ") + period);
      pen.SetSize(9);
      // The page number follows the title on the same line, 10 mm after it, in a smaller font.
      pen.X += 10;
      pen.Print(QStringLiteral("Стр %1").arg(n));
      pen.EndLine();
      pen.EndLine();
      pen.SetSize(10);
      for (int line = 0; line <= 1; ++line) {
        double x = start0 + w0;
        for (int c = first; c <= last; ++c) {
          pen.Centred(PeriodPrintHeading(line, c, runwayCourse), x, PeriodPrintColumnWidth(c));
          x += PeriodPrintColumnWidth(c);
        }
        pen.EndLine();
      }
      pen.EndLine();
      // Block 0 prints rows 1..60, block 1 rows 61..120 and block 2 rows 121..180.
      for (int r = 60 * b + 1; r <= 60 * (b + 1); ++r) {
        double x = start0;
        if (n == 1) {
          for (int c = 0; c <= 11; ++c) {
            pen.Centred(cell(r, c), x, PeriodPrintColumnWidth(c));
            x += PeriodPrintColumnWidth(c);
          }
        } else {
          pen.Centred(cell(r, 0), x, w0);
          x += w0;
          for (int c = first; c <= last; ++c) {
            pen.Centred(cell(r, c), x, PeriodPrintColumnWidth(c));
            x += PeriodPrintColumnWidth(c);
          }
        }
        pen.EndLine();
        // Adds 0.5 mm between rows on top of the line height.
        pen.Y += 0.5;
      }
      // Skipping the break only after the last page keeps a blank ninth-plus page out.
      if (n < 3 || b < 2) pen.NewPage();
    }
  }
  return doc;
}

// ---- Journal ----

QStringList BrokenJournalLine(const QString& line) {
  // A line shorter than kJournalBreakAt stays whole; a longer one is broken once after its last
  // blank at or before that position. The continuation, indented by 15 blanks, is not broken
  // again.
  if (line.size() < kJournalBreakAt) return {line};
  qsizetype k = kJournalBreakAt;
  while (k > 0 && line[k - 1] != QLatin1Char(' ')) --k;
  // A line without a blank up to position 90 (a record cut at an "=" inside
  // its text) is broken at 90.
  if (k == 0) k = kJournalBreakAt;
  return {line.left(k), QString(15, QLatin1Char(' ')) + line.mid(k)};
}

PrintDocument LayoutJournalPrint(const QStringList& lines, const QString& title, const PrintArea& area,
                                 const TextWidthMm& width) {
  PrintDocument doc;
  Pen pen(doc, width);
  const QString heading = QString(42, QLatin1Char(' ')) + QStringLiteral("АРМ метеонаблюдателя аэродрома") + QString(zv::LineBreak);
  const QString titleLine = QString(18, QLatin1Char(' ')) + title + QString(18, QLatin1Char(' '));
  // The left margin is a twelfth of the page width and the top a twenty-fifth of its height.
  const double left = area.Width / 12;

  pen.Font = {kJournalFontFamily, 12, false};
  pen.Y = area.Height / 25;
  pen.X = left;
  pen.Print(QStringLiteral("Система ЗОРВЕК"));
  pen.EndLine();
  pen.SetSize(14, true);
  // The heading ends in a line break, so together with EndLine it leaves an empty line at the
  // 14-point spacing.
  pen.Print(heading);
  pen.EndLine();

  qsizetype next = 0;
  int page = 1;
  // Each page prints the title and number, then lines until its count reaches zero. Broken lines
  // count each part, and the test comes after both parts, so a page can run one line over. When
  // the last line fills a page exactly, one more page holding only its title follows. No lines
  // gives one page with the title.
  while (page != 0) {
    int linesLeft = page == 1 ? kJournalLinesFirstPage : kJournalLinesLaterPages;
    pen.SetSize(12, true);
    pen.X = left;
    pen.Print(titleLine);
    pen.SetSize(10);
    // The page number as a number prints: a blank before and after it.
    pen.Print(QStringLiteral("Стр  %1 \r\n").arg(page));
    pen.EndLine();
    while (next < lines.size()) {
      const QStringList parts = BrokenJournalLine(lines[next++]);
      for (const QString& part : parts) {
        pen.X = left;
        pen.Print(part);
        pen.EndLine();
      }
      linesLeft -= static_cast<int>(parts.size());
      if (linesLeft <= 0) {
        pen.NewPage();
        break;
      }
    }
    // A page with count left means the lines ran out, and 0 stops the loop.
    page = linesLeft > 0 ? 0 : page + 1;
  }
  return doc;
}

}  // namespace ostrel
