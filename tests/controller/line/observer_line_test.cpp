// Kestan on the demo's data line: the demo workstation (its real main cycle,
// the simulated meters) sends its frames through the line joiner, Kestan,
// started as the program starts it on the demo's settings, listens on its
// end. Within 30 s the tower screen shows the observer's wind (magnetic, in
// tens of degrees) and MOR as the observer's window shows them, and the QNH
// and cloud base once the observer has its first pressure and two-minute
// cloud base; the runway end chosen at the observer moves the dark-red frame.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QRadioButton>

#include <memory>

#include "controller/app/startup.h"
#include "controller/model/controller_display.h"
#include "controller/window/form1.h"
#include "controller/window/winder.h"
#include "platform/memory_line.h"
#include "platform/numtext.h"
#include "sim/line/line_joiner.h"
#include "station/model/value_texts.h"
#include "station/window/form1.h"
#include "tests/support/controller_fixture.h"
#include "tests/support/window_cycle_station.h"
#include "tests/support/demo_link_port.h"
#include "tests/support/utf8.h"

namespace {

using End = sim::LineJoiner::End;
using testing_support::AddLinkPort;
using testing_support::CycleStation;
using testing_support::Q;
using zv::WallTime;

// A true direction caption of the observer ("137°") as the tower shows it:
// less the demo's deviation of 10°, to the nearest ten, north as 360.
QString TowerDirection(const QString& observer) {
  const int magnetic = (static_cast<int>(zv::Val(observer.left(3))) - 10 + 360 + 5) / 10 * 10 % 360;
  return zv::FormatNumber(magnetic == 0 ? 360 : magnetic, u"000") + QStringLiteral("°");
}

class KestanOnTheDemoLine : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(AddLinkPort(observer.dir.path()));
    observer.station->Ports.Attach(u"COM41", joiner->Line(End::kOstrel));
    ASSERT_TRUE(observer.Start());
    ASSERT_NE(observer.station->Settings.LinkPort, 0);

    tower.display->Ports.Attach(u"COM2", joiner->Line(End::kKestan));
    tower.WriteSettings(testing_support::kDemoControllerSettings);
    ASSERT_TRUE(kestan::Main(*tower.display, towerForm, tower.notices, pcClock).Running)
        << tower.notices.texts.join(u'|').toStdString();
  }

  // The observer's cycle up to `time`; after every tick the line carries
  // what was sent and Kestan reads what reached its end.
  void RunTo(const QDateTime& time) {
    observer.RunUntil(time, [this] { PumpLine(); });
    PumpLine();
  }
  void PumpLine() {
    while (joiner->Pump()) {
    }
    QCoreApplication::processEvents();
  }

  testing_support::WindowCycleStation observer{WallTime(2026, 12, 10, 9, 28, 50)};
  zv::ManualSteadyClock steady;
  std::unique_ptr<sim::LineJoiner> joiner = sim::LineJoiner::CreateInMemory(observer.clock, steady);
  // Kestan's clock starts off the observer's: the first frame sets it.
  testing_support::ControllerFixture tower{WallTime(2026, 12, 10, 9, 20, 0)};
  kestan::Form1 towerForm{*tower.display};
  kestan::PcClockFollower pcClock{false};
};

TEST_F(KestanOnTheDemoLine, ShowsTheObserversValuesAndFollowsTheRunwayEndInUse) {
  // More than a minute after the observer's start (its 2-minute wind is there),
  // 5 s after the frame of 09:30:15.
  RunTo(WallTime(2026, 12, 10, 9, 30, 20));
  const testing_support::MainWindowControls o = observer.Controls();
  ASSERT_FALSE(o.L_Fsr2m(1)->text().isEmpty());
  ASSERT_FALSE(o.L_Vsr2m(1)->text().isEmpty());

  // The frame of 09:29:15 has set Kestan's clock (plus its time on the line).
  EXPECT_GE(tower.clock.Now(), WallTime(2026, 12, 10, 9, 29, 15));

  EXPECT_EQ(towerForm.Lisva[4]->text(), TowerDirection(o.L_Fsr2m(1)->text()));
  EXPECT_EQ(towerForm.Lisva[13]->text(), TowerDirection(o.L_Fsr2m(2)->text()));
  EXPECT_TRUE(towerForm.Winder1->isVisibleTo(&towerForm));
  EXPECT_EQ(towerForm.Lisva[24]->text(), o.L_MDV(1)->text());
  EXPECT_EQ(towerForm.Lisva[26]->text(), o.L_MDV(0)->text());
  EXPECT_EQ(towerForm.Lisva[28]->text(), o.L_MDV(2)->text());

  // The observer's first pressure and two-minute cloud base, carried once the
  // observer has entered a sky with a cloud base (with the "SKC" of the start
  // the frame carries none).
  EXPECT_EQ(towerForm.Lisva[18]->text(), QString());
  observer.station->CurrentValues.CloudAmount1 = QStringLiteral("OVC");
  observer.station->Labels.L_HNDL(0).Caption = ostrel::FirstCloudLayerCaption(QStringLiteral("OVC"));
  RunTo(WallTime(2026, 12, 10, 9, 31, 20));
  ASSERT_FALSE(o.Ngo_Ruch(1)->text().isEmpty());
  EXPECT_EQ(towerForm.Lisva[18]->text(), o.Ngo_Ruch(1)->text());
  EXPECT_EQ(towerForm.Lisva[21]->text(), o.Ngo_Ruch(2)->text());
  // "1025.1 гПа (768.9мм)" at the observer, "1025 гПа (768 мм)" in the tower.
  const QString qnh = o.L_QNH->text();
  const qsizetype hpaDot = qnh.indexOf(u'.');
  const qsizetype open = qnh.indexOf(u'(');
  ASSERT_TRUE(hpaDot > 0 && open > hpaDot) << qnh.toStdString();
  const QString mm = qnh.mid(open + 1, qnh.indexOf(u'.', open) - open - 1);
  EXPECT_EQ(towerForm.Lisva[30]->text(), qnh.left(hpaDot) + Q(" гПа (") + mm + Q(" мм)"));

  // The observer takes runway end 2 (305): the next frame moves the
  // dark-red frame and the course caption to the right.
  EXPECT_EQ(towerForm.Frame1->palette().color(QPalette::Window), QColor(0x50, 0, 0));
  EXPECT_TRUE(towerForm.Dire1->isVisibleTo(&towerForm));
  observer.Controls().OptionKurs(1)->click();
  ASSERT_EQ(observer.station->RunwayEnd.CourseIndex, 1);
  RunTo(WallTime(2026, 12, 10, 9, 31, 35));
  EXPECT_EQ(tower.display->Link.CourseInUseText, QStringLiteral("305"));
  EXPECT_EQ(towerForm.Frame2->palette().color(QPalette::Window), QColor(0x50, 0, 0));
  EXPECT_NE(towerForm.Frame1->palette().color(QPalette::Window), QColor(0x50, 0, 0));
  EXPECT_TRUE(towerForm.Dire2->isVisibleTo(&towerForm));
  EXPECT_FALSE(towerForm.Dire1->isVisibleTo(&towerForm));
}

}  // namespace
