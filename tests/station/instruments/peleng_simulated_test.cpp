// The ПЕЛЕНГ meters set up by the MOR meter reader and read by the MOR poll,
// against their simulator: three meters on two lines (two channels of one),
// their MOR through the poll's sample seam, the simulator's faults, noise and
// silence. On in-memory lines pumped on a manual clock; the test named *Pty*
// once on pseudo-terminals in real time.
#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <thread>
#include <tuple>

#include "station/instruments/meter_configuration.h"
#include "station/instruments/meter_poll.h"
#include "station/instruments/peleng/peleng.h"
#include "tests/station/instruments/meter_fixture.h"

namespace {

using meter_testing::MeterStation;
using meter_testing::Q;

// Point 0: two meters on COM3, channels 1 and 2; point 2: one on COM4,
// channel 4. Point 1 has none.
void WriteStation(MeterStation& w) {
  w.WriteFile("IZMERIT/MDV0M.KOM", "// ПЕЛЕНГ main meter of point 0\nPort=3,Channel=1,Baud=9600,Parity=0,Bits=8\n");
  w.WriteFile("IZMERIT/MDV0R.KOM", "Port=3\nChannel=2\nBaud=9600\nParity=0\nBits=8\nStops=0\n");
  w.WriteFile("IZMERIT/MDV2M.KOM", "Port=4\nChannel=4\nBaud=19200\nParity=0\nBits=8\nStops=2\n");
  w.WriteSettings(Q("[DATCHIK_MDV0]\nKolizmerit=2\nName_Param=ОПН\nIstochnik_dannih1=ПЕЛЕНГ\n"
                    "Istochnik_dannih2=пеленг\n"
                    "[DATCHIK_MDV1]\nKolizmerit=0\n"
                    "[DATCHIK_MDV2]\nKolizmerit=1\nName_Param=ВПП 305\nIstochnik_dannih1=ПЕЛЕНГ\n"));
}

class SimulatedPeleng : public ::testing::Test {
 protected:
  void Start(const QString& scenario) {
    WriteStation(w);
    w.UseSimulator(scenario);
    ASSERT_TRUE(ostrel::ReadMorMeters(st()));
    ASSERT_TRUE(w.dialogs.Texts().isEmpty()) << w.dialogs.Texts().join(u'|').toStdString();
    seams.OnSample = [this](ostrel::MeterGroup, int16_t point, int16_t slot, float mor, float) {
      last[{point, slot}] = mor;
      ++count[{point, slot}];
    };
  }
  ostrel::Station& st() { return *w.station; }
  float Last(int point, int slot) { return last[{point, slot}]; }
  int Count(int point, int slot) { return count[{point, slot}]; }
  // `n` seconds of the poll.
  void Run(int n) {
    for (int i = 0; i < n; ++i) {
      w.PassSecond();
      ostrel::PollMorMeters(st(), seams);
    }
  }
  void Set(const char* meter, const char* key, const char* value) {
    QString error;
    ASSERT_TRUE(w.simulator->Set(meter, key, value, &error)) << error.toStdString();
  }
  QStringList Journal() {
    QStringList out;
    for (const QString& r : w.Journal()) out << r.mid(9).chopped(1);
    return out;
  }

