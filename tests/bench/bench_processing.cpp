// The measurement processing of one fifteen-second step of a fully
// configured station (both meters at each of the three points for MOR and
// cloud base, barometer, temperature, humidity and precipitation; RVR by the
// new method with the lights on, by night): two cloud-base samples of every
// cloud-base meter (a 7.5-s poll period, so the 2-minute windows hold about
// 17 samples), one MOR sample of every MOR meter, a pressure, a temperature,
// a humidity and a precipitation sample, then the 2-minute cloud base of
// every runway end and slot with its alerts. The values move through a fog
// and its clearing, so every rounding band and value code is met. Target:
// under 50 µs a step.
#include <benchmark/benchmark.h>

#include <array>

#include "station/model/station.h"
#include "station/processing/cloud_base.h"
#include "station/processing/rvr.h"
#include "station/processing/rvr_new.h"
#include "station/processing/samples.h"
#include "tests/support/station_fixture.h"

namespace {

using namespace ostrel;

void Configure(testing_support::StationFixture& f) {
  Station& s = *f.station;
  ResetCurrentValues(s.CurrentValues);
  s.MainIniPath = f.Path(QStringLiteral("Velk2_N.ini"));
  s.Settings.RvrOldMethod = false;
  s.Settings.EdgeLightIntensity = {10000, 10000};
  s.Settings.CentrelineLightIntensity = {5000, 5000};
  s.Settings.TimeOfDayCalc = 1;
  s.Settings.MinMor = 250;
  s.Settings.MaxMor = 6000;
  s.Settings.MinMorForRvr = 50;
  s.Settings.BarometerElevation = 189;
  s.Settings.ThresholdElevations = {0, float(4 * 0.034164), float(6 * 0.034164)};
  s.Settings.CloudSensorHeights = {0, 0, -2};
  InitRvrNew(s);
  s.Daylight.TimeOfDay = 2;
  s.Daylight.LightsStage = 3;
  s.RunwayEnd.MorSamples.fill(-1000);
  for (int point = 0; point <= 2; ++point) {
    for (int slot = 1; slot <= 2; ++slot) {
      MeterRecord& cloud = s.Meters.CloudMeters[MorIndex(point, slot)];
      cloud.MeterType = kLvvh;
      cloud.PollPeriod = 10;
      cloud.LinkOk = true;
      cloud.MeterName = QStringLiteral("ЛВВХ-%1%2").arg(point).arg(slot);
      MeterRecord& mor = s.Meters.MorMeters[MorIndex(point, slot)];
      mor.MeterType = slot == 1 ? kFi1 : kVv1;
      mor.LinkOk = true;
    }
  }
  s.Meters.ActiveCloudMeter = {1, 1, 1};
  s.Meters.ActiveMorMeter = {1, 1, 1};
  s.Cloud.CloudMeterChangeTime = f.clock.Now();
  s.Reports.SkyClearEntered = true;
  s.Journal.SetJournalPath(QStringLiteral("GUR.GUR"));
}

void BM_Processing_FifteenSecondStep(benchmark::State& state) {
  testing_support::StationFixture f(zv::WallTime(2026, 12, 10, 5, 0, 0), testing_support::StationFixture::Demo);
  if (!f.ok) {
    state.SkipWithError("the demo station could not be copied");
    return;
  }
  Configure(f);
  Station& s = *f.station;
  // A fog: MOR from 6500 m down to 40 m and back, the cloud base with it.
  constexpr std::array<float, 16> kMor = {6500, 4800, 2100, 1490, 960, 720, 410, 330,
                                          180,  40,   120,  390,  799, 1500, 5000, 9998};
  constexpr std::array<float, 16> kCloud = {-1001, 2400, 1180, 640, 320, 150, 90, 60,
                                            30,    -1003, 40,  -1000, 210, 520, -1008, 1900};
  int step = 0;
  for (auto _ : state) {
    const int k = step++ % 16;
    for (int half = 0; half < 2; ++half) {
      f.clock.Advance(7500);
      for (int16_t point = 0; point <= 2; ++point) {
        for (int16_t slot = 1; slot <= 2; ++slot) {
          ProcessCloudSample(s, point, slot, kCloud[(k + point + half) % 16] + 10 * slot, 0);
        }
      }
    }
    s.Times.NowTime = f.clock.Now();
    for (int16_t point = 0; point <= 2; ++point) {
      for (int16_t slot = 1; slot <= 2; ++slot) ProcessMorSample(s, point, slot, kMor[(k + point) % 16] + slot, 0);
    }
    ComputePressureValues(s, 995.0F + 0.1F * float(k), false);
    ComputeHumidityValues(s, 0, -2.0F + 0.1F * float(k), false);
    ComputeHumidityValues(s, 1, 92.0F + 0.5F * float(k % 8), false);
    ComputeHumidityValues(s, 2, 0.1F, false);
    NGO2MinMain(s);
    benchmark::DoNotOptimize(s.CurrentValues);
  }
}
BENCHMARK(BM_Processing_FifteenSecondStep)->Unit(benchmark::kMicrosecond);

// RVR from MOR alone, by each method.
void BM_RvrFromMor(benchmark::State& state, bool oldMethod) {
  MorRvrProcessing tables;
  FillRvrNewTables(tables, {10000, 10000}, {5000, 5000});
  static const LightsTable kMor = {75,  100, 125, 150, 200,  250,  300,  350,  400,  450,  500,
                                   550, 600, 650, 700, 750,  800,  850,  900,  950,  1000, 1100,
                                   1200, 1300, 1400, 1500, 1600, 1700, 1800, 1900, 2000};
  static const LightsTable kRvr = {250,  300,  350,  450,  550,  650,  750,  800,  900,  1000, 1100,
                                   1100, 1200, 1200, 1200, 1200, 1200, 1200, 1300, 1300, 1400, 1500,
                                   1600, 1700, 1800, 1800, 1900, 1900, 2000, 2100, 2200};
  RvrConditions c;
  c.OldMethod = oldMethod;
  c.TimeOfDay = 2;
  c.LightsStage = 3;
  c.ThresholdIlluminanceOld = {0.001, 0.00005, 7.94328234724282e-07};
  c.LightsTableMor = &kMor;
  c.LightsTableRvr = &kRvr;
  c.NewTables = &tables;
  c.EdgeLightIntensity = {10000, 10000};
  c.CentrelineLightIntensity = {5000, 5000};
  const float mors[] = {60, 150, 340, 720, 1400, 1990, 2600, 5200};
  size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(RvrFromMor(c, mors[i++ % 8]));
}
BENCHMARK_CAPTURE(BM_RvrFromMor, old_method, true);
BENCHMARK_CAPTURE(BM_RvrFromMor, new_method, false);

}  // namespace
