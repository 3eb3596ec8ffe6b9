#include "station/display/alarm_steps.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPixmap>
#include <QPixmapCache>
#include <QPushButton>
#include <QTimer>

#include "common/window/winder.h"
#include "station/display/value_captions.h"
#include "station/model/station.h"
#include "station/window/form1.h"
#include "tests/support/station_fixture.h"
#include "tests/station/window/form1_window.h"

namespace {

using window_testing::Window;

QColor TextColour(const QLabel* label) { return label->palette().color(QPalette::WindowText); }

TEST(ValueDisplay, RosesFollowTheirDataOnlyWhereItChanged) {
  Window w;
  zv::Winder* rose1 = w.c.Winder1(1);
  zv::Winder* rose2 = w.c.Winder1(2);
  EXPECT_TRUE(rose1->PointMarkShown());
  rose1->SetStripDir(135);  // as the window has it
  w.station.Screen.Roses.Winder1(1).SetWind(200, 185, 215, 207);
  w.station.Screen.Roses.Winder1(2).BackColor = QColor(101, 0, 0);
  w.station.Screen.Roses.Winder1(2).Visible = false;
  w.form.Paint(w.station.Screen);
  EXPECT_EQ(rose1->WindDir(), 200.0F);
  EXPECT_EQ(rose1->WindMin(), 185.0F);
  EXPECT_EQ(rose1->WindMax(), 215.0F);
  EXPECT_EQ(rose1->PoinDir(), 207.0F);
  EXPECT_EQ(rose1->StripDir(), 135.0F);  // never set in the data: the window's own
  EXPECT_EQ(rose2->BackColor(), QColor(101, 0, 0));
  EXPECT_TRUE(rose2->isHidden());
  const int redraws = rose1->RedrawCount();
  w.form.Paint(w.station.Screen);
  EXPECT_EQ(rose1->RedrawCount(), redraws);  // nothing changed, nothing redrawn
}

TEST(ValueDisplay, QnhChangeBlinksTheTitleFiveTimesWithBeepsAndTheSound) {
  Window w;
  ostrel::Station& s = w.station;
  ostrel::ResetCurrentValues(s.CurrentValues);
  QLabel* title = w.c.LabZ(19);
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->text(), QStringLiteral("QNH"));
  const QColor own = TextColour(title);
  const QColor background = title->parentWidget()->palette().color(title->parentWidget()->backgroundRole());
  ASSERT_NE(own, background);

  s.CurrentValues.QnhHpa = 1013.9F;
  ostrel::OtobrInfo(s);
  w.form.Paint(s.Screen);
  EXPECT_FALSE(w.c.TimerBlink2->isActive());
  s.CurrentValues.QnhHpa = 1014.0F;
  ostrel::OtobrInfo(s);
  w.form.Paint(s.Screen);
  EXPECT_EQ(w.c.L_QNH->text(), QStringLiteral("1014.0 гПа (760.6мм)"));
  EXPECT_TRUE(w.c.TimerBlink2->isActive());
  EXPECT_EQ(w.fixture.player.Names(), QStringList{QStringLiteral("izmQNH.wav")});

  // The timer's ticks, driven by hand: hidden, shown with a beep, five times.
  for (int tick = 1; tick <= 10; ++tick) {
    ASSERT_TRUE(w.c.TimerBlink2->isActive()) << tick;
    w.form.TimerBlink2_Timer();
    EXPECT_EQ(TextColour(title), tick % 2 == 1 ? background : own) << tick;
    EXPECT_EQ(w.fixture.beeper.beeps, tick / 2) << tick;
  }
  EXPECT_FALSE(w.c.TimerBlink2->isActive());
  EXPECT_EQ(TextColour(title), own);
  EXPECT_EQ(s.Screen.Alarms.Qnh.BlinkCount, 0);
}

TEST(ValueDisplay, QfeBlinkAndRadarButton) {
  Window w;
  EXPECT_FALSE(w.c.TimerBlink->isActive());  // never enabled
  const QColor own = TextColour(w.c.QfeTitle(1));
  w.form.TimerBlink_Timer();
  EXPECT_NE(TextColour(w.c.QfeTitle(1)), own);
  EXPECT_EQ(TextColour(w.c.QfeTitle(2)), TextColour(w.c.QfeTitle(1)));
  w.form.TimerBlink_Timer();
  EXPECT_EQ(TextColour(w.c.QfeTitle(1)), own);
  EXPECT_EQ(w.fixture.beeper.beeps, 1);

  // The radar button flashes while a telegram waits.
  const QColor face = QApplication::palette().color(QPalette::Button);
  w.station.Reports.Radar.RadarPending = true;
  w.form.TimerMRLTel_Timer();
  EXPECT_EQ(w.c.cbMRLTel->palette().color(QPalette::Button), QColor(255, 0, 0));
  w.form.TimerMRLTel_Timer();
  EXPECT_EQ(w.c.cbMRLTel->palette().color(QPalette::Button), face);
  w.form.TimerMRLTel_Timer();
  EXPECT_EQ(w.c.cbMRLTel->palette().color(QPalette::Button), QColor(255, 0, 0));
}

// The style keeps each picture of a button's face in the application's pixmap
// cache: blinking for hours must not add a picture a second. A picture put
// into the cache first stays there while the button blinks, as long as the
// cache has room for it and a few faces of the button.
TEST(ValueDisplay, TheRadarButtonBlinksWithoutFillingThePictureCache) {
  Window w;
  w.station.Reports.Radar.RadarPending = true;
  QPushButton* button = w.c.cbMRLTel;
  button->resize(80, 30);
  button->grab();
  const int faceKb = button->width() * button->height() * 4 / 1024 + 1;
  const QPixmap mark(64, 64);
  const int limit = QPixmapCache::cacheLimit();
  QPixmapCache::clear();
  QPixmapCache::setCacheLimit(64 * 64 * 4 / 1024 + 8 * faceKb);
  ASSERT_TRUE(QPixmapCache::insert(QStringLiteral("zorvek-test-mark"), mark));
  for (int second = 0; second < 60; ++second) {
    w.form.TimerMRLTel_Timer();
    button->grab();
  }
  QPixmap found;
  EXPECT_TRUE(QPixmapCache::find(QStringLiteral("zorvek-test-mark"), &found));
  QPixmapCache::clear();
  QPixmapCache::setCacheLimit(limit);
}

}  // namespace
