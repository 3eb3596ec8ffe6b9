// The trace file's cost per pass: one second of the cycle at 50 ticks, the
// twenty lines of a pass and the exit line of every tick, written by the
// station's TraceFile (one write a second) against the same lines written
// one write each, as the trace was written before. On the disk of the
// temporary folder, as the station's archive is. Counter: the bytes a pass
// adds.
#include <benchmark/benchmark.h>

#include <QFile>

#include <fcntl.h>
#include <unistd.h>

#include "platform/codepage.h"
#include "platform/numtext.h"
#include "station/model/file_health.h"
#include "station/model/file_writing.h"
#include "station/model/trace_file.h"
#include "tests/support/station_fixture.h"

namespace {

constexpr int kTicks = 50;
constexpr int kPassLines = 20;

const QString& PassLine() {
  static const QString text = QStringLiteral(";; прошел Call ObnovlTekLabel");
  return text;
}
const QString& ExitLine() {
  static const QString text = QStringLiteral(";; EXIT TIMER1");
  return text;
}

void BM_Trace_PassBatched(benchmark::State& state) {
  testing_support::StationFixture f(zv::WallTime(2026, 12, 10, 9, 0, 0), testing_support::StationFixture::Empty,
                                    testing_support::StationFixture::Disk);
  ostrel::Station& st = *f.station;
  st.Settings.ArchiveRoot = QStringLiteral("BASE\\");
  if (!st.Folders.MakeFolders(QStringLiteral("BASE\\2026_12\\10_12\\"))) state.SkipWithError("no day folder");
  st.Times.NowTime = f.clock.Now();
  for (auto _ : state) {
    for (int tick = 0; tick < kTicks; ++tick) {
      if (tick == 0)
        for (int i = 0; i < kPassLines; ++i) ostrel::WriteTrace(st, PassLine());
      ostrel::WriteTrace(st, ExitLine());
      f.clock.Advance(20);
    }
  }
  st.Trace.Flush();
  state.counters["bytes_per_pass"] =
      static_cast<double>(QFile(f.Path(QStringLiteral("BASE/2026_12/10_12/test.csv"))).size()) /
      static_cast<double>(state.iterations());
}
BENCHMARK(BM_Trace_PassBatched)->Unit(benchmark::kMicrosecond);

// The same lines, each with a write of its own (time text, code page and the
// whole-line append as the station's writers do them).
void BM_Trace_PassOneWriteALine(benchmark::State& state) {
  testing_support::StationFixture f(zv::WallTime(2026, 12, 10, 9, 0, 0), testing_support::StationFixture::Empty,
                                    testing_support::StationFixture::Disk);
  const QByteArray path = QFile::encodeName(f.Path(QStringLiteral("test.csv")));
  const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (fd < 0) state.SkipWithError("cannot open");
  ostrel::FileHealth& files = f.station->Files;
  const auto line = [&](const QString& text) {
    const QByteArray bytes = zv::ToCp1251(zv::FormatTime(f.clock.Now(), u"hh:mm:ss") + QLatin1Char(' ') + text) + "\r\n";
    if (ostrel::AppendWhole(fd, bytes, files.Write).Ok()) files.Written(QStringLiteral("test.csv"));
  };
  for (auto _ : state) {
    for (int tick = 0; tick < kTicks; ++tick) {
      if (tick == 0)
        for (int i = 0; i < kPassLines; ++i) line(PassLine());
      line(ExitLine());
      f.clock.Advance(20);
    }
  }
  ::close(fd);
}
BENCHMARK(BM_Trace_PassOneWriteALine)->Unit(benchmark::kMicrosecond);

}  // namespace
