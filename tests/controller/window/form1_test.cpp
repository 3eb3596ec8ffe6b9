// The tower screen window: it paints what the tower screen holds (captions,
// visibility, frame and rose colours, courses, the roses' wind), only what
// changed, the controller's rose with its course label, and the keys.
#include "controller/window/form1.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <functional>

#include "controller/model/frame_decoder.h"
#include "controller/model/work_settings.h"
#include "controller/window/metar_popup.h"
#include "controller/window/winder.h"
#include "platform/palette.h"
#include "tests/support/controller_fixture.h"
#include "tests/support/utf8.h"

namespace {

using testing_support::BracketedFrame;
using testing_support::ControllerBody;
using testing_support::ControllerFixture;
using testing_support::Q;

// Each test gets a display laid out for course 125 with a deviation of 10, and the form sized 1280
// x 1024 and painted once. Decode takes a frame the same way the line does, through OnReceive, and
// then paints the changed screen.
class TowerWindow : public ::testing::Test {
 protected:
  // The form is built before SetUp runs. The settings and layout set here reach its widgets only
  // through the Paint that follows.
  void SetUp() override {
    kestan::ControllerDisplay& d = *f.display;
    d.Settings.M_Deviac = 10;
    d.Settings.Kurs1 = 125;
    // The layout depends on the two settings above, so it has to come after them.
    kestan::LayOutForPosition(d);
    form.resize(1280, 1024);
    form.Paint(d.Screen);
  }
  kestan::TowerScreen& Screen() { return f.display->Screen; }
  void Decode(const zv::ObserverDataBody& body) {
    kestan::OnReceive(*f.display, BracketedFrame(body));
    form.Paint(Screen());
  }

