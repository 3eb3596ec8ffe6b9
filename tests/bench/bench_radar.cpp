// The weather-radar folder scan. Targets: one scan of an empty folder under
// 50 µs; of a folder of 100 files under 10 ms (the worst second: none of them
// for the observer, every one read; the deletions are the caller's and left
// out, so each run finds the same files).
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/codepage.h"
#include "station/reports/radar_telegrams.h"

namespace {

using namespace ostrel;

void BM_RadarScanEmptyFolder(benchmark::State& state) {
  QTemporaryDir dir;
  const QDateTime now(QDate(2026, 12, 10), QTime(10, 0));
  for (auto _ : state) {
    RadarScan scan = ScanRadarFolder(dir.path() + QLatin1Char('/'), now, {});
    benchmark::DoNotOptimize(scan);
  }
}
BENCHMARK(BM_RadarScanEmptyFolder)->Unit(benchmark::kMicrosecond);

void BM_RadarScanHundredFiles(benchmark::State& state) {
  QTemporaryDir dir;
  const QByteArray file =
      "\x02" + zv::ToCp866(QStringLiteral("ЦМРЛ ZQDM 101001 ДИСПЕТЧЕРУ СНЕЖНЫЕ ЗАРЯДЫ АЗ 250 КМ 40\r\nСМЕЩ ВОСТОК=")) +
      "\x03\r\n";
  for (int i = 0; i < 100; ++i) {
    QFile f(dir.filePath(QStringLiteral("MRL%1.txt").arg(i, 3, 10, QLatin1Char('0'))));
    if (!f.open(QIODevice::WriteOnly)) state.SkipWithError("cannot write the radar files");
    f.write(file);
  }
  const QDateTime now(QDate(2026, 12, 10), QTime(10, 0));
  for (auto _ : state) {
    RadarScan scan = ScanRadarFolder(dir.path(), now, {});
    if (scan.Delete.size() != 100) state.SkipWithError("not every file read");
    benchmark::DoNotOptimize(scan);
  }
}
BENCHMARK(BM_RadarScanHundredFiles)->Unit(benchmark::kMillisecond);

}  // namespace
