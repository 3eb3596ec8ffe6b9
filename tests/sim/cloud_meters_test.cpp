// The cloud-base decoders against their simulators: the decoder procedures
// the poll calls, over the exchange engine pumped with the simulator on
// in-memory lines (no thread, no real time); one run per type on a real
// pseudo-terminal in cloud_meters_pty_test.cpp.
#include "tests/sim/cloud_meter_fixture.h"

#include <gtest/gtest.h>

#include <set>

#include "platform/numtext.h"
#include "platform/profile.h"
#include "station/instruments/dvo/dvo_decoder.h"
#include "station/instruments/lvvh/lvvh_decoder.h"
#include "station/instruments/promin/promin_decoder.h"

namespace {

using namespace cloud_test;
using ostrel::kPollBad;
using ostrel::kPollGood;
using ostrel::kPollNothing;

TEST_F(CloudMeterTest, DvoHeightsFromItsSimulator) {
  Start(QStringLiteral("dvo"), QStringLiteral("calibration = 0 100 0\nsky = 1\nlayer1 = 450"));
  EXPECT_EQ(Tick(), kPollNothing);  // nothing asked yet
  EXPECT_EQ(Measure(), kPollGood);
  EXPECT_NEAR(out_.Value1, 450, 0.1);
  EXPECT_EQ(out_.Value2, 0);
  EXPECT_EQ(State(), Devices::kNothing);  // dismissed

  Set(QStringLiteral("layer1"), QStringLiteral("999.9"));
  EXPECT_EQ(Measure(), kPollGood);
  EXPECT_NEAR(out_.Value1, 999.9, 0.1);
  for (const char* sky : {"0", "4"}) {  // no cloud; fog is seen as a cloud at the vertical visibility
    Set(QStringLiteral("sky"), QString::fromLatin1(sky));
    Set(QStringLiteral("vv"), QStringLiteral("60"));
    EXPECT_EQ(Measure(), kPollGood);
    EXPECT_NEAR(out_.Value1, sky[0] == '0' ? -1000 : 60, 0.1) << sky;
  }
  Set(QStringLiteral("sky"), QStringLiteral("2"));
  Set(QStringLiteral("layer1"), QStringLiteral("1200"));
  OpenWindows(0);
  EXPECT_EQ(Measure(), kPollGood);
  EXPECT_EQ(out_.Value1, -1000);  // above 1000 m
  EXPECT_EQ(form9_[QStringLiteral("lDiv(0)")], QStringLiteral(">+12.000"));
  EXPECT_EQ(form9_[QStringLiteral("lDiv(2)")], QStringLiteral("1200.0"));
  EXPECT_EQ(form3_[QStringLiteral("Label4")], QStringLiteral("1200.0"));

  // A dead height channel fails the command; the failed measure command is
  // not queued again by the decoder.
  Set(QStringLiteral("fault"), QStringLiteral("height-silent"));
  out_.Value1 = 7;
  EXPECT_EQ(Measure(), kPollBad);
  EXPECT_EQ(out_.Value1, 7);
  EXPECT_EQ(State(), Devices::kNothing);
  Set(QStringLiteral("fault"), QStringLiteral("wild-height"));
  EXPECT_EQ(Measure(), kPollBad);
  EXPECT_EQ(State(), Devices::kNothing);
  EXPECT_TRUE(Journal().isEmpty());
}

TEST_F(CloudMeterTest, LvvhLayersStateAndStatusFromItsSimulator) {
  Start(QStringLiteral("lvvh"), QStringLiteral("sky = 2\nlayer1 = 450\nlayer2 = 1200\nlayer3 = 3000"), 1, 2);
  OpenWindows(1);
  form9_.Option2 = true;
  activeMeter_ = 1;  // the main meter is in use: the control window shows it, not this one
  EXPECT_EQ(Measure(), kPollGood);
  EXPECT_EQ(out_.Value1, 450);
  EXPECT_EQ(out_.Value2, 0);
  EXPECT_EQ(form9_[QStringLiteral("lDiv(6)")], QStringLiteral("Есть"));
  EXPECT_EQ(form9_[QStringLiteral("lDiv(8)")], QStringLiteral("1200"));
  EXPECT_EQ(form9_[QStringLiteral("lDiv(9)")], QStringLiteral("Нет"));
  EXPECT_EQ(form9_[QStringLiteral("Text19")], QStringLiteral("Включен"));  // its heater
  EXPECT_EQ(form9_[QStringLiteral("Text1")], QStringLiteral("Исправно"));
  EXPECT_TRUE(form3_.Calls.isEmpty());

  activeMeter_ = 2;
  Set(QStringLiteral("heater"), QStringLiteral("off"));
  Set(QStringLiteral("state"), QStringLiteral("alarm"));
  Set(QStringLiteral("sky"), QStringLiteral("4"));
  Set(QStringLiteral("vv"), QStringLiteral("45"));
  EXPECT_EQ(Measure(), kPollGood);
  EXPECT_EQ(out_.Value1, 45);
  EXPECT_EQ(out_.Value2, -1);  // the alarm, with the good result
  EXPECT_EQ(form9_[QStringLiteral("Text19")], QStringLiteral("Выключен"));
  EXPECT_EQ(form9_[QStringLiteral("lind2")], QStringLiteral("#800000 Измеритель неисправен"));
  EXPECT_EQ(form3_[QStringLiteral("Label3")], QStringLiteral("VV"));
  EXPECT_EQ(form3_[QStringLiteral("LabelW")], QStringLiteral("#800000 Измеритель неисправен"));

  Set(QStringLiteral("state"), QStringLiteral("warning"));
  Set(QStringLiteral("sky"), QStringLiteral("1"));
  Set(QStringLiteral("layer1"), QStringLiteral("7600"));
  EXPECT_EQ(Measure(), kPollGood);
  EXPECT_EQ(out_.Value1, -1001);
  EXPECT_EQ(out_.Value2, -2);

  // A wrong check character: journal and status line, whether or not a
  // window is open; the windows keep what they showed.
  Set(QStringLiteral("fault"), QStringLiteral("checksum"));
  for (bool open : {true, false}) {
    if (!open) CloseWindows();
    const int calls = form9_.Calls.size();
    station_.clock.SetTo(zv::WallTime(2026, 12, 10, 9, 0, open ? 5 : 6));
    EXPECT_EQ(Measure(), kPollBad);
    EXPECT_EQ(form9_.Calls.size(), calls);
    EXPECT_EQ(State(), Devices::kNothing);
    EXPECT_EQ(station_.station->Services.StatusColour(), 14);
    EXPECT_EQ(station_.station->Services.StatusText(),
              QStringLiteral("09:00:0%1  Ошибка контрольной суммы принятого кадра в измерителе ВНГО ОПН Основной.")
                  .arg(open ? 5 : 6));
  }
  EXPECT_EQ(Journal(), QStringList(2, QStringLiteral("Ошибка контрольной суммы принятого кадра в измерителе ВНГО ОПН "
                                                     "Основной.")));
}

TEST_F(CloudMeterTest, ProminErrorCodeGivesItsJournalLineWhetherOrNotAWindowIsOpen) {
  Start(QStringLiteral("promin"), QStringLiteral("sky = 1\nlayer1 = 612\nerror = 1005"));
  out_.Value1 = 7;
  EXPECT_EQ(Measure(), kPollBad);
  OpenWindows(0);
  EXPECT_EQ(Measure(), kPollBad);
  EXPECT_EQ(out_.Value1, 7);  // untouched
  EXPECT_TRUE(form9_.Calls.isEmpty());
  EXPECT_EQ(Journal(), QStringList(2, QStringLiteral("Ошибка измерителя ВНГО ОПН Основной.. Не обнаружен фронт сигнала.")));
  EXPECT_EQ(station_.station->Services.StatusColour(), -1);  // no status line on this path
  EXPECT_EQ(State(), Devices::kNothing);

  Set(QStringLiteral("error"), QStringLiteral("0"));
  Set(QStringLiteral("heater"), QStringLiteral("2"));
  EXPECT_EQ(Measure(), kPollGood);
  EXPECT_EQ(out_.Value1, 612);
  EXPECT_EQ(out_.Value2, 12345);  // not written by this decoder
  EXPECT_EQ(form9_[QStringLiteral("lDiv(2)")], QStringLiteral("612"));
  EXPECT_EQ(form9_[QStringLiteral("Label28(0)")], QStringLiteral("#800000 Подогрев выключен"));
  EXPECT_EQ(form9_[QStringLiteral("Label28(1)")], QStringLiteral("#00c000 Схема подогрева исправна"));
  EXPECT_EQ(form3_[QStringLiteral("LPromVNGO")], QStringLiteral("612"));
  EXPECT_TRUE(form3_[QStringLiteral("lPromKadr")].startsWith(QStringLiteral("<PROMIN261210090")));

  Set(QStringLiteral("layer1"), QStringLiteral("2400"));
  EXPECT_EQ(Measure(), kPollGood);
  EXPECT_EQ(out_.Value1, -1002);
  EXPECT_EQ(form9_[QStringLiteral("lDiv(1)")], QStringLiteral("Нет"));
  Set(QStringLiteral("sky"), QStringLiteral("0"));
  EXPECT_EQ(Measure(), kPollGood);
  EXPECT_EQ(out_.Value1, -1002);
}

TEST_F(CloudMeterTest, ProminFrameEndingAfterTheHeightIsASampleWhileTheServiceWindowIsClosed) {
  Start(QStringLiteral("promin"), QStringLiteral("sky = 1\nlayer1 = 300"));
  Set(QStringLiteral("fault"), QStringLiteral("no-heater"));
  // Closed: the heater field is not read, the height is a good sample and
  // nothing is journalled or put on the status line.
  EXPECT_EQ(Measure(), kPollGood);
  EXPECT_EQ(out_.Value1, 300);
  EXPECT_TRUE(Journal().isEmpty());
  EXPECT_EQ(station_.station->Services.StatusColour(), -1);
  EXPECT_EQ(State(), Devices::kNothing);
  // Open for the point: the missing heater field makes the frame malformed.
  OpenWindows(0);
  out_.Value1 = 7;
  EXPECT_EQ(Measure(), kPollBad);
  EXPECT_EQ(out_.Value1, 7);
  EXPECT_EQ(Journal(), QStringList{QStringLiteral("Ошибка принятого кадра ПРОМИНЬ!!! ВНГО ОПН Основной.")});
  EXPECT_EQ(station_.station->Services.StatusText(),
            QStringLiteral("09:00:00  Ошибка принятого кадра ПРОМИНЬ!!!ВНГО ОПН Основной."));
  EXPECT_TRUE(form9_.Calls.isEmpty());
}

TEST_F(CloudMeterTest, ProminEveryAnswerIsDismissed) {
  Start(QStringLiteral("promin"), QStringLiteral("sky = 1\nlayer1 = 300"));
  OpenWindows(0);
  // A frame without its ">": refused without a message, and dismissed, so
  // the next tick finds nothing rather than the same answer again.
  Set(QStringLiteral("fault"), QStringLiteral("no-end"));
  EXPECT_EQ(Measure(), kPollBad);
  EXPECT_EQ(State(), Devices::kNothing);
  EXPECT_EQ(Tick(), kPollNothing);
  EXPECT_TRUE(Journal().isEmpty());
  Set(QStringLiteral("fault"), QStringLiteral("checksum"));
  EXPECT_EQ(Measure(), kPollBad);
  EXPECT_EQ(Journal().last(), QStringLiteral("Ошибка контрольной суммы принятого кадра в измерителе ВНГО ОПН Основной."));
  Set(QStringLiteral("fault"), QStringLiteral("bad-height"));
  EXPECT_EQ(Measure(), kPollBad);
  EXPECT_EQ(Journal().last(), QStringLiteral("Ошибка принятого кадра ПРОМИНЬ!!! ВНГО ОПН Основной."));
  Set(QStringLiteral("fault"), QStringLiteral("none"));
  EXPECT_EQ(Measure(), kPollGood);
  EXPECT_EQ(out_.Value1, 300);
}

// What every type does with answers that are no measurement and with failed
// commands.
class CloudMeterTypes : public CloudMeterTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(CloudMeterTypes, OtherCommandsAndFailedCommands) {
  Start(QString::fromLatin1(GetParam()), QStringLiteral("sky = 1"));
  OpenWindows(0);
  // The answer to command 1: 0, dismissed, nothing shown.
  Run(1, 5);
  ASSERT_EQ(State(), Devices::kFinished);
  EXPECT_EQ(Tick(), kPollNothing);
  EXPECT_EQ(State(), Devices::kNothing);
  EXPECT_TRUE(form9_.Calls.isEmpty());
  // A failed command other than the measure command is queued again with
  // its parameter.
  Run(2, 6);
  ASSERT_EQ(State(), Devices::kNoAnswer);
  EXPECT_EQ(Tick(), kPollBad);
  int32_t command = -1, parameter = 0;
  EXPECT_EQ(devices_->_dvGetPerformedCommand(record_.Complex, command, parameter), Devices::kUnderWay);
  ASSERT_TRUE(pumps_.RunUntil([&] { return State() != Devices::kUnderWay; }, 60s));
  command = -1;
  EXPECT_EQ(devices_->_dvGetPerformedCommand(record_.Complex, command, parameter), Devices::kNoAnswer);
  EXPECT_EQ(command, 2);
  EXPECT_EQ(parameter, 6);
  devices_->_dvKillCurrentKadr(record_.Complex);
  // A failed measure command is not.
  sim_->SetMode(QStringLiteral("NGO"), sim::Mode::kSilent);
  out_.Value1 = 7;
  EXPECT_EQ(Measure(), kPollBad);
  EXPECT_EQ(out_.Value1, 7);
  EXPECT_EQ(State(), Devices::kNothing);
  EXPECT_TRUE(form9_.Calls.isEmpty());
  EXPECT_TRUE(Journal().isEmpty());
  // Line noise in place of an answer never gets to the decoder as a value.
  sim_->SetMode(QStringLiteral("NGO"), sim::Mode::kGarbage);
  EXPECT_EQ(Measure(), kPollBad);
  EXPECT_EQ(out_.Value1, 7);
}

INSTANTIATE_TEST_SUITE_P(EveryType, CloudMeterTypes, ::testing::Values("dvo", "lvvh", "promin"));

// The demo station's cloud-base meters: the settings name types of the
// group and protocol files that exist, the demo scenario plays each of them,
// and the morning low cloud comes through every decoder.
TEST(DemoCloudMeters, TheMorningLowCloudComesThroughEveryDecoder) {
  const QString demo = QStringLiteral(ZORVEK_SOURCE_DIR "/demo");
  QString error;
  const auto scenario = sim::LoadScenario(demo + QStringLiteral("/simulator/demo.scenario"), &error);
  ASSERT_TRUE(scenario) << error.toStdString();
  zv::ManualSteadyClock steady;
  auto simulator = sim::Simulator::CreateInMemory(*scenario, steady, &error);
  ASSERT_TRUE(simulator) << error.toStdString();
  zv::ComPortMap map;
  simulator->AttachTo(map);
  Devices devices(map, steady, Devices::Drive::kPump);
  zv::PumpGroup pumps(steady);
  pumps.Add(devices);
  pumps.Add(*simulator);
  testing_support::StationFixture fixture;
  testing_support::RecordingDialogs dialogs;
  ostrel::ComplexTable table;

  // The meters as the settings configure them.
  const QString ini = demo + QStringLiteral("/Velk2_N.ini");
  std::vector<std::pair<QString, ostrel::MeterRecord>> meters;  // scenario name, record
  std::vector<int> points;
  for (int point = 0; point < 3; ++point) {
    const QString section = QStringLiteral("DATCHIK_NGO%1").arg(point);
    const int count = zv::GetPrivateProfileInt(ini, section, u"Kolizmerit");
    ASSERT_GE(count, 1) << section.toStdString();
    for (int slot = 1; slot <= count; ++slot) {
      const QString letter = slot == 1 ? QStringLiteral("M") : QStringLiteral("R");
      const auto* type = ostrel::MeterTypeOfText(
          ostrel::MeterGroup::Cloud,
          zv::GetPrivateProfileString(ini, section, QStringLiteral("Istochnik_dannih%1").arg(slot)));
      ASSERT_TRUE(type && type->Decode) << section.toStdString() << " " << slot;
      ostrel::MeterRecord r;
      r.MeterType = type->Code;
      r.MeterName = zv::GetPrivateProfileString(ini, section, u"Name_Param");
      const QString b = zv::GetPrivateProfileString(ini, section, QStringLiteral("K_T_B1") + letter);
      if (!b.isEmpty()) r.CoefB1 = zv::CSng(zv::Val(b));
      r.Complex = ostrel::LoadKomFile(demo + QStringLiteral("/izmerit/NGO%1%2.KOM").arg(point).arg(letter), devices,
                                      dialogs, table);
      ASSERT_NE(r.Complex, 0) << dialogs.Texts().join(u'|').toStdString();
      meters.emplace_back(QStringLiteral("NGO%1%2").arg(point).arg(letter), r);
      points.push_back(point);
    }
  }
  ASSERT_EQ(meters.size(), 6u);
  std::set<int16_t> types;
  for (const auto& m : meters) types.insert(m.second.MeterType);
  EXPECT_EQ(types.size(), 3u);  // every type at least once

  // Each meter measured at a time of the day: result and height.
  ostrel::MeterWindows windows;
  auto measure = [&](size_t i, const QDateTime& at, DecodeOutputs& out) {
    simulator->SetWallClock(at);
    ostrel::MeterRecord& r = meters[i].second;
    devices._dvAddRequest(r.Complex, 0, 0);
    int32_t c, p;
    EXPECT_TRUE(pumps.RunUntil([&] { return devices._dvGetPerformedCommand(r.Complex, c = -1, p) != 1; }, 60s));
    ostrel::Station& s = *fixture.station;
    ostrel::MeterTick tick{devices, r, static_cast<int16_t>(points[i]), static_cast<int16_t>(i % 2 + 1), s.Settings,
                           s.Clock.Now(), s.Journal, s.Services, s.RawLogs, windows, s.MeterTypes, 1};
    return ostrel::FindMeterType(ostrel::MeterGroup::Cloud, r.MeterType)->Decode(tick, out);
  };
  for (size_t i = 0; i < meters.size(); ++i) {
    SCOPED_TRACE(meters[i].first.toStdString());
    DecodeOutputs night, fog, noon;
    ASSERT_EQ(measure(i, zv::WallTime(2026, 12, 9, 23, 0, 0), night), kPollGood);
    ASSERT_EQ(measure(i, zv::WallTime(2026, 12, 10, 4, 30, 0), fog), kPollGood);
    ASSERT_EQ(measure(i, zv::WallTime(2026, 12, 10, 10, 0, 0), noon), kPollGood);
    // In the fog every meter gives the vertical visibility, below 120 m.
    EXPECT_GT(fog.Value1, 20);
    EXPECT_LT(fog.Value1, 120);
    switch (meters[i].second.MeterType) {
      case ostrel::kLvvh:
        EXPECT_EQ(fog.Value2, 1);  // a vertical visibility
        EXPECT_NEAR(night.Value1, 2500, 150);
        EXPECT_NEAR(noon.Value1, 700, 100);
        break;
      case ostrel::kDvo:
        EXPECT_EQ(night.Value1, -1000);  // beyond its range
        break;
      default:  // ПРОМИНЬ: near the top of its range, or beyond it
        EXPECT_TRUE(night.Value1 == -1002 || night.Value1 > 1800) << night.Value1;
        EXPECT_NEAR(noon.Value1, 700, 100);
        break;
    }
  }
  EXPECT_TRUE(fixture.station->Journal.JournalLine().isEmpty());
}

}  // namespace
