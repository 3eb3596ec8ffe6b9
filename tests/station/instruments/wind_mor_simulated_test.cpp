// The МАРК-60, М63, ФИ-1 and ВВ-1 decoders against their simulators, with
// the demo station's protocol files: values the scenario gives come out of
// the decoders, and each fault a scenario can ask for is a bad answer. Most
// run on in-memory lines pumped on a manual clock; the tests named *Pty* run
// once per type on pseudo-terminals in real time.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "station/instruments/fi1/fi1.h"
#include "station/instruments/m63/m63.h"
#include "station/instruments/mark60/mark60.h"
#include "station/instruments/vv1/vv1.h"
#include "tests/station/instruments/meter_tick_fixture.h"

namespace {

using testing_support::MeterTickTest;

class SimulatedMeter : public MeterTickTest {
 protected:
  void Set(const char* meter, const char* key, const QString& value) {
    QString error;
    ASSERT_TRUE(simulator->Set(meter, key, value, &error)) << error.toStdString();
  }
  // The results of `n` measurements.
  std::vector<int16_t> Results(ostrel::DecodeAnswerFn decode, int n) {
    std::vector<int16_t> results;
    for (int i = 0; i < n; ++i) results.push_back(Measure(decode));
    return results;
  }
};

using R = std::vector<int16_t>;

TEST_F(SimulatedMeter, Mark60) {
  Start("[meter W]\nprotocol = WIND1M.KOM\ntype = mark60\nspeed = 7.3\ndirection = 245\nheater.lf = on\n",
        "WIND1M.KOM");
  record.MeterName = "W";
  testing_support::RecordingWindWindows windows;
  station().MeterWindowSinks.MeterDialogIndex = 1;
  station().MeterWindowSinks.WindService = &windows;
  EXPECT_EQ(Measure(ostrel::DecodeMark60Answer), 2);
  EXPECT_FLOAT_EQ(out.Value1, 7.3F);
  EXPECT_FLOAT_EQ(out.Value2, 245);
  EXPECT_EQ(windows.With("MarkPodogrev"),
            (QStringList{"MarkPodogrevNC(1) Выкл. НЧ подогрев", "MarkPodogrev(1) Вкл. ВЧ подогрев"}));
  // The heater commands switch the meter's heaters.
  Request(ostrel::kCommandHfHeaterOn);
  EXPECT_EQ(Tick(ostrel::DecodeMark60Answer), 0);
  Request(ostrel::kCommandLfHeaterOff);
  EXPECT_EQ(Tick(ostrel::DecodeMark60Answer), 0);
  windows.calls.clear();
  EXPECT_EQ(Measure(ostrel::DecodeMark60Answer), 2);
  EXPECT_EQ(windows.With("MarkPodogrev"),
            (QStringList{"MarkPodogrevNC(1) Вкл. НЧ подогрев", "MarkPodogrev(1) Выкл. ВЧ подогрев"}));

  // Four bad checksums, then good frames again.
  Set("W", "fault", "checksum 4");
  EXPECT_EQ(Results(ostrel::DecodeMark60Answer, 5), (R{3, 3, 3, 3, 2}));
  EXPECT_EQ(Journal(), QStringList(4, "Ошибка контрольной суммы принятого кадра в измерителе W"));
  for (const char* fault : {"status", "direction", "truncated", "empty", "garbage", "silent"}) {
    SCOPED_TRACE(fault);
    Set("W", "fault", QStringLiteral("%1 1").arg(fault));
    EXPECT_EQ(Results(ostrel::DecodeMark60Answer, 2), (R{3, 2}));
  }
}

TEST_F(SimulatedMeter, M63) {
  Start("[meter W]\nprotocol = WIND2M.KOM\ntype = m63\nspeed = 6.5\nspeed.scale = 10\ndirection = 250\nbit = 2\n",
        "WIND2M.KOM");
  place = 2;
  record.CoefB1 = 0.1F;
  record.StatusMask = 2;
  // The reed switch is closed (250 is in the upper half): the first answer
  // turns, the next ones give the wind.
  EXPECT_EQ(Results(ostrel::DecodeM63Answer, 2), (R{0, 2}));
  EXPECT_FLOAT_EQ(out.Value1, 6.5F);
  EXPECT_FLOAT_EQ(out.Value2, 250);
  Set("W", "direction", "100");
  EXPECT_EQ(Results(ostrel::DecodeM63Answer, 2), (R{0, 2}));
  EXPECT_FLOAT_EQ(out.Value2, 100);
  for (const char* fault : {"truncated", "empty", "silent"}) {
    SCOPED_TRACE(fault);
    Set("W", "fault", QStringLiteral("%1 1").arg(fault));
    EXPECT_EQ(Results(ostrel::DecodeM63Answer, 2), (R{3, 2}));
  }
}

TEST_F(SimulatedMeter, Fi1) {
  Start("[meter F]\nprotocol = MDV1M.KOM\ntype = fi1\nmor = 1500\n", "MDV1M.KOM");
  EXPECT_EQ(Measure(ostrel::DecodeFi1Answer), 2);
  EXPECT_NEAR(out.Value1, 1500, 1.5);
  EXPECT_FLOAT_EQ(out.Value2, 0);
  Set("F", "mor", "150");  // below the switch: the short base
  EXPECT_EQ(Measure(ostrel::DecodeFi1Answer), 2);
  EXPECT_NEAR(out.Value1, 150, 0.15);
  EXPECT_FLOAT_EQ(out.Value2, 5);
  for (const char* fault : {"truncated", "empty", "silent"}) {
    SCOPED_TRACE(fault);
    Set("F", "fault", QStringLiteral("%1 1").arg(fault));
    EXPECT_EQ(Results(ostrel::DecodeFi1Answer, 2), (R{3, 2}));
  }
}

TEST_F(SimulatedMeter, Vv1) {
  Start("[meter V]\nprotocol = MDV2M.KOM\ntype = vv1\nmor = 2345\nglass = 1\n", "MDV2M.KOM");
  place = 2;
  record.MeterName = "V";
  EXPECT_EQ(Measure(ostrel::DecodeVv1Answer), 2);
  EXPECT_FLOAT_EQ(out.Value1, 2345);
  EXPECT_EQ(statusLine.texts.size(), 1);
  EXPECT_TRUE(statusLine.texts[0].contains("Первый датчик нуждается в чистке стекол"));
  Set("V", "control", "4");
  EXPECT_EQ(Measure(ostrel::DecodeVv1Answer), 3);
  EXPECT_EQ(Journal(), QStringList{"V Измеритель неисправен! "});
  Set("V", "control", "0");
  Set("V", "fault", "checksum 1");
  EXPECT_EQ(Results(ostrel::DecodeVv1Answer, 2), (R{3, 2}));
  EXPECT_EQ(Journal().last(), "Ошибка контрольной суммы принятого кадра в измерителе V");
  for (const char* fault : {"status", "short", "truncated", "empty", "garbage", "silent"}) {
    SCOPED_TRACE(fault);
    Set("V", "fault", QStringLiteral("%1 1").arg(fault));
    EXPECT_EQ(Results(ostrel::DecodeVv1Answer, 2), (R{3, 2}));
  }
}

// The same meters on pseudo-terminals, as the program runs them.
TEST_F(SimulatedMeter, Mark60Pty) {
  Start("[meter W]\nprotocol = WIND1M.KOM\ntype = mark60\nspeed = 12.4\ndirection = 17\n", "WIND1M.KOM", true);
  EXPECT_EQ(Measure(ostrel::DecodeMark60Answer), 2);
  EXPECT_FLOAT_EQ(out.Value1, 12.4F);
  EXPECT_FLOAT_EQ(out.Value2, 17);
}

TEST_F(SimulatedMeter, M63Pty) {
  Start("[meter W]\nprotocol = WIND2M.KOM\ntype = m63\nspeed = 3.25\ndirection = 91\nhalfrange = off\n",
        "WIND2M.KOM", true);
  EXPECT_EQ(Measure(ostrel::DecodeM63Answer), 2);
  EXPECT_FLOAT_EQ(out.Value1, 3.25F);
  EXPECT_FLOAT_EQ(out.Value2, 91);
}

TEST_F(SimulatedMeter, Fi1Pty) {
  Start("[meter F]\nprotocol = MDV1M.KOM\ntype = fi1\nmor = 800\n", "MDV1M.KOM", true);
  EXPECT_EQ(Measure(ostrel::DecodeFi1Answer), 2);
  EXPECT_NEAR(out.Value1, 800, 1);
}

TEST_F(SimulatedMeter, Vv1Pty) {
  Start("[meter V]\nprotocol = MDV2M.KOM\ntype = vv1\nmor = 640\n", "MDV2M.KOM", true);
  EXPECT_EQ(Measure(ostrel::DecodeVv1Answer), 2);
  EXPECT_FLOAT_EQ(out.Value1, 640);
}

}  // namespace

