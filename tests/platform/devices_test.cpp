// The exchange engine on in-memory lines and a manual steady clock, pumped:
// the test plays the instruments at the far ends of the lines, every
// exchange runs to its end without real time, and every time is exact.
// (The threaded engine on real ttys: devices_pty_test.cpp.)
#include "platform/devices.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/line_pump.h"
#include "platform/memory_line.h"
#include "platform/steady_clock.h"
#include "tests/platform/devices_frames.h"

namespace {

using namespace std::chrono_literals;
using zv::Devices;
using zv::MemoryLine;

using devices_testing::AddComplex;
using devices_testing::Frame;

// Time a 9600-baud 8N1 line takes for n characters.
constexpr std::chrono::microseconds Wire(int n) { return std::chrono::microseconds(n * 10 * 1000000 / 9600); }

// A pumped engine on in-memory lines, with the clock the test moves.
class Rig {
 public:
  // An in-memory line under the name COM<n> (another name for the same
  // line when it exists already).
  std::shared_ptr<MemoryLine> Line(int com, std::shared_ptr<MemoryLine> line = nullptr) {
    if (!line) line = MemoryLine::Create();
    map.Attach(QStringLiteral("COM%1").arg(com), line);
    return line;
  }
  Devices& Start() {
    devices = std::make_unique<Devices>(map, clock, Devices::Drive::kPump);
    pumps.Add(*devices);
    return *devices;
  }

  int32_t State(int32_t h) {
    int32_t cmd = -1, param = 0;
    return devices->_dvGetPerformedCommand(h, cmd, param);
  }
  // Runs the lines until the complex's request leaves "under way" (or a
  // minute has passed on the clock).
  int32_t WaitDone(int32_t h) {
    pumps.RunUntil([&] { return State(h) != Devices::kUnderWay; }, 60s);
    return State(h);
  }
  // Runs the lines for a while: what the far end of `line` received by then.
  QByteArray SentWithin(const std::shared_ptr<MemoryLine>& line, std::chrono::nanoseconds within = 0ns) {
    pumps.Advance(within);
    return line->FarRead();
  }
  // Runs the lines until the far end of `line` has `n` bytes (or `limit` is up).
  QByteArray Sent(const std::shared_ptr<MemoryLine>& line, int64_t n = 1, std::chrono::nanoseconds limit = 60s) {
    pumps.RunUntil([&] { return line->FarAvailable() >= n; }, limit);
    return line->FarRead();
  }
  void Answer(const std::shared_ptr<MemoryLine>& line, const QByteArray& bytes) {
    line->FarWrite(bytes);
    pumps.Settle();
  }
  QByteArray Result(int32_t h, int kadr) {
    char buf[128];
    int32_t len = -1;
    if (devices->_dvGetResultKadr(h, kadr, buf, sizeof buf, len) == 0) return "<none>";
    return QByteArray(buf, len);
  }
  std::chrono::nanoseconds Since(zv::SteadyTime t) const { return clock.Now() - t; }

