// The exchange engine against instruments played by the test on the master
// side of pseudo-terminals: real ports, real timing.
#include "platform/devices.h"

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
  Instrument() {
    master_ = ::posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    EXPECT_GE(master_, 0);
    EXPECT_EQ(::grantpt(master_), 0);
    EXPECT_EQ(::unlockpt(master_), 0);
    path_ = QString::fromLocal8Bit(::ptsname(master_));
    slave_ = ::open(::ptsname(master_), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    EXPECT_GE(slave_, 0);
    termios t;
    ::tcgetattr(slave_, &t);
    ::cfmakeraw(&t);
    ::tcsetattr(slave_, TCSANOW, &t);
  }
  ~Instrument() { HangUp(); }
  const QString& Path() const { return path_; }

  // The line goes dead: the engine's side sees a hang-up.
  void HangUp() {
    if (master_ >= 0) ::close(master_);
    if (slave_ >= 0) ::close(slave_);
    master_ = slave_ = -1;
  }

  // Bytes the engine sent: `n` of them, or fewer when `wait` runs out.
  QByteArray Read(int n, std::chrono::milliseconds wait = 3000ms) {
    QByteArray got;
    const auto until = Steady::now() + wait;
    while (got.size() < n) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Steady::now()).count();
      if (left <= 0) break;
      pollfd p{master_, POLLIN, 0};
      if (::poll(&p, 1, static_cast<int>(left)) <= 0) continue;
      char buf[256];
      const ssize_t k = ::read(master_, buf, static_cast<size_t>(std::min<int>(n - got.size(), sizeof buf)));
      if (k > 0) got.append(buf, k);
    }
    return got;
  }
  void Write(const QByteArray& bytes) { ASSERT_EQ(::write(master_, bytes.constData(), bytes.size()), bytes.size()); }

 private:
  int master_ = -1;
  int slave_ = -1;
  QString path_;
};

// A frame for the tests: Send, an answer from start to end character
// (or by length), and the pauses.
struct Frame {
  QByteArray send;
  char start = '<';
  char end = '>';
  bool endFixed = true;
  int length = 0;
  int pause1 = 1000;
  int pause2 = 0;
  int gotoKadr = 0;
  int endValue = 0;
  int del = 0;
};

// Builds a complex on "\\.\COM<n>" from commands of frames; 0 when any call fails.
int32_t AddComplex(Devices& d, int com, const std::vector<std::vector<Frame>>& commands,
                   const QString& resource = {}) {
  const int32_t h = d._dvCreateComplex(QStringLiteral("\\\\.\\COM%1").arg(com), 9600, 0, 8, 0, 1, 1);
  if (h == 0) return 0;
  if (!resource.isEmpty() && d._dvAddMutex(h, resource) == 0) return 0;
  for (size_t c = 0; c < commands.size(); ++c) {
    for (const Frame& f : commands[c]) {
      const int cmd = static_cast<int>(c);
      if (d._dvStartNewKadr(h, cmd, f.send, static_cast<int32_t>(f.send.size()), f.start, 1, f.end, f.endFixed ? 1 : 0,
                            f.length, f.pause1, 120, f.pause2, f.pause2 > 200 ? 1 : 0, f.endValue, 0) == 0)
        return 0;
      if (f.gotoKadr != 0 && d._dvSetErrorKadr(h, cmd, f.gotoKadr) == 0) return 0;
      if (f.del != 0 && d._dvSetAdvanced(h, cmd, f.del) == 0) return 0;
    }
  }
  return h;
}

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

