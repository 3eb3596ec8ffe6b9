// The TREND: converting a TREND of ten groups (target under 20 µs) and
// opening the observer's keypad window with its 112 keys offscreen (target
// under 100 ms).
#include <benchmark/benchmark.h>

#include <QApplication>

#include "common/trend_converter.h"
#include "station/model/station.h"
#include "station/reports/trend_tables.h"
#include "station/window/form1.h"
#include "tests/support/main_window_controls.h"
#include "station/window/frm_trend.h"
#include "tests/support/station_fixture.h"

namespace {

// The converter is built once before the loop, so only ConvertTrendToMetReport on the ten-group
// string is timed. DoNotOptimize keeps the otherwise unused result from being optimised away.
void BM_Trend_ConvertTenGroups(benchmark::State& state) {
  const zv::TrendConverter converter(zv::ObserverTrendVocabulary());
  const QString trend = QStringLiteral("BECMG FM1030 TL1200 25010G15MPS 3000 -SHRA BR SCT005 BKN010CB OVC020");
  for (auto _ : state) benchmark::DoNotOptimize(converter.ConvertTrendToMetReport(trend));
}
BENCHMARK(BM_Trend_ConvertTenGroups)->Unit(benchmark::kMicrosecond);

// The trend token tables and a TREND text are set up once before the loop, so each iteration opens
// on the same station state. Each pass builds, shows, runs one round of pending events and closes
// a new frmTrend, which is destroyed when the iteration ends.
void BM_Trend_OpenKeypad(benchmark::State& state) {
  testing_support::StationFixture fixture;
  ostrel::Station& s = *fixture.station;
  s.Reports.TrendTables = ostrel::InitTrendTokenTables();
  s.ReportArea.TextTrend = QStringLiteral("BECMG 3000");
  ostrel::Form1 form(s);
  const testing_support::MainWindowControls controls(form);
  for (auto _ : state) {
    ostrel::frmTrend keypad(s, &form);
    keypad.show();
    QApplication::processEvents();
    keypad.close();
  }
}
BENCHMARK(BM_Trend_OpenKeypad)->Unit(benchmark::kMillisecond);

}  // namespace
