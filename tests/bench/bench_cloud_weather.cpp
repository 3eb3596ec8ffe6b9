// The observer's cloud and weather entry: one accept of the clouds dialog
// with three layers and the observer's first-layer height (the check, the
// result and its application to the station: codes, captions, flags, the
// SPECI cloud-base boxes, ShowCloudBase, the journal lines); the target is
// under 0.5 ms. And the weather keypad opened offscreen (built, shown with
// its group selected, closed); the target is under 100 ms.
#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include "station/model/cloud_entry_form.h"
#include "station/model/station.h"
#include "station/reports/cloud_entry.h"
#include "station/window/frm_atmj.h"
#include "station/window/frm_obl_n.h"
#include "tests/support/station_fixture.h"

namespace {

void BM_CloudAcceptThreeLayersWithManualHeight(benchmark::State& state) {
  testing_support::StationFixture fixture;
  ostrel::Station& s = *fixture.station;
  s.Settings.MinCloudBase = 30;
  s.Reports.SpeciCloudBaseThresholds = {99999, 450, 300, 150, 60, -1};
  s.Reports.SpeciBands[ostrel::SpeciCloudBaseRow] = {150, 300, 0};
  ostrel::CloudEntryForm form = ostrel::LoadCloudEntryForm(ostrel::CloudEntryStartOf(s));
  ostrel::SetCloudAmount(form, 1, 5);
  ostrel::SetCloudForm(form, 1, 1);
  ostrel::SetManualHeight(form, true);
  form.Layer(1).Height = QStringLiteral("455");
  ostrel::SetCloudAmount(form, 2, 2);
  form.Layer(2).Height = QStringLiteral("995");
  ostrel::SetCloudAmount(form, 3, 4);
  form.Layer(3).Height = QStringLiteral("1999");
  for (auto _ : state) {
    const ostrel::CloudEntryAccept taken = ostrel::AcceptCloudEntry(form, ostrel::CloudEntryInputsOf(s));
    ostrel::ApplyCloudEntry(s, taken);
    benchmark::DoNotOptimize(s.CurrentValues);
  }
}
BENCHMARK(BM_CloudAcceptThreeLayersWithManualHeight)->Unit(benchmark::kMicrosecond);

void BM_WeatherKeypadOpened(benchmark::State& state) {
  testing_support::StationFixture fixture;
  ostrel::Station& s = *fixture.station;
  s.MeterWindowSinks.MeterDialogIndex = 1;
  s.CurrentValues.WeatherCode = QStringLiteral("+SHRA BR");
  for (auto _ : state) {
    ostrel::frmatmj keypad(s);
    keypad.show();
    QCoreApplication::processEvents();
    benchmark::DoNotOptimize(keypad.Text1);
    keypad.hide();
  }
}
BENCHMARK(BM_WeatherKeypadOpened)->Unit(benchmark::kMillisecond);

}  // namespace
