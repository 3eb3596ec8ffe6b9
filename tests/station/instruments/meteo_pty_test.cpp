// The pressure, ИТВ and soil polls against the simulator on real
// pseudo-terminals, with the exchange engine's worker threads: one run of
// each type, as the program runs them.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/devices.h"
#include "sim/meters/simulator.h"
#include "station/instruments/itv_poll.h"
#include "station/instruments/soil_sensors.h"
#include "tests/station/instruments/meteo_line_fixture.h"

namespace {

using namespace ostrel;
using namespace std::chrono_literals;

class MeteoPty : public ::testing::Test {
 protected:
  // Releases the devices before the simulator stops, so the exchange engine is gone before the
  // pseudo-terminals it talks through lose their far end.
  ~MeteoPty() override {
    st.Devices.reset();
    if (simulator) simulator->Stop();
  }
  // The scenario's protocol path is read relative to the izmerit folder that WriteKom fills, so
  // WriteKom must come first.
  void Start(const QString& scenario) {
    QString error;
    const auto parsed = sim::ParseScenario(scenario, fixture.dir.filePath(QStringLiteral("izmerit")), &error);
    ASSERT_TRUE(parsed) << error.toStdString();
    simulator = sim::Simulator::Create(*parsed, &error);
    ASSERT_TRUE(simulator) << error.toStdString();
    simulator->Start();
    // The simulator is attached to the ports before the devices are built on them, so the devices
    // open the simulator's pseudo-terminals.
    simulator->AttachTo(st.Ports);
    st.Devices = std::make_unique<zv::Devices>(st.Ports);
  }
  void WriteKom(const QString& name, const QByteArray& bytes) {
    QDir(fixture.dir.path()).mkpath(QStringLiteral("izmerit"));
    QFile f(fixture.dir.filePath(QStringLiteral("izmerit/") + name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  }
  // The protocol file is named with a backslash, as the settings name it; the result is the
  // complex number, which each test requires to be nonzero.
  int32_t Load(const QString& name) {
    return LoadKomFile(st.Folders, QStringLiteral("izmerit\\") + name, *st.Devices, fixture.dialogs, st.Complexes);
  }
  // Waits (real time, at most 3 s) until the complex's request is no longer under way.
  void AwaitExchange(int32_t complex) {
    // The loop ends when the request is no longer under way or after 3 s; a timeout fails nothing
    // here, and the test's final expectation catches it.
    const auto until = std::chrono::steady_clock::now() + 3s;
    int32_t command = -1, parameter = 0;
    while (st.Devices->_dvGetPerformedCommand(complex, command, parameter) == zv::Devices::kUnderWay &&
           std::chrono::steady_clock::now() < until) {
      std::this_thread::sleep_for(2ms);
    }
  }

  testing_support::StationFixture fixture;
  Station& st = *fixture.station;
  std::unique_ptr<sim::Simulator> simulator;
};

// Each test polls twice around AwaitExchange: the first poll sends the request, and the second
// reads the answer the simulator gave.
TEST_F(MeteoPty, Bar1PressureThroughAPseudoTerminal) {
  ResetCurrentValues(st.CurrentValues);
  WriteKom(QStringLiteral("BAR_M.KOM"), meteo_test::KomFile(31, QStringLiteral("P?¶"), QStringLiteral("#XXXXXXX¶")));
  Start(QStringLiteral("[meter BAR]\nprotocol = BAR_M.KOM\ntype = bar1\npressure = 1012.7\n"));
  ItvMeterRecord& bar = st.Meters.BaroMeter;
  // Slot 1 of ActiveSlot is index 0 of the per-slot arrays.
  bar.MeterType[0] = kBar1;
  bar.Complex[0] = Load(QStringLiteral("BAR_M.KOM"));
  ASSERT_NE(bar.Complex[0], 0);
  bar.ActiveSlot = 1;
  bar.LinkOk = true;
  bar.PollPeriod = 30;
  bar.PollCounter = 30;
  PollBaroMeters(st);
  AwaitExchange(bar.Complex[0]);
  PollBaroMeters(st);
  EXPECT_FLOAT_EQ(st.CurrentValues.StationPressure, 1012.7F);
}

TEST_F(MeteoPty, ItvTemperatureThroughAPseudoTerminal) {
  ResetCurrentValues(st.CurrentValues);
  WriteKom(QStringLiteral("TEMP_M.KOM"),
           meteo_test::KomFile(32, QStringLiteral("\\00010¶"), meteo_test::OlderValueAnswer()));
  Start(QStringLiteral("[meter T]\nprotocol = TEMP_M.KOM\ntype = itv\nchannel = temperature\ntemperature = -7.4\n"
                       "r0 = 100\n"));
  ItvMeterRecord& t = st.Meters.ItvMeters[0];
  t.MeterType[0] = kItv;
  t.Complex[0] = Load(QStringLiteral("TEMP_M.KOM"));
  ASSERT_NE(t.Complex[0], 0);
  // These coefficients with R0 = 100 match the scenario's r0 = 100, so the reading the simulator
  // sends for -7.4 converts back to -7.4.
  t.CoefA[0] = 3.9083e-3F;
  t.CoefB[0] = -5.775e-7F;
  t.CoefC[0] = -4.183e-12F;
  t.CoefR0[0] = 100;
  t.ActiveSlot = 1;
  t.LinkOk = true;
  t.PollPeriod = 60;
  t.PollCounter = 60;
  PollItvMeters(st);
  AwaitExchange(t.Complex[0]);
  PollItvMeters(st);
  EXPECT_FLOAT_EQ(st.CurrentValues.AirTemperature, -7.4F);
}

TEST_F(MeteoPty, SoilSensorThroughAPseudoTerminal) {
  WriteKom(QStringLiteral("Datch5.KOM"),
           meteo_test::KomFile(33, QStringLiteral("\\0001S5¶"), meteo_test::OlderValueAnswer()));
  Start(QStringLiteral("[meter S5]\nprotocol = Datch5.KOM\ntype = soil\ntemperature = 11.2\n"));
  SoilState& soil = st.Soil;
  // Index 5 matches Datch5.KOM, the S5 meter and the S5 in the request text.
  soil.SoilSensorComplex[5] = Load(QStringLiteral("Datch5.KOM"));
  ASSERT_NE(soil.SoilSensorComplex[5], 0);
  soil.SoilSensorEnabled[5] = true;
  soil.SoilA[5] = 3.9083e-3F;
  soil.SoilB[5] = -5.775e-7F;
  soil.SoilC[5] = -4.183e-12F;
  soil.SoilR0[5] = 100;
  OprosPochvaDatchAll(st);
  AwaitExchange(soil.SoilSensorComplex[5]);
  OprosPochvaDatchAll(st);
  // The soil page shows the value with two decimals, so 11.2 appears as "11.20".
  EXPECT_EQ(st.Screen.Soil.PochDatch[5], QStringLiteral("11.20"));
  EXPECT_FLOAT_EQ(soil.SoilValue[5], 11.2F);
}

}  // namespace