namespace {

// The demo's scenario played in-process, the engine on its lines, and the
// demo's protocol files loaded as the station loads them.
class DemoWindAndMor : public ::testing::Test {
 protected:
  void SetUp() override {
    QString error;
    const auto scenario = sim::LoadScenario(ZORVEK_SOURCE_DIR "/demo/simulator/demo.scenario", &error);
    ASSERT_TRUE(scenario) << error.toStdString();
    simulator = sim::Simulator::CreateInMemory(*scenario, clock, &error);
    ASSERT_TRUE(simulator) << error.toStdString();
    zv::ComPortMap map;
    simulator->AttachTo(map);
    devices = std::make_unique<zv::Devices>(map, clock, zv::Devices::Drive::kPump);
    pumps.Add(*devices);
    pumps.Add(*simulator);
  }

  struct Meter {
    const char* kom;
    ostrel::DecodeAnswerFn decode;
    int16_t place;
    float coefB1;
    int16_t firstResult;  // the М63's first answer turns its reed switch
  };
  static constexpr Meter kWind1{"WIND1M.KOM", &ostrel::DecodeMark60Answer, 1, 1, 2};
  static constexpr Meter kWind2{"WIND2M.KOM", &ostrel::DecodeM63Answer, 2, 0.1F, 0};

