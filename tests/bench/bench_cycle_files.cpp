// The heartbeat's write each second: the ordinary rewrite, and an open that
// cannot succeed (a folder where the file should be, a missing folder),
// which the cycle gives up at once instead of waiting on it.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QTemporaryDir>

#include "platform/clock.h"
#include "station/model/cycle_files.h"

namespace {

void BM_Heartbeat_Write(benchmark::State& state) {
  QTemporaryDir dir;
  const zv::ProgramFolders folders = zv::FoldersIn(dir.path());
  const QString path = dir.path() + QStringLiteral("/Ostrel.sys");
  const QDateTime at = zv::WallTime(2026, 12, 10, 14, 5, 7);
  for (auto _ : state) {
    benchmark::DoNotOptimize(ostrel::WriteHeartbeat(folders, path, at, {}));
  }
}
BENCHMARK(BM_Heartbeat_Write)->Unit(benchmark::kMicrosecond);

void BM_Heartbeat_OpenThatCannotSucceed(benchmark::State& state) {
  QTemporaryDir dir;
  const zv::ProgramFolders folders = zv::FoldersIn(dir.path());
  const QString folder = dir.path() + QStringLiteral("/Ostrel.sys");
  const QString missing = dir.path() + QStringLiteral("/none/Ostrel.sys");
  if (!QDir().mkpath(folder)) {
    state.SkipWithError("no folder");
    return;
  }
  const QDateTime at = zv::WallTime(2026, 12, 10, 14, 5, 7);
  int traced = 0;
  const ostrel::TraceSink sink = [&traced](const QString&) { ++traced; };
  for (auto _ : state) {
    benchmark::DoNotOptimize(ostrel::WriteHeartbeat(folders, folder, at, sink));
    benchmark::DoNotOptimize(ostrel::WriteHeartbeat(folders, missing, at, sink));
  }
  state.counters["trace_lines_per_iteration"] = static_cast<double>(traced) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_Heartbeat_OpenThatCannotSucceed)->Unit(benchmark::kMicrosecond);

}  // namespace
