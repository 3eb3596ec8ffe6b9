// A manual MOR entered through the MOR meter dialog's "Ввод": the checks of
// the typed text, the journal line (written to the day's journal on disk),
// ShowRvr with its RVR by the new method and the captions of the main window
// as data. Target under 0.5 ms per entry.
#include <benchmark/benchmark.h>

#include "station/instruments/mor_dialogs.h"
#include "station/model/archive_folders.h"
#include "station/model/current_values.h"
#include "station/model/station.h"
#include "station/processing/rvr_new.h"
#include "tests/support/station_fixture.h"

namespace {

void BM_MorDialog_ManualMorEntered(benchmark::State& state) {
  testing_support::StationFixture fixture(zv::WallTime(2026, 12, 10, 6, 30, 0), testing_support::StationFixture::Empty,
                                          testing_support::StationFixture::Disk);
  ostrel::Station& s = *fixture.station;
  ostrel::ResetCurrentValues(s.CurrentValues);
  s.Settings.ArchiveRoot = QStringLiteral(".\\BASE\\");
  s.Times.NowTime = fixture.clock.Now();
  ostrel::MakeDayDir(s.Folders, s.Settings.ArchiveRoot, fixture.clock.Now());
  s.Journal.SetJournalPath(ostrel::JournalPathFor(s.Settings.ArchiveRoot, fixture.clock.Now().date()));
  ostrel::FillRvrNewTables(s.MorRvr, {10000, 10000}, {5000, 5000});
  s.Daylight.TimeOfDay = 2;
  s.Daylight.LightsStage = 3;
  for (auto& r : s.Meters.MorMeters) {
    r.MeterType = ostrel::kFi1;
    r.LinkOk = true;
    r.MeterName = QStringLiteral("МДВ ВПП 125 Основной.");
  }
  s.Meters.ActiveMorMeter = {1, 1, 1};
  s.MeterWindowSinks.MeterDialogIndex = 1;

  ostrel::MorDialogState dialog;
  ostrel::ActivateMorDialog(s, dialog);
  ostrel::TickManualEntry(s, dialog, true);
  const QString texts[] = {QStringLiteral("350"), QStringLiteral("830"), QStringLiteral("1450")};
  int i = 0;
  for (auto _ : state) {
    dialog.Text1 = texts[i++ % 3];
    benchmark::DoNotOptimize(ostrel::EnterMorDialog(s, dialog));
    benchmark::DoNotOptimize(s.Labels.L_RVR(1).Caption);
  }
}
BENCHMARK(BM_MorDialog_ManualMorEntered)->Unit(benchmark::kMicrosecond);

}  // namespace
