// The tower screen window: it paints what the tower screen holds (captions,
// visibility, frame and rose colours, courses, the roses' wind), only what
// changed, the controller's rose with its course label, and the keys.
#include "controller/window/form1.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "controller/model/frame_decoder.h"
#include "controller/model/work_settings.h"
#include "controller/window/winder.h"
#include "platform/palette.h"
#include "tests/support/controller_fixture.h"
#include "tests/support/utf8.h"

namespace {

using testing_support::BracketedFrame;
using testing_support::ControllerBody;
using testing_support::ControllerFixture;
using testing_support::Q;

class TowerWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    kestan::ControllerDisplay& d = *f.display;
    d.Settings.M_Deviac = 10;
    d.Settings.Kurs1 = 125;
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
  kestan::Form1 form{*f.display};
};

QColor Back(QWidget* w) { return w->palette().color(QPalette::Window); }

TEST_F(TowerWindow, PaintsTheDesignScreenLaidOutForTheController) {
  EXPECT_EQ(form.windowTitle(), QStringLiteral("KESTAN"));
  EXPECT_EQ(form.Command1->text(), QStringLiteral("X"));
  EXPECT_EQ(form.Dire1->text(), Q("мк125"));
  EXPECT_EQ(form.Dire2->text(), Q("мк305"));
  EXPECT_FALSE(form.Dire2->isVisibleTo(&form));
  EXPECT_TRUE(form.Dire1->isVisibleTo(&form));
  EXPECT_EQ(form.Lisva[30]->text(), Q("9999 гПа"));
  EXPECT_FALSE(form.Lisva[8]->isVisibleTo(&form)) << "the crosswind rows wait for the settings";
  EXPECT_FALSE(form.LabZ[16]->isVisibleTo(&form));
  EXPECT_FALSE(form.Winder1->isVisibleTo(&form) || form.Winder2->isVisibleTo(&form))
      << "no wind shown before a frame brings one";
  EXPECT_EQ(Back(form.Frame1), zv::ColourFromBgr(kestan::kInUseBackColor));
  EXPECT_EQ(Back(form.Frame2), zv::ColourFromBgr(kestan::kScreenBackColor));
  EXPECT_EQ(form.Winder1->BackColor(), zv::ColourFromBgr(kestan::kInUseBackColor));
  EXPECT_EQ(form.Winder1->StripDir(), 125);
  EXPECT_EQ(form.Winder2->StripDir(), 305);
  EXPECT_FALSE(form.Winder1->PointMarkShown());
  EXPECT_EQ(form.Winder1->WLColor(), zv::ColourFromBgr(8438015));
  EXPECT_EQ(form.Winder1->SColor(), zv::ColourFromBgr(8421376));
  EXPECT_EQ(form.LabZ[18]->text(), QLatin1Char('C') + Q("лой 2")) << "a Latin C";
}

TEST_F(TowerWindow, CourseLabelSitsTopRightOnTheRosesColour) {
  EXPECT_EQ(form.Winder2->Label1->text(), QStringLiteral("305"));
  kestan::Winder standalone;
  kestan::Winder* rose = &standalone;
  rose->SetBackColor(zv::ColourFromBgr(kestan::kInUseBackColor));
  rose->resize(300, 300);
  rose->show();
  rose->Label_KURS(QStringLiteral("305"));
  EXPECT_EQ(rose->Label1->y(), 0);
  EXPECT_EQ(rose->Label1->x() + rose->Label1->width(), rose->contentsRect().width());
  EXPECT_EQ(rose->Label1->palette().color(QPalette::WindowText), QColor(255, 255, 0));
  EXPECT_EQ(Back(rose->Label1), rose->BackColor());
  rose->resize(200, 200);
  EXPECT_EQ(rose->Label1->x() + rose->Label1->width(), 200);
}

TEST_F(TowerWindow, PaintsEveryFrameAndFollowsTheCourseInUse) {
  Decode(ControllerBody());
  EXPECT_EQ(form.Lisva[4]->text(), Q("140°"));
  EXPECT_EQ(form.Lisva[30]->text(), Q("1013 гПа (760 мм)"));
  EXPECT_EQ(form.L_KNGO[0]->text(), QStringLiteral("BKN015"));
  EXPECT_EQ(form.CABOK->text(), QStringLiteral("BR"));
  EXPECT_EQ(form.Winder1->WindDir(), 140);
  EXPECT_TRUE(form.Winder1->isVisibleTo(&form) && form.Winder2->isVisibleTo(&form));
  EXPECT_FALSE(form.Messa->isVisibleTo(&form));

  zv::ObserverDataBody b = ControllerBody();
  b.Field(zv::ObserverDataField::RunwayCourseInUse) = QStringLiteral("305");
  Decode(b);
  EXPECT_EQ(Back(form.Frame1), zv::ColourFromBgr(kestan::kScreenBackColor));
  EXPECT_EQ(Back(form.Frame2), zv::ColourFromBgr(kestan::kInUseBackColor));
  EXPECT_EQ(form.Winder2->BackColor(), zv::ColourFromBgr(kestan::kInUseBackColor));
  EXPECT_EQ(Back(form.Winder2->Label1), zv::ColourFromBgr(kestan::kInUseBackColor)) << "the label follows";
  EXPECT_TRUE(form.Dire2->isVisibleTo(&form));
  EXPECT_FALSE(form.Dire1->isVisibleTo(&form));

  b.Field(zv::ObserverDataField::WindDir1).clear();
  Decode(b);
  EXPECT_FALSE(form.Winder1->isVisibleTo(&form));
  EXPECT_EQ(form.Lisva[5]->text(), QStringLiteral("///// MPS"));
}

TEST_F(TowerWindow, PaintsOnlyWhatChanged) {
  Decode(ControllerBody());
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
  EXPECT_EQ(form.Winder2->WindDir(), 90);
}

TEST_F(TowerWindow, KeysAndButtonRunTheirHandlers) {
  int frames = 0, viewers = 0, exits = 0;
  form.OnToggleFrame = [&frames] { ++frames; };
  form.OnArchiveViewer = [&viewers] { ++viewers; };
  form.OnExit = [&exits] { ++exits; };
  QKeyEvent f10(QEvent::KeyPress, Qt::Key_F10, Qt::NoModifier);
  QCoreApplication::sendEvent(&form, &f10);
  QKeyEvent shift1(QEvent::KeyPress, Qt::Key_Exclam, Qt::ShiftModifier, QStringLiteral("!"));
  QCoreApplication::sendEvent(&form, &shift1);
  form.Command1->click();
  EXPECT_EQ(frames, 1);
  EXPECT_EQ(viewers, 1);
  EXPECT_EQ(exits, 1);

  EXPECT_TRUE(kestan::IsArchiveViewerKey(Qt::Key_1, Qt::ShiftModifier));
  EXPECT_FALSE(kestan::IsArchiveViewerKey(Qt::Key_1, Qt::ShiftModifier | Qt::ControlModifier));
  EXPECT_FALSE(kestan::IsArchiveViewerKey(Qt::Key_1, Qt::ShiftModifier | Qt::KeypadModifier));
  EXPECT_FALSE(kestan::IsArchiveViewerKey(Qt::Key_1, Qt::NoModifier));
}

}  // namespace