  zv::ManualSteadyClock clock;
  zv::ComPortMap map;
  zv::PumpGroup pumps{clock};
  std::unique_ptr<Devices> devices;
};

TEST(Devices, ACommandFinishesWithItsAnswerFramesReadable) {
  Rig rig;
  auto line = rig.Line(4);
  Devices& d = rig.Start();
  Frame byEnd{"M0\r"};
  Frame byLength{"M1", '#', 'X', false, 3};
  const int32_t h = AddComplex(d, 4, {{byEnd, byLength}});
  ASSERT_GT(h, 0);
  EXPECT_EQ(line->PortSettings(), zv::TtySettings{});  // 9600 8N1, RTS and DTR raised

  int32_t cmd = -1, param = -1;
  EXPECT_EQ(d._dvGetPerformedCommand(h, cmd, param), Devices::kNothing);
  ASSERT_EQ(d._dvAddRequest(h, 0, 7), 1);
  EXPECT_EQ(d._dvGetPerformedCommand(h, cmd, param), Devices::kUnderWay);
  EXPECT_EQ(cmd, -1);  // the outs stay as they were below 2

  EXPECT_EQ(rig.Sent(line, 3), QByteArray("M0\r"));
  rig.Answer(line, "noise<12");  // line noise before the start character is skipped
  rig.Answer(line, "3>trailing");
  EXPECT_EQ(rig.Sent(line, 2), QByteArray("M1"));
  rig.Answer(line, "xx#AB");
  rig.Answer(line, "C#");
  ASSERT_EQ(rig.WaitDone(h), Devices::kFinished);
  EXPECT_EQ(d._dvGetPerformedCommand(h, cmd, param), Devices::kFinished);
  EXPECT_EQ(cmd, 0);
  EXPECT_EQ(param, 7);
  EXPECT_EQ(rig.Result(h, 0), QByteArray("<123>"));
  EXPECT_EQ(rig.Result(h, 1), QByteArray("#ABC"));
  EXPECT_EQ(rig.Result(h, 2), QByteArray("<none>"));

  // The buffer takes at most its size; the rest of it is left as it was.
  QByteArray buf(8, ' ');
  int32_t len = 0;
  EXPECT_EQ(d._dvGetResultKadr(h, 0, buf.data(), 3, len), 1);
  EXPECT_EQ(len, 3);
  EXPECT_EQ(buf, QByteArray("<12     "));

  // The results stay until dismissed; then the complex is idle.
  rig.pumps.Advance(10s);
  EXPECT_EQ(rig.State(h), Devices::kFinished);
  EXPECT_EQ(d._dvKillCurrentKadr(h), 1);
  EXPECT_EQ(d._dvGetPerformedCommand(h, cmd, param), Devices::kNothing);
  EXPECT_EQ(rig.Result(h, 0), QByteArray("<none>"));
}

TEST(Devices, NoAnswerInTheFramesTimeFailsTheCommandWhenItsTimeIsUp) {
  Rig rig;
  auto line = rig.Line(5);
  Devices& d = rig.Start();
  Frame f{"Q"};
  f.pause1 = 150;
  const int32_t h = AddComplex(d, 5, {{f}});
  const zv::SteadyTime t0 = rig.clock.Now();
  d._dvAddRequest(h, 0, 0);
  EXPECT_EQ(rig.Sent(line), QByteArray("Q"));
  rig.Answer(line, "<12");  // begun, never ended
  EXPECT_EQ(rig.WaitDone(h), Devices::kNoAnswer);
  // Pause1 counts from the moment the Send bytes have left the line.
  EXPECT_EQ(rig.Since(t0), 150ms + Wire(1));
  int32_t cmd = -1, param = -1;
  EXPECT_EQ(d._dvGetPerformedCommand(h, cmd, param), Devices::kNoAnswer);
  EXPECT_EQ(cmd, 0);
  EXPECT_EQ(rig.Result(h, 0), QByteArray(""));
}

TEST(Devices, AnAnswerRunningPastTheLongestAnswerIsBad) {
  Rig rig;
  auto line = rig.Line(5);
  Devices& d = rig.Start();
  const int32_t h = AddComplex(d, 5, {{Frame{"Q"}}});
  d._dvAddRequest(h, 0, 0);
  EXPECT_EQ(rig.Sent(line), QByteArray("Q"));
  rig.Answer(line, "<" + QByteArray(119, 'a'));
  EXPECT_EQ(rig.State(h), Devices::kBadAnswer);  // at once, not at the end of Pause1
}

// Faults on the line itself: a request that never reaches the instrument,
// an answer lost or garbled on the way.
TEST(Devices, ALostRequestOrALostOrGarbledAnswerFailsTheFrame) {
  struct Case {
    MemoryLine::Toward toward;
    bool garble;
  } cases[] = {{MemoryLine::Toward::kFar, false}, {MemoryLine::Toward::kPort, false}, {MemoryLine::Toward::kPort, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.toward) * 2 + c.garble);
    Rig rig;
    auto line = rig.Line(5);
    Devices& d = rig.Start();
    Frame f{"Q"};
    f.pause1 = 200;
    const int32_t h = AddComplex(d, 5, {{f}});
    if (c.garble)
      line->SetGarbling(c.toward, true);
    else
      line->SetDropping(c.toward, true);
    d._dvAddRequest(h, 0, 0);
    if (rig.SentWithin(line, 10ms) == "Q") rig.Answer(line, "<ok>");  // the instrument answers what it gets
    EXPECT_EQ(rig.WaitDone(h), Devices::kNoAnswer);
  }
}

