// The records and the minute update of the observer's workstation:
// - one fifteen-second record from the current values (11 rows, one
//   transaction, synchronous=FULL: every iteration waits for the disk);
//   target under 2 ms;
// - the whole minute update (ten-minute wind of both runway ends, MOR of
//   the three points, RVR, the two day-file lines) on a full day database of
//   5760 records; target under 5 ms;
// - a simulated day of the demo workstation through the real main cycle
//   (86 400 passes with every record and minute update, the day change and
//   every hour); target under 60 s. The meters of the demo are polled as far
//   as the poll and their types are built; the simulators are not attached
//   to the harness yet.
#include <benchmark/benchmark.h>

#include <QElapsedTimer>

#include <memory>

#include "platform/clock.h"
#include "platform/database.h"
#include "station/model/archive_folders.h"
#include "station/model/daily_database.h"
#include "station/processing/fifteen_second_record.h"
#include "station/processing/samples.h"
#include "station/processing/ten_minute_values.h"
#include "tests/support/cycle_station.h"
#include "tests/support/station_fixture.h"

namespace {

// A station with today's database open and a wind and MOR meter in use.
// Its folder lies on the disk: the record waits for the disk's syncs.
struct RecordingStation : testing_support::StationFixture {
  explicit RecordingStation(const QDateTime& now) : StationFixture(now, Empty, Disk) {
    ostrel::Station& s = *station;
    s.Settings.ArchiveRoot = QStringLiteral("BASE\\");
    s.Times.NowTime = now;
    ostrel::ResetCurrentValues(s.CurrentValues);
    s.Meters.ActiveWindMeter = {1, 1};
    s.Meters.ActiveMorMeter = {1, 1, 1};
    s.Meters.ActiveCloudMeter = {1, 1, 1};
    s.Meters.WindMeters[ostrel::WindIndex(1, 1)].LinkOk = true;
    s.Meters.WindMeters[ostrel::WindIndex(2, 1)].LinkOk = true;
    s.Reports.SpeciMorThresholds = {99999, 5000, 3000, 1500, 800, -1};
    s.Reports.SpeciRvrThresholds = {99999, 1500, 800, 550, 300, -1};
    s.Daylight.LightsStage = 2;
    s.Wind.WindWindowLength = {40, 40};
    ok = ok && ostrel::MakeDayDir(s.Folders, s.Settings.ArchiveRoot, now);
    s.Database = std::make_unique<ostrel::DailyDatabaseStore>(s.Folders, s.Settings.ArchiveRoot, clock);
    ok = ok && s.Database->OpenDailyDatabase(now);
  }
};

void BM_FifteenSecondRecord(benchmark::State& state) {
  QDateTime t = zv::WallTime(2026, 12, 10, 0, 0, 0);
  RecordingStation w(t);
  if (!w.ok) {
    state.SkipWithError("cannot open the day database");
    return;
  }
  ostrel::Station& s = *w.station;
  if (state.range(0) == 0) {
    // Without waiting for the disk: what the record costs the program itself.
    s.Database->DailyDatabase()->Exec(QStringLiteral("PRAGMA synchronous=OFF"));
  }
  for (int i = 0; i < 40; ++i) ostrel::ProcessWindSample(s, 1, 1, 5.3F + i % 3, 265.0F + i % 7);
  s.CurrentValues.AirTemperature = -3.27F;
  s.CurrentValues.QnhHpa = 1013.25F;
  s.CurrentValues.CloudAmount1 = QStringLiteral("BKN");
  for (auto _ : state) {
    s.Times.NowTime = t;
    ostrel::InsertData15SecToDB(s);
    t = t.addSecs(15);
  }
  state.SetItemsProcessed(state.iterations() * 11);
}
BENCHMARK(BM_FifteenSecondRecord)->Arg(1)->Arg(0)->ArgName("sync_full")->Unit(benchmark::kMillisecond);

// A full day: 5760 records, every 15 s from 00:00:00, with a wind turning
// slowly and MOR and RVR falling and rising, written in one transaction.
bool FillDay(zv::Database& db) {
  const QString seq = QStringLiteral(
      "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i+1 FROM n WHERE i<5759), "
      "r(i,t) AS (SELECT i, datetime('2026-12-10 00:00:00', '+'||(i*15)||' seconds') FROM n) ");
  zv::DbTransaction transaction(db);
  return transaction.Active() &&
         db.Exec(seq + QStringLiteral(
                           "INSERT INTO VeterZnacheniya SELECT t,e,m,4.2+(i%7)*0.1,200+(i/40)%50,5.3+(i%11)*0.2,"
                           "200+(i/40)%50,9.1,1.5,2.1,-3.4,-5.2,m=1 FROM r, (SELECT 1 AS e UNION SELECT 2), "
                           "(SELECT 1 AS m UNION SELECT 2)")) &&
         db.Exec(seq + QStringLiteral(
                           "INSERT INTO NGO_MDV_RVR SELECT t,p,m,CASE p WHEN 0 THEN -1000 ELSE 300 END,"
                           "400+((i/4)%20)*50,500+((i/4)%10)*100,m=1,m=1 FROM r, "
                           "(SELECT 0 AS p UNION SELECT 1 UNION SELECT 2), (SELECT 1 AS m UNION SELECT 2)")) &&
         db.Exec(seq + QStringLiteral("INSERT INTO OsnZnacheniya SELECT t,-1000,-1000,-1000,1.5,80,995.1,1001.2,"
                                      "1001.1,1013.2,-1.5,'SKC   ','                  ','      ','      ',0,0,"
                                      "-1000,-1000,-1000,-1000,-1000 FROM r")) &&
         transaction.Commit();
}

void BM_MinuteUpdate_FullDay(benchmark::State& state) {
  const QDateTime day = zv::WallTime(2026, 12, 10);
  RecordingStation w(day);
  if (!w.ok || !FillDay(*w.station->Database->DailyDatabase())) {
    state.SkipWithError("cannot prepare the day");
    return;
  }
  ostrel::Station& s = *w.station;
  s.Times.NowTime = zv::WallTime(2026, 12, 10, 23, 59, 0);
  for (auto _ : state) ostrel::ObnovlTekLabel(s, [](float) { return 150.0F; });
  state.counters["period"] = s.TenMinute.WindPeriod10m[0];
  state.counters["rvr10m"] = s.TenMinute.Rvr10m;
}
BENCHMARK(BM_MinuteUpdate_FullDay)->Unit(benchmark::kMillisecond);

void BM_SimulatedDay(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    testing_support::CycleStation w(zv::WallTime(2026, 12, 10, 0, 0, 30),
                                    state.range(0) == 1 ? testing_support::StationFixture::Disk
                                                        : testing_support::StationFixture::Memory);
    if (!w.Start()) {
      state.SkipWithError("the demo workstation did not start");
      return;
    }
    state.ResumeTiming();
    w.RunSeconds(86400, 1, [&w] {
      if (w.player.playing) w.player.FinishPlay();
    });
  }
}
// disk:1 puts the station's folder on the disk (every record waits for its
// syncs), disk:0 in memory (what the program itself costs).
BENCHMARK(BM_SimulatedDay)->Arg(0)->Arg(1)->ArgName("disk")->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