  ControllerFixture f;
  // form is declared after f so that it is built with f's display already there.
  kestan::Form1 form{*f.display};
};

// This is the background role a widget's fill uses, so frames, labels and roses can be compared in
// one way.
QColor Back(QWidget* w) { return w->palette().color(QPalette::Window); }

TEST_F(TowerWindow, PaintsTheDesignScreenLaidOutForTheController) {
  EXPECT_EQ(form.windowTitle(), QStringLiteral("KESTAN"));
  EXPECT_EQ(form.Command1->text(), QStringLiteral("X"));
  // Course 125 and its opposite, 125 + 180 = 305. Only the label of the course in use, Dire1, is
  // visible.
  EXPECT_EQ(form.Dire1->text(), Q("мк125"));
  EXPECT_EQ(form.Dire2->text(), Q("мк305"));
  EXPECT_FALSE(form.Dire2->isVisibleTo(&form));
  EXPECT_TRUE(form.Dire1->isVisibleTo(&form));
  EXPECT_EQ(form.Lisva[30]->text(), Q("9999 гПа"));
  EXPECT_FALSE(form.Lisva[8]->isVisibleTo(&form)) << "the crosswind rows wait for the settings";
  EXPECT_FALSE(form.LabZ[16]->isVisibleTo(&form));
  EXPECT_FALSE(form.Winder1->isVisibleTo(&form) || form.Winder2->isVisibleTo(&form))
      << "no wind shown before a frame brings one";
  // The frame of the course in use takes the in-use colour, and the other frame takes the screen's
  // colour.
  EXPECT_EQ(Back(form.Frame1), zv::ColourFromBgr(kestan::kInUseBackColor));
  EXPECT_EQ(Back(form.Frame2), zv::ColourFromBgr(kestan::kScreenBackColor));
  EXPECT_EQ(form.Winder1->BackColor(), zv::ColourFromBgr(kestan::kInUseBackColor));
  EXPECT_EQ(form.Winder1->StripDir(), 125);
  EXPECT_EQ(form.Winder2->StripDir(), 305);
  EXPECT_FALSE(form.Winder1->PointMarkShown());
  EXPECT_EQ(form.Winder1->WLColor(), zv::ColourFromBgr(8438015));
  EXPECT_EQ(form.Winder1->SColor(), zv::ColourFromBgr(8421376));
  // The caption starts with a Latin C followed by Cyrillic letters, so the expected text is built
  // the same way. A Cyrillic С would not compare equal.
  EXPECT_EQ(form.LabZ[18]->text(), QLatin1Char('C') + Q("лой 2")) << "a Latin C";
}

TEST_F(TowerWindow, CourseLabelSitsTopRightOnTheRosesColour) {
  EXPECT_EQ(form.Winder2->Label1->text(), QStringLiteral("305"));
  // A rose of its own, outside the form, so its size and colour can be changed freely.
  kestan::Winder standalone;
  kestan::Winder* rose = &standalone;
  rose->SetBackColor(zv::ColourFromBgr(kestan::kInUseBackColor));
  rose->resize(300, 300);
  rose->show();
  rose->Label_KURS(QStringLiteral("305"));
  EXPECT_EQ(rose->Label1->y(), 0);
  // The label's right edge meets the right edge of the contents. After the resize to 200 it is at
  // 200, so the label moves with every resize.
  EXPECT_EQ(rose->Label1->x() + rose->Label1->width(), rose->contentsRect().width());
  EXPECT_EQ(rose->Label1->palette().color(QPalette::WindowText), QColor(255, 255, 0));
  EXPECT_EQ(Back(rose->Label1), rose->BackColor());
  rose->resize(200, 200);
  EXPECT_EQ(rose->Label1->x() + rose->Label1->width(), 200);
}

TEST_F(TowerWindow, PaintsEveryFrameAndFollowsTheCourseInUse) {
  // ControllerBody's wind reaches both the caption and the left rose, and it shows both roses.
  Decode(ControllerBody());
  EXPECT_EQ(form.Lisva[4]->text(), Q("140°"));
  EXPECT_EQ(form.Lisva[30]->text(), Q("1013 гПа (760 мм)"));
  EXPECT_EQ(form.L_KNGO[0]->text(), QStringLiteral("BKN   "));
  EXPECT_EQ(form.CABOK->text(), QStringLiteral("BR                "));
  EXPECT_EQ(form.Winder1->WindDir(), 140);
  EXPECT_TRUE(form.Winder1->isVisibleTo(&form) && form.Winder2->isVisibleTo(&form));
  // The frame's (empty) additional information replaced the "no link" notice.
  EXPECT_TRUE(form.Messa->isVisibleTo(&form));
  EXPECT_EQ(form.Messa->text(), QString());

  zv::ObserverDataBody b = ControllerBody();
  // Course 305 in use swaps the frames' colours and the course labels. The right rose's course
  // label takes its rose's new background.
  b.Field(zv::ObserverDataField::RunwayCourseInUse) = QStringLiteral("305");
  Decode(b);
  EXPECT_EQ(Back(form.Frame1), zv::ColourFromBgr(kestan::kScreenBackColor));
  EXPECT_EQ(Back(form.Frame2), zv::ColourFromBgr(kestan::kInUseBackColor));
  EXPECT_EQ(form.Winder2->BackColor(), zv::ColourFromBgr(kestan::kInUseBackColor));
  EXPECT_EQ(Back(form.Winder2->Label1), zv::ColourFromBgr(kestan::kInUseBackColor)) << "the label follows";
  EXPECT_TRUE(form.Dire2->isVisibleTo(&form));
  EXPECT_FALSE(form.Dire1->isVisibleTo(&form));

  // With WindDir1 empty the left rose is hidden, and the speed caption shows slashes.
  b.Field(zv::ObserverDataField::WindDir1).clear();
  Decode(b);
  EXPECT_FALSE(form.Winder1->isVisibleTo(&form));
  EXPECT_EQ(form.Lisva[5]->text(), QStringLiteral("///// MPS"));
}

TEST_F(TowerWindow, PaintsOnlyWhatChanged) {
  Decode(ControllerBody());
  // The redraw counts are taken before the repaints. Painting an unchanged screen, or changing
  // only a caption, must leave both roses undrawn.
  const int left = form.Winder1->RedrawCount();
  const int right = form.Winder2->RedrawCount();
  form.Paint(Screen());
  EXPECT_EQ(form.Winder1->RedrawCount(), left) << "nothing changed";
  Screen().Lisva(34).Text = Q("-3°C");
  form.Paint(Screen());
  EXPECT_EQ(form.Lisva[34]->text(), Q("-3°C"));
  EXPECT_EQ(form.Winder1->RedrawCount(), left);
  zv::ObserverDataBody b = ControllerBody();
  b.Field(zv::ObserverDataField::WindDir2) = QStringLiteral("100");
  Decode(b);
  EXPECT_EQ(form.Winder1->RedrawCount(), left) << "the left rose got the same wind";
  EXPECT_EQ(form.Winder2->RedrawCount(), right + 1);
  // The rose shows 90 for the frame's 100, which is 10 less: the same amount as the M_Deviac set
  // in SetUp.
  EXPECT_EQ(form.Winder2->WindDir(), 90);
}

// The handlers are plain functions set on the form. Each key or click must call its own handler
// exactly once.
TEST_F(TowerWindow, KeysAndButtonRunTheirHandlers) {
  int frames = 0, viewers = 0, exits = 0;
  form.OnToggleFrame = [&frames] { ++frames; };
  form.OnArchiveViewer = [&viewers] { ++viewers; };
  form.OnExit = [&exits] { ++exits; };
  QKeyEvent f10(QEvent::KeyPress, Qt::Key_F10, Qt::NoModifier);
  QCoreApplication::sendEvent(&form, &f10);
  // Shift+1 comes as Key_Exclam with the text "!". The form must still take it as the viewer key.
  QKeyEvent shift1(QEvent::KeyPress, Qt::Key_Exclam, Qt::ShiftModifier, QStringLiteral("!"));
  QCoreApplication::sendEvent(&form, &shift1);
  form.Command1->click();
  EXPECT_EQ(frames, 1);
  EXPECT_EQ(viewers, 1);
  EXPECT_EQ(exits, 1);

  // Only Shift alone with 1 opens the viewer. An added Ctrl or keypad modifier does not.
  EXPECT_TRUE(kestan::IsArchiveViewerKey(Qt::Key_1, Qt::ShiftModifier));
  EXPECT_FALSE(kestan::IsArchiveViewerKey(Qt::Key_1, Qt::ShiftModifier | Qt::ControlModifier));
  EXPECT_FALSE(kestan::IsArchiveViewerKey(Qt::Key_1, Qt::ShiftModifier | Qt::KeypadModifier));
  EXPECT_FALSE(kestan::IsArchiveViewerKey(Qt::Key_1, Qt::NoModifier));
}

}  // namespace