TEST(Devices, KillFreesTheQueue) {
  Rig rig;
  auto line = rig.Line(6);
  Devices& d = rig.Start();
  Frame a{"A"};
  a.pause1 = 200;
  const int32_t h = AddComplex(d, 6, {{a}, {Frame{"B"}}, {Frame{"C"}}});
  d._dvAddRequest(h, 0, 0);
  d._dvAddRequest(h, 1, 0);
  d._dvAddRequest(h, 2, 0);
  EXPECT_EQ(rig.Sent(line), QByteArray("A"));
  // The first is on the line and unanswered: dismissing it lets the second
  // run once the line is the first one's no longer.
  EXPECT_EQ(d._dvKillCurrentKadr(h), 1);
  EXPECT_EQ(rig.Sent(line), QByteArray("B"));
  rig.Answer(line, "<b>");
  ASSERT_EQ(rig.WaitDone(h), Devices::kFinished);
  int32_t cmd = -1, param = 0;
  d._dvGetPerformedCommand(h, cmd, param);
  EXPECT_EQ(cmd, 1);
  // A finished command holds the line's queue until it is dismissed.
  EXPECT_EQ(rig.SentWithin(line, 1h), QByteArray());
  EXPECT_EQ(d._dvKillCurrentKadr(h), 1);
  EXPECT_EQ(rig.Sent(line), QByteArray("C"));
  EXPECT_EQ(d._dvKillCurrentKadr(h), 1);
  EXPECT_EQ(d._dvKillCurrentKadr(h), 0);
  EXPECT_EQ(rig.WaitDone(h), Devices::kNothing);
}

TEST(Devices, UnknownCommandsFailAndTheQueueIsBounded) {
  Rig rig;
  rig.Line(7);
  Devices& d = rig.Start();
  const int32_t h = AddComplex(d, 7, {{Frame{"A"}}});
  d._dvAddRequest(h, 5, 3);
  EXPECT_EQ(rig.WaitDone(h), Devices::kUnknownCommand);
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
  Rig rig;
  auto line = rig.Line(8);
  Devices& d = rig.Start();
  EXPECT_EQ(d._dvCreateComplex("\\\\.\\COM8", 9601, 0, 8, 0, 1, 1), 0);  // no such baud rate
  EXPECT_EQ(d._dvCreateComplex("\\\\.\\COM8", 9600, 5, 8, 0, 1, 1), 0);  // parity code
  EXPECT_EQ(d._dvCreateComplex("\\\\.\\COM8", 9600, 0, 9, 0, 1, 1), 0);  // data bits
  EXPECT_EQ(d._dvCreateComplex("COM0", 9600, 0, 8, 0, 1, 1), 0);
  EXPECT_EQ(d._dvCreateComplex("\\\\.\\COM250", 9600, 0, 8, 0, 1, 1), 0);  // /dev/ttyS249 is no device
  line->HangUp();
  EXPECT_EQ(d._dvCreateComplex("\\\\.\\COM8", 1200, 2, 7, 2, 0, 0), 0);  // a dead line cannot be opened
  line->Restore();
  const int32_t h = d._dvCreateComplex("\\\\.\\COM8", 1200, 2, 7, 2, 0, 0);
  ASSERT_GT(h, 0);
  zv::TtySettings set;
  set.baud = 1200;
  set.parity = 2;
  set.bits = 7;
  set.stops = 2;
  set.rts = set.dtr = false;
  EXPECT_EQ(line->PortSettings(), set);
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
  // A second complex on the same line shares the port.
  EXPECT_EQ(d._dvCreateComplex("COM8", 9600, 0, 8, 0, 1, 1), h + 1);
  EXPECT_EQ(line->PortOpens(), 1);
}

TEST(Devices, TheRequestParameterChoosesFramesByTheirCondition) {
  Rig rig;
  auto line = rig.Line(9);
  Devices& d = rig.Start();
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
      EXPECT_EQ(rig.Sent(line, 2), QByteArray(expected).mid(2 * i, 2)) << mask;
      rig.Answer(line, "<ok>");
    }
    ASSERT_EQ(rig.WaitDone(h), Devices::kFinished);
    // Frames that did not run read as empty.
    EXPECT_EQ(rig.Result(h, mask == 1 ? 1 : 0), QByteArray(""));
    EXPECT_EQ(rig.Result(h, mask == 1 ? 0 : 1), QByteArray("<ok>"));
    d._dvKillCurrentKadr(h);
  }
}