  ostrel::MeterRecord Load(const Meter& m) {
    ostrel::MeterRecord record;
    record.Complex = ostrel::LoadKomFile(ZORVEK_SOURCE_DIR "/demo/izmerit/" + QString::fromLatin1(m.kom), *devices,
                                         fixture.dialogs, table);
    record.CoefB1 = m.coefB1;
    record.StatusMask = 2;
    return record;
  }
  // One measurement (command 0) and the decoder's tick on it.
  int16_t Measure(const Meter& m, ostrel::MeterRecord& record, ostrel::DecodeOutputs& out) {
    devices->_dvAddRequest(record.Complex, 0, 0);
    pumps.RunUntil(
        [&] {
          int32_t c = -1, p = 0;
          return devices->_dvGetPerformedCommand(record.Complex, c, p) != zv::Devices::kUnderWay;
        },
        std::chrono::seconds(2));
    ostrel::Station& s = *fixture.station;
    ostrel::MeterTick tick{*devices,  record,     m.place,   1,  s.Settings,   s.Clock.Now(), s.Journal, s.Services,
                           s.RawLogs, s.MeterWindowSinks, s.MeterTypes, 1, &s.FreshnessCounters};
    return m.decode(tick, out);
  }

  testing_support::StationFixture fixture;
  zv::ManualSteadyClock clock;
  zv::PumpGroup pumps{clock};
  std::unique_ptr<sim::Simulator> simulator;
  std::unique_ptr<zv::Devices> devices;
  ostrel::ComplexTable table;
};

// The demo station's wind and MOR meters, as its scenario plays them.
TEST_F(DemoWindAndMor, TheDemoScenarioServesEveryMeterWithItsProtocolFile) {
  simulator->SetWallClock(zv::WallTime(2026, 12, 10, 10, 0, 0));  // afternoon: wind, no fog
  for (const Meter& m : {kWind1, kWind2, Meter{"MDV1M.KOM", &ostrel::DecodeFi1Answer, 1, 1, 2},
                         Meter{"MDV2M.KOM", &ostrel::DecodeVv1Answer, 2, 1, 2}}) {
    SCOPED_TRACE(m.kom);
    ostrel::MeterRecord record = Load(m);
    ASSERT_NE(record.Complex, 0);
    for (int16_t expected : {m.firstResult, int16_t{2}}) {
      ostrel::DecodeOutputs out;
      EXPECT_EQ(Measure(m, record, out), expected);
      if (expected == 2) {
        EXPECT_GT(out.Value1, 0);
      }
    }
  }
  EXPECT_TRUE(fixture.station->Journal.JournalLine().isEmpty());
}

// The demo's wind meters through the day's gusts: polled every 3 s as the
// demo polls them, the decoded speeds of two minutes rise above their mean
// by about the scenario's gust excess in the gusty hours (5 m/s at 11:00)
// and by no more than the speed's noise when the excess is 0 (18:00).
TEST_F(DemoWindAndMor, TheScenariosGustsReachTheDecodedSpeeds) {
  for (const Meter& m : {kWind1, kWind2}) {
    SCOPED_TRACE(m.kom);
    ostrel::MeterRecord record = Load(m);
    ASSERT_NE(record.Complex, 0);
    // The highest decoded speed over the mean of 41 polls, 3 s apart.
    auto gustOverMean = [&](const QDateTime& from) {
      simulator->SetWallClock(from);
      std::vector<float> speeds;
      for (int poll = 0; poll < 41; ++poll) {
        const zv::SteadyTime next = clock.Now() + std::chrono::seconds(3);
        ostrel::DecodeOutputs out;
        if (Measure(m, record, out) == 2) speeds.push_back(out.Value1);
        pumps.Advance(next - clock.Now());
      }
      EXPECT_GE(speeds.size(), 39U);  // the М63's first answer may turn its reed switch
      const double mean = std::accumulate(speeds.begin(), speeds.end(), 0.0) / static_cast<double>(speeds.size());
      return *std::max_element(speeds.begin(), speeds.end()) - mean;
    };
    EXPECT_GT(gustOverMean(zv::WallTime(2026, 12, 10, 11, 0, 0)), 4.0);
    EXPECT_LT(gustOverMean(zv::WallTime(2026, 12, 10, 18, 0, 0)), 2.0);
  }
}

}  // namespace