TEST(Devices, ACommandFinishesWithItsAnswerFramesReadable) {
  Instrument ins;
  Devices d(MapOf({{4, &ins}}));
  Frame byEnd{"M0\r"};
  Frame byLength{"M1", '#', 'X', false, 3};
  const int32_t h = AddComplex(d, 4, {{byEnd, byLength}});
  ASSERT_GT(h, 0);

  int32_t cmd = -1, param = -1;
  EXPECT_EQ(d._dvGetPerformedCommand(h, cmd, param), Devices::kNothing);
  ASSERT_EQ(d._dvAddRequest(h, 0, 7), 1);
  EXPECT_EQ(d._dvGetPerformedCommand(h, cmd, param), Devices::kUnderWay);
  EXPECT_EQ(cmd, -1);  // the outs stay as they were below 2

  EXPECT_EQ(ins.Read(3), QByteArray("M0\r"));
  ins.Write("noise<12");  // line noise before the start character is skipped
  ins.Write("3>trailing");
  EXPECT_EQ(ins.Read(2), QByteArray("M1"));
  ins.Write("xx#AB");
  ins.Write("C#");
  ASSERT_EQ(WaitDone(d, h), Devices::kFinished);
  EXPECT_EQ(d._dvGetPerformedCommand(h, cmd, param), Devices::kFinished);
  EXPECT_EQ(cmd, 0);
  EXPECT_EQ(param, 7);
  EXPECT_EQ(Result(d, h, 0), QByteArray("<123>"));
  EXPECT_EQ(Result(d, h, 1), QByteArray("#ABC"));
  EXPECT_EQ(Result(d, h, 2), QByteArray("<none>"));

  // The buffer takes at most its size; the rest of it is left as it was.
  QByteArray buf(8, ' ');
  int32_t len = 0;
  EXPECT_EQ(d._dvGetResultKadr(h, 0, buf.data(), 3, len), 1);
  EXPECT_EQ(len, 3);
  EXPECT_EQ(buf, QByteArray("<12     "));

  // The results stay until dismissed; then the complex is idle.
  EXPECT_EQ(WaitDone(d, h), Devices::kFinished);
  EXPECT_EQ(d._dvKillCurrentKadr(h), 1);
  EXPECT_EQ(d._dvGetPerformedCommand(h, cmd, param), Devices::kNothing);
  EXPECT_EQ(Result(d, h, 0), QByteArray("<none>"));
}

TEST(Devices, NoAnswerInTheFramesTimeFailsTheCommand) {
  Instrument ins;
  Devices d(MapOf({{5, &ins}}));
  Frame f{"Q"};
  f.pause1 = 150;
  const int32_t h = AddComplex(d, 5, {{f}});
  const auto t0 = Steady::now();
  d._dvAddRequest(h, 0, 0);
  EXPECT_EQ(ins.Read(1), QByteArray("Q"));
  ins.Write("<12");  // begun, never ended
  EXPECT_EQ(WaitDone(d, h), Devices::kNoAnswer);
  // It fails when the frame's time is up, not before and not long after
  // (the margin is for a loaded machine).
  EXPECT_GE(Steady::now() - t0, 150ms);
  EXPECT_LT(Steady::now() - t0, 150ms + 850ms);
  int32_t cmd = -1, param = -1;
  EXPECT_EQ(d._dvGetPerformedCommand(h, cmd, param), Devices::kNoAnswer);
  EXPECT_EQ(cmd, 0);
  EXPECT_EQ(Result(d, h, 0), QByteArray(""));
}

TEST(Devices, AnAnswerRunningPastTheLongestAnswerIsBad) {
  Instrument ins;
  Devices d(MapOf({{5, &ins}}));
  const int32_t h = AddComplex(d, 5, {{Frame{"Q"}}});
  d._dvAddRequest(h, 0, 0);
  EXPECT_EQ(ins.Read(1), QByteArray("Q"));
  ins.Write("<" + QByteArray(119, 'a'));
  EXPECT_EQ(WaitDone(d, h), Devices::kBadAnswer);
}