TEST(Devices, ErrorJumpsEndFramesAndBoundedRetries) {
  Rig rig;
  auto line = rig.Line(10);
  Devices& d = rig.Start();
  Frame a{"A"}, b{"B"}, c{"C"}, e{"E"};
  a.pause1 = 100;
  a.gotoKadr = 2;  // no answer to A: go on with C
  b.endValue = 1;  // B answered: the command ends here
  c.gotoKadr = 2;  // no answer to C: try C again (a bounded number of times)
  c.pause1 = 60;
  const int32_t h = AddComplex(d, 10, {{a, b, c, e}});

  // A answered, B answered and ends the command.
  d._dvAddRequest(h, 0, 0);
  EXPECT_EQ(rig.Sent(line), "A");
  rig.Answer(line, "<a>");
  EXPECT_EQ(rig.Sent(line), "B");
  rig.Answer(line, "<b>");
  EXPECT_EQ(rig.WaitDone(h), Devices::kFinished);
  EXPECT_EQ(rig.Result(h, 2), QByteArray(""));
  d._dvKillCurrentKadr(h);

  // A silent: C, answered, then E.
  d._dvAddRequest(h, 0, 0);
  EXPECT_EQ(rig.Sent(line), "A");
  EXPECT_EQ(rig.Sent(line), "C");
  rig.Answer(line, "<c>");
  EXPECT_EQ(rig.Sent(line), "E");
  rig.Answer(line, "<e>");
  EXPECT_EQ(rig.WaitDone(h), Devices::kFinished);
  EXPECT_EQ(rig.Result(h, 0), QByteArray(""));
  EXPECT_EQ(rig.Result(h, 2), QByteArray("<c>"));
  d._dvKillCurrentKadr(h);

  // Everything silent: A, then C three times (three jumps in all), then the command fails.
  d._dvAddRequest(h, 0, 0);
  EXPECT_EQ(rig.Sent(line, 4), "ACCC");
  EXPECT_EQ(rig.WaitDone(h), Devices::kNoAnswer);
  EXPECT_EQ(rig.SentWithin(line, 1h), QByteArray());
}

TEST(Devices, TheLineStaysQuietForPause2BeforeAFrame) {
  Rig rig;
  auto line = rig.Line(11);
  Devices& d = rig.Start();
  Frame a{"A"}, b{"B"};
  b.pause2 = 120;
  const int32_t h = AddComplex(d, 11, {{a, b}});
  d._dvAddRequest(h, 0, 0);
  EXPECT_EQ(rig.Sent(line), "A");
  const zv::SteadyTime answered = rig.clock.Now();
  rig.Answer(line, "<a>");
  EXPECT_EQ(rig.SentWithin(line, 119ms), QByteArray());
  EXPECT_EQ(rig.SentWithin(line, 1ms), "B");
  EXPECT_EQ(rig.Since(answered), 120ms);
  rig.Answer(line, "<b>");
  EXPECT_EQ(rig.WaitDone(h), Devices::kFinished);
}

// Two complexes on separate lines that share a resource: while one command
// runs, the other line stays silent.
TEST(Devices, ComplexesSharingAResourceNeverInterleave) {
  const std::vector<std::vector<Frame>> cmds = {{Frame{"1"}, Frame{"2"}}};
  {
    Rig rig;
    auto one = rig.Line(12), two = rig.Line(13);
    Devices& d = rig.Start();
    const int32_t a = AddComplex(d, 12, cmds, "LINE");
    const int32_t b = AddComplex(d, 13, cmds, "LINE");
    for (int32_t h : {a, b}) {
      ASSERT_EQ(d._dvSetMutexBehaviour(h, 0, 1, 0), 1);
      ASSERT_EQ(d._dvSetFlagBehaviour(h, 0, 1, 0, 0), 1);
    }
    d._dvAddRequest(a, 0, 0);
    d._dvAddRequest(b, 0, 0);
    EXPECT_EQ(rig.Sent(one), "1");
    EXPECT_EQ(rig.SentWithin(two, 500ms), QByteArray());  // held back while A is under way
    rig.Answer(one, "<>");
    EXPECT_EQ(rig.Sent(one), "2");
    EXPECT_EQ(two->FarRead(), QByteArray());
    rig.Answer(one, "<>");
    EXPECT_EQ(rig.Sent(two), "1");  // A has ended: B runs
    EXPECT_EQ(rig.WaitDone(a), Devices::kFinished);
    rig.Answer(two, "<>");
    EXPECT_EQ(rig.Sent(two), "2");
    rig.Answer(two, "<>");
    EXPECT_EQ(rig.WaitDone(b), Devices::kFinished);
  }
  // Without the lock the two lines run side by side.
  Rig rig;
  auto three = rig.Line(14), four = rig.Line(15);
  Devices& free = rig.Start();
  const int32_t c = AddComplex(free, 14, cmds, "LINE");
  const int32_t e = AddComplex(free, 15, cmds, "LINE");
  free._dvAddRequest(c, 0, 0);
  free._dvAddRequest(e, 0, 0);
  rig.pumps.Settle();
  EXPECT_EQ(three->FarRead(), "1");
  EXPECT_EQ(four->FarRead(), "1");
}