namespace {

// The report boxes as the screen data has them, the QNH title's blink
// colour, and the METAR popup: made at the first METAR, shown by a left
// click on Mentar only.
TEST(Form1Reports, BoxesPaintTheirTextsAndALeftClickShowsTheMetarPopup) {
  testing_support::ControllerFixture f;
  kestan::Form1 form(*f.display);
  form.setGeometry(0, 0, 1280, 1024);
  form.show();
  // s is a copy of the display's screen, so the test can set report fields without touching the
  // display.
  kestan::TowerScreen s = f.display->Screen;
  form.Paint(s);
  EXPECT_EQ(form.Mentar->text(), kestan::MentarDesignText());
  EXPECT_EQ(form.Messa->text(), kestan::MessaDesignText());
  // The popup is not made until a painted screen has MetarPopupMade set.
  EXPECT_EQ(form.FormMetar, nullptr);

  s.Reports.Mentar = QStringLiteral("MET REPORT ZQDM 101200Z=");
  s.Reports.Metar = QStringLiteral("METAR ZQDM 101200Z=");
  s.Reports.MetarPopupMade = true;
  s.Reports.Messa = QStringLiteral("Связь потеряна в 10:15:00");
  s.Reports.MessaBackColor = kestan::kMessaLossRed;
  s.QnhTitleColor = kestan::kQnhFrameBackColor;
  s.DaTime = QStringLiteral(" 10.12.2026 10:16:11");
  form.Paint(s);
  EXPECT_EQ(form.Mentar->text(), s.Reports.Mentar);
  EXPECT_EQ(form.Messa->text(), s.Reports.Messa);
  EXPECT_EQ(form.Messa->palette().color(QPalette::Window), QColor(255, 0, 0));
  EXPECT_EQ(form.LabZ[24]->palette().color(QPalette::WindowText), zv::ColourFromBgr(kestan::kQnhFrameBackColor));
  EXPECT_EQ(form.DaTime->text(), s.DaTime);
  ASSERT_NE(form.FormMetar, nullptr);
  // Paint makes the popup but keeps it hidden. Only a click shows it.
  EXPECT_FALSE(form.FormMetar->isVisible());

  // A right press on Mentar leaves the popup hidden. A left press shows it with the METAR text,
  // not the MET REPORT that Mentar shows.
  QMouseEvent right(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::RightButton, Qt::RightButton,
                    Qt::NoModifier);
  QCoreApplication::sendEvent(form.Mentar, &right);
  EXPECT_FALSE(form.FormMetar->isVisible());
  QMouseEvent left(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
                   Qt::NoModifier);
  QCoreApplication::sendEvent(form.Mentar, &left);
  EXPECT_TRUE(form.FormMetar->isVisible());
  EXPECT_EQ(form.FormMetar->text(), s.Reports.Metar);
  form.FormMetar->hide();
}

// The METAR popup lets go: a press outside it, a key or the screen losing
// the focus closes it, and the screen's keys work at once (F10 toggles the
// right frame; Esc only closes the popup). A press on the popup keeps it.
TEST(Form1Reports, MetarPopupClosesOnAPressOutsideAKeyOrTheFocusLostAndTheKeysWork) {
  testing_support::ControllerFixture f;
  kestan::Form1 form(*f.display);
  int toggles = 0;
  form.OnToggleFrame = [&toggles] { ++toggles; };
  form.setGeometry(0, 0, 1280, 1024);
  form.show();
  form.activateWindow();
  // The form has to be the active window. Keys reach only the active window, and the last case
  // needs focus that can be taken away.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  kestan::TowerScreen s = f.display->Screen;
  s.Reports.Metar = QStringLiteral("METAR ZQDM 101200Z=");
  s.Reports.MetarPopupMade = true;
  form.Paint(s);
  ASSERT_NE(form.FormMetar, nullptr);

  // The press and the release together make a whole click, as a user would give it.
  const auto press = [](QWidget* w, QPoint at) {
    QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, at);
  };
  // A second top-level window, so the last case has somewhere to move the focus.
  QWidget other;
  struct Case {
    const char* what;
    std::function<void()> act;
    int toggles;  // F10 presses the screen saw
  } cases[] = {
      {"a press on the left wind frame", [&] { press(form.Frame1, QPoint(10, 10)); }, 0},
      {"a press on the clock", [&] { press(form.DaTime, QPoint(2, 2)); }, 0},
      {"Esc", [&] { QTest::keyClick(&form, Qt::Key_Escape); }, 0},
      {"F10", [&] { QTest::keyClick(&form, Qt::Key_F10); }, 1},
      {"another window takes the focus",
       [&] {
         other.show();
         other.activateWindow();
         ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
       },
       0},
  };
  // In each round the popup is opened from Mentar, and a press on the popup must keep it open. The
  // act must then close it, with F10 counted only in the F10 case. Esc closes the popup without
  // reaching the screen's handlers.
  for (const Case& c : cases) {
    toggles = 0;
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form)) << c.what;
    press(form.Mentar, QPoint(5, 5));
    ASSERT_TRUE(form.FormMetar->isVisible()) << c.what;
    press(form.FormMetar, QPoint(5, 5));
    EXPECT_TRUE(form.FormMetar->isVisible()) << c.what << ": a press on the popup keeps it";
    c.act();
    EXPECT_FALSE(form.FormMetar->isVisible()) << c.what;
    EXPECT_EQ(toggles, c.toggles) << c.what;
    // The other window is hidden after every case, so the next round can make the form active
    // again.
    other.hide();
    // Closed, it no longer stands between the screen and its keys.
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form)) << c.what;
    // With the popup closed, F10 must reach the screen in every case, adding one toggle to the
    // count the case left.
    QTest::keyClick(&form, Qt::Key_F10);
    EXPECT_EQ(toggles, c.toggles + 1) << c.what << ": F10 after the popup closed";
  }
}

}  // namespace
