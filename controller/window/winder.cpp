/*
 * Builds the controller's wind rose with a yellow Arial course label whose fill follows the rose's
 * back colour, and re-anchors that label to the top right whenever its text or the rose's size
 * changes.
 */
#include "controller/window/winder.h"

#include <QFont>
#include <QLabel>
#include <QPalette>

namespace kestan {

Winder::Winder(QWidget* parent) : zv::Winder(parent, false) {
  Label1 = new QLabel(this);
  Label1->setObjectName(QStringLiteral("Label1"));
  QFont font(QStringLiteral("Arial"));
  font.setPointSizeF(21.75);
  Label1->setFont(font);
  Label1->setAlignment(Qt::AlignRight | Qt::AlignTop);
  // Without auto-fill the label would not paint the palette's Window colour behind its text.
  Label1->setAutoFillBackground(true);
  QPalette palette = Label1->palette();
  palette.setColor(QPalette::WindowText, QColor(255, 255, 0));
  Label1->setPalette(palette);
  Label_BackColor();
}

void Winder::Label_KURS(const QString& text) {
  Label1->setText(text);
  Label1->adjustSize();
  Label_BackColor();
  PlaceLabel();
}

void Winder::Label_BackColor() {
  QPalette palette = Label1->palette();
  palette.setColor(QPalette::Window, BackColor());
  Label1->setPalette(palette);
}

// A label 60 wide on contents 200 wide lands at x 140, y 0, so adjustSize must come first.
void Winder::PlaceLabel() { Label1->move(contentsRect().width() - Label1->width(), 0); }

void Winder::resizeEvent(QResizeEvent* event) {
  zv::Winder::resizeEvent(event);
  PlaceLabel();
}

}  // namespace kestan
