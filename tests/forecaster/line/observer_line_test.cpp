// Prenta on the demo's data line: the demo workstation (its real main
// cycle, the simulated meters) sends its frames through the line joiner;
// Prenta, started as the program starts it on the demo's settings, answers
// on its end. Its window shows the observer's captions as received, the
// observer keeps its forecaster link through Prenta's replies (no loss in
// its journal), and a TREND confirmed at Prenta reaches the observer's
// TREND boxes.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>
#include <QPlainTextEdit>

#include <memory>

#include "common/window/winder.h"
#include "forecaster/app/startup.h"
#include "forecaster/model/forecaster_workstation.h"
#include "forecaster/window/form1.h"
#include "platform/memory_line.h"
#include "platform/sound.h"
#include "sim/line/line_joiner.h"
#include "station/window/form1.h"
#include "tests/support/window_cycle_station.h"
#include "tests/support/demo_link_port.h"
#include "tests/support/forecaster_fixture.h"
#include "tests/support/recording_sound.h"
#include "tests/support/utf8.h"

namespace {

using End = sim::LineJoiner::End;
using testing_support::AddLinkPort;
using testing_support::CycleStation;
using testing_support::Q;
using zv::WallTime;

class PrentaOnTheDemoLine : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(AddLinkPort(observer.dir.path()));
    observer.station->Ports.Attach(u"COM41", joiner->Line(End::kOstrel));
    ASSERT_TRUE(observer.Start());
    ASSERT_NE(observer.station->Settings.LinkPort, 0);

    prenta.workstation->Ports.Attach(u"COM2", joiner->Line(End::kPrenta));
    prenta.WriteSettings(testing_support::kDemoForecasterSettings);
    ASSERT_TRUE(run.StartUp().Running) << prenta.notices.texts.join(u'|').toStdString();
  }

  void RunTo(const QDateTime& time) {
    observer.RunUntil(time, [this] { PumpLine(); });
    PumpLine();
  }
  void PumpLine() {
    for (int i = 0; i < 3; ++i) {
      while (joiner->Pump()) {
      }
      QCoreApplication::processEvents();
    }
  }
  int ObserverJournalCount(const QString& text) const {
    int n = 0;
    for (const QString& r : observer.Journal(observer.clock.Now())) n += r.contains(text) ? 1 : 0;
    return n;
  }

  testing_support::WindowCycleStation observer{WallTime(2026, 12, 10, 9, 28, 50)};
  zv::ManualSteadyClock steady;
  std::unique_ptr<sim::LineJoiner> joiner = sim::LineJoiner::CreateInMemory(observer.clock, steady);
  // Prenta's clock starts off the observer's: the first frame sets it.
  testing_support::ForecasterFixture prenta{WallTime(2026, 12, 10, 9, 20, 0)};
  prenta::Form1 form{*prenta.workstation};
  prenta::PcClockFollower pcClock{false};
  testing_support::RecordingPlayer player;
  zv::VoicePlayer voice{player, prenta.folders};
  testing_support::RecordingBeeper beeper;
  prenta::WorkstationRun run{*prenta.workstation, form, prenta.notices, pcClock, voice, beeper};
};

TEST_F(PrentaOnTheDemoLine, ShowsTheObserversCaptionsAndKeepsTheLinkUp) {
  EXPECT_EQ(form.LabelMSG[0]->text(), Q("Связь с  АРМ наблюдателя отсутствует!"));
  RunTo(WallTime(2026, 12, 10, 9, 31, 20));
  const testing_support::MainWindowControls o = observer.Controls();
  EXPECT_GE(prenta.clock.Now(), WallTime(2026, 12, 10, 9, 31, 15));
  EXPECT_TRUE(prenta.workstation->Link.ObserverLinkUp);
  EXPECT_EQ(form.LabelMSG[1]->text(), Q("Установлена cвязь c АРМ наблюдателя, отображаются текущие данные."));
  ASSERT_FALSE(o.L_Fsr2m(1)->text().isEmpty());
  EXPECT_EQ(form.Lisva[4]->text(), o.L_Fsr2m(1)->text());
  EXPECT_EQ(form.Lisva[13]->text(), o.L_Fsr2m(2)->text());
  EXPECT_EQ(form.Lisva[24]->text(), o.L_MDV(1)->text());
  EXPECT_EQ(form.Lisva[26]->text(), o.L_MDV(0)->text());
  EXPECT_EQ(form.Lisva[28]->text(), o.L_MDV(2)->text());
  EXPECT_TRUE(form.Winder1->isVisibleTo(&form));
  EXPECT_GE(joiner->Replies(), 9);

  // The observer's link to the forecaster stays up through the replies.
  RunTo(WallTime(2026, 12, 10, 9, 33, 20));
  EXPECT_TRUE(observer.station->Reports.ForecasterLinkUp);
  EXPECT_EQ(ObserverJournalCount(Q("Потеряна связь с АРМ синоптика")), 0);

  // A TREND confirmed at Prenta fills the observer's TREND boxes.
  prenta.workstation->Display.Trend.TextTrend = Q("BECMG FM1000 2000 BR");
  prenta.workstation->Display.Trend.TextTrendMetrep = Q("TREND BECMG FM1000 VIS 2000M BR");
  form.CommPeredTREND_Click();
  EXPECT_EQ(form.LabelTimeTrend->text(), Q("Текст TREND для METAR уточнен и отослан наблюдателю в 09.33"));
  RunTo(WallTime(2026, 12, 10, 9, 34, 5));
  EXPECT_EQ(observer.station->ReportArea.TextTrend, Q("BECMG FM1000 2000 BR"));
  EXPECT_EQ(observer.station->ReportArea.TextTrendMetrep, Q("TREND BECMG FM1000 VIS 2000M BR"));
  EXPECT_EQ(ObserverJournalCount(Q("Принят тренд METAR от синоптика: BECMG FM1000 2000 BR")), 1);
}

}  // namespace
