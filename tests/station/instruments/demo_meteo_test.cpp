// The demo station's pressure, ИТВ and soil meters: the simulator's sections
// (demo/simulator/demo.scenario) answer the polls through the demo's
// own protocol files, with the calibration its settings give.
#include <gtest/gtest.h>

#include "station/instruments/itv_poll.h"
#include "station/instruments/soil_sensors.h"
#include "tests/station/instruments/meteo_line_fixture.h"

namespace {

using namespace ostrel;

TEST(DemoMeteoMeters, GiveTheDaysValuesThroughTheDemosProtocolFiles) {
  // The line opens at 06:00 on the wall clock, and every value checked below is what the demo
  // scenario gives in the hour after that.
  meteo_test::MeteoLine line(zv::WallTime(2026, 12, 10, 6, 0, 0));
  Station& st = line.st;
  // The demo station is copied into the fixture's folder so that LoadKomFile below finds the
  // demo's own protocol files under izmerit\.
  ASSERT_TRUE(testing_support::CopyDemoStation(line.fixture.dir.path()));
  QFile part(QStringLiteral(ZORVEK_SOURCE_DIR "/demo/simulator/demo.scenario"));
  ASSERT_TRUE(part.open(QIODevice::ReadOnly));
  QString error;
  // The simulator folder is passed as the base, so the protocol paths inside the scenario's
  // sections resolve from there.
  const auto scenario = sim::ParseScenario(QString::fromUtf8(part.readAll()),
                                           QStringLiteral(ZORVEK_SOURCE_DIR "/demo/simulator"), &error);
  ASSERT_TRUE(scenario) << error.toStdString();
  line.simulator = sim::Simulator::CreateInMemory(*scenario, line.steady, &error);
  ASSERT_TRUE(line.simulator) << error.toStdString();
  // The simulator gets the fixture's wall time before it is attached to the ports, so its answers
  // start at the moment the station sees.
  line.simulator->SetWallClock(line.fixture.clock.Now());
  line.simulator->AttachTo(st.Ports);
  st.Devices = std::make_unique<zv::Devices>(st.Ports, line.steady, zv::Devices::Drive::kPump);
  // Both the devices and the simulator are added to the line, so that each Second advances both of
  // them.
  line.lines.Add(*st.Devices);
  line.lines.Add(*line.simulator);
  // TypeItv 0 selects the older ИТВ protocol, the same value ItvPoll::Start sets for
  // ItvProtocol::Older.
  st.Settings.TypeItv = 0;

  // The records as the demo's settings describe them.
  auto load = [&](const QString& file) {
    const int32_t h = LoadKomFile(st.Folders, QStringLiteral("izmerit\\") + file, *st.Devices, line.fixture.dialogs,
                                  st.Complexes);
    // The test counts a handle of 0 as a file that did not load.
    EXPECT_NE(h, 0) << file.toStdString();
    return h;
  };
  // Slot 1 is the meter whose type and complex sit at index 0 of the record's arrays, so
  // ActiveSlot 1 puts the loaded file in use.
  auto meter = [&](ItvMeterRecord& rec, int16_t type, const QString& file, int16_t period) {
    rec.MeterType[0] = type;
    rec.Complex[0] = load(file);
    rec.ActiveSlot = 1;
    rec.LinkOk = true;
    rec.PollPeriod = period;
  };
  meter(st.Meters.BaroMeter, kBar1, QStringLiteral("BAR_M.KOM"), 30);
  meter(st.Meters.ItvMeters[0], kItv, QStringLiteral("TEMP_M.KOM"), 30);
  meter(st.Meters.ItvMeters[1], kItv, QStringLiteral("HUM_M.KOM"), 30);
  meter(st.Meters.ItvMeters[2], kItv, QStringLiteral("RAIN_M.KOM"), 60);
  ItvMeterRecord& t = st.Meters.ItvMeters[0];
  // These are the Pt100 coefficients with an R0 of 100, so the temperature channel turns
  // resistance into degrees.
  t.CoefA[0] = 0.0039083F;
  t.CoefB[0] = -0.0000005775F;
  t.CoefC[0] = -0.000000000004183F;
  t.CoefR0[0] = 100;
  // A CoefB of 0.2 on the rain channel books 0.2 mm for each counter step.
  st.Meters.ItvMeters[2].CoefB[0] = 0.2F;
  st.Soil.SoilSensorsOn = true;
  // Soil sensors are numbered 1 to 13, and index 0 of the soil arrays is never set here.
  for (int i = 1; i <= 13; ++i) {
    const auto k = static_cast<size_t>(i);
    st.Soil.SoilA[k] = 0.0039083F;
    st.Soil.SoilB[k] = -0.0000005775F;
    st.Soil.SoilC[k] = -0.000000000004183F;
    st.Soil.SoilR0[k] = 100;
    st.Soil.SoilSensorComplex[k] = load(QStringLiteral("PochvaDatch\\Datch%1.KOM").arg(i));
    st.Soil.SoilSensorEnabled[k] = true;
  }
  // An empty dialog list means all 17 protocol files loaded without a complaint.
  EXPECT_TRUE(line.fixture.dialogs.shown.empty());

  // An hour of the main cycle's polls, the other sensors at each minute.
  for (int s = 0; s < 3600; ++s) {
    line.Second([&] {
      PollBaroMeters(st);
      PollItvMeters(st);
      OprosPochvaFirstDatch(st);
      // The full soil poll runs only when the second is 0, so it runs 60 times in the 3600 steps.
      if (st.Times.NowTime.time().second() == 0) OprosPochvaDatchAll(st);
    });
  }
  const CurrentValuesRecord& cv = st.CurrentValues;
  EXPECT_NEAR(cv.StationPressure, 1001.2, 0.2);
  EXPECT_NEAR(cv.AirTemperature, -3.0, 0.5);
  EXPECT_NEAR(cv.RelHumidity, 93.5, 2);
  // No rain from 06:00 to 15:00: the counter's 32500 steps are no rain either.
  EXPECT_EQ(st.HourRecords.HourPrecipitation, 0.0F);
  EXPECT_NEAR(st.Soil.SoilValue[1], -0.49, 0.3);
  EXPECT_NEAR(st.Soil.SoilValue[13], 7.9, 0.1);
  for (int i = 1; i <= 13; ++i) EXPECT_NE(st.Screen.Soil.PochDatch[static_cast<size_t>(i)], QStringLiteral("---")) << i;
  // 3600 s at one line every 61 s gives 3600 / 61 ≈ 59.0, so the day file holds 59 lines.
  EXPECT_EQ(line.DayFile(QStringLiteral("Tg0.DAT")).size(), 59);  // a line every 61 s
  EXPECT_EQ(line.DayFile(QStringLiteral("Ta2.DAT")).size(), 59);
  // An empty journal means no meter lost its link and no fault was written.
  EXPECT_TRUE(line.Journal().isEmpty());
  for (const ItvMeterRecord* rec : {&st.Meters.BaroMeter, &st.Meters.ItvMeters[0], &st.Meters.ItvMeters[1],
                                    &st.Meters.ItvMeters[2]}) {
    EXPECT_TRUE(rec->LinkOk);
  }
}

TEST(DemoMeteoMeters, TheHoursPrecipitationIsTheScenariosRain) {
  // From 16:00 the evening rain of 1 mm an hour: five steps of 0.2 mm.
  meteo_test::MeteoLine line(zv::WallTime(2026, 12, 10, 16, 0, 0));
  Station& st = line.st;
  // The demo's rain protocol file is copied next to the test's own files, under the same name.
  line.WriteKom(QStringLiteral("RAIN_M.KOM"), [] {
    QFile f(QStringLiteral(ZORVEK_SOURCE_DIR "/demo/izmerit/RAIN_M.KOM"));
    f.open(QIODevice::ReadOnly);
    return f.readAll();
  }());
  QFile part(QStringLiteral(ZORVEK_SOURCE_DIR "/demo/simulator/demo.scenario"));
  ASSERT_TRUE(part.open(QIODevice::ReadOnly));
  const QString text = QString::fromUtf8(part.readAll());
  // Only the rain gauge's section, its protocol file beside the test's.
  const qsizetype from = text.indexOf(QStringLiteral("[meter ITV_R]"));
  const qsizetype to = text.indexOf(QStringLiteral("\n#"), from);
  QString section = text.mid(from, to - from);
  // Removing the relative prefix makes the protocol key name the file that WriteKom just wrote.
  section.replace(QStringLiteral("../izmerit/"), QString());
  QString error;
  ASSERT_TRUE(line.Start(section, &error)) << error.toStdString();
  ItvMeterRecord& r = st.Meters.ItvMeters[2];
  r.MeterType[0] = kItv;
  r.Complex[0] = line.Load(QStringLiteral("RAIN_M.KOM"));
  r.ActiveSlot = 1;
  r.LinkOk = true;
  r.PollPeriod = 60;
  r.CoefB[0] = 0.2F;
  // 3601 seconds cover the full hour at a 60 s poll period; 1 mm at 0.2 mm a step is five steps,
  // and the 0.2 tolerance allows one step either way.
  line.Seconds(3601, [&] { PollItvMeters(st); });
  EXPECT_NEAR(st.HourRecords.HourPrecipitation, 1.0, 0.2);
}

}  // namespace
