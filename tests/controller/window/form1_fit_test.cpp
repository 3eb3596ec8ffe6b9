// Kestan's tower screen on the smallest screen it is made for, 1280 x 1024,
// and on a 1024 x 768 one, with the widest values a frame carries and every
// optional row shown: the window stays within the screen and shows every
// caption whole; a caption longer than any the observer writes does not
// push it past the screen.
#include <gtest/gtest.h>

#include <QLabel>

#include "controller/model/frame_decoder.h"
#include "controller/model/work_settings.h"
#include "controller/window/form1.h"
#include "platform/profile.h"
#include "tests/support/controller_fixture.h"
#include "tests/support/utf8.h"
#include "tests/support/window_fit.h"

namespace {

using testing_support::BracketedFrame;
using testing_support::ClippedControls;
using testing_support::ControllerFixture;
using testing_support::LayOutFullScreen;
using testing_support::OnScreen;
using testing_support::Q;
using testing_support::WidestObserverDataBody;

const QSize kScreen(1280, 1024);

// Kestan's fonts shrink to a screen smaller than 1280 x 1024 (as the start
// fits them), and the room of each value with them.
TEST(TowerWindowFit, WidestValuesWholeOnEachScreen) {
  ASSERT_TRUE(testing_support::StationArialInstalled()) << "fonts-liberation2 (scripts/install-deps) is missing";
  for (const QSize screen : {QSize(1280, 1024), QSize(1024, 768)}) {
    ControllerFixture f;
    kestan::ControllerDisplay& d = *f.display;
    d.Settings.M_Deviac = 10;
    d.Settings.Kurs1 = 125;
    kestan::LayOutForPosition(d);
    kestan::ShowOptionalRows(d.Screen, zv::Profile::FromText(u"[PARAMAIR]\r\nVklBokVeter=1\r\nVklProdVeter=1\r\n"));
    kestan::Form1 form{d};
    kestan::OnReceive(d, BracketedFrame(WidestObserverDataBody()));
    form.Paint(d.Screen);
    ASSERT_EQ(form.Lisva[40]->text(), Q("750мм (1000гПа)"));  // the frame was taken
    form.FitTo(screen);
    LayOutFullScreen(form, screen);

    EXPECT_EQ(form.size(), screen) << screen.width();
    const QStringList clipped = ClippedControls(form, screen);
    EXPECT_TRUE(clipped.isEmpty()) << screen.width() << ":\n" << clipped.join(QLatin1Char('\n')).toStdString();
  }
}

// The line's check lets a speed of any number of figures through: such a
// caption is cut in its own place.
TEST(TowerWindowFit, OverlongCaptionKeepsTheWindowOnTheScreen) {
  ControllerFixture f;
  kestan::ControllerDisplay& d = *f.display;
  d.Settings.M_Deviac = 10;
  d.Settings.Kurs1 = 125;
  kestan::LayOutForPosition(d);
  kestan::Form1 form{d};
  zv::ObserverDataBody body = WidestObserverDataBody();
  body.Field(zv::ObserverDataField::WindMax2) = Q("123456789012345678901234.5 м/c");
  kestan::OnReceive(d, BracketedFrame(body));
  form.Paint(d.Screen);
  ASSERT_GT(form.Lisva[15]->text().size(), 20);
  LayOutFullScreen(form, kScreen);

  EXPECT_EQ(form.width(), kScreen.width());
  EXPECT_EQ(form.height(), kScreen.height());
  EXPECT_TRUE(OnScreen(form, *form.Command1, kScreen));
}

}  // namespace
