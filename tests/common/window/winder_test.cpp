#include "common/window/winder.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QSignalSpy>

#include <cmath>
#include <functional>

namespace {

using zv::Winder;

constexpr double kPi = 3.14159265358979;
const QColor kDisc(0, 32, 0);

// The pixel at `bearing` degrees and `radius` (a fraction of the rose's
// radius) from the rose's centre.
QColor At(const Winder& w, double bearing, double radius) {
  const zv::WinderLayout l = w.LastLayout();
  const double r = l.D / 2.0;
  const double b = bearing * kPi / 180.0;
  const int x = static_cast<int>(std::lround(l.Left + r + radius * r * std::sin(b)));
  const int y = static_cast<int>(std::lround(l.Top + r - radius * r * std::cos(b)));
  return w.Image().pixelColor(x, y);
}

// True when some pixel along the ray at `bearing` between the radii `from`
// and `to` (fractions of the radius) has `colour`.
bool OnRay(const Winder& w, double bearing, double from, double to, const QColor& colour) {
  for (double f = from; f <= to; f += 0.002) {
    if (At(w, bearing, f) == colour) return true;
  }
  return false;
}

struct Rose {
  Winder w{nullptr, true};
  explicit Rose(int width = 300, int height = 300) {
    w.resize(width, height);
    w.Redraw();
  }
};

TEST(Winder, DefaultsOfANewControl) {
  Rose r;
  EXPECT_EQ(r.w.WindDir(), 70.0F);
  EXPECT_EQ(r.w.StripDir(), 250.0F);
  EXPECT_EQ(r.w.WindMin(), 40.0F);
  EXPECT_EQ(r.w.WindMax(), 110.0F);
  EXPECT_EQ(r.w.PoinDir(), 82.0F);
  EXPECT_EQ(r.w.WColor(), QColor(128, 255, 128));
  EXPECT_EQ(r.w.WLColor(), QColor(255, 255, 255));
  EXPECT_EQ(r.w.SColor(), QColor(128, 0, 128));
  EXPECT_EQ(r.w.PoinColor(), QColor(0, 0, 0));
  EXPECT_EQ(r.w.STColor(), QColor(128, 0, 0));
  EXPECT_EQ(r.w.BorderStyle(), 0);
  EXPECT_EQ(r.w.BackColor(), r.w.palette().color(QPalette::Button));
  // Hosts that bind late reach the members by name.
  EXPECT_EQ(r.w.property("StripDir").toFloat(), 250.0F);
  EXPECT_TRUE(r.w.setProperty("WindDir", 123.0F));
  EXPECT_EQ(r.w.WindDir(), 123.0F);
}

TEST(Winder, StripWedgeAndPointMarkAtTheirBearings) {
  Rose r;
  r.w.SetStripDir(90);
  r.w.SetWind(200, 190, 215, 320);
  const QColor strip = r.w.SColor();
  // The strip runs through the centre along 090/270, 9 degrees wide at each
  // end; off its dotted centre line it is the strip's colour.
  EXPECT_EQ(At(r.w, 93, 0.7), strip);
  EXPECT_EQ(At(r.w, 267, 0.7), strip);
  EXPECT_EQ(At(r.w, 87, 0.4), strip);
  EXPECT_EQ(At(r.w, 0, 0.7), kDisc);
  EXPECT_EQ(At(r.w, 135, 0.7), kDisc);
  // The wedge: 8 degrees centred on the wind.
  EXPECT_EQ(At(r.w, 200, 0.6), r.w.WColor());
  EXPECT_EQ(At(r.w, 202.5, 0.3), r.w.WColor());
  EXPECT_EQ(At(r.w, 210, 0.6), kDisc);
  EXPECT_EQ(At(r.w, 190, 0.6), kDisc);
  // The point mark near the rim at PoinDir.
  EXPECT_EQ(At(r.w, 320, 0.896), r.w.PoinColor());
  EXPECT_EQ(At(r.w, 300, 0.896), kDisc);

  // Moving the strip redraws it at its new heading.
  r.w.SetStripDir(0);
  EXPECT_EQ(At(r.w, 3, 0.7), strip);
  EXPECT_EQ(At(r.w, 93, 0.7), kDisc);
}

TEST(Winder, SectorBandThroughNorth) {
  Rose r;
  const QColor band(255, 255, 0);
  r.w.SetWLColor(band);
  r.w.SetWind(180, 350, 20, 100);
  // Five arcs between 0.84 and 0.96 of the radius along the 30 degrees from
  // 350 through 000 to 020, and nowhere else.
  for (double b : {352.0, 0.0, 5.0, 18.0}) EXPECT_TRUE(OnRay(r.w, b, 0.82, 0.98, band)) << b;
  for (double b : {340.0, 30.0, 90.0, 180.0, 270.0}) EXPECT_FALSE(OnRay(r.w, b, 0.82, 0.98, band)) << b;
  // Each of the five arcs is there: at 000 the band crosses five times.
  int crossings = 0;
  bool in = false;
  for (double f = 0.80; f <= 1.0; f += 0.002) {
    const bool now = At(r.w, 0, f) == band;
    if (now && !in) ++crossings;
    in = now;
  }
  EXPECT_EQ(crossings, 5);

  // The sector 100 to 300 clockwise covers the south, not the north.
  r.w.SetWind(180, 100, 300, 100);
  EXPECT_TRUE(OnRay(r.w, 200, 0.82, 0.98, band));
  EXPECT_FALSE(OnRay(r.w, 0, 0.82, 0.98, band));
}

TEST(Winder, LargeRoseKeepsItsInnerArcs) {
  // Above 409 pixels the insets k x D no longer fit 16 bits; the innermost
  // arc (k = 80) still lies at 0.84 of the radius.
  Rose r(900, 900);
  ASSERT_GT(r.w.LastLayout().D, 409);
  const QColor band(255, 255, 0);
  r.w.SetWLColor(band);
  r.w.SetWind(180, 350, 20, 100);
  EXPECT_TRUE(OnRay(r.w, 0, 0.83, 0.85, band));
  EXPECT_TRUE(OnRay(r.w, 10, 0.95, 0.97, band));
  EXPECT_EQ(At(r.w, 180, 0.6), r.w.WColor());
}

// True when a pixel of the rectangle is bright (label text on black).
bool Bright(const QImage& image, const QRect& area) {
  const QRect a = area.intersected(image.rect());
  for (int y = a.top(); y <= a.bottom(); ++y) {
    for (int x = a.left(); x <= a.right(); ++x) {
      if (qGray(image.pixel(x, y)) > 120) return true;
    }
  }
  return false;
}

TEST(Winder, CentredOnWideAndTallSurfacesWithTheLabelsOutside) {
  for (const QSize size : {QSize(400, 200), QSize(200, 400), QSize(150, 150)}) {
    Rose r(size.width(), size.height());
    r.w.SetBackColor(QColor(0, 0, 0));
    const zv::WinderLayout l = r.w.LastLayout();
    const double cx = l.Left + l.D / 2.0;
    const double cy = l.Top + l.D / 2.0;
    ASSERT_GT(l.D, 0);
    if (size.width() > size.height()) {
      EXPECT_NEAR(cx, size.width() / 2.0, 2.0) << size.width();
      EXPECT_GT(l.Left, 100);
    } else if (size.height() > size.width()) {
      EXPECT_NEAR(cy, size.height() / 2.0, 2.0) << size.height();
      EXPECT_GT(l.Top, 100);
    }
    const QImage& image = r.w.Image();
    const int band = 6;
    // "27" left and "09" right of the circle, "36" above and "18" below.
    EXPECT_TRUE(Bright(image, QRect(0, int(cy) - band, l.Left - 2, 2 * band))) << size.width();
    EXPECT_TRUE(Bright(image, QRect(l.Left + l.D + 2, int(cy) - band, size.width(), 2 * band))) << size.width();
    EXPECT_TRUE(Bright(image, QRect(int(cx) - band, 0, 2 * band, l.Top - 1))) << size.width();
    EXPECT_TRUE(Bright(image, QRect(int(cx) - band, l.Top + l.D + 1, 2 * band, size.height()))) << size.width();
    EXPECT_EQ(At(r.w, 135, 0.5), kDisc);
  }
}

TEST(Winder, WritesRedrawAndReportTheMemberReadingNever) {
  Rose r;
  QSignalSpy changed(&r.w, &Winder::PropertyChanged);
  int redraws = r.w.RedrawCount();
  const std::pair<const char*, std::function<void()>> writes[] = {
      {"BackColor", [&] { r.w.SetBackColor(QColor(0, 0, 101)); }},
      {"WindDir", [&] { r.w.SetWindDir(10); }},
      {"StripDir", [&] { r.w.SetStripDir(125); }},
      {"WindMin", [&] { r.w.SetWindMin(5); }},
      {"WindMax", [&] { r.w.SetWindMax(15); }},
      {"WColor", [&] { r.w.SetWColor(QColor(1, 2, 3)); }},
      {"WLColor", [&] { r.w.SetWLColor(QColor(4, 5, 6)); }},
      {"SColor", [&] { r.w.SetSColor(QColor(7, 8, 9)); }},
      {"PoinColor", [&] { r.w.SetPoinColor(QColor(10, 11, 12)); }},
      {"PoinDir", [&] { r.w.SetPoinDir(44); }},
      {"STColor", [&] { r.w.SetSTColor(QColor(13, 14, 15)); }},
  };
  for (const auto& [name, write] : writes) {
    write();
    ASSERT_FALSE(changed.isEmpty());
    EXPECT_EQ(changed.takeLast().at(0).toString(), QString::fromLatin1(name));
    EXPECT_EQ(r.w.RedrawCount(), ++redraws) << name;
  }
  r.w.SetBorderStyle(1);
  EXPECT_EQ(changed.takeLast().at(0).toString(), QStringLiteral("BorderStyle"));
  EXPECT_EQ(r.w.RedrawCount(), redraws);  // the border needs no redraw
  // SetWind reports nothing and redraws once, also with the same values.
  r.w.SetWind(10, 5, 15, 44);
  r.w.SetWind(10, 5, 15, 44);
  EXPECT_TRUE(changed.isEmpty());
  EXPECT_EQ(r.w.RedrawCount(), redraws + 2);
  (void)r.w.WindDir();
  (void)r.w.property("WColor");
  EXPECT_EQ(r.w.RedrawCount(), redraws + 2);
}

TEST(Winder, STColorIsSavedButDrawsNothing) {
  Rose r;
  const QImage before = r.w.Image();
  r.w.SetSTColor(QColor(0, 255, 0));
  EXPECT_EQ(r.w.Image(), before);
  EXPECT_EQ(r.w.WriteProperties().value(QStringLiteral("STColor")).value<QColor>(), QColor(0, 255, 0));
}

TEST(Winder, SavedAndLoadedByNameWithDefaults) {
  Rose a;
  EXPECT_TRUE(a.w.WriteProperties().isEmpty());  // every member at its default
  a.w.SetStripDir(305);
  a.w.SetWColor(QColor(1, 2, 3));
  a.w.SetBorderStyle(1);
  const QVariantMap bag = a.w.WriteProperties();
  EXPECT_EQ(bag.keys().size(), 3);
  for (const QString& key : bag.keys()) EXPECT_TRUE(Winder::PersistedNames().contains(key)) << key.toStdString();

  Rose b;
  b.w.SetWindDir(5);  // a loaded member absent from the bag takes its default
  QSignalSpy changed(&b.w, &Winder::PropertyChanged);
  const int redraws = b.w.RedrawCount();
  b.w.ReadProperties(bag);
  EXPECT_TRUE(changed.isEmpty());
  EXPECT_EQ(b.w.RedrawCount(), redraws + 1);
  EXPECT_EQ(b.w.StripDir(), 305.0F);
  EXPECT_EQ(b.w.WColor(), QColor(1, 2, 3));
  EXPECT_EQ(b.w.BorderStyle(), 1);
  EXPECT_EQ(b.w.WindDir(), 70.0F);
  EXPECT_EQ(b.w.Image(), a.w.Image());
}

TEST(Winder, TheSurfaceShowsThePictureAndResizingRedraws) {
  Rose r;
  r.w.SetBackColor(QColor(10, 20, 30));
  const QImage shown = r.w.grab().toImage();
  ASSERT_EQ(shown.size(), r.w.Image().size());
  EXPECT_EQ(shown.pixelColor(2, 2), QColor(10, 20, 30));
  const zv::WinderLayout l = r.w.LastLayout();
  EXPECT_EQ(shown.pixelColor(l.Left + l.D / 2 + 20, l.Top + l.D / 2 + 20),
            r.w.Image().pixelColor(l.Left + l.D / 2 + 20, l.Top + l.D / 2 + 20));
  r.w.show();
  const int redraws = r.w.RedrawCount();
  r.w.resize(200, 240);
  QCoreApplication::sendPostedEvents();
  EXPECT_GT(r.w.RedrawCount(), redraws);
  EXPECT_EQ(r.w.Image().size(), QSize(200, 240));
  // Without a point mark (the other programs' roses) the rim stays the disc.
  Winder plain;
  plain.resize(300, 300);
  plain.SetWind(180, 170, 190, 320);
  EXPECT_EQ(At(plain, 320, 0.896), kDisc);
}

}  // namespace
