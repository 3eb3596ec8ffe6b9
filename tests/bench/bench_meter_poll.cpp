// One pass of the meter poll (POS_All_Datch) with every meter slot
// configured: two MOR meters at each of the three points, two cloud-base
// meters at each point, two wind meters on each runway course (types that
// are not twins, so both slots of every place are polled), the pressure and
// temperature/humidity channels on the imitator. Each meter has its own
// protocol file and line, played by the simulator on in-memory lines, and
// a decoder that takes in its answer. The exchanges themselves (the engine
// and the simulator pumped through the second) are outside the measured
// time. Counter: the median and 99th percentile of one pass, in
// microseconds; the target is under 100.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "tests/bench/percentile.h"
#include "platform/clock.h"
#include "platform/codepage.h"
#include "platform/devices.h"
#include "platform/line_pump.h"
#include "platform/steady_clock.h"
#include "sim/meters/scenario.h"
#include "sim/meters/simulator.h"
#include "station/instruments/meter_configuration.h"
#include "station/instruments/meter_poll.h"
#include "station/model/archive_folders.h"
#include "station/model/station.h"
#include "tests/support/recording_dialogs.h"
#include "tests/support/recording_sound.h"

namespace {

// Takes in a finished answer "<a;b>" and dismisses its exchange.
int16_t Decode(ostrel::MeterTick& tick, ostrel::DecodeOutputs& out) {
  const int32_t complex = tick.Record.Complex;
  const ostrel::ExchangeState s = ostrel::AskExchange(tick.Devices, complex);
  if (s.State < zv::Devices::kFinished) return static_cast<int16_t>(s.State);
  int16_t result = ostrel::kPollBad;
  if (s.State == zv::Devices::kFinished) {
    const QByteArray frame = ostrel::ReadAnswerFrame(tick.Devices, complex, 0, 32);
    const qsizetype semi = frame.indexOf(';');
    const qsizetype end = frame.indexOf('>');
    if (frame.startsWith('<') && semi > 0 && end > semi) {
      out.Value1 = frame.mid(1, semi - 1).toFloat();
      out.Value2 = frame.mid(semi + 1, end - semi - 1).toFloat();
      result = ostrel::kPollGood;
    }
  }
  tick.Devices._dvKillCurrentKadr(complex);
  return result;
}

ostrel::DecodeAnswerFn Find(ostrel::MeterGroup, int16_t code) {
  return code == ostrel::kNoMeter ? nullptr : &Decode;
}

void Write(const QString& path, QString text) {
  QDir().mkpath(QFileInfo(path).path());
  QFile f(path);
  f.open(QIODevice::WriteOnly | QIODevice::Truncate);
  f.write(zv::ToCp1251(text.replace(QStringLiteral("\n"), QStringLiteral("\r\n"))));
}

void BM_MeterPoll_EveryMeterSlot(benchmark::State& state) {
  QTemporaryDir dir;
  zv::ManualClock clock(zv::WallTime(2026, 12, 10, 9, 0, 0));
  zv::ManualSteadyClock steady;
  zv::PumpGroup lines(steady);
  testing_support::RecordingDialogs dialogs;
  testing_support::RecordingPlayer player;
  testing_support::RecordingBeeper beeper;
  std::unique_ptr<sim::Simulator> simulator;
  auto station = std::make_unique<ostrel::Station>(clock, dialogs, player, beeper, zv::FoldersIn(dir.path()));
  ostrel::Station& st = *station;
  st.MainIniPath = dir.filePath(QStringLiteral("Velk2_N.ini"));
  st.Settings.WorkFolder = QStringLiteral(".\\");
  st.Settings.ArchiveRoot = QStringLiteral(".\\BASE\\");
  st.Settings.MinMor = 250;
  st.Times.NowTime = clock.Now();
  ostrel::MakeDayDir(st.Folders, st.Settings.ArchiveRoot, clock.Now());
  st.Journal.SetJournalPath(ostrel::JournalPathFor(st.Settings.ArchiveRoot, clock.Now().date()));

  // Sixteen meters, each on a line of its own.
  QString settings, scenario;
  int port = 1;
  const auto meter = [&](const QString& file) {
    Write(dir.filePath(QStringLiteral("IZMERIT/") + file),
          QStringLiteral("Port=%1\nBaud=9600\nParity=0\nBits=8\nStops=0\nRTS=1\nDTR=1\nKOM=0\nKADR=0\n"
                         "Send=M%1?¶\nAnswer=<XXXXXXXX>\nPause1=300\nENDKADR\nENDKOM\n")
              .arg(port++));
    scenario += QStringLiteral("[meter %1]\nprotocol = IZMERIT/%1\nanswer.0.0 = \"<12.5;270>\"\n").arg(file);
  };
  for (int p = 0; p <= 2; ++p) {
    settings += QString::fromUtf8("[DATCHIK_MDV%1]\nKolizmerit=2\nPeriod_Oprosa=1\nName_Param=МДВ %1\n"
                                  "Istochnik_dannih1=ВВ-1\nIstochnik_dannih2=ФИ-1\n"
                                  "[DATCHIK_NGO%1]\nKolizmerit=2\nPeriod_Oprosa1=10\nPeriod_Oprosa2=10\n"
                                  "Istochnik_dannih1=ДВО\nIstochnik_dannih2=ЛВВХ\n")
                    .arg(p);
    for (const char* kind : {"MDV", "NGO"})
      for (const char* slot : {"M", "R"}) meter(QStringLiteral("%1%2%3.KOM").arg(QLatin1String(kind)).arg(p).arg(QLatin1String(slot)));
  }
  for (int c = 1; c <= 2; ++c) {
    settings += QString::fromUtf8("[DATCHIK_WIND%1]\nKolizmerit=2\nPeriod_Oprosa=2\nName_Param=Ветер %1\n"
                                  "Istochnik_dannih1=МАРК-60\nIstochnik_dannih2=М63\n")
                    .arg(c);
    for (const char* slot : {"M", "R"}) meter(QStringLiteral("WIND%1%2.KOM").arg(c).arg(QLatin1String(slot)));
  }
  settings += QString::fromUtf8("[DATCHIK_BAR]\nKolizmerit=1\nIstochnik_dannih1=Imit\n");
  for (int ch = 0; ch <= 2; ++ch)
    settings += QString::fromUtf8("[DATCHIK_ITV%1]\nKolizmerit=1\nIstochnik_dannih1=Imit\n").arg(ch);
  Write(st.MainIniPath, settings);

  QString error;
  const auto parsed = sim::ParseScenario(scenario, dir.path(), &error);
  if (parsed) simulator = sim::Simulator::CreateInMemory(*parsed, steady, &error);
  if (!simulator) {
    state.SkipWithError(error.toStdString().c_str());
    return;
  }
  simulator->AttachTo(st.Ports);
  st.Devices = std::make_unique<zv::Devices>(st.Ports, steady, zv::Devices::Drive::kPump);
  lines.Add(*st.Devices);
  lines.Add(*simulator);
  if (!ostrel::ReadMorMeters(st) || !dialogs.shown.empty()) {
    state.SkipWithError("the meters were not configured");
    return;
  }
  ostrel::ReadCloudMeters(st);
  ostrel::ReadWindMeters(st);
  ostrel::ReadBaroMeters(st);
  ostrel::ReadItvMeters(st);
  if (!dialogs.shown.empty()) {
    state.SkipWithError("the meters were not configured");
    return;
  }

  ostrel::PollSeams seams;
  seams.Decoders = &Find;
  using Clock = std::chrono::steady_clock;
  std::vector<double> passes;
  passes.reserve(static_cast<size_t>(state.max_iterations));
  for (auto _ : state) {
    const auto t0 = Clock::now();
    ostrel::POS_All_Datch(st, seams);
    passes.push_back(std::chrono::duration<double, std::micro>(Clock::now() - t0).count());
    state.PauseTiming();
    lines.Advance(std::chrono::seconds(1));
    clock.Advance(1000);
    st.Times.NowTime = clock.Now();
    state.ResumeTiming();
  }
  state.counters["pass_median_us"] = bench_support::Percentile(passes, 0.5);
  state.counters["pass_p99_us"] = bench_support::Percentile(passes, 0.99);
  // Every meter answered every time.
  int bad = 0;
  for (const auto* group : {&st.Meters.MorMeters, &st.Meters.CloudMeters})
    for (const ostrel::MeterRecord& r : *group) bad += r.ErrorCounter;
  for (const ostrel::MeterRecord& r : st.Meters.WindMeters) bad += r.ErrorCounter;
  if (bad != 0) state.SkipWithError("a meter gave bad answers");
  st.Devices.reset();
}
BENCHMARK(BM_MeterPoll_EveryMeterSlot)->Iterations(3600)->Unit(benchmark::kMicrosecond);

}  // namespace
