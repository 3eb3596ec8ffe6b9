// The instrument exchange engine against the simulator:
//   - the round trip of one command (request, line out, answer, state 2,
//     frame read, dismissed), simulator in the same process, no delay: on a
//     pseudo-terminal with the engine's worker thread, and on an in-memory
//     line pumped on a manual clock (the cost of an exchange in a headless
//     simulated day: no system calls, no real time);
//   - the CPU the engine uses for 20 complexes polled once a second, and for
//     20 idle ones. The simulator runs as the zorvek-sim program, so the
//     process CPU time measured is the engine's (and this loop's) alone.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <chrono>
#include <thread>

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include "platform/devices.h"
#include "platform/line_pump.h"
#include "platform/steady_clock.h"
#include "sim/meters/simulator.h"
#include "station/instruments/kom_file.h"
#include "station/model/operator_dialogs.h"

extern char** environ;

namespace {

using Steady = std::chrono::steady_clock;
using namespace std::chrono_literals;

// A meter that answers a 24-byte frame to a 4-byte request, at 9600 baud.
QByteArray KomFile(int port) {
  return QStringLiteral(
             "Port=%1\r\nBaud=9600\r\nParity=0\r\nBits=8\r\nStops=0\r\nRTS=1\r\nDTR=1\r\n"
             "KOM=0\r\nKADR=0\r\nSend=MES%1\r\nAnswer=&H02XXXXXXXXXXXXXXXXXXXXXX&H03\r\nPause1=1000\r\nENDKADR\r\n"
             "ENDKOM\r\n")
      .arg(port)
      .toLatin1();
}

// Writes n meters' protocol files and a scenario for them into `dir`.
QString WriteStation(const QTemporaryDir& dir, int n) {
  QString scenario;
  for (int i = 1; i <= n; ++i) {
    QFile kom(dir.filePath(QStringLiteral("M%1.KOM").arg(i)));
    kom.open(QIODevice::WriteOnly);
    kom.write(KomFile(i));
    scenario += QStringLiteral("[meter M%1]\nprotocol = M%1.KOM\nanswer.0.0 = \"\\x02%2\\x03\"\n")
                    .arg(i)
                    .arg(QString(22, QChar(u'0' + i % 10)));
  }
  QFile file(dir.filePath("scenario.txt"));
  file.open(QIODevice::WriteOnly);
  file.write(scenario.toUtf8());
  return file.fileName();
}

class NoDialogs : public ostrel::OperatorDialogs {
 public:
  void ShowMessage(const QString&) override {}
  void ShowMessageBox(const QString&) override {}
  bool AskYesNo(const QString&) override { return false; }
};

std::vector<int32_t> LoadComplexes(zv::Devices& d, const QTemporaryDir& dir, int n) {
  NoDialogs dialogs;
  ostrel::ComplexTable table;
  std::vector<int32_t> handles;
  for (int i = 1; i <= n; ++i)
    handles.push_back(ostrel::LoadKomFile(dir.filePath(QStringLiteral("M%1.KOM").arg(i)), d, dialogs, table));
  return handles;
}

double ProcessCpuSeconds() {
  timespec t;
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// The zorvek-sim program on a scenario, as a child process.
class SimProcess {
 public:
  explicit SimProcess(const QString& scenario) {
    const QString exe = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    const QByteArray program = QDir(QFileInfo(exe).absolutePath() + "/../../sim").filePath("zorvek-sim").toLocal8Bit();
    const QByteArray arg = scenario.toLocal8Bit();
    int out[2];
    if (::pipe(out) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    char* argv[] = {const_cast<char*>(program.constData()), const_cast<char*>(arg.constData()), nullptr};
    if (posix_spawn(&pid_, program.constData(), &actions, nullptr, argv, environ) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    // Read "COMn=path" lines up to "ready".
    QByteArray text;
    char buf[512];
    while (pid_ > 0 && !text.contains("ready\n")) {
      pollfd p{out[0], POLLIN, 0};
      if (::poll(&p, 1, 5000) <= 0) break;
      const ssize_t k = ::read(out[0], buf, sizeof buf);
      if (k <= 0) break;
      text.append(buf, k);
    }
    ::close(out[0]);
    for (const QByteArray& line : text.split('\n')) {
      const qsizetype eq = line.indexOf('=');
      if (eq > 0) ok_ = map.Take(QString::fromLatin1(line.left(eq)), QString::fromLatin1(line.mid(eq + 1))) || ok_;
    }
  }
  ~SimProcess() {
    if (pid_ > 0) {
      ::kill(pid_, SIGTERM);
      ::waitpid(pid_, nullptr, 0);
    }
  }
  bool Ok() const { return pid_ > 0 && ok_; }
  zv::ComPortMap map;

 private:
  pid_t pid_ = -1;
  bool ok_ = false;
};

void BM_DevicesRoundTrip(benchmark::State& state) {
  QTemporaryDir dir;
  QString error;
  const auto scenario = sim::LoadScenario(WriteStation(dir, 1), &error);
  auto simulator = sim::Simulator::Create(*scenario, &error);
  if (!simulator) {
    state.SkipWithError(error.toLocal8Bit().constData());
    return;
  }
  simulator->Start();
  zv::ComPortMap map;
  for (const auto& [name, path] : simulator->Ports()) map.Take(name, path);
  zv::Devices d(map);
  const int32_t h = LoadComplexes(d, dir, 1)[0];
  char buf[64];
  int64_t failed = 0;
  for (auto _ : state) {
    d._dvAddRequest(h, 0, 0);
    int32_t c = -1, p = 0, s;
    while ((s = d._dvGetPerformedCommand(h, c, p)) == zv::Devices::kUnderWay) std::this_thread::yield();
    int32_t len = 0;
    d._dvGetResultKadr(h, 0, buf, sizeof buf, len);
    d._dvKillCurrentKadr(h);
    if (s != zv::Devices::kFinished || len != 24) ++failed;
  }
  state.counters["failed"] = static_cast<double>(failed);
}
BENCHMARK(BM_DevicesRoundTrip)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_DevicesRoundTripPumped(benchmark::State& state) {
  QTemporaryDir dir;
  QString error;
  const auto scenario = sim::LoadScenario(WriteStation(dir, 1), &error);
  zv::ManualSteadyClock clock;
  auto simulator = sim::Simulator::CreateInMemory(*scenario, clock, &error);
  if (!simulator) {
    state.SkipWithError(error.toLocal8Bit().constData());
    return;
  }
  zv::ComPortMap map;
  simulator->AttachTo(map);
  zv::Devices d(map, clock, zv::Devices::Drive::kPump);
  zv::PumpGroup lines(clock);
  lines.Add(d);
  lines.Add(*simulator);
  const int32_t h = LoadComplexes(d, dir, 1)[0];
  char buf[64];
  int64_t failed = 0;
  for (auto _ : state) {
    d._dvAddRequest(h, 0, 0);
    lines.Settle();
    int32_t c = -1, p = 0, len = 0;
    const int32_t s = d._dvGetPerformedCommand(h, c, p);
    d._dvGetResultKadr(h, 0, buf, sizeof buf, len);
    d._dvKillCurrentKadr(h);
    if (s != zv::Devices::kFinished || len != 24) ++failed;
  }
  state.counters["failed"] = static_cast<double>(failed);
}
BENCHMARK(BM_DevicesRoundTripPumped)->Unit(benchmark::kMicrosecond);

// CPU of the engine over `seconds` of wall time with n complexes, polled as
// the poll cycle does it (one request per complex per second, the answer
// read and dismissed on a later tick) or left idle.
void CpuOfComplexes(benchmark::State& state, bool polled) {
  const int n = static_cast<int>(state.range(0));
  const auto wall = std::chrono::seconds(state.range(1));
  QTemporaryDir dir;
  SimProcess sim(WriteStation(dir, n));
  if (!sim.Ok()) {
    state.SkipWithError("zorvek-sim did not start");
    return;
  }
  zv::Devices d(sim.map);
  const std::vector<int32_t> complexes = LoadComplexes(d, dir, n);
  for (int32_t h : complexes)
    if (h == 0) {
      state.SkipWithError("a complex could not be made");
      return;
    }
  std::this_thread::sleep_for(100ms);
  int64_t answers = 0, requests = 0;
  char buf[64];
  for (auto _ : state) {
    const double cpu0 = ProcessCpuSeconds();
    const auto t0 = Steady::now();
    auto tick = t0;
    while (Steady::now() - t0 < wall) {
      if (polled) {
        for (int32_t h : complexes) {
          int32_t c = -1, p = 0, len = 0;
          const int32_t s = d._dvGetPerformedCommand(h, c, p);
          if (s == zv::Devices::kFinished) {
            d._dvGetResultKadr(h, 0, buf, sizeof buf, len);
            ++answers;
          }
          if (s >= zv::Devices::kFinished) d._dvKillCurrentKadr(h);
          d._dvAddRequest(h, 0, 0);
          ++requests;
        }
      }
      tick += 1s;
      std::this_thread::sleep_until(tick);
    }
    const double cpu = ProcessCpuSeconds() - cpu0;
    const double seconds = std::chrono::duration<double>(Steady::now() - t0).count();
    state.SetIterationTime(seconds);
    state.counters["cpu_percent_of_a_core"] = 100.0 * cpu / seconds;
    state.counters["cpu_ms"] = cpu * 1000.0;
  }
  state.counters["requests"] = static_cast<double>(requests);
  state.counters["answers"] = static_cast<double>(answers);
}

void BM_DevicesCpu20Polled(benchmark::State& state) { CpuOfComplexes(state, true); }
void BM_DevicesCpu20Idle(benchmark::State& state) { CpuOfComplexes(state, false); }
BENCHMARK(BM_DevicesCpu20Polled)->Args({20, 10})->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_DevicesCpu20Idle)->Args({20, 10})->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace
