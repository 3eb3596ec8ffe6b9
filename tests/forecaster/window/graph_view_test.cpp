// The graph's picture box paints the display list scaled to its size, and
// the journal prints to a PDF printer.
#include "forecaster/window/graph_view.h"
#include "forecaster/window/journal_printer.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>

namespace prenta {
namespace {

// The colour within a pixel of (x, y) across the line (along x for a
// vertical line, along y for a horizontal one).
bool NearColour(const QImage& image, int x, int y, bool vertical, const QColor& colour) {
  // Checks the pixel itself and one on each side across the line, so a line drawn a pixel off
  // still counts; the first match returns true.
  for (int d = -1; d <= 1; ++d) {
    if (image.pixelColor(vertical ? x + d : x, vertical ? y : y + d) == colour) return true;
  }
  return false;
}

TEST(GraphViewTest, PaintsTheListScaledToItsSize) {
  std::array<float, kTermMinutes> values;
  values.fill(kNoPoint);
  // Only indices 178 and 179 carry a value; every other slot stays kNoPoint, so the graph has just
  // one short piece of curve.
  values[179] = 5;
  values[178] = 5;
  const GraphPicture picture =
      DrawTermGraph(values, QDateTime(QDate(2026, 3, 25), QTime(14, 37), Qt::UTC), false);
  // Painting at scale 1 and 2 checks that the list follows the image size: each expected point is
  // multiplied by scale, e.g. the hour line at x 336 is looked for at x 672 when scale is 2.
  for (const int scale : {1, 2}) {
    QImage image(kGraphWidth * scale, kGraphHeight * scale, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    PaintGraphPicture(painter, picture, image.width(), image.height());
    painter.end();
    EXPECT_EQ(image.pixelColor(5 * scale, 5 * scale), QColor(224, 224, 224));
    // The hour line of 14 h at x 336, the grid line at y 45.
    EXPECT_TRUE(NearColour(image, 336 * scale, 60 * scale, true, QColor(0, 128, 0))) << scale;
    EXPECT_TRUE(NearColour(image, 200 * scale, 45 * scale, false, QColor(192, 192, 192))) << scale;
    // A column between hour lines must not be green, so the match above cannot come from green
    // everywhere.
    EXPECT_FALSE(NearColour(image, 300 * scale, 60 * scale, true, QColor(0, 128, 0))) << scale;
  }
  // The widget itself, grabbed at the graph's own size, must show the same hour line as the
  // scale-1 image.
  GraphView view;
  view.resize(kGraphWidth, kGraphHeight);
  view.SetPicture(picture);
  const QImage grabbed = view.grab().toImage();
  EXPECT_TRUE(NearColour(grabbed, 336, 60, true, QColor(0, 128, 0)));
}

TEST(JournalPrinterTest, PrintsToPdf) {
  QTemporaryDir dir;
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  const QString pdf = dir.filePath(QStringLiteral("journal.pdf"));
  printer.setOutputFileName(pdf);
  QString journal;
  // i % 60 gives the times 10:0 to 10:59 twice over, for 120 lines in all.
  for (int i = 0; i < 120; ++i) journal += QStringLiteral("10:%1 METAR UUWW 101000Z 27005MPS 9999 SCT030=\r\n").arg(i % 60);
  const JournalPrintout printout = LayOutJournalPrint(journal, QStringLiteral("Метеосообщения  за 25.03.26г"), true);
  // The layout keeps one entry per journal line.
  ASSERT_EQ(printout.Lines.size(), 120);
  ASSERT_TRUE(PrintJournal(printer, printout));
  QFile file(pdf);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray bytes = file.readAll();
  EXPECT_TRUE(bytes.startsWith("%PDF"));
  // "/Type /Pages" also contains "/Type /Page", so the page-tree count is subtracted to leave the
  // pages alone.
  EXPECT_GE(bytes.count("/Type /Page") - bytes.count("/Type /Pages"), 2)
      << "120 lines fill more than one page";
}

TEST(JournalPrinterTest, JournalFileOrNothing) {
  QTemporaryDir dir;
  QPrinter printer;
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(dir.filePath(QStringLiteral("j.pdf")));
  // A journal file that does not exist makes the call fail.
  EXPECT_FALSE(PrintJournalFile(printer, dir.filePath(QStringLiteral("missing.GUR")), QString(), false));
  QFile journal(dir.filePath(QStringLiteral("GUR25_03.GUR")));
  ASSERT_TRUE(journal.open(QIODevice::WriteOnly));
  journal.write("10:00 METAR UUWW 101000Z 27005MPS 9999 SCT030=\r\n");
  journal.close();
  EXPECT_TRUE(PrintJournalFile(printer, journal.fileName(), QStringLiteral("Метеосообщения  за 25.03.26г"), true));
  EXPECT_GT(QFileInfo(dir.filePath(QStringLiteral("j.pdf"))).size(), 0);
}

TEST(JournalPrinterTest, UnusablePrinterFails) {
  QPrinter printer;
  printer.setOutputFormat(QPrinter::PdfFormat);
  // The output folder does not exist, so even an empty layout cannot be printed and PrintJournal
  // must return false.
  printer.setOutputFileName(QStringLiteral("/nonexistent-folder/x.pdf"));
  EXPECT_FALSE(PrintJournal(printer, LayOutJournalPrint(QString(), QString(), false)));
}

}  // namespace
}  // namespace prenta
