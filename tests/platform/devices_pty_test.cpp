// The exchange engine in its program form, worker threads and real time,
// against instruments played by the test on the master side of
// pseudo-terminals. Only what needs a real tty is here (the threads' poll(),
// hang-ups, reopening a device by its path); the protocol is tested on
// in-memory lines in devices_test.cpp. The tests are named *Pty*: CTest runs
// them one at a time (a pseudo-terminal number freed by one test and taken by
// another must never bring one test's bytes to another's line).
#include "platform/devices.h"
#include "tests/support/pseudo_terminal.h"
#include "tests/platform/devices_frames.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;
using Steady = std::chrono::steady_clock;
using zv::Devices;

// An instrument's end of a line: the master of a pseudo-terminal. It keeps
// the slave open too, so the line stays up while the engine closes and
// reopens its side.
class Instrument {
 public:
  Instrument() { EXPECT_TRUE(pty_.ok()); }
  const QString& Path() const { return pty_.SlavePath(); }
  // The line goes dead: the engine's side sees a hang-up.
  void HangUp() { pty_.Close(); }
  // Bytes the engine sent: `n` of them, or fewer when `wait` runs out.
  QByteArray Read(int n, std::chrono::milliseconds wait = 3000ms) { return pty_.Read(n, wait); }
  void Write(const QByteArray& bytes) { ASSERT_TRUE(pty_.Write(bytes)); }

 private:
  testing_support::PseudoTerminal pty_{testing_support::PseudoTerminal::kHoldSlave};
};

using devices_testing::AddComplex;
using devices_testing::Frame;

// Polls the state of a complex until it leaves "under way" or `wait` runs out.
int32_t WaitDone(Devices& d, int32_t h, std::chrono::milliseconds wait = 3000ms) {
  const auto until = Steady::now() + wait;
  int32_t cmd = -1, param = 0;
  for (;;) {
    const int32_t s = d._dvGetPerformedCommand(h, cmd, param);
    if (s != Devices::kUnderWay || Steady::now() > until) return s;
    std::this_thread::sleep_for(1ms);
  }
}

QByteArray Result(Devices& d, int32_t h, int kadr) {
  char buf[128];
  int32_t len = -1;
  if (d._dvGetResultKadr(h, kadr, buf, sizeof buf, len) == 0) return "<none>";
  return QByteArray(buf, len);
}

zv::ComPortMap MapOf(std::initializer_list<std::pair<int, const Instrument*>> ports) {
  zv::ComPortMap map;
  for (const auto& [n, ins] : ports) map.Take(QStringLiteral("COM%1").arg(n), ins->Path());
  return map;
}

TEST(DevicesPty, TheWorkerThreadRunsCommandsOnARealTty) {
  Instrument ins;
  Devices d(MapOf({{4, &ins}}));
  Frame byEnd{"M0\r"};
  Frame quick{"Q"};
  quick.pause1 = 150;
  const int32_t h = AddComplex(d, 4, {{byEnd}, {quick}});
  ASSERT_GT(h, 0);
  ASSERT_EQ(d._dvAddRequest(h, 0, 7), 1);
  EXPECT_EQ(ins.Read(3), QByteArray("M0\r"));
  ins.Write("noise<12");
  ins.Write("3>trailing");
  ASSERT_EQ(WaitDone(d, h), Devices::kFinished);
  EXPECT_EQ(Result(d, h, 0), QByteArray("<123>"));
  EXPECT_EQ(d._dvKillCurrentKadr(h), 1);

  // No answer: the worker's wait ends with the frame's time, not before and
  // not long after (the margin is for a loaded machine).
  const auto t0 = Steady::now();
  d._dvAddRequest(h, 1, 0);
  EXPECT_EQ(ins.Read(1), QByteArray("Q"));
  EXPECT_EQ(WaitDone(d, h), Devices::kNoAnswer);
  EXPECT_GE(Steady::now() - t0, 150ms);
  EXPECT_LT(Steady::now() - t0, 150ms + 850ms);
}

TEST(DevicesPty, AHungUpLineFailsTheCommandIsNotSpunOnAndIsReopenedLater) {
  QTemporaryDir dir;
  const QString link = dir.filePath("line");
  auto ins = std::make_unique<Instrument>();
  ASSERT_TRUE(QFile::link(ins->Path(), link));
  zv::ComPortMap map;
  map.Take(u"COM20", link);
  Devices d(map);
  d.SetReopenInterval(200ms);
  Frame f{"Q"};
  f.pause1 = 5000;
  const int32_t h = AddComplex(d, 20, {{f}});
  ASSERT_GT(h, 0);

  d._dvAddRequest(h, 0, 0);
  EXPECT_EQ(ins->Read(1), "Q");
  const auto t0 = Steady::now();
  ins->HangUp();
  EXPECT_EQ(WaitDone(d, h), Devices::kPortFailed);
  EXPECT_LT(Steady::now() - t0, 2000ms);  // well before the frame's 5 s
  d._dvKillCurrentKadr(h);

  // Within the reopen interval a command fails at once, without line work.
  d._dvAddRequest(h, 0, 0);
  EXPECT_EQ(WaitDone(d, h), Devices::kPortFailed);
  d._dvKillCurrentKadr(h);

  // The dead line is not polled: the worker sleeps.
  std::this_thread::sleep_for(20ms);
  const uint64_t before = d.WorkerWakeups();
  std::this_thread::sleep_for(300ms);
  EXPECT_LE(d.WorkerWakeups() - before, 1u);

  // The line comes back (on another pseudo-terminal behind the same name).
  Instrument back;
  QFile::remove(link);
  ASSERT_TRUE(QFile::link(back.Path(), link));
  std::this_thread::sleep_for(250ms);
  d._dvAddRequest(h, 0, 0);
  EXPECT_EQ(back.Read(1), "Q");
  back.Write("<>");
  EXPECT_EQ(WaitDone(d, h), Devices::kFinished);
}

TEST(DevicesPty, AnIdleLineCostsNoWakeUps) {
  Instrument ins;
  Devices d(MapOf({{21, &ins}}));
  const int32_t h = AddComplex(d, 21, {{Frame{"A"}}});
  ASSERT_GT(h, 0);
  std::this_thread::sleep_for(50ms);
  const uint64_t before = d.WorkerWakeups();
  std::this_thread::sleep_for(300ms);
  EXPECT_EQ(d.WorkerWakeups(), before);
}

TEST(TtyPortPty, OpensOnlyTtysAndReportsAHangUp) {
  zv::TtyPort port;
  EXPECT_FALSE(port.Open("/nonexistent/tty"));
  EXPECT_FALSE(port.LastError().isEmpty());
  EXPECT_FALSE(port.Open("/dev/null"));  // no tty
  EXPECT_FALSE(port.IsOpen());

  Instrument ins;
  ASSERT_TRUE(port.Open(ins.Path()));
  zv::TtySettings s;
  s.baud = 19200;
  s.parity = 3;
  s.bits = 7;
  s.stops = 2;
  EXPECT_TRUE(port.Configure(s));
  char buf[8];
  EXPECT_EQ(port.Read(buf, sizeof buf), 0);  // nothing there, no waiting
  ins.Write("hi");
  pollfd p{port.Fd(), POLLIN, 0};
  ASSERT_EQ(::poll(&p, 1, 2000), 1);
  EXPECT_EQ(port.Read(buf, sizeof buf), 2);
  EXPECT_EQ(port.Write("ok", 2), 2);
  EXPECT_EQ(ins.Read(2), "ok");
  ins.HangUp();
  EXPECT_EQ(port.Read(buf, sizeof buf), -1);
}

}  // namespace
