// Prenta's memory: loading the archives at start (the month file, the
// previous month's file and the term file, target under 50 ms); a graph's
// display list and its painting at full-screen size (target under 16 ms); a
// main-timer tick with a minute roll-over, the files left aside (target
// under 1 ms). Times per iteration.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include "forecaster/model/graph_picture.h"
#include "forecaster/model/memory_tick.h"
#include "forecaster/window/graph_view.h"

namespace {

QDateTime At(int day, int hour, int minute, int second = 0) {
  return QDateTime(QDate(2026, 3, day), QTime(hour, minute, second), Qt::UTC);
}

void WriteFile(const zv::ProgramFolders& folders, const QString& path, const QByteArray& bytes) {
  folders.MakeFolders(path.left(path.lastIndexOf(u'\\') + 1));
  QFile f(folders.FsPath(path));
  if (f.open(QIODevice::WriteOnly)) f.write(bytes);
}

// A full archive: every hour of both months recorded, a whole term file.
prenta::ForecasterArchives FilledArchives(const zv::ProgramFolders& folders) {
  prenta::ForecasterArchives a;
  a.ArchiveRoot = QStringLiteral("BASE\\");
  prenta::MonthHourTable month = prenta::BlankMonthTable();
  for (std::size_t n = 0; n < 744; ++n) {
    month[n].Recorded = -1;
    month[n].Qfe = 1000.0F + float(n % 30);
  }
  WriteFile(folders, QStringLiteral("BASE\\2026_03\\ALLmonth.TCH"), prenta::MonthFileBytes(month));
  WriteFile(folders, QStringLiteral("BASE\\2026_02\\ALLmonth.TCH"), prenta::MonthFileBytes(month));
  prenta::TermMinuteTable term{};
  for (std::size_t k = 0; k < term.size(); ++k) {
    term[k].QfeHpa1 = 1000.0F + float(k % 17);
    term[k].WindMean1 = float(k % 11);
  }
  WriteFile(folders, QStringLiteral("BASE\\2026_03\\25_03\\25_12.3AM"), prenta::TermFileBytes(term));
  return a;
}

void BM_Prenta_LoadArchivesAtStart(benchmark::State& state) {
  QTemporaryDir dir;
  const zv::ProgramFolders folders = zv::FoldersIn(dir.path());
  prenta::ForecasterArchives a = FilledArchives(folders);
  for (auto _ : state) {
    prenta::ArchiveReport report;
    prenta::LoadArchivesAtStart(a, folders, At(25, 14, 37), report);
    benchmark::DoNotOptimize(a.MonthHours.data());
  }
}
BENCHMARK(BM_Prenta_LoadArchivesAtStart)->Unit(benchmark::kMillisecond);

// The display list and its painting on a surface of the screen's width.
void GraphListAndPaint(benchmark::State& state, prenta::GraphSpan span) {
  QTemporaryDir dir;
  const zv::ProgramFolders folders = zv::FoldersIn(dir.path());
  prenta::ForecasterArchives a = FilledArchives(folders);
  prenta::ArchiveReport report;
  prenta::LoadArchivesAtStart(a, folders, At(25, 14, 37), report);
  prenta::GraphState graph;
  graph.Span = span;
  graph.GraphParameter = span == prenta::GraphSpan::Day ? 2 : 0;
  QImage surface(1920, 636, QImage::Format_RGB32);
  for (auto _ : state) {
    const prenta::GraphPicture picture = prenta::DrawGraph(graph, a, folders, At(25, 14, 37));
    QPainter painter(&surface);
    prenta::PaintGraphPicture(painter, picture, surface.width(), surface.height());
  }
}
void BM_Prenta_TermGraphFullScreen(benchmark::State& state) { GraphListAndPaint(state, prenta::GraphSpan::ThreeHours); }
void BM_Prenta_DayGraphFullScreen(benchmark::State& state) { GraphListAndPaint(state, prenta::GraphSpan::Day); }
BENCHMARK(BM_Prenta_TermGraphFullScreen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Prenta_DayGraphFullScreen)->Unit(benchmark::kMillisecond);

// A tick with a new minute (not a new hour): the minute goes into the term
// file in place (one positioned write and a data sync).
void BM_Prenta_MinuteTick(benchmark::State& state) {
  QTemporaryDir dir;
  const zv::ProgramFolders folders = zv::FoldersIn(dir.path());
  prenta::ForecasterArchives a = FilledArchives(folders);
  prenta::ArchiveReport report;
  prenta::LoadArchivesAtStart(a, folders, At(25, 14, 0), report);
  int minute = 0;
  for (auto _ : state) {
    // Minutes 01..58 of hour 13, round and round: a new minute every tick.
    minute = minute % 58 + 1;
    const QDateTime now = At(25, 13, minute);
    QDateTime lastReception = now;
    bool linkUp = true;
    prenta::StoreReceivedValues(a, a.ReceivedValues);
    benchmark::DoNotOptimize(prenta::TickMemory(a, folders, now.addSecs(-1), now, lastReception, linkUp));
  }
}
BENCHMARK(BM_Prenta_MinuteTick)->Unit(benchmark::kMicrosecond);

}  // namespace
