/*
 * Draws the wind rose into a kept QImage and paints the widget from that image. Each setter stores
 * its member, emits PropertyChanged through Changed and calls Redraw. SetBorderStyle is the
 * exception: it only schedules a repaint, because the border is drawn in paintEvent over the
 * image. Redraw sizes the image to the widget, asks LayoutWinder for the rose's square, draws
 * every part, then calls update so paintEvent copies the exposed rectangle. ReadProperties and
 * WriteProperties use the same defaults, so a saved design holds only the members that differ from
 * them.
 */
#include "common/window/winder.h"

#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPen>

#include <array>
#include <cmath>

#include "platform/numtext.h"

namespace zv {

namespace {

constexpr double kPi = 3.14159265358979;
// The labels use the widget's own font at this size, whatever size that font has; their metrics
// also size the margins in LayoutWinder.
constexpr int kLabelPointSize = 8;

// The members' defaults (a new control, and what loading takes for a member
// the saved design lacks).
constexpr float kWindDir = 70;
// These defaults must equal the member initializers in winder.h. A new control and a loaded design
// without the member then agree, and WriteProperties leaves out any member equal to its value
// here.
constexpr float kStripDir = 250;
constexpr float kWindMin = 40;
constexpr float kWindMax = 110;
constexpr float kPoinDir = 82;
const QColor kWColor(128, 255, 128);
const QColor kWLColor(255, 255, 255);
const QColor kSColor(128, 0, 128);
const QColor kPoinColor(0, 0, 0);
const QColor kSTColor(128, 0, 0);

// Sizes of the drawing are whole pixels, rounded half to even. Products such
// as k x D are taken in int: in 16 bits they would overflow above a diameter
// of 409 pixels.
int Round(double x) { return static_cast<int>(zv::RoundHalfEven(x)); }

double Radians(double degrees) { return degrees * kPi / 180.0; }

// Qt's arc angles: sixteenths of a degree, counter-clockwise from 3 o'clock.
int QtAngle(double bearing) { return Round((90.0 - bearing) * 16.0); }

// Counter-clockwise sweep from the ray at bearing `from` back to the ray at
// bearing `to`, in degrees; rays that coincide give the full circle, as the
// platform's arc and pie did for equal end points.
double SweepBack(double from, double to) {
  // fmod keeps the sign of from - to, so a negative remainder is moved into 0..360. For example,
  // from 110 to 40 gives 70, and from 40 to 110 gives -70, then 290.
  double sweep = std::fmod(from - to, 360.0);
  if (sweep < 0) sweep += 360.0;
  // Only exact equality gives the full circle, and so do bearings a whole turn apart, such as 10
  // and 370.
  if (sweep == 0) sweep = 360.0;
  return sweep;
}

}  // namespace

// One text height is kept free above and below for "36" and "18", and the widths of "27" and "09"
// at the sides. The diameter is the smaller free extent, and the rose is centred along the other
// axis. For 300 x 200 with textHeight 14 and both widths 12: dh is 172 and dw is 274, so D is 172,
// Top is 14, and Left is Round(51 + 12) = 63.
WinderLayout LayoutWinder(int width, int height, int textHeight, int width27, int width09) {
  WinderLayout l;
  const int dh = height - 2 * textHeight;
  // The 2 is the gap Redraw leaves between the disc and "09".
  const int dw = width - width27 - width09 - 2;
  if (dw > dh) {
    l.D = dh;
    l.Top = textHeight;
    l.Left = Round((dw - dh) / 2.0 + width27);
  } else {
    l.D = dw;
    l.Left = width27;
    l.Top = Round((dh - dw) / 2.0 + textHeight);
  }
  return l;
}

Winder::Winder(QWidget* parent, bool pointMark) : QWidget(parent), pointMark_(pointMark) {
  setObjectName(QStringLiteral("Winder"));
  // The back colour is taken from the palette once, here. Redrawing at this point draws at the
  // widget's size before its first resize, and resizeEvent draws again.
  backColor_ = DefaultBackColor();
  // paintEvent covers every exposed pixel with the image or the back colour, so Qt need not erase
  // first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  Redraw();
}

// Because this reads the current palette, a saved BackColor equal to the button colour where it
// was written is left out of the saved design.
QColor Winder::DefaultBackColor() const { return palette().color(QPalette::Button); }

void Winder::Changed(const char* name) { emit PropertyChanged(QString::fromLatin1(name)); }

void Winder::SetBackColor(const QColor& colour) {
  backColor_ = colour;
  Changed("BackColor");
  Redraw();
}

// Only a repaint is needed, since the border is drawn on the surface and never into the image.
void Winder::SetBorderStyle(int style) {
  borderStyle_ = style;
  Changed("BorderStyle");
  Refresh();
}

void Winder::Refresh() { update(); }

void Winder::SetWindDir(float degrees) {
  windDir_ = degrees;
  Changed("WindDir");
  Redraw();
}

void Winder::SetStripDir(float degrees) {
  stripDir_ = degrees;
  Changed("StripDir");
  Redraw();
}

void Winder::SetWindMin(float degrees) {
  windMin_ = degrees;
  Changed("WindMin");
  Redraw();
}

void Winder::SetWindMax(float degrees) {
  windMax_ = degrees;
  Changed("WindMax");
  Redraw();
}

void Winder::SetWColor(const QColor& colour) {
  wColor_ = colour;
  Changed("WColor");
  Redraw();
}

void Winder::SetWLColor(const QColor& colour) {
  wlColor_ = colour;
  Changed("WLColor");
  Redraw();
}

void Winder::SetSColor(const QColor& colour) {
  sColor_ = colour;
  Changed("SColor");
  Redraw();
}

void Winder::SetWind(float windDir, float windMin, float windMax, float poinDir) {
  windDir_ = windDir;
  windMin_ = windMin;
  windMax_ = windMax;
  poinDir_ = poinDir;
  Redraw();
}

void Winder::SetPoinColor(const QColor& colour) {
  poinColor_ = colour;
  Changed("PoinColor");
  Redraw();
}

void Winder::SetPoinDir(float degrees) {
  poinDir_ = degrees;
  Changed("PoinDir");
  Redraw();
}

void Winder::SetSTColor(const QColor& colour) {
  stColor_ = colour;
  Changed("STColor");
  Redraw();
}

QStringList Winder::PersistedNames() {
  return {QStringLiteral("BackColor"), QStringLiteral("BorderStyle"), QStringLiteral("WindDir"),
          QStringLiteral("StripDir"),  QStringLiteral("WindMin"),     QStringLiteral("WindMax"),
          QStringLiteral("WColor"),    QStringLiteral("WLColor"),     QStringLiteral("SColor"),
          QStringLiteral("PoinColor"), QStringLiteral("PoinDir"),     QStringLiteral("STColor")};
}

// A colour falls back to its default when it is absent, is not a colour, or is an invalid colour.
// A number only needs to be present, and a present value that cannot convert gives 0. Members are
// written directly, so nothing is reported and one Redraw follows.
void Winder::ReadProperties(const QVariantMap& bag) {
  const auto colour = [&bag](const char* name, const QColor& preset) {
    const QVariant v = bag.value(QString::fromLatin1(name));
    return v.canConvert<QColor>() && v.value<QColor>().isValid() ? v.value<QColor>() : preset;
  };
  const auto number = [&bag](const char* name, float preset) {
    const QVariant v = bag.value(QString::fromLatin1(name));
    return v.isValid() ? v.toFloat() : preset;
  };
  backColor_ = colour("BackColor", DefaultBackColor());
  borderStyle_ = bag.value(QStringLiteral("BorderStyle"), 0).toInt();
  windDir_ = number("WindDir", kWindDir);
  stripDir_ = number("StripDir", kStripDir);
  windMin_ = number("WindMin", kWindMin);
  windMax_ = number("WindMax", kWindMax);
  wColor_ = colour("WColor", kWColor);
  wlColor_ = colour("WLColor", kWLColor);
  sColor_ = colour("SColor", kSColor);
  poinColor_ = colour("PoinColor", kPoinColor);
  poinDir_ = number("PoinDir", kPoinDir);
  stColor_ = colour("STColor", kSTColor);
  Redraw();
}

// A QVariant equal to its default is left out, and ReadProperties restores it from that same
// default.
QVariantMap Winder::WriteProperties() const {
  QVariantMap bag;
  const auto put = [&bag](const char* name, const QVariant& value, const QVariant& preset) {
    if (value != preset) bag.insert(QString::fromLatin1(name), value);
  };
  put("BackColor", backColor_, DefaultBackColor());
  put("BorderStyle", borderStyle_, 0);
  put("WindDir", windDir_, kWindDir);
  put("StripDir", stripDir_, kStripDir);
  put("WindMin", windMin_, kWindMin);
  put("WindMax", windMax_, kWindMax);
  put("WColor", wColor_, kWColor);
  put("WLColor", wlColor_, kWLColor);
  put("SColor", sColor_, kSColor);
  put("PoinColor", poinColor_, kPoinColor);
  put("PoinDir", poinDir_, kPoinDir);
  put("STColor", stColor_, kSTColor);
  return bag;
}

// The count grows on every call, even when nothing is drawn. The image is reallocated only on a
// size change. layout_ is cleared first, so an empty widget leaves LastLayout at zero and returns
// before update, and paintEvent fills with the back colour.
void Winder::Redraw() {
  ++redraws_;
  const QSize size = this->size();
  if (image_.size() != size) image_ = QImage(size, QImage::Format_RGB32);
  layout_ = {};
  if (image_.isNull()) return;
  image_.fill(backColor_);

  QPainter p(&image_);
  QFont labelFont = font();
  labelFont.setPointSize(kLabelPointSize);
  p.setFont(labelFont);
  const QFontMetrics fm = p.fontMetrics();
  const int th = fm.height();
  const int tw = fm.horizontalAdvance(QStringLiteral("27"));
  const WinderLayout layout = LayoutWinder(size.width(), size.height(), th, tw,
                                           fm.horizontalAdvance(QStringLiteral("09")));
  layout_ = layout;
  const int d = layout.D;
  // This happens when the widget is narrower than the label widths plus 2, or lower than two text
  // heights. The image stays plain back colour.
  if (d <= 0) {
    p.end();
    update();
    return;
  }
  const int left = layout.Left;
  const int top = layout.Top;
  const double r = d / 2.0;
  const double cx = left + r;
  const double cy = top + r;

  // Disc.
  p.setPen(QColor(0, 0, 255));
  p.setBrush(QColor(0, 32, 0));
  p.drawEllipse(QPointF(cx, cy), r, r);

  // Labels, each with its top at the given height.
  const QColor white(255, 255, 255);
  p.setPen(white);
  // drawText places the baseline at y, so the ascent is added to put the text's top at y.
  const auto label = [&](double x, double y, const QString& text) { p.drawText(QPointF(x, y + fm.ascent()), text); };
  const double sideY = top + d / 2.0 - th / 2.0;
  label(left + d + 2, sideY, QStringLiteral("09"));
  label(left - tw, sideY, QStringLiteral("27"));
  const double middleX = left + d / 2.0 - tw / 2.0;
  label(middleX, top - th, QStringLiteral("36"));
  label(middleX, top + d, QStringLiteral("18"));

  // Ticks every 10°: 2 x 2 pixels.
  for (int i = 1; i <= 36; ++i) {
    // Bearings run from 10 to 360; x grows with sin and y shrinks with cos. For bearing 90 the
    // tick lands at (left + d, top + d/2).
    const double b = Radians(10.0 * i);
    const int x = Round((std::sin(b) + 1) * d / 2.0 + left);
    const int y = Round((1 - std::cos(b)) * d / 2.0 + top);
    p.fillRect(x - 1, y - 1, 2, 2, white);
  }

  // Runway strip: four corners at 0.96 R, 9° either side of each end.
  const auto corner = [&](double bearing, double factor) {
    const double b = Radians(bearing);
    // For bearing 0 with factor 0.96, the point is (left + r, top + Round(0.04 r)), just inside
    // the top of the rim.
    return QPoint(left + Round((1 + factor * std::sin(b)) * r), top + Round((1 - factor * std::cos(b)) * r));
  };
  // The first two corners lie 9 degrees either side of StripDir, and the last two either side of
  // the opposite end (StripDir + 180). Taken in this order they go round the quadrilateral.
  const std::array<QPoint, 4> strip = {corner(stripDir_ - 9, 0.96), corner(stripDir_ + 9, 0.96),
                                       corner(stripDir_ + 171, 0.96), corner(stripDir_ + 189, 0.96)};
  p.setPen(sColor_);
  p.setBrush(sColor_);
  p.drawPolygon(strip.data(), static_cast<int>(strip.size()));

  // Centre line, dotted.
  QPen dotted(white, 1, Qt::DotLine);
  p.setPen(dotted);
  p.setBrush(Qt::NoBrush);
  // The line joins the midpoints of the strip's two short ends.
  p.drawLine(QPointF((strip[0].x() + strip[1].x()) / 2.0, (strip[0].y() + strip[1].y()) / 2.0),
             QPointF((strip[2].x() + strip[3].x()) / 2.0, (strip[2].y() + strip[3].y()) / 2.0));

  // Sector band: five concentric arcs from WindMin clockwise to WindMax.
  p.setPen(QPen(wlColor_, 2, Qt::SolidLine));
  // drawArc sweeps counter-clockwise from its start, so starting at WindMax and sweeping back
  // covers WindMin clockwise to WindMax. With 40 and 110, the start is (90 - 110) x 16 = -320 and
  // the span is 70 x 16 = 1120.
  const int bandStart = QtAngle(windMax_);
  const int bandSpan = Round(SweepBack(windMax_, windMin_) * 16.0);
  for (const int k : {20, 35, 50, 65, 80}) {
    // k is an inset in thousandths of D. With D 200 and k 20, i1 is 4, i2 is 196, and the square's
    // side is 192.
    const int i1 = Round(k * d / 1000.0);
    const int i2 = Round((1 - k / 1000.0) * d);
    p.drawArc(QRect(left + i1, top + i1, i2 - i1, i2 - i1), bandStart, bandSpan);
  }

  // Wind wedge: 8° centred on WindDir.
  p.setPen(QPen(wColor_, 1, Qt::SolidLine));
  p.setBrush(wColor_);
  const int j1 = Round(7 * d / 1000.0);
  const int j2 = Round(0.993 * d);
  // Starting at WindDir + 4 and sweeping 8 degrees counter-clockwise ends at WindDir - 4.
  p.drawPie(QRect(left + j1, top + j1, j2 - j1, j2 - j1), QtAngle(windDir_ + 4.0), 8 * 16);

  // Point mark near the rim.
  if (pointMark_) {
    const double b = Radians(poinDir_);
    const double px = left + d / 2.0 + 0.448 * d * std::sin(b);
    const double py = top + d / 2.0 - 0.448 * d * std::cos(b);
    const double pr = 0.034 * d;
    const QPoint a(Round(px - pr), Round(py - pr));
    const QPoint z(Round(px + pr), Round(py + pr));
    p.setPen(poinColor_);
    p.setBrush(poinColor_);
    p.drawEllipse(QRect(a, z));
  }
  p.end();
  update();
}

// Only the exposed rectangle is copied. The border goes onto the surface over the picture, so
// Image() never contains it; the rectangle is shrunk by one so its right and bottom lines fall
// inside.
void Winder::paintEvent(QPaintEvent* event) {
  QPainter p(this);
  if (image_.isNull()) {
    p.fillRect(event->rect(), backColor_);
  } else {
    p.drawImage(event->rect(), image_, event->rect());
  }
  if (borderStyle_ != 0) {
    p.setPen(palette().color(QPalette::WindowText));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
  }
}

// Redrawing here makes the image match the new size before the coming paint.
void Winder::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  Redraw();
}

}  // namespace zv
