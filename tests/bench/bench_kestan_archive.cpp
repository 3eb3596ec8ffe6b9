// The controller's hour archive and its viewer:
// - building one record from the tower screen and filing it (table and
//   file, one positioned write), without the data sync: under 0.2 ms;
// - a past hour in the viewer: 241 records read and unscrambled, the grid
//   filled: under 20 ms;
// - a day's work journal of 10 000 entries shown (unscrambled, cut at its
//   dots, the view file "111" written, the text box filled): under 50 ms.
// Times per iteration.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>

#include "controller/model/archive_viewer.h"
#include "controller/model/controller_display.h"
#include "controller/model/controller_startup.h"
#include "controller/model/frame_decoder.h"
#include "controller/model/hour_archive.h"
#include "controller/model/work_journal.h"
#include "controller/window/f_view.h"
#include "platform/numtext.h"
#include "tests/support/controller_fixture.h"

namespace {

// Kestan started at 13:00 on the demo's settings, one frame decoded.
struct StartedKestan {
  StartedKestan() : d(*f.display) {
    f.WriteSettings(testing_support::kDemoControllerSettings);
    kestan::StartController(d, f.notices);
    kestan::OnReceive(d, testing_support::BracketedFrame(testing_support::ControllerBody(
                             zv::FormatTime(f.clock.Now(), u"DD.MM.YYYY hh:mm:ss"))));
  }
  ~StartedKestan() { d.Commer.Close(); }
  testing_support::ControllerFixture f{zv::WallTime(2026, 12, 10, 13, 0, 0)};
  kestan::ControllerDisplay& d;
};

void BM_Kestan_BuildAndFileArchiveRecord(benchmark::State& state) {
  StartedKestan k;
  k.d.Archive.SyncWrites = false;
  int slot = 0;
  for (auto _ : state) {
    k.d.TickTime = zv::WallTime(2026, 12, 10, 13, 0, 0).addSecs(qint64{slot++ % 240} * 15);
    kestan::BuildArchiveRecord(k.d.Archive.Current, k.d.Screen);
    benchmark::DoNotOptimize(kestan::FileArchiveRecord(k.d, k.d.TickTime));
  }
}
BENCHMARK(BM_Kestan_BuildAndFileArchiveRecord)->Unit(benchmark::kMicrosecond);

void BM_Kestan_ViewerPastHour(benchmark::State& state) {
  StartedKestan k;
  // Every slot of 13 h filed (and slot 240), then the viewer on it at 14 h.
  k.d.Archive.SyncWrites = false;
  for (int slot = 0; slot <= 240; ++slot) {
    k.d.TickTime = zv::WallTime(2026, 12, 10, 13, 0, 0).addSecs(qint64{slot} * 15);
    kestan::FileArchiveRecord(k.d, k.d.TickTime);
  }
  k.f.clock.SetTo(zv::WallTime(2026, 12, 10, 14, 0, 5));
  k.d.TickTime = k.f.clock.Now();
  kestan::fView viewer(k.d, k.f.notices);
  viewer.SetupSecondsGrid();
  for (auto _ : state) viewer.FillSecondsGrid();
  state.counters["notices"] = static_cast<double>(k.f.notices.texts.size());
}
BENCHMARK(BM_Kestan_ViewerPastHour)->Unit(benchmark::kMillisecond);

void BM_Kestan_ViewerJournal10000Entries(benchmark::State& state) {
  StartedKestan k;
  QByteArray bytes;
  for (int i = 0; i < 10000; ++i) {
    const QString time = zv::FormatTime(zv::WallTime(2026, 12, 10, 0, 0, 0).addSecs(i * 8), u"hh:mm:ss");
    bytes += kestan::JournalEntryBytes(time + QStringLiteral(" Установлена cвязь c АРМ наблюдателя, отображаются текущие данные."));
  }
  QFile file(k.d.Folders.FsPath(k.d.JournalPath));
  file.open(QIODevice::WriteOnly | QIODevice::Truncate);
  file.write(bytes);
  file.close();
  kestan::fView viewer(k.d, k.f.notices);
  for (auto _ : state) viewer.ShowWorkJournal();
  state.counters["lines"] = static_cast<double>(viewer.JournalLines().size());
}
BENCHMARK(BM_Kestan_ViewerJournal10000Entries)->Unit(benchmark::kMillisecond);

}  // namespace