// A command whose resource is held without "let go at the end" keeps it
// until it is dismissed; a long pause lets it go for the pause.
TEST(Devices, ResourceHeldUntilDismissedAndLetGoInLongPauses) {
  Rig rig;
  auto one = rig.Line(16), two = rig.Line(17);
  Devices& d = rig.Start();
  Frame first{"1"}, second{"2"};
  second.pause2 = 300;  // a long pause before the second frame
  const int32_t a = AddComplex(d, 16, {{first, second}}, "R");
  const int32_t b = AddComplex(d, 17, {{Frame{"b"}}}, "R");
  ASSERT_EQ(d._dvSetMutexBehaviour(a, 0, 1, 0), 1);
  ASSERT_EQ(d._dvSetFlagBehaviour(a, 0, 0, 0, 1), 1);  // let go in long pauses; held after the end
  ASSERT_EQ(d._dvSetMutexBehaviour(b, 0, 1, 0), 1);
  ASSERT_EQ(d._dvSetFlagBehaviour(b, 0, 1, 0, 0), 1);

  d._dvAddRequest(a, 0, 0);
  EXPECT_EQ(rig.Sent(one), "1");
  d._dvAddRequest(b, 0, 0);
  rig.Answer(one, "<>");
  // A pauses and lets the resource go: B runs meanwhile.
  EXPECT_EQ(rig.Sent(two), "b");
  rig.Answer(two, "<>");
  EXPECT_EQ(rig.State(b), Devices::kFinished);
  // B's request came in A's pause; A goes on when its pause is over.
  EXPECT_EQ(rig.SentWithin(one, 299ms), QByteArray());
  EXPECT_EQ(rig.SentWithin(one, 1ms), "2");
  rig.Answer(one, "<>");
  EXPECT_EQ(rig.State(a), Devices::kFinished);
  // A holds the resource until dismissed.
  d._dvKillCurrentKadr(b);
  d._dvAddRequest(b, 0, 0);
  EXPECT_EQ(rig.SentWithin(two, 1h), QByteArray());
  d._dvKillCurrentKadr(a);
  EXPECT_EQ(rig.Sent(two), "b");
}

// A command that let its resource go for a long pause takes it back before
// a command that has not started, even one asked for earlier.
TEST(Devices, TakingAResourceBackAfterALongPauseGoesFirst) {
  Rig rig;
  auto one = rig.Line(16), two = rig.Line(17), three = rig.Line(18);
  Devices& d = rig.Start();
  Frame first{"1"}, second{"2"};
  second.pause2 = 300;
  Frame slow{"s"};
  const int32_t a = AddComplex(d, 16, {{first, second}}, "R");
  const int32_t b = AddComplex(d, 17, {{slow}}, "R");
  const int32_t c = AddComplex(d, 18, {{Frame{"c"}}}, "R");
  for (int32_t h : {a, b, c}) {
    ASSERT_EQ(d._dvSetMutexBehaviour(h, 0, 1, 0), 1);
    ASSERT_EQ(d._dvSetFlagBehaviour(h, 0, 1, 0, 0), 1);
  }
  ASSERT_EQ(d._dvSetFlagBehaviour(a, 0, 0, 0, 1), 1);
  d._dvAddRequest(a, 0, 0);
  EXPECT_EQ(rig.Sent(one), "1");
  rig.Answer(one, "<>");
  d._dvAddRequest(b, 0, 0);
  EXPECT_EQ(rig.Sent(two), "s");  // in A's pause
  d._dvAddRequest(c, 0, 0);
  rig.pumps.Advance(400ms);       // A's pause is over while B still holds the resource
  rig.Answer(two, "<>");
  EXPECT_EQ(one->FarRead(), "2");  // A first
  EXPECT_EQ(three->FarRead(), QByteArray());
  rig.Answer(one, "<>");
  EXPECT_EQ(rig.Sent(three), "c");
}

// Complexes on one line share it: one command at a time, priority
// commands first, then in the order requested.
TEST(Devices, ComplexesOnOneLineTakeTurnsPriorityFirst) {
  Rig rig;
  auto line = rig.Line(18);
  rig.Line(19, line);  // another name for the same line
  Devices& d = rig.Start();
  const int32_t x = AddComplex(d, 18, {{Frame{"x"}}});
  const int32_t y = AddComplex(d, 19, {{Frame{"y"}}});
  const int32_t z = AddComplex(d, 18, {{Frame{"z"}}});
  ASSERT_EQ(d._dvSetFlagBehaviour(z, 0, 0, 1, 0), 1);
  d._dvAddRequest(x, 0, 0);
  EXPECT_EQ(rig.Sent(line), "x");
  d._dvAddRequest(y, 0, 0);
  d._dvAddRequest(z, 0, 0);
  EXPECT_EQ(rig.SentWithin(line, 500ms), QByteArray());  // x is still under way
  rig.Answer(line, "<>");
  EXPECT_EQ(rig.Sent(line), "z");
  rig.Answer(line, "<>");
  EXPECT_EQ(rig.Sent(line), "y");
  rig.Answer(line, "<>");
  for (int32_t h : {x, y, z}) EXPECT_EQ(rig.WaitDone(h), Devices::kFinished);
  EXPECT_EQ(line->PortOpens(), 1);
}

