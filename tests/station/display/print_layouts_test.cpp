// The three printouts as what goes where on which page.
#include "station/display/print_layouts.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/clock.h"

namespace {

using ostrel::PrintDocument;
using ostrel::PrintText;

// Tolerance for positions in millimetres; it only absorbs floating rounding in sums of cell
// widths.
constexpr double kMm = 1e-6;

// Collects the texts of one page in document order; tests use it to count rows and check what a
// page holds.
std::vector<PrintText> TextsOn(const PrintDocument& doc, int page) {
  std::vector<PrintText> out;
  for (const PrintText& t : doc.Texts) {
    if (t.Page == page) out.push_back(t);
  }
  return out;
}

// Returns the first text on the page equal to the whole string, or null. Texts padded with blanks
// must be searched with the padding included.
const PrintText* Find(const PrintDocument& doc, int page, const QString& text) {
  for (const PrintText& t : doc.Texts) {
    if (t.Page == page && t.Text == text) return &t;
  }
  return nullptr;
}

// Where the cell of a centred text starts.
double CellStart(const PrintText& t, double cellWidth) {
  // A centred text has X = start + (cell − width) / 2, so start = X − (cell − width) / 2. For
  // example, a text 4.2 mm wide at X 31.8 in an 8.4 mm cell has its cell start at 29.7.
  return t.X - (cellWidth - ostrel::MonospaceTextWidth(t.Font, t.Text)) / 2;
}

// Printable area: 190 mm across and 277 mm down, as the centring and page-fill checks below use
// it.
const ostrel::PrintArea kA4{190, 277};

// Row 0 stays empty, rows 1..24 carry the hour label, and value columns 1..16 get "r<row>c<col>"
// so each cell can be found by its text.
TEST(PrintLayouts, HourlyTableOnTwoPages) {
  ostrel::HourlyCells cells;
  for (int r = 1; r <= 24; ++r) {
    cells[r][0] = QStringLiteral("%1 час").arg(r % 24, 2, 10, QLatin1Char('0'));
    for (int c = 1; c <= 16; ++c) cells[r][c] = QStringLiteral("r%1c%2").arg(r).arg(c);
  }
  const QString title = QStringLiteral("Значения метеорологических величин за 10.12.2026г.");
  const PrintDocument doc = ostrel::LayoutHourlyTablePrint(cells, title, kA4, ostrel::MonospaceTextWidth);
  ASSERT_EQ(doc.Pages, 2);
  // Every page repeats the product line at (15, 15) in Lucida Console 10, the title centred within
  // 190 mm, and "Стр n" at the left edge.
  for (int page = 1; page <= 2; ++page) {
    const PrintText* product = Find(doc, page, QStringLiteral("Система ЗОРВЕК"));
    ASSERT_NE(product, nullptr);
    EXPECT_NEAR(product->X, 15, kMm);
    EXPECT_NEAR(product->Y, 15, kMm);
    EXPECT_EQ(product->Font, (ostrel::PrintFont{"Lucida Console", 10, false}));
    const PrintText* t = Find(doc, page, title);
    ASSERT_NE(t, nullptr);
    EXPECT_NEAR(t->X, (190 - ostrel::MonospaceTextWidth(t->Font, title)) / 2, kMm);  // centred on the page
    ASSERT_NE(Find(doc, page, QStringLiteral("Стр %1").arg(page)), nullptr);
    EXPECT_NEAR(Find(doc, page, QStringLiteral("Стр %1").arg(page))->X, 0, kMm);
  }
  // Page 1: headings of columns 1..13 in cells from 29.7 mm, rows from 15 mm.
  const PrintText* mk = Find(doc, 1, QStringLiteral("MK"));
  ASSERT_NE(mk, nullptr);
  EXPECT_NEAR(CellStart(*mk, 8.4), 29.7, kMm);
  // The "f%" heading is column 13. Its cell starts after the 12 widths before it: 29.7 + 163.8 =
  // 193.5 mm.
  EXPECT_NEAR(CellStart(*Find(doc, 1, QStringLiteral("f%")), 8.4), 29.7 + 8.4 + 8.4 + 10.5 + 10.5 + 14.7 + 14.7 + 29.4 + 14.7 + 12.6 + 10.5 + 14.7 + 14.7, kMm);
  EXPECT_NE(Find(doc, 1, QStringLiteral("Явлeния")), nullptr);  // with its Latin "e"
  EXPECT_EQ(Find(doc, 1, QStringLiteral("P атм")), nullptr);
  // On page 1 the hour labels take a 14.7 mm cell from 15 mm, which is why the value columns begin
  // at 29.7.
  EXPECT_NEAR(CellStart(*Find(doc, 1, QStringLiteral("01 час")), 14.7), 15, kMm);
  EXPECT_NE(Find(doc, 1, QStringLiteral("r24c13")), nullptr);
  // Page 1 ends after column 13: row 24 shows its column 13, and no row shows column 14.
  EXPECT_EQ(Find(doc, 1, QStringLiteral("r1c14")), nullptr);
  // Rows one line and 1 mm apart.
  const double step = Find(doc, 1, QStringLiteral("02 час"))->Y - Find(doc, 1, QStringLiteral("01 час"))->Y;
  // Rows step by the height of a 10-point line in millimetres (10 × 25.4 / 72 ≈ 3.528) plus 1 mm,
  // about 4.528 mm.
  EXPECT_NEAR(step, 10 * 25.4 / 72 + 1, kMm);
  // Page 2: the hour labels at the left edge, columns 14 and 15 in cells from 15 mm.
  EXPECT_NEAR(Find(doc, 2, QStringLiteral("01 час"))->X, 0, kMm);
  EXPECT_NEAR(CellStart(*Find(doc, 2, QStringLiteral("P атм")), 14.7), 15, kMm);
  EXPECT_NEAR(CellStart(*Find(doc, 2, QStringLiteral("QFF")), 14.7), 29.7, kMm);
  EXPECT_NEAR(CellStart(*Find(doc, 2, QStringLiteral("r7c15")), 14.7), 29.7, kMm);
  EXPECT_EQ(Find(doc, 2, QStringLiteral("r1c13")), nullptr);
  EXPECT_EQ(Find(doc, 2, QStringLiteral("r1c16")), nullptr);  // column 16 is not printed
}

// Nine pages form three blocks of 60 rows each, and each block is spread over three pages of
// columns. Page p belongs to block (p − 1) / 3 and is page (p − 1) % 3 + 1 within it. For example,
// page 5 is block 1, page 2.
TEST(PrintLayouts, PeriodTableNinePagesFromNineInTheEvening) {
  ostrel::PeriodCells cells(ostrel::kPeriodRows, std::vector<QString>(ostrel::kPeriodColumns));
  for (int r = 1; r < ostrel::kPeriodRows; ++r) cells[r][0] = QStringLiteral("#%1").arg(r);
  const QDateTime start = zv::WallTime(2026, 12, 10, 21, 0, 0);
  const PrintDocument doc = ostrel::LayoutPeriodTablePrint(cells, start, 125, ostrel::MonospaceTextWidth);
  ASSERT_EQ(doc.Pages, 9);
  EXPECT_EQ(ostrel::PeriodText(start, 0), QStringLiteral("21:00 по 22:00 10.12.2026г."));
  // Block 2 covers 23:00 to 00:00, yet the date stays 10.12.2026 even though the hour ends on the
  // next day.
  EXPECT_EQ(ostrel::PeriodText(start, 2), QStringLiteral("23:00 по 00:00 10.12.2026г."));
  for (int page = 1; page <= 9; ++page) {
    const int block = (page - 1) / 3;
    const int n = (page - 1) % 3 + 1;
    ASSERT_NE(Find(doc, page, QStringLiteral("Система ЗОРВЕК")), nullptr) << page;
    const PrintText* title =
        Find(doc, page, QStringLiteral("Значения метеорологических величин c ") + ostrel::PeriodText(start, block));
    ASSERT_NE(title, nullptr) << page;
    // The title sits at 10 mm on a block's first page and at 15 mm on the others. Page numbers
    // restart at 1 in each block.
    EXPECT_NEAR(title->X, n == 1 ? 10 : 15, kMm);
    EXPECT_NE(Find(doc, page, QStringLiteral("Стр %1").arg(n)), nullptr);
    // Sixty rows a page, their first column in the cell at 5 mm.
    int rows = 0;
    // Only texts starting with "#" are row labels. Block 1, for example, must show exactly rows
    // 61..120, each in a 16.8 mm cell from 5 mm.
    for (const PrintText& t : TextsOn(doc, page)) {
      if (!t.Text.startsWith(QLatin1Char('#'))) continue;
      const int r = t.Text.mid(1).toInt();
      EXPECT_GE(r, 60 * block + 1);
      EXPECT_LE(r, 60 * block + 60);
      EXPECT_NEAR(CellStart(t, 16.8), 5, kMm);
      ++rows;
    }
    EXPECT_EQ(rows, 60) << page;
  }
  // Headings: runway designators of 125 and 305, the first column of each page after 5 + 16.8 mm.
  EXPECT_EQ(ostrel::PeriodPrintHeading(1, 1, 125), QStringLiteral("13"));
  EXPECT_EQ(ostrel::PeriodPrintHeading(1, 6, 125), QStringLiteral("31"));
  EXPECT_EQ(ostrel::PeriodPrintHeading(1, 6, 90), QStringLiteral("27"));
  EXPECT_EQ(ostrel::PeriodPrintHeading(1, 1, 0), QStringLiteral("00"));
  EXPECT_EQ(ostrel::PeriodPrintHeading(0, 12, 125), QStringLiteral("МДВ"));
  EXPECT_EQ(ostrel::PeriodPrintHeading(1, 15, 125), QStringLiteral("сер"));
  EXPECT_EQ(ostrel::PeriodPrintHeading(1, 21, 125), QStringLiteral("опн"));
  const PrintText* ddd = Find(doc, 1, QStringLiteral("ddd"));
  ASSERT_NE(ddd, nullptr);
  // The "ddd" cell is 4 × 2.1 = 8.4 mm wide and starts at 5 + 8 × 2.1 = 21.8 mm, right after the
  // 16.8 mm first column.
  EXPECT_NEAR(CellStart(*ddd, 4 * 2.1), 5 + 8 * 2.1, kMm);
  EXPECT_NE(Find(doc, 2, QStringLiteral("Явления")), nullptr);
  EXPECT_NE(Find(doc, 3, QStringLiteral("QNH")), nullptr);
  EXPECT_EQ(Find(doc, 3, QStringLiteral("QFE")), nullptr);  // columns 32 and 33 are never printed
}

// A run of "x" with a single blank at 1-based position lastBlank; LineOf(120, 85) has its blank at
// index 84.
QString LineOf(int length, int lastBlank) {
  QString s(length, QLatin1Char('x'));
  s[lastBlank - 1] = QLatin1Char(' ');
  return s;
}

TEST(PrintLayouts, JournalLinesAreBrokenOnce) {
  const QString line = LineOf(120, 85);
  const QStringList parts = ostrel::BrokenJournalLine(line);
  ASSERT_EQ(parts.size(), 2);
  // The first part keeps everything up to and including the last blank within 90 characters: 85
  // characters here. The other 35 follow 15 blanks of indent.
  EXPECT_EQ(parts[0], line.left(85));
  EXPECT_EQ(parts[1], QString(15, QLatin1Char(' ')) + line.mid(85));
  EXPECT_EQ(parts[1].size(), 15 + 35);
  // Lines of 89 or 90 characters stay whole, even when a blank is present.
  EXPECT_EQ(ostrel::BrokenJournalLine(LineOf(89, 5)).size(), 1);
  EXPECT_EQ(ostrel::BrokenJournalLine(LineOf(90, 90))[0].size(), 90);
  // The second part is printed whole, however long.
  EXPECT_EQ(ostrel::BrokenJournalLine(LineOf(400, 10))[1].size(), 15 + 390);
  // A line without a blank up to position 90 is broken at 90.
  const QStringList noBlank = ostrel::BrokenJournalLine(QString(100, QLatin1Char('y')));
  EXPECT_EQ(noBlank[0].size(), 90);
  EXPECT_EQ(noBlank[1], QString(15, QLatin1Char(' ')) + QString(10, QLatin1Char('y')));
}

TEST(PrintLayouts, JournalPages) {
  const QString title = QStringLiteral("Журнал работы за 10.12.2026г.");
  // Builds the long lines first, then short records "10:00:ss запись=" with seconds wrapping at
  // 60; each long line prints as two lines.
  auto layout = [&](int shortLines, int longLines) {
    QStringList lines;
    for (int i = 0; i < longLines; ++i) lines << LineOf(120, 85);
    for (int i = 0; i < shortLines; ++i) lines << QStringLiteral("10:00:%1 запись=").arg(i % 60, 2, 10, QLatin1Char('0'));
    return ostrel::LayoutJournalPrint(lines, title, kA4, ostrel::MonospaceTextWidth);
  };
  struct Case {
    int shortLines, longLines, pages;
  };
  // A page filled exactly is followed by one with the title line only.
  for (const Case& c : {Case{0, 0, 1}, Case{52, 0, 1}, Case{53, 0, 2}, Case{54, 0, 2}, Case{53 + 57, 0, 2},
                        Case{53 + 58, 0, 3}, Case{51, 1, 2}, Case{50, 1, 1}, Case{53 + 19 * 58 - 1, 0, 20}}) {
    EXPECT_EQ(layout(c.shortLines, c.longLines).Pages, c.pages) << c.shortLines << " " << c.longLines;
  }
  const PrintDocument doc = layout(53, 0);
  const QString titleLine = QString(18, QLatin1Char(' ')) + title + QString(18, QLatin1Char(' '));
  ASSERT_NE(Find(doc, 1, QStringLiteral("Система ЗОРВЕК")), nullptr);
  EXPECT_EQ(Find(doc, 2, QStringLiteral("Система ЗОРВЕК")), nullptr);
  const PrintText* product = Find(doc, 1, QStringLiteral("Система ЗОРВЕК"));
  // The product line appears on page 1 only, at 1/12 of the width and 1/25 of the height, in arial
  // 12.
  EXPECT_NEAR(product->X, 190.0 / 12, kMm);
  EXPECT_NEAR(product->Y, 277.0 / 25, kMm);
  EXPECT_EQ(product->Font, (ostrel::PrintFont{"arial", 12, false}));
  const PrintText* heading =
      Find(doc, 1, QString(42, QLatin1Char(' ')) + QStringLiteral("АРМ метеонаблюдателя аэродрома"));
  ASSERT_NE(heading, nullptr);
  EXPECT_NEAR(heading->X, 0, kMm);
  EXPECT_EQ(heading->Font, (ostrel::PrintFont{"arial", 14, true}));
  // The title line and the page number after it on every page.
  for (int page = 1; page <= 2; ++page) {
    const PrintText* t = Find(doc, page, titleLine);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->Font, (ostrel::PrintFont{"arial", 12, true}));
    const PrintText* number = Find(doc, page, QStringLiteral("Стр  %1 ").arg(page));
    ASSERT_NE(number, nullptr);
    // The page number "Стр  n " sits immediately after the measured width of the title line.
    EXPECT_NEAR(number->X, t->X + ostrel::MonospaceTextWidth(t->Font, titleLine), kMm);
    EXPECT_EQ(number->Font, (ostrel::PrintFont{"arial", 10, false}));
  }
  // Page 2 holds just two texts: the title line and its page number.
  EXPECT_EQ(TextsOn(doc, 2).size(), 2U);  // page 2: the title line only
  // Records at the left position in 10 points, a line apart.
  const std::vector<PrintText> page1 = TextsOn(doc, 1);
  const auto first = std::find_if(page1.begin(), page1.end(), [](const PrintText& t) { return t.Text.startsWith("10:00:00"); });
  ASSERT_NE(first, page1.end());
  EXPECT_NEAR(first->X, 190.0 / 12, kMm);
  EXPECT_NEAR((first + 1)->Y - first->Y, ostrel::LineHeightMm(first->Font), kMm);
  // The last record on page 1 must end above 277 mm, so all 53 lines fit on the page.
  EXPECT_LT(page1.back().Y + ostrel::LineHeightMm(page1.back().Font), 277);  // page 1 holds its 53 lines
  // A broken line: the rest after 15 blanks, on the next line.
  const PrintDocument broken = layout(0, 1);
  // The rest of a broken line is one text that keeps its 15-blank indent, placed at the same left
  // position as a record.
  const PrintText* rest = Find(broken, 1, QString(15, QLatin1Char(' ')) + LineOf(120, 85).mid(85));
  ASSERT_NE(rest, nullptr);
  EXPECT_NEAR(rest->X, 190.0 / 12, kMm);
}

}  // namespace
