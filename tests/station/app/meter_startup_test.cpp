// The meters at start-up and exit of the whole workstation: the demo
// station's meters configured and polled, the end of the program without a
// MOR meter at point 2, and the switch request to the MOR meters at start
// and at exit going out, end to end, to a simulated reserve ФИ-1.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QTabWidget>

#include <chrono>
#include <memory>

#include "platform/codepage.h"
#include "platform/line_pump.h"
#include "platform/steady_clock.h"
#include "sim/meters/scenario.h"
#include "sim/meters/simulator.h"
#include "station/app/startup.h"
#include "station/window/form1.h"
#include "common/window/winder.h"
#include "tests/support/cycle_station.h"
#include "tests/support/window_cycle_station.h"
#include "tests/support/utf8.h"

namespace {

using testing_support::CycleStation;
using testing_support::WindowCycleStation;
using Shown = testing_support::RecordingDialogs::Shown;

using testing_support::Q;

// The demo settings with the section of point 2's MOR meters replaced.
void ReplaceMdv2(const CycleStation& w, const QString& section) {
  QFile f(w.Path(QStringLiteral("Velk2_N.ini")));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  QString text = zv::FromCp1251(f.readAll());
  f.close();
  const qsizetype at = text.indexOf(QStringLiteral("[DATCHIK_MDV2]"));
  const qsizetype end = text.indexOf(QStringLiteral("\r\n["), at);
  ASSERT_GT(at, 0);
  text.replace(at, end + 2 - at, QString(section).replace(QStringLiteral("\n"), QStringLiteral("\r\n")));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(zv::ToCp1251(text));
}

TEST(MeterStartup, TheDemoStationsMetersAreConfiguredAndPolled) {
  WindowCycleStation w(zv::WallTime(2026, 12, 10, 6, 15, 0));
  ASSERT_TRUE(w.Start());
  ostrel::Station& st = *w.station;
  EXPECT_TRUE(w.dialogs.shown.empty());
  const ostrel::MeterTables& m = st.Meters;
  EXPECT_EQ(m.MorMeters[ostrel::MorIndex(0, 1)].MeterType, ostrel::kPelengOrPromin);
  EXPECT_EQ(m.MorMeters[ostrel::MorIndex(1, 1)].MeterType, ostrel::kFi1);
  EXPECT_EQ(m.MorMeters[ostrel::MorIndex(2, 1)].MeterType, ostrel::kVv1);
  EXPECT_EQ(m.WindMeters[ostrel::WindIndex(1, 1)].MeterType, ostrel::kMark60);
  EXPECT_EQ(m.WindMeters[ostrel::WindIndex(2, 1)].MeterType, ostrel::kM63);
  EXPECT_EQ(m.ActiveWindMeter, (std::array<int16_t, 2>{1, 1}));
  EXPECT_EQ(m.CloudMeters[ostrel::MorIndex(0, 1)].MeterType, ostrel::kLvvh);
  EXPECT_EQ(m.CloudMeters[ostrel::MorIndex(1, 1)].MeterType, ostrel::kPelengOrPromin);
  EXPECT_EQ(m.CloudMeters[ostrel::MorIndex(2, 1)].MeterType, ostrel::kDvo);
  EXPECT_EQ(m.WindMeters[0].MeterName, Q("Ветер ВПП 125 Основной."));
  EXPECT_TRUE(st.RawLogs.WriteDatFiles);  // the demo keeps its raw-frame logs
  // The readers' effects reached the window: both wind roses shown, the
  // MOR of the runway end in use with its tooltip.
  EXPECT_FALSE(w.Controls().Winder1(1)->isHidden());
  EXPECT_EQ(w.Controls().L_MDV(1)->toolTip(), Q("МДВ ВПП 125"));
  w.RunSeconds(60);
  // Every meter the simulator plays answers: no link is lost, and the
  // values come through.
  for (const QString& line : w.Journal(w.clock.Now())) EXPECT_FALSE(line.contains(Q("связь с измерителем")));
  for (const auto* table : {&m.MorMeters, &m.CloudMeters}) {
    for (const ostrel::MeterRecord& r : *table) {
      if (r.MeterType != ostrel::kNoMeter) {
        EXPECT_TRUE(r.LinkOk) << r.MeterName.toStdString();
      }
    }
  }
  for (const ostrel::MeterRecord& r : m.WindMeters) {
    if (r.MeterType != ostrel::kNoMeter) {
      EXPECT_TRUE(r.LinkOk) << r.MeterName.toStdString();
    }
  }
  EXPECT_EQ(m.WindMeters[0].PollCounter, 0);  // 60 ticks of period 3
  EXPECT_NE(st.CurrentValues.WindSpeed1m[0], -1000.0F);
  EXPECT_NE(st.CurrentValues.Mor[ostrel::MorIndex(1, 1)], -1000);
  // The pressure meter and the ИТВ channels, each in its main slot.
  for (const ostrel::ItvMeterRecord* r : {&m.BaroMeter, &m.ItvMeters[0], &m.ItvMeters[1], &m.ItvMeters[2]}) {
    EXPECT_EQ(r->ActiveSlot, 1);
    EXPECT_TRUE(r->LinkOk);
  }
  EXPECT_NEAR(st.CurrentValues.StationPressure, 1001.6, 0.3);  // the scenario's 06:15
  EXPECT_NEAR(st.CurrentValues.AirTemperature, -3.5, 0.3);
  // The soil surface sensor is asked every 61 ticks.
  w.RunSeconds(62);
  EXPECT_NEAR(st.Soil.SoilValue[1], -0.61, 0.1);  // the scenario's 06:17
}

TEST(MeterStartup, NoMorMeterAtPoint2EndsTheProgramWithItsJournalLine) {
  CycleStation w(zv::WallTime(2026, 12, 10, 9, 15, 0));
  ReplaceMdv2(w, QStringLiteral("[DATCHIK_MDV2]\nKolizmerit=0\n"));
  EXPECT_FALSE(w.Start());
  EXPECT_TRUE(w.station->ProgramEnded());
  EXPECT_EQ(w.station->Program.ExitCode, 1);
  EXPECT_FALSE(w.station->Program.Running);
  ASSERT_FALSE(w.dialogs.shown.empty());
  EXPECT_EQ(w.dialogs.shown.back().kind, Shown::MessageBox);
  EXPECT_TRUE(w.dialogs.shown.back().text.startsWith(Q("Количество измерителей не может быть равным нулю")));
  // The record of why the station did not start, and no record of a start
  // before it: the meters are read before anything is written.
  const QStringList journal = w.Journal(w.clock.Now());
  ASSERT_EQ(journal.size(), 1);
  EXPECT_TRUE(journal[0].endsWith(Q(" Закончили работу до исправления параметра Kolizmerit в секцииDATCHIK_MDV2=")));
}

// Mended: a value of a meter section the program cannot start on (a number
// that is no number) stopped it after the archive folders of the day and the
// journal record "Начали работу с системой", with no end record. The meters
// are read before anything is made: the program ends with nothing written,
// also when the fault is in a key only a connected meter used to read.
TEST(MeterStartup, AValueOfAMeterSectionThatStopsTheProgramLeavesNothingWritten) {
  for (const char* section : {"[DATCHIK_MDV2]\nKolizmerit=1\nIstochnik_dannih1=Imit\nPeriod_Oprosa=abc\n",
                              "[DATCHIK_MDV2]\nKolizmerit=1\nIstochnik_dannih1=ФИ-1\nK_T_A1M=0,5\n"}) {
    SCOPED_TRACE(section);
    CycleStation w(zv::WallTime(2026, 12, 10, 9, 15, 0));
    ReplaceMdv2(w, Q(section));
    EXPECT_FALSE(w.Start());
    EXPECT_EQ(w.station->Program.ExitCode, 1);
    ASSERT_EQ(w.dialogs.shown.size(), 1u);
    EXPECT_TRUE(w.dialogs.shown[0].text.startsWith(Q(" Значение параметра "))) << w.dialogs.shown[0].text.toStdString();
    EXPECT_FALSE(QFileInfo::exists(w.Path(QStringLiteral("BASE"))));
    EXPECT_TRUE(w.station->Journal.JournalLine().isEmpty());
  }
}

TEST(MeterStartup, TheSwitchRequestReachesTheReserveFi1AtStartAndAtExit) {
  WindowCycleStation w(zv::WallTime(2026, 12, 10, 9, 15, 0));
  ReplaceMdv2(w, Q("[DATCHIK_MDV2]\nKolizmerit=2\nName_Param=МДВ ВПП 305\n"
                   "Istochnik_dannih1=Imit\nIstochnik_dannih2=ФИ-1\n"));
  // A reserve ФИ-1 on COM7: its switch command has one frame per point and
  // direction (docs/devices.md); the simulated meter answers each.
  QString kom = QStringLiteral("Port=7\nBaud=9600\nParity=0\nBits=8\nStops=0\nRTS=1\nDTR=1\n"
                               "KOM=0\nKADR=0\nSend=M?¶\nAnswer=<XXXXXXXX>\nPause1=300\nENDKADR\nENDKOM\nKOM=1\n");
  QString scenario = QStringLiteral("\n[meter FI]\nprotocol = ../izmerit/MDV2R.KOM\n");
  for (int point = 0; point <= 2; ++point) {
    kom += QStringLiteral("KADR=%1\nSend=R%2¶\nAnswer=*OK*\nPause1=500\nDEL=%3\nENDKADR\n")
               .arg(2 * point)
               .arg(point)
               .arg(1 << point);
    kom += QStringLiteral("KADR=%1\nSend=B%2¶\nAnswer=*OK*\nPause1=500\nDEL=-%3\nENDKADR\n")
               .arg(2 * point + 1)
               .arg(point)
               .arg(1 << point);
    scenario += QStringLiteral("answer.1.%1 = \"*OK*\"\nanswer.1.%2 = \"*OK*\"\n").arg(2 * point).arg(2 * point + 1);
  }
  kom += QStringLiteral("ENDKOM\n");
  {
    QFile f(w.Path(QStringLiteral("izmerit/MDV2R.KOM")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(zv::ToCp1251(kom.replace(QStringLiteral("\n"), QStringLiteral("\r\n"))));
  }
  {
    // The simulator plays the reserve ФИ-1 beside the demo's meters.
    QFile f(w.Path(QStringLiteral("simulator/demo.scenario")));
    ASSERT_TRUE(f.open(QIODevice::Append));
    f.write(scenario.toUtf8());
  }
  ostrel::Station& st = *w.station;
  ASSERT_TRUE(w.Start());
  EXPECT_TRUE(w.dialogs.shown.empty()) << w.dialogs.Texts().join(u'|').toStdString();
  EXPECT_EQ(st.Meters.ReserveFi1Mask, 4);

  const auto start = w.meters.steady.Now();
  EXPECT_TRUE(ostrel::ExitWorkstation(st, ostrel::ExitRequest::System));
  EXPECT_TRUE(st.ProgramEnded());
  EXPECT_EQ(st.Program.ExitCode, 0);
  EXPECT_LT(w.meters.steady.Now() - start, std::chrono::milliseconds(ostrel::kMorSwitchWaitMs));
  std::vector<std::pair<int, int>> frames;
  for (const auto& r : w.meters.simulator->Requests()) {
    if (r.meter == QStringLiteral("FI")) frames.emplace_back(r.command, r.frame);
  }
  // At start point 2 to its reserve ФИ-1, points 0 and 1 to their main
  // meters; at exit every point back to its main meter.
  EXPECT_EQ(frames, (std::vector<std::pair<int, int>>{{1, 1}, {1, 3}, {1, 4}, {1, 1}, {1, 3}, {1, 5}}));
}

}  // namespace
