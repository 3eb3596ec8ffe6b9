// The value display: one display refresh (OtobrInfo) writing every caption of
// a fully configured station (wind of both runway ends, cloud base, MOR and
// RVR at three points, the 2-minute cloud base, pressures, temperature,
// humidity, dew point), target under 0.2 ms; and one redraw of a 300 x 300
// wind rose with a new wind, target under 2 ms. Times per iteration.
#include <benchmark/benchmark.h>


#include <memory>

#include "common/window/winder.h"
#include "station/display/value_captions.h"
#include "station/model/station.h"
#include "tests/support/station_fixture.h"

namespace {

void BM_OtobrInfo_EveryCaption(benchmark::State& state) {
  testing_support::StationFixture fixture;
  ostrel::Station& s = *fixture.station;
  ostrel::MeterTables& m = s.Meters;
  m.ActiveWindMeter = {1, 2};
  m.ActiveCloudMeter = {1, 1, 2};
  m.ActiveMorMeter = {1, 2, 1};
  for (auto& r : m.WindMeters) r.LinkOk = true;
  for (auto& r : m.CloudMeters) r.LinkOk = true;
  for (auto& r : m.MorMeters) r.LinkOk = true;
  ostrel::CurrentValuesRecord& v = s.CurrentValues;
  for (int i = 0; i < 4; ++i) {
    v.WindSpeed2m[i] = 4.5F + i;
    v.WindDir2m[i] = static_cast<int16_t>(100 + 10 * i);
    v.WindDirMax2m[i] = static_cast<int16_t>(130 + 10 * i);
    v.WindDirMin2m[i] = static_cast<int16_t>(80 + 10 * i);
    v.WindMax2m[i] = 9.25F;
    v.CrossMax2m[i] = -2.26F;
    v.AlongMax2m[i] = 3.1F;
    v.CloudBase[i] = static_cast<int16_t>(i == 2 ? -1003 : 180);
  }
  for (int i = 0; i < 6; ++i) {
    v.CloudSample[i] = static_cast<int16_t>(i == 4 ? -1008 : 150 + 30 * i);
    v.Mor[i] = static_cast<int16_t>(i == 3 ? -1005 : 600 + 100 * i);
    v.Rvr[i] = static_cast<int16_t>(i == 1 ? -2200 : 750);
  }
  v.StationPressure = 990.4F;
  v.QnhHpa = 1013.6F;
  v.QfeHpa1 = 997.26F;
  v.QfeHpa2 = 996.9F;
  v.AirTemperature = -3.4F;
  v.RelHumidity = 93;
  v.DewPoint = -4.35F;
  for (auto _ : state) {
    ostrel::OtobrInfo(s);
    benchmark::DoNotOptimize(s.Labels.L_QNH.Caption);
  }
}
BENCHMARK(BM_OtobrInfo_EveryCaption)->Unit(benchmark::kMicrosecond);

void BM_Winder_Redraw300(benchmark::State& state) {
  zv::Winder rose(nullptr, true);
  rose.resize(300, 300);
  rose.SetStripDir(125);
  float dir = 0;
  for (auto _ : state) {
    dir = dir >= 359 ? 0 : dir + 7;
    rose.SetWind(dir, dir - 25, dir + 30, dir + 5);
    benchmark::DoNotOptimize(rose.Image().constBits());
  }
}
BENCHMARK(BM_Winder_Redraw300)->Unit(benchmark::kMicrosecond);

}  // namespace
