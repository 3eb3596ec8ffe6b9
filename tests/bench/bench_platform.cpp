// The platform text and number kit: number and time formatting, lenient
// reading, the ini reader and the code-page conversions; the give-back of
// freed memory at the hour change.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>
#include <vector>

#include "platform/clock.h"
#include "platform/codepage.h"
#include "platform/free_memory.h"
#include "platform/numtext.h"
#include "platform/profile.h"

namespace {

void BM_FormatNumber(benchmark::State& state, const char16_t* pattern) {
  const double values[] = {1013.25, -12.35, 0.125, 6000, 2.675, 359.5, -0.3, 45.04};
  size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(zv::FormatNumber(values[i++ % 8], pattern));
  }
}
BENCHMARK_CAPTURE(BM_FormatNumber, pattern_000, u"000");
BENCHMARK_CAPTURE(BM_FormatNumber, pattern_hash0_0, u"##0.0");
BENCHMARK_CAPTURE(BM_FormatNumber, pattern_hash0_00, u"#0.00");
BENCHMARK_CAPTURE(BM_FormatNumber, pattern_000hash_hashhash, u"000#.##");

void BM_Str(benchmark::State& state) {
  const double values[] = {1013.25, -12.35, 0.5, 6000, 1.0 / 3, 1e16};
  size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(zv::Str(values[i++ % 6]));
}
BENCHMARK(BM_Str);

void BM_FormatTime(benchmark::State& state, const char16_t* pattern) {
  const QDateTime t = zv::WallTime(2026, 12, 10, 14, 5, 7);
  for (auto _ : state) benchmark::DoNotOptimize(zv::FormatTime(t, pattern));
}
BENCHMARK_CAPTURE(BM_FormatTime, hh_mm_ss, u"hh:mm:ss");
BENCHMARK_CAPTURE(BM_FormatTime, date_and_time, u"DD.MM.YYYY hh:mm:ss");

void BM_Val(benchmark::State& state) {
  const QString texts[] = {QStringLiteral(" 1013.25"), QStringLiteral("-12.5e1 м"), QStringLiteral("6000"),
                           QStringLiteral("12 34.5x"), QStringLiteral("&H4000"), QStringLiteral("abc")};
  size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(zv::Val(texts[i++ % 6]));
}
BENCHMARK(BM_Val);

void BM_ValHex(benchmark::State& state) {
  const QString text = QStringLiteral("0F");
  for (auto _ : state) benchmark::DoNotOptimize(zv::ValHex(text));
}
BENCHMARK(BM_ValHex);

// A settings file of 200 lines in 10 sections, as the workstations have.
QByteArray SettingsFile() {
  QString text = QStringLiteral("; Настройки рабочего места\r\n");
  int lines = 1;
  for (int s = 0; lines < 200; ++s) {
    text += QStringLiteral("[DATCHIK_MDV%1]\r\n").arg(s);
    ++lines;
    for (int k = 0; k < 18 && lines < 200; ++k, ++lines) {
      if (k % 3 == 0) text += QStringLiteral("ParamName%1 = \"Измеритель МДВ N %2\"\r\n").arg(k).arg(s);
      else text += QStringLiteral("Key%1=%2\r\n").arg(k).arg(k * 37 + s);
    }
  }
  return zv::ToCp1251(text);
}

void BM_ProfileLoadAnd50Lookups(benchmark::State& state) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("Velk2_N.ini"));
  QFile f(path);
  f.open(QIODevice::WriteOnly);
  f.write(SettingsFile());
  f.close();
  QStringList sections;
  QStringList keys;
  for (int i = 0; i < 50; ++i) {
    sections << QStringLiteral("datchik_mdv%1").arg(i % 10);
    keys << QStringLiteral("KEY%1").arg(1 + i % 17);
  }
  for (auto _ : state) {
    const zv::Profile p = zv::Profile::Load(path);
    int sum = 0;
    for (int i = 0; i < 50; ++i) sum += p.GetInt(sections[i], keys[i]);
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_ProfileLoadAnd50Lookups)->Unit(benchmark::kMicrosecond);

QString RussianLine() {
  return QStringLiteral("14:05:07 Восстановлена связь с измерителем МДВ измеритель N  1 — ОВИ ступень 4");
}

void BM_ToCp1251(benchmark::State& state) {
  const QString line = RussianLine();
  for (auto _ : state) benchmark::DoNotOptimize(zv::ToCp1251(line));
  state.SetBytesProcessed(state.iterations() * line.size());
}
BENCHMARK(BM_ToCp1251);

void BM_FromCp1251(benchmark::State& state) {
  const QByteArray bytes = zv::ToCp1251(RussianLine());
  for (auto _ : state) benchmark::DoNotOptimize(zv::FromCp1251(bytes));
  state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_FromCp1251);

void BM_ToCp866(benchmark::State& state) {
  const QString line = RussianLine();
  for (auto _ : state) benchmark::DoNotOptimize(zv::ToCp866(line));
  state.SetBytesProcessed(state.iterations() * line.size());
}
BENCHMARK(BM_ToCp866);

// The PC clock's time, as the main cycle reads it at every 20-ms tick.
void BM_SystemClockNow(benchmark::State& state) {
  zv::SystemClock clock;
  for (auto _ : state) benchmark::DoNotOptimize(clock.Now());
}
BENCHMARK(BM_SystemClockNow);

// What the hourly give-back costs on a heap shaped like Ostrel's after
// a day: about 10 MB held in small blocks, 2 MB of them freed in between
// (what the carry-over and the day before's connection leave).
void BM_ReturnFreeMemory(benchmark::State& state) {
  constexpr size_t kBlock = 1024;
  constexpr size_t kBlocks = 10 * 1024;
  std::vector<std::unique_ptr<char[]>> held(kBlocks);
  for (auto _ : state) {
    state.PauseTiming();
    for (size_t i = 0; i < kBlocks; ++i) {
      if (!held[i]) {
        held[i] = std::make_unique<char[]>(kBlock);
        benchmark::DoNotOptimize(held[i].get());
      }
    }
    for (size_t i = 0; i < kBlocks; ++i) {
      if (i % 40 < 8) held[i].reset();  // runs of 8 KB: whole pages come free
    }
    state.ResumeTiming();
    zv::ReturnFreeMemory();
  }
}
BENCHMARK(BM_ReturnFreeMemory)->Unit(benchmark::kMicrosecond);

}  // namespace
