#include "common/window/screen_labels.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPalette>
#include <QVariant>

namespace zv {

namespace {

// The label's property that holds the caption it keeps room for.
constexpr char kWidestCaption[] = "zvWidestCaption";

// The width the label needs for `text` on one line, as the label itself
// measures it: the text, its margin and frame.
int WidthFor(const QLabel& label, const QString& text) {
  const QMargins frame = label.contentsMargins();
  const int textWidth = QFontMetrics(label.font()).boundingRect(QRect(0, 0, 2000, 2000), Qt::AlignLeft, text).width();
  return textWidth + 2 * label.margin() + frame.left() + frame.right();
}

}  // namespace

QFont ArialBold(double points) {
  QFont font(QStringLiteral("Arial"));
  font.setStyleHint(QFont::SansSerif);
  font.setPointSizeF(points);
  font.setBold(true);
  return font;
}

void SetBack(QWidget* widget, const QColor& colour) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Window, colour);
  widget->setPalette(palette);
  widget->setAutoFillBackground(true);
}

QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text, const QColor& colour,
                  const QFont& font) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  label->setFont(font);
  label->setTextFormat(Qt::PlainText);
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, colour);
  label->setPalette(palette);
  return label;
}

void KeepRoomFor(QLabel* label, const QString& widest) {
  label->setProperty(kWidestCaption, widest);
  label->setMinimumWidth(WidthFor(*label, widest));
}

void RemeasureRooms(const QWidget& root) {
  for (QLabel* label : root.findChildren<QLabel*>()) {
    const QVariant widest = label->property(kWidestCaption);
    if (widest.isValid()) label->setMinimumWidth(WidthFor(*label, widest.toString()));
  }
}

}  // namespace zv
