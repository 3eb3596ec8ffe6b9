// The daily database: writing one fifteen-second record (4 + 6 + 1 rows in
// one transaction, synchronous=FULL, so every iteration waits for the disk)
// and a ten-minute query over a full day of records (5760 records of 11 rows),
// each query on its own new read-only connection as the readers do it.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QTemporaryDir>

#include "platform/clock.h"
#include "platform/database.h"
#include "platform/paths.h"
#include "station/model/archive_folders.h"
#include "station/model/daily_database.h"
#include "tests/bench/bench_day_fill.h"

namespace {

const QString kRoot = QStringLiteral("BASE\\");

// A program folder in a temporary folder, with the day folder of `day`.
struct BenchStation {
  explicit BenchStation(const QDateTime& day) : clock(day), store(folders, kRoot, clock) {
    ostrel::MakeDayDir(folders, kRoot, day);
    ok = store.OpenDailyDatabase(day);
  }
  ~BenchStation() { store.ReleaseDailyDatabase(); }
  QTemporaryDir home;
  const zv::ProgramFolders folders = zv::FoldersIn(home.path());
  zv::ManualClock clock;
  ostrel::DailyDatabaseStore store;
  bool ok = false;
};

void BM_DailyDatabase_FifteenSecondRecord(benchmark::State& state) {
  QDateTime t = zv::WallTime(2026, 12, 10, 0, 0, 0);
  BenchStation station(t);
  if (!station.ok) {
    state.SkipWithError(station.store.LastError().toStdString().c_str());
    return;
  }
  std::array<ostrel::VeterZnacheniyaRow, 4> wind{};
  std::array<ostrel::NgoMdvRvrRow, 6> cloud{};
  ostrel::OsnZnacheniyaRow main;
  main.KodObl = QStringLiteral("SKC   ");
  main.yavl = QString(18, QLatin1Char(' '));
  main.Obl2 = main.Obl3 = QStringLiteral("      ");
  for (auto _ : state) {
    if (!station.store.InsertRecordRows(t, wind, cloud, main)) {
      state.SkipWithError(station.store.LastError().toStdString().c_str());
      break;
    }
    t = t.addSecs(15);
  }
  state.SetItemsProcessed(state.iterations() * 11);
}
BENCHMARK(BM_DailyDatabase_FifteenSecondRecord)->Unit(benchmark::kMillisecond);

// The ten-minute wind query and the ten-minute MOR/RVR query of the minute
// update, at 23:59:00, against a full day.
void BM_DailyDatabase_TenMinuteQueries(benchmark::State& state) {
  const QDateTime day = zv::WallTime(2026, 12, 10);
  BenchStation station(day);
  if (!station.ok || !bench_support::FillDay(*station.store.DailyDatabase())) {
    state.SkipWithError("cannot prepare the day");
    return;
  }
  if (state.range(0) == 0) {
    // Without the index on Vremya: what the index saves.
    for (const char* table : {"VeterZnacheniya", "NGO_MDV_RVR", "OsnZnacheniya"}) {
      station.store.DailyDatabase()->Exec(QStringLiteral("DROP INDEX %1_Vremya").arg(QLatin1String(table)));
    }
  }
  const QDateTime at = zv::WallTime(2026, 12, 10, 23, 59, 0);
  const QString wind = QStringLiteral(
      "SELECT Vremya,Vsr2m,Fsr2m FROM VeterZnacheniya WHERE Kurs=:K AND IsActive=1 AND "
      "Vremya>datetime(:DT,'-10 minutes') AND Vremya<=:DT AND strftime('%S',Vremya)='00'");
  const QString mor = QStringLiteral(
      "SELECT Vremya,MDV,RVR,MainRes FROM NGO_MDV_RVR WHERE Kurs=:K AND IsActiveMDV=1 AND "
      "MainRes=(SELECT MainRes FROM NGO_MDV_RVR WHERE Kurs=:K AND IsActiveMDV=1 AND "
      "Vremya=(SELECT max(Vremya) FROM NGO_MDV_RVR WHERE Kurs=:K)) AND "
      "Vremya>datetime(:DT,'-10 minutes') AND Vremya<=:DT AND strftime('%S',Vremya)='00'");
  size_t rows = 0;
  for (auto _ : state) {
    const auto w = station.store.OpenParamRecordset(wind, at, {{QStringLiteral("K"), 1}});
    const auto m = station.store.OpenParamRecordset(mor, at, {{QStringLiteral("K"), 1}});
    if (!w || !m) {
      state.SkipWithError(station.store.LastError().toStdString().c_str());
      break;
    }
    rows = w->rows.size() + m->rows.size();
    benchmark::DoNotOptimize(rows);
  }
  state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_DailyDatabase_TenMinuteQueries)->Arg(1)->Arg(0)->ArgName("indexed")->Unit(benchmark::kMillisecond);

}  // namespace