TEST(Devices, KillFreesTheQueue) {
  Instrument ins;
  Devices d(MapOf({{6, &ins}}));
  Frame a{"A"};
  a.pause1 = 200;
  const int32_t h = AddComplex(d, 6, {{a}, {Frame{"B"}}, {Frame{"C"}}});
  d._dvAddRequest(h, 0, 0);
  d._dvAddRequest(h, 1, 0);
  d._dvAddRequest(h, 2, 0);
  EXPECT_EQ(ins.Read(1), QByteArray("A"));
  // The first is on the line and unanswered: dismissing it lets the second
  // run as soon as the first one's answer time is over.
  EXPECT_EQ(d._dvKillCurrentKadr(h), 1);
  EXPECT_EQ(ins.Read(1), QByteArray("B"));
  ins.Write("<b>");
  ASSERT_EQ(WaitDone(d, h), Devices::kFinished);
  int32_t cmd = -1, param = 0;
  d._dvGetPerformedCommand(h, cmd, param);
  EXPECT_EQ(cmd, 1);
  // A finished command holds the line's queue until it is dismissed.
  EXPECT_EQ(ins.Read(1, 100ms), QByteArray());
  EXPECT_EQ(d._dvKillCurrentKadr(h), 1);
  EXPECT_EQ(ins.Read(1), QByteArray("C"));
  EXPECT_EQ(d._dvKillCurrentKadr(h), 1);
  EXPECT_EQ(d._dvKillCurrentKadr(h), 0);
  EXPECT_EQ(WaitDone(d, h), Devices::kNothing);
}

TEST(Devices, UnknownCommandsFailAndTheQueueIsBounded) {
  Instrument ins;
  Devices d(MapOf({{7, &ins}}));
  const int32_t h = AddComplex(d, 7, {{Frame{"A"}}});
  d._dvAddRequest(h, 5, 3);
  EXPECT_EQ(WaitDone(d, h), Devices::kUnknownCommand);
  int32_t cmd = -1, param = -1;
  d._dvGetPerformedCommand(h, cmd, param);
  EXPECT_EQ(cmd, 5);
  EXPECT_EQ(param, 3);
  for (int i = 1; i < Devices::kMaxQueue; ++i) EXPECT_EQ(d._dvAddRequest(h, 0, 0), 1);
  EXPECT_EQ(d._dvAddRequest(h, 0, 0), 0);
  // Unknown handles are refused everywhere.
  EXPECT_EQ(d._dvAddRequest(0, 0, 0), 0);
  EXPECT_EQ(d._dvAddRequest(99, 0, 0), 0);
  EXPECT_EQ(d._dvGetPerformedCommand(99, cmd, param), Devices::kNothing);
  EXPECT_EQ(d._dvKillCurrentKadr(99), 0);
  EXPECT_EQ(d._dvClosePortSimple(99), 0);
}

TEST(Devices, SetUpChecksItsArguments) {
  Instrument ins;
  Devices d(MapOf({{8, &ins}}));
  EXPECT_EQ(d._dvCreateComplex("\\\\.\\COM8", 9601, 0, 8, 0, 1, 1), 0);  // no such baud rate
  EXPECT_EQ(d._dvCreateComplex("\\\\.\\COM8", 9600, 5, 8, 0, 1, 1), 0);  // parity code
  EXPECT_EQ(d._dvCreateComplex("\\\\.\\COM8", 9600, 0, 9, 0, 1, 1), 0);  // data bits
  EXPECT_EQ(d._dvCreateComplex("COM0", 9600, 0, 8, 0, 1, 1), 0);
  EXPECT_EQ(d._dvCreateComplex("\\\\.\\COM250", 9600, 0, 8, 0, 1, 1), 0);  // /dev/ttyS249 is no device
  const int32_t h = d._dvCreateComplex("\\\\.\\COM8", 1200, 2, 7, 2, 0, 0);
  ASSERT_GT(h, 0);
  auto kadr = [&](int cmd, const QByteArray& send, int len, int answerLength, int pause1, int pause2) {
    return d._dvStartNewKadr(h, cmd, send, len, 2, 1, 3, 1, answerLength, pause1, 120, pause2, 0, 0, 0);
  };
  EXPECT_EQ(kadr(1, "A", 1, 3, 100, 0), 0);   // commands are built in order from 0
  EXPECT_EQ(kadr(0, "A", 2, 3, 100, 0), 0);   // more bytes than given
  EXPECT_EQ(kadr(0, "A", 1, -1, 100, 0), 0);  // negative answer length
  EXPECT_EQ(kadr(0, "A", 1, 119, 100, 0), 0); // does not fit in 120 with both characters
  EXPECT_EQ(kadr(0, "A", 1, 3, 0, 0), 0);     // no time for the answer
  EXPECT_EQ(kadr(0, "A", 1, 3, 100, -5), 0);
  EXPECT_EQ(d._dvSetErrorKadr(h, 0, 1), 0);   // no frame yet
  EXPECT_EQ(kadr(0, "A", 1, 118, 100, 0), 1);
  EXPECT_EQ(kadr(1, "B", 1, 3, 100, 0), 1);
  EXPECT_EQ(d._dvSetErrorKadr(h, 0, -1), 0);
  EXPECT_EQ(d._dvSetErrorKadr(h, 0, 2), 1);
  EXPECT_EQ(d._dvSetAdvanced(h, 2, 1), 0);
  EXPECT_EQ(d._dvSetAdvanced(h, 1, 1), 1);
  EXPECT_EQ(d._dvSetMutexBehaviour(h, 0, 1, 0), 0);  // no resource
  EXPECT_EQ(d._dvAddMutex(h, ""), 0);
  EXPECT_EQ(d._dvAddMutex(h, "R"), 1);
  EXPECT_EQ(d._dvAddMutex(h, "S"), 0);  // one resource per complex
  EXPECT_EQ(d._dvSetMutexBehaviour(h, 0, 1, 0), 1);
  EXPECT_EQ(d._dvSetFlagBehaviour(h, 0, 1, 0, 0), 1);
  EXPECT_EQ(d._dvSetFlagBehaviour(h, 0, 2, 0, 0), 0);
  EXPECT_EQ(d._dvSetFlagBehaviour(h, 3, 0, 1, 0), 0);
  // A second complex on the same device shares the port.
  EXPECT_EQ(d._dvCreateComplex("COM8", 9600, 0, 8, 0, 1, 1), h + 1);
}

