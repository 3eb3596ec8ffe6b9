// The observer's day on the main window and on paper:
// - the hourly table of a day filled from the month table (the rows alone,
//   and the rows written into Grid1 with its title), target under 5 ms;
// - the journal view of a day with 5 000 records (unscramble, filter, the
//   view file "111", the text loaded into the view), target under 50 ms;
// - the layout of a 20-page journal print (painting excluded), target under
//   20 ms.
// Times per iteration.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTextEdit>

#include "platform/clock.h"
#include "platform/codepage.h"
#include "platform/scramble.h"
#include "station/display/hourly_table.h"
#include "station/display/journal_view.h"
#include "station/display/print_layouts.h"
#include "station/model/archive_folders.h"
#include "station/model/operator_journal.h"
#include "station/model/station.h"
#include "station/window/day_pages.h"
#include "station/window/form1.h"
#include "tests/support/main_window_controls.h"
#include "tests/support/station_fixture.h"

namespace {

// The benchmark instant, 23:30 on the benchmark day; the fixtures start at it and FillMonth
// derives the current hour slot from it.
const QDateTime kNow = zv::WallTime(2026, 12, 10, 23, 30, 0);

// Fills every hourly slot of the month table with the same filled record, so the hourly view finds
// data for whichever day it shows, then sets the course, the minimum MOR, the clock, the viewed
// day and the current hour slot.
void FillMonth(ostrel::Station& s) {
  // 744 slots are 31 days of 24 hours, enough for any day of the month.
  for (int slot = 1; slot <= 744; ++slot) {
    ostrel::HourRecord& r = s.HourTable.Slot(slot);
    r.Filled = 1;
    r.Temperature = -3.4F;
    r.RelativeHumidity = 93;
    // Slots divisible by three get 1 and the rest 1500; for example, slots 3, 6 and 9 get 1, and
    // 1, 2 and 4 get 1500.
    r.LowestMor = static_cast<int16_t>(slot % 3 == 0 ? 1 : 1500);
    r.Qfe = 997.3F;
    r.MeanWind = 4.2F;
    r.MaxWind = 9.1F;
    r.WindDirection = 250;
    r.ShortText = QStringLiteral("BKN");
    r.WeatherText = QStringLiteral("-SN BR");
    r.Column15Value = 1012.2F;
    r.Precipitation = 0.2F;
    r.MinTemperature = -4.1F;
    r.MaxTemperature = -3.0F;
  }
  s.Settings.RunwayCourse = 125;
  s.Settings.SynopCourse = 1;
  s.Settings.MinMor = 250;
  s.Times.NowTime = kNow;
  s.Times.HourlyViewTime = zv::WallTime(2026, 12, 10);
  s.HourRecords.HourSlot = static_cast<int16_t>(ostrel::HourSlotOf(kNow));
}

// The input is taken from the station once, before the loop, so only HourlyValues is timed.
void BM_HourlyTable_Rows(benchmark::State& state) {
  testing_support::StationFixture fixture(kNow);
  FillMonth(*fixture.station);
  const ostrel::HourlyTableInput in = ostrel::HourlyTableInputOf(*fixture.station);
  for (auto _ : state) benchmark::DoNotOptimize(ostrel::HourlyValues(in));
}
BENCHMARK(BM_HourlyTable_Rows)->Unit(benchmark::kMicrosecond);

void BM_HourlyTable_IntoGrid(benchmark::State& state) {
  testing_support::StationFixture fixture(kNow);
  FillMonth(*fixture.station);
  ostrel::Form1 form(*fixture.station);
  const testing_support::MainWindowControls controls(form);
  int day = 0;
  for (auto _ : state) {
    // Another day each time, so every cell is written anew.
    fixture.station->Times.HourlyViewTime = zv::WallTime(2026, 12, 1 + day);
    // The day runs 0 to 8 and wraps, so the view moves through 1 to 9 December, all inside the
    // filled month.
    day = (day + 1) % 9;
    form.DayViews().ShowHourlyValues();
  }
}
BENCHMARK(BM_HourlyTable_IntoGrid)->Unit(benchmark::kMicrosecond);

// Writes a day's journal file of 5000 lines to disk in the stored form, then times ShowJournal
// reading it back into the main window.
void BM_JournalView_5000Records(benchmark::State& state) {
  testing_support::StationFixture fixture(kNow, testing_support::StationFixture::Empty,
                                          testing_support::StationFixture::Disk);
  ostrel::Station& s = *fixture.station;
  s.Settings.ArchiveRoot = QStringLiteral(".\\BASE\\");
  s.Settings.WorkFolder = QStringLiteral(".\\");
  s.Times.NowTime = kNow;
  s.Times.JournalViewDate = zv::WallTime(2026, 12, 10);
  const QString path = ostrel::JournalPathFor(s.Settings.ArchiveRoot, QDate(2026, 12, 10));
  s.Journal.SetJournalPath(path);
  // The day folder must exist before the journal file below is opened for writing.
  s.Folders.MakeFolders(ostrel::DayFolder(s.Settings.ArchiveRoot, QDate(2026, 12, 10)));
  QString plain;
  for (int i = 0; i < 5000; ++i) {
    // Hours are i/360, minutes i/6 mod 60 and seconds i mod 6 times 10, which gives six entries a
    // minute, 10 s apart; for example, i = 367 gives 01:01:10.
    plain += QStringLiteral("%1:%2:%3 ").arg(i / 360 % 24, 2, 10, QLatin1Char('0')).arg(i / 6 % 60, 2, 10, QLatin1Char('0')).arg(i % 6 * 10, 2, 10, QLatin1Char('0'));
    // Every tenth entry, 500 of them, is the link-lost line, and the rest are the METAR line.
    plain += i % 10 == 0 ? QStringLiteral("Потеряна связь с измерителем МДВ точки 1, основной=")
                         : QStringLiteral("Передана телеграмма METAR ZQDM 101200Z 25004MPS 1500 BR BKN004 M03/M04 Q1013=");
  }
  QFile file(s.Folders.FsPath(path));
  file.open(QIODevice::WriteOnly);
  // The text is written as cp1251 and scrambled with the journal key, the form ShowJournal
  // unscrambles.
  file.write(zv::Scrambled(zv::ToCp1251(plain), zv::kJournalXor));
  file.close();
  ostrel::Form1 form(s);
  const testing_support::MainWindowControls controls(form);
  for (auto _ : state) form.DayViews().ShowJournal();
  // Reports the block count of the journal text box after the last run.
  state.counters["lines"] = static_cast<double>(controls.TextArx->document()->blockCount());
}
BENCHMARK(BM_JournalView_5000Records)->Unit(benchmark::kMillisecond);

void BM_JournalPrint_Layout20Pages(benchmark::State& state) {
  QStringList lines;
  // One line short of filling the first page and 19 later pages, so the layout should come to 20
  // pages.
  const int count = ostrel::kJournalLinesFirstPage + 19 * ostrel::kJournalLinesLaterPages - 1;
  for (int i = 0; i < count; ++i) {
    lines << QStringLiteral("12:%1:00 Восстановлена связь с измерителем ветра, основной=").arg(i % 60, 2, 10, QLatin1Char('0'));
  }
  int pages = 0;
  for (auto _ : state) {
    const ostrel::PrintDocument doc = ostrel::LayoutJournalPrint(lines, QStringLiteral("Журнал работы за 10.12.2026г."),
                                                                 {190, 277}, ostrel::MonospaceTextWidth);
    pages = doc.Pages;
    benchmark::DoNotOptimize(doc.Texts.data());
  }
  // Reports the page count from the last iteration.
  state.counters["pages"] = pages;
}
BENCHMARK(BM_JournalPrint_Layout20Pages)->Unit(benchmark::kMillisecond);

}  // namespace
