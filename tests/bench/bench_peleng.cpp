// One ReadPelengFrames pass over the two ПЕЛЕНГ lines, each with four
// channels: the first line carries four meters (points 0 and 1, main and
// reserve), the second the two of point 2 on channels 1 and 2 and two
// channels of no meter of this station (their messages are journalled as
// unidentified; here they do not arrive, so the pass measures the meters'
// path). Every read delivers one message on each line, the channels taking
// turns, so each pass decodes two messages and passes two one-minute means on
// to the MOR processing (RVR included). The read itself is a seam that hands
// over a prepared message: what is measured is the driver's work. The clock
// moves a second per pass outside the measured time. Counters: the median
// and 99th percentile of one pass, in microseconds; the target is under 20.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include <algorithm>
#include <array>
#include <chrono>
#include <memory>
#include <vector>

#include "platform/clock.h"
#include "sim/meters/peleng_meter.h"
#include "station/instruments/meter_poll.h"
#include "station/instruments/peleng/peleng.h"
#include "station/model/archive_folders.h"
#include "station/model/station.h"
#include "station/processing/samples.h"
#include "tests/support/recording_dialogs.h"
#include "tests/support/recording_sound.h"

namespace {

double Percentile(std::vector<double> v, double p) {
  if (v.empty()) return 0;
  const size_t k = std::min(v.size() - 1, static_cast<size_t>(p * static_cast<double>(v.size())));
  std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(k), v.end());
  return v[k];
}

void ReadPass(benchmark::State& state, bool messages) {
  QTemporaryDir dir;
  zv::ManualClock clock(zv::WallTime(2026, 12, 10, 7, 0, 0));
  testing_support::RecordingDialogs dialogs;
  testing_support::RecordingPlayer player;
  testing_support::RecordingBeeper beeper;
  auto station = std::make_unique<ostrel::Station>(clock, dialogs, player, beeper, zv::FoldersIn(dir.path()));
  ostrel::Station& st = *station;
  st.Settings.WorkFolder = QStringLiteral(".\\");
  st.Settings.ArchiveRoot = QStringLiteral(".\\BASE\\");
  st.Settings.MinMor = 50;
  st.Times.NowTime = clock.Now();
  ostrel::MakeDayDir(st.Folders, st.Settings.ArchiveRoot, clock.Now());
  st.Journal.SetJournalPath(ostrel::JournalPathFor(st.Settings.ArchiveRoot, clock.Now().date()));

  // The lines and meters as OpenPelengMeter leaves them.
  ostrel::PelengLineTable& lines = st.MeterTypes.PelengLines;
  lines.PelengPortCount = 2;
  lines.PelengPorts = {ostrel::PelengPort{15, 1}, ostrel::PelengPort{16, 2}};
  const std::array<std::array<int, 3>, 6> meters{{{0, 1, 1}, {0, 2, 2}, {1, 1, 3}, {1, 2, 4}, {2, 1, 1}, {2, 2, 2}}};
  for (const auto& [point, slot, channel] : meters) {
    const int line = point < 2 ? 1 : 2;
    lines.PelengAssignments[static_cast<size_t>(ostrel::MorIndex(point, slot))] = {static_cast<int16_t>(line),
                                                                                   static_cast<int16_t>(channel)};
    ostrel::MeterRecord& r = st.Meters.MorMeters[static_cast<size_t>(ostrel::MorIndex(point, slot))];
    r.MeterType = ostrel::kPelengOrPromin;
    r.LinkOk = true;
    r.MeterName = QStringLiteral("P%1%2").arg(point).arg(slot);
  }
  st.Meters.ActiveMorMeter = {1, 1, 1};

  // What each line delivers, channel after channel.
  std::array<std::vector<QByteArray>, 2> sent;
  for (int channel = 1; channel <= 4; ++channel)
    sent[0].push_back(sim::PelengMeter::Message(0, 0, 2000, 300 + 10 * channel, channel));
  for (int channel = 1; channel <= 2; ++channel)
    sent[1].push_back(sim::PelengMeter::Message(0, 1, 700 + 10 * channel, 400, channel));
  size_t pass = 0;
  ostrel::PelengCalls calls;
  calls.ProcessMorSample = ostrel::ProcessMorSample;
  calls.MarkMorMeterFaulty = ostrel::MarkMorMeterFaulty;
  calls.MarkMorMeterRestored = ostrel::MarkMorMeterRestored;
  calls.Read = [&](int32_t handle, int32_t) -> QByteArray {
    if (!messages) return {};
    const auto& line = sent[static_cast<size_t>(handle - 1)];
    return line[pass % line.size()];
  };

  using Clock = std::chrono::steady_clock;
  std::vector<double> passes;
  passes.reserve(static_cast<size_t>(state.max_iterations));
  for (auto _ : state) {
    const auto t0 = Clock::now();
    ostrel::ReadPelengFrames(st, 0, 1, false, calls);
    passes.push_back(std::chrono::duration<double, std::micro>(Clock::now() - t0).count());
    state.PauseTiming();
    ++pass;
    clock.Advance(1000);
    st.Times.NowTime = clock.Now();
    state.ResumeTiming();
  }
  state.counters["pass_median_us"] = Percentile(passes, 0.5);
  state.counters["pass_p99_us"] = Percentile(passes, 0.99);
  if (messages && st.CurrentValues.Mor[ostrel::MorIndex(2, 2)] == -1000) state.SkipWithError("no MOR went on");
  if (!dialogs.shown.empty()) state.SkipWithError("a notice was shown");
}

void BM_ReadPelengFrames_TwoLinesAMessageEach(benchmark::State& state) { ReadPass(state, true); }
BENCHMARK(BM_ReadPelengFrames_TwoLinesAMessageEach)->Iterations(3600)->Unit(benchmark::kMicrosecond);

// The same pass while the lines deliver nothing (the silence watch only).
void BM_ReadPelengFrames_TwoLinesNothingArrived(benchmark::State& state) { ReadPass(state, false); }
BENCHMARK(BM_ReadPelengFrames_TwoLinesNothingArrived)->Iterations(3600)->Unit(benchmark::kMicrosecond);

}  // namespace