TEST(Devices, TheRequestParameterChoosesFramesByTheirCondition) {
  Instrument ins;
  Devices d(MapOf({{9, &ins}}));
  // Switch command: per point a frame for "to reserve" (bit set) and "to main" (bit clear).
  Frame r0{"R0"}, m0{"M0"}, r1{"R1"}, m1{"M1"};
  r0.del = 1;
  m0.del = -1;
  r1.del = 2;
  m1.del = -2;
  const int32_t h = AddComplex(d, 9, {{Frame{"Z"}}, {r0, m0, r1, m1}});
  for (const auto& [mask, expected] : {std::pair{1, "R0M1"}, std::pair{2, "M0R1"}, std::pair{0, "M0M1"}}) {
    d._dvAddRequest(h, 1, mask);
    for (int i = 0; i < 2; ++i) {
      const QByteArray got = ins.Read(2);
      EXPECT_EQ(got, QByteArray(expected).mid(2 * i, 2)) << mask;
      ins.Write("<ok>");
    }
    ASSERT_EQ(WaitDone(d, h), Devices::kFinished);
    // Frames that did not run read as empty.
    EXPECT_EQ(Result(d, h, mask == 1 ? 1 : 0), QByteArray(""));
    EXPECT_EQ(Result(d, h, mask == 1 ? 0 : 1), QByteArray("<ok>"));
    d._dvKillCurrentKadr(h);
  }
}

TEST(Devices, ErrorJumpsEndFramesAndBoundedRetries) {
  Instrument ins;
  Devices d(MapOf({{10, &ins}}));
  Frame a{"A"}, b{"B"}, c{"C"}, e{"E"};
  a.pause1 = 100;
  a.gotoKadr = 2;  // no answer to A: go on with C
  b.endValue = 1;  // B answered: the command ends here
  c.gotoKadr = 2;  // no answer to C: try C again (a bounded number of times)
  c.pause1 = 60;
  const int32_t h = AddComplex(d, 10, {{a, b, c, e}});

  // A answered, B answered and ends the command.
  d._dvAddRequest(h, 0, 0);
  EXPECT_EQ(ins.Read(1), "A");
  ins.Write("<a>");
  EXPECT_EQ(ins.Read(1), "B");
  ins.Write("<b>");
  EXPECT_EQ(WaitDone(d, h), Devices::kFinished);
  EXPECT_EQ(Result(d, h, 2), QByteArray(""));
  d._dvKillCurrentKadr(h);

  // A silent: C, answered, then E.
  d._dvAddRequest(h, 0, 0);
  EXPECT_EQ(ins.Read(1), "A");
  EXPECT_EQ(ins.Read(1), "C");
  ins.Write("<c>");
  EXPECT_EQ(ins.Read(1), "E");
  ins.Write("<e>");
  EXPECT_EQ(WaitDone(d, h), Devices::kFinished);
  EXPECT_EQ(Result(d, h, 0), QByteArray(""));
  EXPECT_EQ(Result(d, h, 2), QByteArray("<c>"));
  d._dvKillCurrentKadr(h);

  // Everything silent: A, then C three times (three jumps in all), then the command fails.
  d._dvAddRequest(h, 0, 0);
  EXPECT_EQ(ins.Read(4), "ACCC");
  EXPECT_EQ(WaitDone(d, h), Devices::kNoAnswer);
  EXPECT_EQ(ins.Read(1, 150ms), QByteArray());
}

