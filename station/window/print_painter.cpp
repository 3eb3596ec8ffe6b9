/*
 * Turns print layouts measured in millimetres into printer output. Each font family is mapped once
 * to an installed one and cached. Widths are measured with the printer's own metrics and turned
 * into millimetres through its resolution, so measuring and painting use one scale. PaintDocument
 * walks the texts in order, turning pages forward as their page numbers rise and changing the
 * painter's font only when it differs.
 */
#include "station/window/print_painter.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

namespace ostrel {

namespace {

constexpr double kMmPerInch = 25.4;

// The installed family that prints `family`.
QString PrintingFamily(const QString& family) {
  // The cache is keyed by the lower-cased family, so "Arial" and "arial" are resolved once.
  static QHash<QString, QString> resolved;
  const QString key = family.toLower();
  const auto known = resolved.constFind(key);
  if (known != resolved.constEnd()) return *known;
  const bool mono = key == kTableFontFamily.toLower();
  const QStringList families = QFontDatabase::families();
  auto installed = [&families](const QString& name) { return families.contains(name, Qt::CaseInsensitive); };
  QString chosen;
  if (installed(family)) {
    chosen = family;
  } else {
    const QStringList standIns = mono ? QStringList{QStringLiteral("Liberation Mono"), QStringLiteral("DejaVu Sans Mono")}
                                      : QStringList{QStringLiteral("Arial"), QStringLiteral("Liberation Sans"),
                                                    QStringLiteral("DejaVu Sans")};
    for (const QString& s : standIns) {
      if (installed(s)) {
        chosen = s;
        break;
      }
    }
    if (chosen.isEmpty()) {
      chosen = QFontDatabase::systemFont(mono ? QFontDatabase::FixedFont : QFontDatabase::GeneralFont).family();
    }
  }
  resolved.insert(key, chosen);
  return chosen;
}

// resolution() is in dots per inch: at 1200 dpi this gives 1200 / 25.4 ≈ 47.2 dots per mm.
double DotsPerMm(const QPrinter& printer) { return printer.resolution() / kMmPerInch; }

}  // namespace

std::unique_ptr<QPrinter> DefaultPrinter() {
  const QPrinterInfo info = QPrinterInfo::defaultPrinter();
  if (info.isNull()) return nullptr;
  return std::make_unique<QPrinter>(info, QPrinter::HighResolution);
}

std::unique_ptr<QPrinter> PdfPrinter(const QString& path) {
  auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  printer->setOutputFormat(QPrinter::PdfFormat);
  printer->setOutputFileName(path);
  printer->setPageSize(QPageSize(QPageSize::A4));
  return printer;
}

PrintArea PrintableArea(const QPrinter& printer) {
  const QRectF r = printer.pageLayout().paintRect(QPageLayout::Millimeter);
  return {r.width(), r.height()};
}

QFont PrinterFont(const PrintFont& font) {
  QFont f(PrintingFamily(font.Family));
  f.setPointSizeF(font.PointSize);
  f.setBold(font.Bold);
  f.setStyleHint(font.Family.compare(kTableFontFamily, Qt::CaseInsensitive) == 0 ? QFont::TypeWriter : QFont::SansSerif);
  return f;
}

TextWidthMm PrinterTextWidth(QPrinter& printer) {
  const double dots = DotsPerMm(printer);
  return [&printer, dots](const PrintFont& font, const QString& text) {
    return QFontMetricsF(PrinterFont(font), &printer).horizontalAdvance(text) / dots;
  };
}

bool PaintDocument(QPrinter& printer, const PrintDocument& doc, const std::function<void()>& betweenPages) {
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  const double dots = DotsPerMm(printer);
  int page = 1;
  // Moves on to page `to`; false when the printer refuses a page.
  auto turnTo = [&](int to) {
    // Pages only turn forward: a text whose Page is below the current one is drawn on the current
    // page.
    for (; page < to; ++page) {
      // betweenPages runs before each newPage, that is, after each finished page.
      if (betweenPages) betweenPages();
      if (!printer.newPage()) return false;
    }
    return true;
  };
  PrintFont current;
  bool fontSet = false;
  for (const PrintText& t : doc.Texts) {
    if (!turnTo(t.Page)) {
      painter.end();
      return false;
    }
    // Each font is compared with the last one set, so a run of texts in the same font builds no
    // new QFont.
    if (!fontSet || !(t.Font == current)) {
      painter.setFont(PrinterFont(t.Font));
      current = t.Font;
      fontSet = true;
    }
    // X and Baseline are millimetres: X 20 at 47.2 dots per mm is drawn at 944 dots.
    painter.drawText(QPointF(t.X * dots, t.Baseline * dots), t.Text);
  }
  // Pages left without a text (a journal's last page but its title) are printed too.
  const bool turned = turnTo(doc.Pages);
  // The painter is ended even when turning a page failed, so the job is closed before false is
  // returned.
  const bool ended = painter.end();
  if (!turned) return false;
  return ended && printer.printerState() != QPrinter::Error;
}

WaitCursor::WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }

WaitCursor::~WaitCursor() { QApplication::restoreOverrideCursor(); }

}  // namespace ostrel
