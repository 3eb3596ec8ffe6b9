// The main cycle: a simulated hour (3600 passes, across a minute change every
// minute and an hour change) of a started demo workstation on a manual clock,
// with every file the cycle writes: the trace line of each step, the
// heartbeat, the journal and the month file at the hour change. Each pass is
// followed by the 49 other ticks of its second, which only trace their exit.
// Counters: the median and 99th percentile of one pass and the median of a
// tick without a pass, in microseconds of the wall clock; and the same two of
// a pass in the thread's processor time (what the pass itself costs, also on
// a machine busy with other work); and the median of the passes of each
// kind: a minute's first pass (the 15-s record, the minute's work and the
// ten-minute values), the other passes of a 15-s record, and the passes
// between. The budget of a pass is the second; the target of the 99th
// percentile is under 0.4 ms (the minute's first passes are the slowest
// 1.7 % of them). The cycle runs on the station alone; the second benchmark
// adds the main window, which paints the observer screen after every pass as
// in the program.
#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "tests/bench/percentile.h"
#include "tests/support/cycle_station.h"
#include "tests/support/window_cycle_station.h"

namespace {

// The processor time of this thread, in microseconds.
double ThreadCpuMicros() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
}

template <class Workstation>
void RunSimulatedHour(benchmark::State& state) {
  // The application object (widgets need one) is made by main.
  Workstation w(zv::WallTime(2026, 12, 10, 9, 30, 0));
  if (!w.Start()) {
    state.SkipWithError("the demo workstation did not start");
    return;
  }
  using Clock = std::chrono::steady_clock;
  std::vector<double> passes;
  std::vector<double> passesCpu;
  std::vector<double> ticks;
  std::vector<double> minutePasses;
  std::vector<double> minutePassesCpu;
  std::vector<double> recordPasses;
  std::vector<double> otherPasses;
  passes.reserve(3600);
  passesCpu.reserve(3600);
  ticks.reserve(3600 * 49);
  for (auto _ : state) {
    const QDateTime next = w.clock.Now().addSecs(1);
    w.clock.SetTo(next.addMSecs(-next.time().msec()));
    const double c0 = ThreadCpuMicros();
    const auto t0 = Clock::now();
    w.Tick();
    const auto t1 = Clock::now();
    passesCpu.push_back(ThreadCpuMicros() - c0);
    passes.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
    const int second = next.time().second();
    (second == 0 ? minutePasses : second % 15 == 0 ? recordPasses : otherPasses).push_back(passes.back());
    if (second == 0) minutePassesCpu.push_back(passesCpu.back());
    state.PauseTiming();
    for (int t = 1; t < 50; ++t) {
      w.clock.Advance(20);
      const auto a = Clock::now();
      w.Tick();
      ticks.push_back(std::chrono::duration<double, std::micro>(Clock::now() - a).count());
    }
    if (w.player.playing) w.player.FinishPlay();
    state.ResumeTiming();
  }
  state.counters["pass_median_us"] = bench_support::Percentile(passes, 0.5);
  state.counters["pass_p99_us"] = bench_support::Percentile(passes, 0.99);
  state.counters["pass_cpu_median_us"] = bench_support::Percentile(passesCpu, 0.5);
  state.counters["pass_cpu_p99_us"] = bench_support::Percentile(passesCpu, 0.99);
  state.counters["tick_median_us"] = bench_support::Percentile(ticks, 0.5);
  state.counters["minute_pass_median_us"] = bench_support::Percentile(minutePasses, 0.5);
  state.counters["minute_pass_cpu_median_us"] = bench_support::Percentile(minutePassesCpu, 0.5);
  state.counters["record_pass_median_us"] = bench_support::Percentile(recordPasses, 0.5);
  state.counters["other_pass_median_us"] = bench_support::Percentile(otherPasses, 0.5);
}
void BM_MainCycle_SimulatedHour(benchmark::State& state) { RunSimulatedHour<testing_support::CycleStation>(state); }
BENCHMARK(BM_MainCycle_SimulatedHour)->Iterations(3600)->Unit(benchmark::kMicrosecond);

void BM_MainCycle_SimulatedHourPainted(benchmark::State& state) {
  RunSimulatedHour<testing_support::WindowCycleStation>(state);
}
BENCHMARK(BM_MainCycle_SimulatedHourPainted)->Iterations(3600)->Unit(benchmark::kMicrosecond);

}  // namespace