// A frame dismissed while on a shared line keeps the line until its answer
// comes or its time is over: its answer, shaped like the next frame's, must
// not be taken for that frame's answer.
TEST(Devices, TheAnswerOfADismissedFrameIsNotTakenByTheNext) {
  for (const bool answered : {true, false}) {
    Rig rig;
    auto line = rig.Line(20);
    rig.Line(21, line);
    Devices& d = rig.Start();
    Frame first{"a"};
    first.pause1 = 800;
    const int32_t a = AddComplex(d, 20, {{first}});
    const int32_t b = AddComplex(d, 21, {{Frame{"b"}}});
    d._dvAddRequest(a, 0, 0);
    EXPECT_EQ(rig.Sent(line), "a");
    const zv::SteadyTime sent = rig.clock.Now();
    d._dvAddRequest(b, 0, 0);
    EXPECT_EQ(d._dvKillCurrentKadr(a), 1);
    int32_t cmd = -1, param = 0;
    EXPECT_EQ(d._dvGetPerformedCommand(a, cmd, param), Devices::kNothing);  // the dismissal is at once
    EXPECT_EQ(rig.SentWithin(line, 300ms), QByteArray());  // the line is still the first frame's
    if (answered) {
      // Its answer within its time frees the line at once.
      rig.Answer(line, "<late>");
      EXPECT_EQ(line->FarRead(), "b");
      EXPECT_EQ(rig.Since(sent), 300ms);
    } else {
      // Without an answer the line is kept for its time, and then until it
      // has been quiet for that time again (the guard of a failed frame).
      EXPECT_EQ(rig.SentWithin(line, 500ms + Wire(1)), QByteArray());
      rig.pumps.Advance(400ms);
      rig.Answer(line, "<late>");
      EXPECT_EQ(rig.SentWithin(line, 799ms), QByteArray());
      EXPECT_EQ(rig.SentWithin(line, 1ms), "b");
    }
    rig.Answer(line, "<own>");
    ASSERT_EQ(rig.WaitDone(b), Devices::kFinished);
    EXPECT_EQ(rig.Result(b, 0), QByteArray("<own>"));
  }
}

// A frame that failed on its time may still be answered. Whatever the next
// frame on the line is (the next request of the same complex, of another
// complex on the line, the target of an error jump), it is sent only once
// the line has been quiet for the failed frame's answer time, and a late
// answer that begins meanwhile is dropped, however long it runs.
TEST(Devices, ALateAnswerToAFailedFrameIsNotTakenByTheNext) {
  enum Next { kSameComplex, kOtherComplex, kErrorJump };
  for (const Next next : {kSameComplex, kOtherComplex, kErrorJump}) {
    SCOPED_TRACE(next);
    Rig rig;
    auto line = rig.Line(22);
    rig.Line(23, line);
    Devices& d = rig.Start();
    Frame first{"a"}, again{"a"};
    first.pause1 = 150;
    first.endValue = 1;
    if (next == kErrorJump) first.gotoKadr = 1;
    again.endValue = 1;
    const int32_t a = AddComplex(d, 22, {{first, again}});
    const int32_t b = AddComplex(d, 23, {{Frame{"b"}}});
    const int32_t second = next == kOtherComplex ? b : a;
    const QByteArray secondSend = next == kOtherComplex ? "b" : "a";

    d._dvAddRequest(a, 0, 0);
    EXPECT_EQ(rig.Sent(line), "a");
    if (next != kErrorJump) {
      ASSERT_EQ(rig.WaitDone(a), Devices::kNoAnswer);
      d._dvKillCurrentKadr(a);
      d._dvAddRequest(second, 0, 0);  // asked for at once
    } else {
      rig.pumps.Advance(150ms + Wire(1));  // frame 0 fails now
    }
    // The late answer to the failed frame begins within the guard and
    // trickles in; each byte starts the quiet time again.
    for (const char* piece : {"<la", "te", ">"}) {
      EXPECT_EQ(rig.SentWithin(line, 100ms), QByteArray());
      rig.Answer(line, piece);
    }
    EXPECT_EQ(rig.SentWithin(line, 149ms), QByteArray());
    EXPECT_EQ(rig.SentWithin(line, 1ms), secondSend);
    rig.Answer(line, "<own>");
    ASSERT_EQ(rig.WaitDone(second), Devices::kFinished);
    EXPECT_EQ(rig.Result(second, next == kErrorJump ? 1 : 0), QByteArray("<own>"));
  }
}