  MeterStation w;
  ostrel::PollSeams seams;
  std::map<std::pair<int, int>, float> last;
  std::map<std::pair<int, int>, int> count;
};

constexpr char kScenario[] =
    "[meter A]\nprotocol = IZMERIT/MDV0M.KOM\ntype = peleng\ndelay = 300\nmor = 1500\n"
    "[meter B]\nprotocol = IZMERIT/MDV0R.KOM\ntype = peleng\ndelay = 2300\nmor = 3000\nbase = far\n"
    "[meter C]\nprotocol = IZMERIT/MDV2M.KOM\ntype = peleng\ndelay = 600\nnear = 700\nfar = 900\nbase = near\n"
    "period = 15\nnoise = \"x \\x01\"\n";

TEST_F(SimulatedPeleng, ThePollDeliversEachMetersMor) {
  Start(kScenario);
  const ostrel::MeterTables& m = st().Meters;
  EXPECT_EQ(m.MorMeters[ostrel::MorIndex(0, 1)].MeterType, ostrel::kPelengOrPromin);
  EXPECT_EQ(m.MorMeters[ostrel::MorIndex(0, 2)].MeterType, ostrel::kPelengOrPromin);
  EXPECT_EQ(m.MorMeters[ostrel::MorIndex(0, 1)].Complex, 0);
  EXPECT_EQ(m.ActiveMorMeter, (std::array<int16_t, 3>{1, 0, 1}));
  EXPECT_EQ(w.simulator->Line("COM4")->PortSettings()->stops, 0);  // one stop bit, whatever "Stops" says
  Run(30);
  EXPECT_EQ(Last(0, 1), 1500);
  EXPECT_EQ(Last(0, 2), 3000);  // the far base (mode 1)
  EXPECT_EQ(Last(2, 1), 700);   // the near base, every 15 s, noise before it
  EXPECT_EQ(Count(0, 1), 6);
  EXPECT_EQ(Count(0, 2), 6);
  EXPECT_EQ(Count(2, 1), 2);
  const ostrel::PelengMeterState& c = st().MeterTypes.Peleng[ostrel::MorIndex(2, 1)];
  EXPECT_EQ(c.ModeCode, 2);
  EXPECT_EQ(c.FarBaseValue, 900);
  EXPECT_EQ(st().CurrentValues.Mor[ostrel::MorIndex(0, 1)], 1500);
  EXPECT_TRUE(Journal().isEmpty());
}

TEST_F(SimulatedPeleng, FaultsNoiseAndSilence) {
  Start(kScenario);
  Run(10);
  // A broken message costs that message only.
  Set("A", "fault", "truncated 1");
  const int before = Count(0, 1);
  Run(10);
  EXPECT_EQ(Count(0, 1) - before, 1);
  Set("A", "fault", "garbage 1");
  Run(10);
  EXPECT_EQ(Count(0, 1) - before, 2);
  EXPECT_TRUE(Journal().isEmpty());

  // Its cover opened: invalid data, then valid again.
  Set("B", "status", "1");
  Run(5);
  EXPECT_EQ(Last(0, 2), -1000);
  Set("B", "status", "0");
  Run(5);
  EXPECT_EQ(Last(0, 2), 3000);
  EXPECT_EQ(Journal(), (QStringList{Q("Вскрыта крышка измерителя ОПН Резервный.  Данные не достоверны"),
                                    Q(" Восстановлена достоверность данных измерителя ОПН Резервный.")}));

  // Zeros, then silence, each declared lost after 30 ticks without valid
  // data (two lines: 60 counts).
  Set("C", "near", "0");  // its last valid message came at tick 31
  w.simulator->SetMode("A", sim::Mode::kSilent);  // at tick 36
  Run(24);
  EXPECT_EQ(Journal().mid(2), QStringList{Q(" Нарушение связи с измерителем: ВПП 305 Основной.")});
  EXPECT_TRUE(st().Meters.MorMeters[ostrel::MorIndex(0, 1)].LinkOk);
  Run(20);
  EXPECT_EQ(Journal().mid(2), (QStringList{Q(" Нарушение связи с измерителем: ВПП 305 Основной."),
                                           Q(" Нарушение связи с измерителем: ОПН Основной.")}));
  EXPECT_FALSE(st().Meters.MorMeters[ostrel::MorIndex(0, 1)].LinkOk);
  EXPECT_FALSE(st().Meters.MorMeters[ostrel::MorIndex(2, 1)].LinkOk);
  EXPECT_EQ(Last(0, 1), -1000);
  EXPECT_EQ(Last(2, 1), -1000);
  EXPECT_EQ(st().CurrentValues.Mor[ostrel::MorIndex(2, 1)], -1000);
  w.simulator->SetMode("A", sim::Mode::kNormal);
  Run(5);
  EXPECT_EQ(Journal().last(), Q(" Восстановлена связь с измерителем: ОПН Основной."));
  EXPECT_TRUE(st().Meters.MorMeters[ostrel::MorIndex(0, 1)].LinkOk);
  EXPECT_EQ(Last(0, 1), 1500);
}

// On a pseudo-terminal, in real time.
TEST(SimulatedPelengPty, AMessageArrivesOverATty) {
  MeterStation w;
  WriteStation(w);
  QString error;
  const auto scenario = sim::ParseScenario(
      "[meter C]\nprotocol = IZMERIT/MDV2M.KOM\ntype = peleng\ndelay = 100\nmor = 2345\nbase = far\n"
      "[meter A]\nprotocol = IZMERIT/MDV0M.KOM\ntype = peleng\ndelay = 100\nmor = 345\n"
      "[meter B]\nprotocol = IZMERIT/MDV0R.KOM\ntype = peleng\nmode = silent\n",
      w.dir.path(), &error);
  ASSERT_TRUE(scenario) << error.toStdString();
  auto simulator = sim::Simulator::Create(*scenario, &error);
  ASSERT_TRUE(simulator) << error.toStdString();
  simulator->AttachTo(w.station->Ports);
  ASSERT_TRUE(ostrel::ReadMorMeters(*w.station));
  ASSERT_TRUE(w.dialogs.Texts().isEmpty()) << w.dialogs.Texts().join(u'|').toStdString();
  simulator->Start();
  std::map<int, float> mor;
  ostrel::PollSeams seams;
  seams.OnSample = [&mor](ostrel::MeterGroup, int16_t point, int16_t, float value, float) { mor[point] = value; };
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (mor.size() < 2 && std::chrono::steady_clock::now() < until) {
    ostrel::PollMorMeters(*w.station, seams);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  EXPECT_EQ(mor[0], 345);
  EXPECT_EQ(mor[2], 2345);
  simulator->Stop();
}

}  // namespace