TEST(Devices, TheLineStaysQuietForPause2BeforeAFrame) {
  Instrument ins;
  Devices d(MapOf({{11, &ins}}));
  Frame a{"A"}, b{"B"};
  b.pause2 = 120;
  const int32_t h = AddComplex(d, 11, {{a, b}});
  d._dvAddRequest(h, 0, 0);
  EXPECT_EQ(ins.Read(1), "A");
  const auto answered = Steady::now();
  ins.Write("<a>");
  EXPECT_EQ(ins.Read(1), "B");
  EXPECT_GE(Steady::now() - answered, 120ms);
  ins.Write("<b>");
  EXPECT_EQ(WaitDone(d, h), Devices::kFinished);
}

// Two complexes on separate lines that share a resource: while one command
// runs, the other line stays silent.
TEST(Devices, ComplexesSharingAResourceNeverInterleave) {
  Instrument one, two;
  Devices d(MapOf({{12, &one}, {13, &two}}));
  const std::vector<std::vector<Frame>> cmds = {{Frame{"1"}, Frame{"2"}}};
  const int32_t a = AddComplex(d, 12, cmds, "LINE");
  const int32_t b = AddComplex(d, 13, cmds, "LINE");
  for (int32_t h : {a, b}) {
    ASSERT_EQ(d._dvSetMutexBehaviour(h, 0, 1, 0), 1);
    ASSERT_EQ(d._dvSetFlagBehaviour(h, 0, 1, 0, 0), 1);
  }
  d._dvAddRequest(a, 0, 0);
  d._dvAddRequest(b, 0, 0);
  EXPECT_EQ(one.Read(1), "1");
  EXPECT_EQ(two.Read(1, 150ms), QByteArray());  // held back while A is under way
  one.Write("<>");
  EXPECT_EQ(one.Read(1), "2");
  EXPECT_EQ(two.Read(1, 100ms), QByteArray());
  one.Write("<>");
  EXPECT_EQ(two.Read(1), "1");  // A has ended: B runs
  EXPECT_EQ(WaitDone(d, a), Devices::kFinished);
  two.Write("<>");
  EXPECT_EQ(two.Read(1), "2");
  two.Write("<>");
  EXPECT_EQ(WaitDone(d, b), Devices::kFinished);

  // Without the lock the two lines run side by side.
  Instrument three, four;
  Devices free(MapOf({{14, &three}, {15, &four}}));
  const int32_t c = AddComplex(free, 14, cmds, "LINE");
  const int32_t e = AddComplex(free, 15, cmds, "LINE");
  free._dvAddRequest(c, 0, 0);
  free._dvAddRequest(e, 0, 0);
  EXPECT_EQ(three.Read(1), "1");
  EXPECT_EQ(four.Read(1), "1");
}

