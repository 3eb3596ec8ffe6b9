// Prenta's main window on the smallest screen it is made for, 1280 x 1024,
// with the widest values a frame carries: the window stays within the
// screen and shows every caption and button whole, on every tab; a caption
// longer than any the observer writes, or a long status notice, does not
// push the window past the screen.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

#include "forecaster/model/frame_decoder.h"
#include "forecaster/window/form1.h"
#include "support/forecaster_fixture.h"
#include "support/utf8.h"
#include "support/window_fit.h"

namespace {

using testing_support::ClippedControls;
using testing_support::ForecasterFixture;
using testing_support::ForecasterFrame;
using testing_support::LayOutFullScreen;
using testing_support::OnScreen;
using testing_support::Q;
using testing_support::WidestObserverDataBody;

const QSize kScreen(1280, 1024);

TEST(WindowFit, WidestValuesWholeOnA1280x1024Screen) {
  ASSERT_TRUE(testing_support::StationArialInstalled()) << "fonts-liberation2 (scripts/install-deps) is missing";
  ForecasterFixture f;
  ASSERT_TRUE(f.Start().Running);
  prenta::Form1 form{*f.workstation};
  prenta::OnReceive(*f.workstation, ForecasterFrame(WidestObserverDataBody()));
  form.Paint(f.workstation->Display);
  ASSERT_EQ(form.Lisva[39]->text(), Q("1000.4 гПа (750.4 мм)"));  // the frame was taken
  LayOutFullScreen(form, kScreen);

  EXPECT_EQ(form.width(), kScreen.width());
  EXPECT_EQ(form.height(), kScreen.height());
  for (int tab = 0; tab < form.SSTab1->count(); ++tab) {
    form.SSTab1->setCurrentIndex(tab);
    for (int inner = 0; inner < (tab == 0 ? form.SSTab2->count() : 1); ++inner) {
      if (tab == 0) form.SSTab2->setCurrentIndex(inner);
      LayOutFullScreen(form, kScreen);
      const QStringList clipped = ClippedControls(form, kScreen);
      EXPECT_TRUE(clipped.isEmpty()) << "tab " << tab << "." << inner << ":\n"
                                     << clipped.join(QLatin1Char('\n')).toStdString();
    }
  }
}

// The line's check lets a speed of any number of figures through: such a
// caption is cut in its own place, and the status line takes a second line.
TEST(WindowFit, OverlongCaptionKeepsTheWindowOnTheScreen) {
  ForecasterFixture f;
  ASSERT_TRUE(f.Start().Running);
  prenta::Form1 form{*f.workstation};
  zv::ObserverDataBody body = WidestObserverDataBody();
  body.Field(zv::ObserverDataField::WindMean2) = Q("123456789012345678901234.5 м/с");
  prenta::OnReceive(*f.workstation, ForecasterFrame(body));
  ASSERT_EQ(f.workstation->Display.Lisva[14], body.Field(zv::ObserverDataField::WindMean2));
  const QString fault = Q("Нет доступа к папке архива D:\\BASE\\2026_12\\");
  f.workstation->Display.LabelMSG.Text = QStringList(8, fault).join(u' ');
  form.Paint(f.workstation->Display);
  LayOutFullScreen(form, kScreen);

  EXPECT_EQ(form.width(), kScreen.width());
  EXPECT_EQ(form.height(), kScreen.height());
  EXPECT_TRUE(OnScreen(form, *form.Command1, kScreen));
}

}  // namespace
