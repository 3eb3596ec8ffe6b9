/*
 * A fixed-size wind-rose place whose setters store the strip heading or the background colour and
 * schedule a repaint. Painting fills the widget with the colour and outlines it in the palette's
 * Mid colour.
 */
#include "station/window/winder_place.h"

#include <QPainter>

namespace ostrel {

WinderPlace::WinderPlace(QWidget* parent) : QWidget(parent), backColor_(palette().color(QPalette::Button)) {
  setFixedSize(sizeHint());
}

void WinderPlace::SetStripDir(float degrees) {
  stripDir_ = degrees;
  update();
}

void WinderPlace::SetBackColor(const QColor& colour) {
  backColor_ = colour;
  update();
}

void WinderPlace::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), backColor_);
  p.setPen(palette().color(QPalette::Mid));
  p.drawRect(rect().adjusted(0, 0, -1, -1));
}

}  // namespace ostrel