// A command whose resource is held without "let go at the end" keeps it
// until it is dismissed; a long pause lets it go for the pause.
TEST(Devices, ResourceHeldUntilDismissedAndLetGoInLongPauses) {
  Instrument one, two;
  Devices d(MapOf({{16, &one}, {17, &two}}));
  Frame first{"1"}, second{"2"};
  second.pause2 = 300;  // a long pause before the second frame
  const int32_t a = AddComplex(d, 16, {{first, second}}, "R");
  const int32_t b = AddComplex(d, 17, {{Frame{"b"}}}, "R");
  ASSERT_EQ(d._dvSetMutexBehaviour(a, 0, 1, 0), 1);
  ASSERT_EQ(d._dvSetFlagBehaviour(a, 0, 0, 0, 1), 1);  // let go in long pauses; held after the end
  ASSERT_EQ(d._dvSetMutexBehaviour(b, 0, 1, 0), 1);
  ASSERT_EQ(d._dvSetFlagBehaviour(b, 0, 1, 0, 0), 1);

  d._dvAddRequest(a, 0, 0);
  EXPECT_EQ(one.Read(1), "1");
  d._dvAddRequest(b, 0, 0);
  one.Write("<>");
  // A pauses and lets the resource go: B runs meanwhile.
  EXPECT_EQ(two.Read(1), "b");
  two.Write("<>");
  EXPECT_EQ(WaitDone(d, b), Devices::kFinished);
  EXPECT_EQ(one.Read(1), "2");
  one.Write("<>");
  EXPECT_EQ(WaitDone(d, a), Devices::kFinished);
  // A holds the resource until dismissed.
  d._dvKillCurrentKadr(b);
  d._dvAddRequest(b, 0, 0);
  EXPECT_EQ(two.Read(1, 150ms), QByteArray());
  d._dvKillCurrentKadr(a);
  EXPECT_EQ(two.Read(1), "b");
}

// Complexes on one device share its line: one command at a time, priority
// commands first, then in the order requested.
TEST(Devices, ComplexesOnOneLineTakeTurnsPriorityFirst) {
  Instrument ins;
  zv::ComPortMap map = MapOf({{18, &ins}});
  map.Take(u"COM19", ins.Path());  // another name for the same device
  Devices d(map);
  const int32_t x = AddComplex(d, 18, {{Frame{"x"}}});
  const int32_t y = AddComplex(d, 19, {{Frame{"y"}}});
  const int32_t z = AddComplex(d, 18, {{Frame{"z"}}});
  ASSERT_EQ(d._dvSetFlagBehaviour(z, 0, 0, 1, 0), 1);
  d._dvAddRequest(x, 0, 0);
  EXPECT_EQ(ins.Read(1), "x");
  d._dvAddRequest(y, 0, 0);
  d._dvAddRequest(z, 0, 0);
  EXPECT_EQ(ins.Read(1, 100ms), QByteArray());  // x is still under way
  ins.Write("<>");
  EXPECT_EQ(ins.Read(1), "z");
  ins.Write("<>");
  EXPECT_EQ(ins.Read(1), "y");
  ins.Write("<>");
  for (int32_t h : {x, y, z}) EXPECT_EQ(WaitDone(d, h), Devices::kFinished);
}

// A frame dismissed while on a shared line keeps the line until its answer
// time is over: its late answer, shaped like the next frame's, must not be
// taken for that frame's answer.
TEST(Devices, ALateAnswerToADismissedFrameIsNotTakenByTheNext) {
  Instrument ins;
  zv::ComPortMap map = MapOf({{20, &ins}});
  map.Take(u"COM21", ins.Path());
  Devices d(map);
  Frame first{"a"};
  first.pause1 = 800;
  const int32_t a = AddComplex(d, 20, {{first}});
  const int32_t b = AddComplex(d, 21, {{Frame{"b"}}});
  d._dvAddRequest(a, 0, 0);
  EXPECT_EQ(ins.Read(1), "a");
  d._dvAddRequest(b, 0, 0);
  const auto t0 = Steady::now();
  EXPECT_EQ(d._dvKillCurrentKadr(a), 1);
  EXPECT_LT(Steady::now() - t0, 100ms);  // the dismissal itself does not wait
  int32_t cmd = -1, param = 0;
  EXPECT_EQ(d._dvGetPerformedCommand(a, cmd, param), Devices::kNothing);
  EXPECT_EQ(ins.Read(1, 200ms), QByteArray());  // the line is still the first frame's
  ins.Write("<late>");                          // within the first frame's Pause1
  EXPECT_EQ(ins.Read(1), "b");
  ins.Write("<own>");
  ASSERT_EQ(WaitDone(d, b), Devices::kFinished);
  EXPECT_EQ(Result(d, b, 0), QByteArray("<own>"));
}