// A line that chatters without end does not hold the commands for ever:
// the guard ends four answer times after the failure at the latest, and the
// next frame fails on the noise in turn.
TEST(Devices, TheGuardOfAChatteringLineIsBounded) {
  Rig rig;
  auto line = rig.Line(24);
  Devices& d = rig.Start();
  Frame f{"q"};
  f.pause1 = 100;
  const int32_t h = AddComplex(d, 24, {{f}});
  d._dvAddRequest(h, 0, 0);
  EXPECT_EQ(rig.Sent(line), "q");
  ASSERT_EQ(rig.WaitDone(h), Devices::kNoAnswer);
  d._dvKillCurrentKadr(h);
  d._dvAddRequest(h, 0, 0);
  const zv::SteadyTime failed = rig.clock.Now();
  while (line->FarAvailable() == 0 && rig.Since(failed) < 10s) {
    rig.Answer(line, "~");
    rig.pumps.Advance(10ms);
  }
  EXPECT_EQ(line->FarRead(), "q");
  EXPECT_EQ(rig.Since(failed), 400ms);
}

TEST(Devices, AHungUpLineFailsTheCommandIsNotWaitedOnAndIsReopenedLater) {
  Rig rig;
  auto line = rig.Line(20);
  Devices& d = rig.Start();
  d.SetReopenInterval(200ms);
  Frame f{"Q"};
  f.pause1 = 5000;
  const int32_t h = AddComplex(d, 20, {{f}});
  ASSERT_GT(h, 0);

  d._dvAddRequest(h, 0, 0);
  EXPECT_EQ(rig.Sent(line), "Q");
  const zv::SteadyTime t0 = rig.clock.Now();
  line->HangUp();
  rig.pumps.Settle();
  EXPECT_EQ(rig.State(h), Devices::kPortFailed);  // at once, not after the frame's 5 s
  EXPECT_EQ(rig.Since(t0), 0ns);
  EXPECT_FALSE(line->PortOpen());
  d._dvKillCurrentKadr(h);

  // Within the reopen interval a command fails at once, without line work.
  line->Restore();
  rig.pumps.Advance(100ms);
  d._dvAddRequest(h, 0, 0);
  rig.pumps.Settle();
  EXPECT_EQ(rig.State(h), Devices::kPortFailed);
  EXPECT_EQ(line->PortOpens(), 1);
  d._dvKillCurrentKadr(h);
  // A dead line has nothing due: no timer, no polling.
  EXPECT_EQ(d.NextDue(), zv::kNever);

  // The line has come back: after the interval it is opened and set again.
  rig.pumps.Advance(100ms);
  d._dvAddRequest(h, 0, 0);
  EXPECT_EQ(rig.Sent(line), "Q");
  EXPECT_EQ(line->PortOpens(), 2);
  EXPECT_EQ(line->PortSettings(), zv::TtySettings{});
  rig.Answer(line, "<>");
  EXPECT_EQ(rig.State(h), Devices::kFinished);
}

// An idle line, and a finished command waiting to be dismissed, have
// nothing due: the threaded engine sleeps without a timeout on them.
TEST(Devices, AnIdleLineHasNothingDue) {
  Rig rig;
  auto line = rig.Line(21);
  Devices& d = rig.Start();
  const int32_t h = AddComplex(d, 21, {{Frame{"A"}}});
  ASSERT_GT(h, 0);
  EXPECT_FALSE(d.Pump());
  EXPECT_EQ(d.NextDue(), zv::kNever);
  d._dvAddRequest(h, 0, 0);
  EXPECT_TRUE(d.Pump());
  EXPECT_EQ(d.NextDue(), rig.clock.Now() + 1000ms + Wire(1));  // the frame's answer time
  rig.Answer(line, "<>");
  EXPECT_EQ(rig.State(h), Devices::kFinished);
  EXPECT_FALSE(d.Pump());
  EXPECT_EQ(d.NextDue(), zv::kNever);
}

TEST(Devices, ClosePortSimpleClosesAndTheNextCommandReopens) {
  Rig rig;
  auto line = rig.Line(22);
  Devices& d = rig.Start();
  const int32_t h = AddComplex(d, 22, {{Frame{"A"}}});
  d._dvAddRequest(h, 0, 0);
  EXPECT_EQ(rig.Sent(line), "A");
  rig.Answer(line, "<>");
  EXPECT_EQ(rig.WaitDone(h), Devices::kFinished);
  d._dvKillCurrentKadr(h);
  EXPECT_EQ(d._dvClosePortSimple(h), 1);
  rig.pumps.Settle();
  EXPECT_FALSE(line->PortOpen());
  line->FarWrite("stale bytes>");  // lost: nobody has the line open
  d._dvAddRequest(h, 0, 0);
  EXPECT_EQ(rig.Sent(line), "A");
  EXPECT_EQ(line->PortOpens(), 2);
  rig.Answer(line, "<new>");
  EXPECT_EQ(rig.WaitDone(h), Devices::kFinished);
  EXPECT_EQ(rig.Result(h, 0), QByteArray("<new>"));
}

