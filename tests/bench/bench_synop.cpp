// The SYNOP of a term on a full day database (5760 records): the snapshot
// with the query of the term's record, and the composition of the opening
// groups, the values frame and the term caption (target: under 2 ms).
#include <benchmark/benchmark.h>

#include "platform/clock.h"
#include "station/model/report_inputs.h"
#include "station/model/station.h"
#include "station/reports/synop.h"
#include "tests/bench/bench_day_fill.h"
#include "tests/support/day_database_seed.h"
#include "tests/support/station_fixture.h"

namespace {

const QDateTime kAfterTerm = zv::WallTime(2026, 12, 10, 12, 0, 10);

struct SynopDay {
  SynopDay() : day(fixture, kAfterTerm) {
    fixture.station->Times.NowTime = kAfterTerm;
    fixture.station->Settings.StationIndex = QStringLiteral("99000");
    ok = day.ok && bench_support::FillDay(*fixture.station->Database->DailyDatabase());
  }
  testing_support::StationFixture fixture{kAfterTerm, testing_support::StationFixture::Empty,
                                          testing_support::StationFixture::Disk};
  testing_support::SeededDay day;
  bool ok = false;
};

void BM_ComposeSynop_WithItsQuery(benchmark::State& state) {
  SynopDay d;
  if (!d.ok) {
    state.SkipWithError("cannot prepare the day");
    return;
  }
  bool row = false;
  for (auto _ : state) {
    const ostrel::SynopInputs in = ostrel::SynopInputsOf(*d.fixture.station, kAfterTerm);
    ostrel::SynopComposition s = ostrel::ComposeSynop(in);
    row = in.TermRow.has_value();
    benchmark::DoNotOptimize(s);
  }
  state.counters["row"] = row ? 1 : 0;
}
BENCHMARK(BM_ComposeSynop_WithItsQuery)->Unit(benchmark::kMicrosecond);

}  // namespace