TEST(Devices, AHungUpLineFailsTheCommandIsNotSpunOnAndIsReopenedLater) {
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

TEST(Devices, AnIdleLineCostsNoWakeUps) {
  Instrument ins;
  Devices d(MapOf({{21, &ins}}));
  const int32_t h = AddComplex(d, 21, {{Frame{"A"}}});
  ASSERT_GT(h, 0);
  std::this_thread::sleep_for(50ms);
  const uint64_t before = d.WorkerWakeups();
  std::this_thread::sleep_for(300ms);
  EXPECT_EQ(d.WorkerWakeups(), before);
}

TEST(Devices, ClosePortSimpleClosesAndTheNextCommandReopens) {
  Instrument ins;
  Devices d(MapOf({{22, &ins}}));
  const int32_t h = AddComplex(d, 22, {{Frame{"A"}}});
  d._dvAddRequest(h, 0, 0);
  EXPECT_EQ(ins.Read(1), "A");
  ins.Write("<>");
  EXPECT_EQ(WaitDone(d, h), Devices::kFinished);
  d._dvKillCurrentKadr(h);
  EXPECT_EQ(d._dvClosePortSimple(h), 1);
  ins.Write("stale bytes>");
  d._dvAddRequest(h, 0, 0);
  EXPECT_EQ(ins.Read(1), "A");
  ins.Write("<new>");
  EXPECT_EQ(WaitDone(d, h), Devices::kFinished);
  EXPECT_EQ(Result(d, h, 0), QByteArray("<new>"));
}

TEST(TtyPort, OpensOnlyTtysAndReportsAHangUp) {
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

TEST(TtyPort, SettingsValidity) {
  struct Case {
    int baud, parity, bits, stops;
    bool valid;
  } cases[] = {{9600, 0, 8, 0, true},  {1200, 2, 7, 1, true},   {921600, 4, 5, 2, true}, {0, 0, 8, 0, false},
               {14400, 0, 8, 0, false}, {9600, -1, 8, 0, false}, {9600, 5, 8, 0, false}, {9600, 0, 4, 0, false},
               {9600, 0, 9, 0, false},  {9600, 0, 8, 3, false}};
  for (const auto& c : cases) {
    zv::TtySettings s;
    s.baud = c.baud;
    s.parity = c.parity;
    s.bits = c.bits;
    s.stops = c.stops;
    EXPECT_EQ(zv::IsValidTtySettings(s), c.valid) << c.baud << " " << c.parity << " " << c.bits << " " << c.stops;
  }
}

TEST(ComPortMap, MapsComNamesToDevicesWithOverrides) {
  struct Case {
    const char16_t* name;
    int n;
  } cases[] = {{u"COM1", 1},   {u"\\\\.\\COM5", 5}, {u"com12", 12}, {u"COM05", 5}, {u"COM", 0},
               {u"COM0", 0},   {u"COM-1", 0},       {u"COM1 ", 0},  {u"LPT1", 0},  {u"\\\\.\\LPT1", 0}};
  for (const auto& c : cases) EXPECT_EQ(zv::ComPortMap::ComNumber(c.name), c.n) << QString::fromUtf16(c.name).toStdString();

  zv::ComPortMap map;
  EXPECT_EQ(map.DevicePath(u"\\\\.\\COM1"), "/dev/ttyS0");
  EXPECT_EQ(map.DevicePath(u"COM12"), "/dev/ttyS11");
  EXPECT_EQ(map.DevicePath(u"COMX"), QString());
  EXPECT_TRUE(map.Take(u"COM3", u" /dev/ttyUSB0 "));
  EXPECT_TRUE(map.Take(u"com4", u"/dev/pts/7"));
  EXPECT_FALSE(map.Take(u"Port3", u"/dev/ttyUSB1"));
  EXPECT_FALSE(map.Take(u"COM5", u"  "));
  EXPECT_EQ(map.DevicePath(u"\\\\.\\COM3"), "/dev/ttyUSB0");
  EXPECT_EQ(map.DevicePath(u"COM4"), "/dev/pts/7");
  EXPECT_EQ(map.DevicePath(u"COM5"), "/dev/ttyS4");
}

}  // namespace