// The threaded engine on in-memory lines and a manual clock: the workers are
// woken by the line and by the clock's moves, and never by real time.
TEST(Devices, WorkerThreadsServeInMemoryLinesOnAManualClock) {
  zv::ManualSteadyClock clock;
  zv::ComPortMap map;
  auto line = MemoryLine::Create();
  map.Attach(u"COM3", line);
  Devices d(map, clock, Devices::Drive::kThreads);
  Frame f{"T?"};
  f.pause1 = 300;
  const int32_t h = AddComplex(d, 3, {{f}});
  ASSERT_GT(h, 0);
  // Waits (in real time, for the worker thread) until `done` holds.
  auto waitFor = [](const std::function<bool()>& done) {
    const auto until = std::chrono::steady_clock::now() + 10s;
    while (!done() && std::chrono::steady_clock::now() < until) std::this_thread::yield();
    return done();
  };
  int32_t cmd = -1, param = 0;
  d._dvAddRequest(h, 0, 0);
  ASSERT_TRUE(waitFor([&] { return line->FarAvailable() == 2; }));
  EXPECT_EQ(line->FarRead(), "T?");
  line->FarWrite("<21.5>");
  ASSERT_TRUE(waitFor([&] { return d._dvGetPerformedCommand(h, cmd, param) != Devices::kUnderWay; }));
  EXPECT_EQ(d._dvGetPerformedCommand(h, cmd, param), Devices::kFinished);
  d._dvKillCurrentKadr(h);

  // No answer: the frame fails when the clock is moved past its time.
  d._dvAddRequest(h, 0, 0);
  ASSERT_TRUE(waitFor([&] { return line->FarAvailable() == 2; }));
  line->FarRead();
  clock.Advance(299ms);
  EXPECT_EQ(d._dvGetPerformedCommand(h, cmd, param), Devices::kUnderWay);
  clock.Advance(2ms + Wire(2));
  ASSERT_TRUE(waitFor([&] { return d._dvGetPerformedCommand(h, cmd, param) != Devices::kUnderWay; }));
  EXPECT_EQ(d._dvGetPerformedCommand(h, cmd, param), Devices::kNoAnswer);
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

// In-memory lines go through the same map: a name leads to the line's port
// end, names of one line share a key, and [Ports] and lines replace each other.
TEST(ComPortMap, HandsOutInMemoryLinesByName) {
  zv::ComPortMap map;
  auto line = MemoryLine::Create();
  EXPECT_FALSE(map.Attach(u"LPT1", line));
  EXPECT_FALSE(map.Attach(u"COM3", nullptr));
  ASSERT_TRUE(map.Attach(u"COM3", line));
  ASSERT_TRUE(map.Attach(u"\\\\.\\COM4", line));
  EXPECT_EQ(map.MemoryLineOf(u"\\\\.\\COM3"), line);
  EXPECT_EQ(map.DevicePath(u"COM3"), "memory:COM3");
  EXPECT_EQ(map.LineKey(u"COM3"), map.LineKey(u"\\\\.\\COM4"));
  EXPECT_NE(map.LineKey(u"COM3"), map.LineKey(u"COM5"));
  EXPECT_EQ(map.LineKey(u"LPT1"), QString());
  EXPECT_FALSE(map.MakeLine(u"LPT1"));

  const zv::ComPortMap copy = map;  // shares the line
  auto end = copy.MakeLine(u"COM3");
  ASSERT_TRUE(end->Open());
  EXPECT_EQ(end->PollFd(), -1);
  EXPECT_EQ(end->Write("hi", 2), 2);
  EXPECT_EQ(line->FarRead(), "hi");

  EXPECT_TRUE(map.Take(u"COM3", u"/dev/ttyUSB0"));
  EXPECT_EQ(map.MemoryLineOf(u"COM3"), nullptr);
  EXPECT_EQ(map.DevicePath(u"COM3"), "/dev/ttyUSB0");
  EXPECT_TRUE(map.Attach(u"COM3", line));
  EXPECT_EQ(map.DevicePath(u"COM3"), "memory:COM3");
}

}  // namespace
