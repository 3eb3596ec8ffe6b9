// The data link's formats: writing one data frame with every field and block
// filled (target, with Ostrel's builder, under 20 µs), reading one frame
// (under 20 µs) and reading one forecaster's reply (under 5 µs). Times per
// iteration.
#include <benchmark/benchmark.h>

#include "common/link/forecaster_reply.h"
#include "common/link/observer_data_frame.h"
#include "tests/support/link_bodies.h"

namespace {

void BM_WriteObserverDataFrame(benchmark::State& state) {
  const zv::ObserverDataBody body = testing_support::FullObserverDataBody();
  for (auto _ : state) benchmark::DoNotOptimize(zv::WriteObserverDataFrame(body));
}
BENCHMARK(BM_WriteObserverDataFrame)->Unit(benchmark::kMicrosecond);

void BM_ReadObserverDataFrame(benchmark::State& state) {
  const QByteArray written = zv::WriteObserverDataFrame(testing_support::FullObserverDataBody());
  const QByteArray frame = written.mid(5, written.size() - 7);
  for (auto _ : state) {
    const zv::ObserverDataReading r = zv::ReadObserverDataFrame(frame);
    if (!r.Good()) state.SkipWithError("frame not read");
    benchmark::DoNotOptimize(r);
  }
}
BENCHMARK(BM_ReadObserverDataFrame)->Unit(benchmark::kMicrosecond);

void BM_ReadForecasterReply(benchmark::State& state) {
  const QByteArray reply = zv::WriteForecasterReply(
      {QStringLiteral("BECMG FM0600 0300 FG VV002"), QStringLiteral("TREND BECMG FM0600 VIS 300M FG CLD OBSC VER VIS 60M")},
      true);
  for (auto _ : state) {
    const auto r = zv::ReadForecasterReply(reply);
    if (!r) state.SkipWithError("reply not read");
    benchmark::DoNotOptimize(r);
  }
}
BENCHMARK(BM_ReadForecasterReply)->Unit(benchmark::kMicrosecond);

}  // namespace
