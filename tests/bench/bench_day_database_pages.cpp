// The main window's pages of the day database and of the cloud-base samples:
// - the data table of one hour with all 32 quantities on a full day database
//   (reading the hour's records and making the texts; target under 50 ms);
// - a 3-hour graph of three points on a full day (the queries and the series;
//   under 30 ms) and its redraw in the chart (the series replaced and the
//   chart drawn; under 16 ms);
// - a redraw of the ten-minute cloud-base chart with 10 minutes of samples at
//   the shortest poll period (10 s) and a failure in the window (under 16 ms).
#include <benchmark/benchmark.h>

#include <QChart>
#include <QChartView>
#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QScatterSeries>

#include "platform/clock.h"
#include "station/display/data_table.h"
#include "station/display/day_graphs.h"
#include "station/model/station.h"
#include "station/processing/cloud_base.h"
#include "station/window/cloud_stat_chart.h"
#include "station/window/graphs_page.h"
#include "tests/bench/bench_day_fill.h"
#include "tests/support/day_database_seed.h"
#include "tests/support/station_fixture.h"

namespace {

using testing_support::StationFixture;

const QDateTime kNoon = zv::WallTime(2026, 12, 10, 12, 0, 0);

// A station at noon with its full day database on the disk.
struct FullDay {
  FullDay() : day(fixture, kNoon) {
    fixture.station->Times.NowTime = kNoon;
    ok = day.ok && bench_support::FillDay(*fixture.station->Database->DailyDatabase());
  }
  StationFixture fixture{kNoon, StationFixture::Empty, StationFixture::Disk};
  testing_support::SeededDay day;
  bool ok = false;
};

ostrel::GraphRequest ThreeHoursOfThreePoints() {
  ostrel::GraphRequest r;
  r.Quantity = 0;
  r.Selected = {true, true, true};
  r.PointItems = {QStringLiteral("МК 125"), QStringLiteral("Середина ВПП"), QStringLiteral("МК 305")};
  r.Interval = 2;
  r.Now = kNoon;
  return r;
}

// Draws a chart view as the screen would, into an image of its size.
void Render(QChartView& view, QImage& image) {
  QPainter painter(&image);
  view.render(&painter);
}

void BM_DataTable_HourOfAll32Quantities(benchmark::State& state) {
  FullDay full;
  if (!full.ok) {
    state.SkipWithError("cannot prepare the day");
    return;
  }
  ostrel::Station& s = *full.fixture.station;
  std::vector<int> all(ostrel::kDataTableQuantities);
  for (int i = 0; i < ostrel::kDataTableQuantities; ++i) all[static_cast<size_t>(i)] = i;
  const ostrel::DataTableSettings settings = ostrel::DataTableSettingsOf(s.Settings);
  size_t cells = 0;
  for (auto _ : state) {
    const ostrel::DayRecords read = ostrel::ReadHourRecords(*s.Database, kNoon);
    const ostrel::DataTable table = ostrel::DataTableOf(read.Records, all, settings);
    cells = table.Rows.size() * static_cast<size_t>(table.Columns.size());
    benchmark::DoNotOptimize(cells);
  }
  state.counters["cells"] = static_cast<double>(cells);
}
BENCHMARK(BM_DataTable_HourOfAll32Quantities)->Unit(benchmark::kMillisecond);

void BM_DayGraph_ThreeHoursOfThreePoints(benchmark::State& state) {
  FullDay full;
  if (!full.ok) {
    state.SkipWithError("cannot prepare the day");
    return;
  }
  const ostrel::GraphRequest request = ThreeHoursOfThreePoints();
  size_t points = 0;
  for (auto _ : state) {
    const ostrel::DayGraph graph = ostrel::BuildDayGraph(full.fixture.station->Database.get(), request);
    points = graph.Series[0].size() + graph.Series[1].size() + graph.Series[2].size();
    benchmark::DoNotOptimize(points);
  }
  state.counters["points"] = static_cast<double>(points);
}
BENCHMARK(BM_DayGraph_ThreeHoursOfThreePoints)->Unit(benchmark::kMillisecond);

void BM_DayGraph_ChartRedraw(benchmark::State& state) {
  FullDay full;
  if (!full.ok) {
    state.SkipWithError("cannot prepare the day");
    return;
  }
  const ostrel::DayGraph graph = ostrel::BuildDayGraph(full.fixture.station->Database.get(), ThreeHoursOfThreePoints());
  ostrel::GraphsPage page(*full.fixture.station);
  page.resize(1000, 520);
  page.show();
  QCoreApplication::processEvents();
  QChartView& view = *page.findChild<QChartView*>(QStringLiteral("chGrafiki"));
  QImage image(view.size(), QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    page.Paint(graph);
    if (state.range(0) != 0) Render(view, image);
  }
  state.counters["points"] = page.Series[0]->count() + page.Series[1]->count() + page.Series[2]->count();
}
BENCHMARK(BM_DayGraph_ChartRedraw)->Arg(0)->Arg(1)->ArgName("drawn")->Unit(benchmark::kMillisecond);

void BM_CloudChart_RedrawTenMinutes(benchmark::State& state) {
  StationFixture fixture(kNoon.addSecs(-600));
  ostrel::Station& s = *fixture.station;
  s.Meters.ActiveCloudMeter = {1, 1, 1};
  s.Meters.CloudMeters[1].LinkOk = true;
  s.Meters.CloudMeters[1].ParamName = QStringLiteral("ВНГО измеритель N 1.Основной");
  s.Cloud.ChartLogScale = true;
  // A sample every 10 s for 10 minutes, above the range now and then, and a
  // failure of a minute in the middle.
  for (int i = 0; i < 60; ++i) {
    const int32_t v = i % 13 == 0 ? -1001 : 250 + 5 * (i % 20);
    ostrel::AppendTimedSample(fixture.clock, ostrel::kCloudStatWindow, v, s.Cloud.CloudStatSeries[1]);
    if (i == 25 || i == 31) {
      ostrel::AppendTimedSample(fixture.clock, ostrel::kCloudStatWindow, i == 25 ? -1 : 1, s.Cloud.CloudFailSeries[1]);
    }
    fixture.clock.AdvanceSeconds(10);
  }
  ostrel::CloudChartPage page(s);
  page.resize(1000, 520);
  page.show();
  QCoreApplication::processEvents();
  QChartView& view = *page.findChild<QChartView*>(QStringLiteral("TChart1"));
  QImage image(view.size(), QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    page.DrawStatisticsGraph(1);
    Render(view, image);
  }
  state.counters["samples"] = page.Pointers->count();
}
BENCHMARK(BM_CloudChart_RedrawTenMinutes)->Unit(benchmark::kMillisecond);

}  // namespace
