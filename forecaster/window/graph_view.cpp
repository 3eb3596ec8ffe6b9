/*
 * Paints a GraphPicture display list: it fills the background, scales the kGraphWidth x
 * kGraphHeight drawing space to the widget's size, and draws the lines and then the texts.
 * GraphView keeps the latest picture and repaints from it on every paint event.
 */
#include "forecaster/window/graph_view.h"

#include <QPainter>

namespace prenta {

namespace {
// Unpacks 0xRRGGBB; for example 0x102030 gives red 16, green 32, blue 48.
QColor Rgb(unsigned rgb) { return QColor(int((rgb >> 16) & 0xFF), int((rgb >> 8) & 0xFF), int(rgb & 0xFF)); }
}  // namespace

void PaintGraphPicture(QPainter& painter, const GraphPicture& picture, int width, int height) {
  // Saved and restored so the scale, clip and pen changes do not leak into the caller's painter.
  painter.save();
  painter.fillRect(QRect(0, 0, width, height), Rgb(picture.Background));
  // Lines stand on whole pixels: the graph's thin lines stay sharp.
  painter.setRenderHint(QPainter::Antialiasing, false);
  // Picture coordinates stay in the fixed drawing space; a widget twice kGraphWidth wide doubles
  // every x.
  painter.scale(double(width) / kGraphWidth, double(height) / kGraphHeight);
  painter.setClipRect(QRectF(0, 0, kGraphWidth, kGraphHeight));
  for (const GraphLine& line : picture.Lines) {
    QPen pen(Rgb(line.Rgb));
    pen.setWidthF(line.Width);
    pen.setCapStyle(Qt::FlatCap);
    painter.setPen(pen);
    painter.drawLine(QPointF(line.X1, line.Y1), QPointF(line.X2, line.Y2));
  }
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(11);  // Arial 8.25 pt at 96 dpi
  painter.setFont(font);
  const QFontMetricsF metrics(font);
  for (const GraphText& text : picture.Texts) {
    painter.setPen(Rgb(text.Rgb));
    // Text Y is the top of the line, so the ascent is added to reach the baseline drawText
    // expects.
    painter.drawText(QPointF(text.X, text.Y + metrics.ascent()), text.Text);
  }
  painter.restore();
}

GraphView::GraphView(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("PicGraf"));
  setMinimumSize(kGraphWidth, kGraphHeight);
}

void GraphView::SetPicture(GraphPicture picture) {
  picture_ = std::move(picture);
  update();
}

void GraphView::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  PaintGraphPicture(painter, picture_, width(), height());
}

}  // namespace prenta
