// The simulator against the real exchange engine, and its scenario files.
// Most tests run both in-process on in-memory lines, pumped on a manual
// steady clock (no thread, no real time, exact times); the tests named *Pty*
// run them as the program does, on pseudo-terminals with threads and real
// time, one test at a time.
#include "sim/meters/simulator.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/codepage.h"
#include "platform/devices.h"
#include "platform/line_pump.h"
#include "platform/memory_line.h"
#include "platform/steady_clock.h"
#include "sim/meters/meter_type.h"
#include "sim/meters/peleng_meter.h"
#include "sim/meters/quantity.h"
#include "sim/meters/scenario.h"
#include "station/instruments/kom_file.h"
#include "support/recording_dialogs.h"

namespace {

using namespace std::chrono_literals;
using Steady = std::chrono::steady_clock;
using zv::Devices;

// A made-up meter: command 0 measures with two frames, command 1 switches
// with a frame per mask bit.
const char* const kMeterKom =
    "   // made-up meter\r\n"
    "Port=6\r\nBaud=9600\r\nParity=0\r\nBits=8\r\nStops=0\r\nRTS=1\r\nDTR=1\r\n"
    "KOM=0\r\n"
    "KADR=0\r\nSend=M0¶\r\nAnswer=&H02XXXXX&H03\r\nPause1=150\r\nENDKADR\r\n"
    "KADR=1\r\nSend=&H4D31\r\nAnswer=#XXXX\r\nPause1=150\r\nENDKADR\r\n"
    "ENDKOM\r\n"
    "KOM=1\r\n"
    "KADR=0\r\nSend=S0¶\r\nAnswer=*OK*\r\nPause1=150\r\nDEL=1\r\nENDKADR\r\n"
    "KADR=1\r\nSend=S1¶\r\nAnswer=*OK*\r\nPause1=150\r\nDEL=2\r\nENDKADR\r\n"
    "ENDKOM\r\n";

// The simulator and the engine on in-memory lines, pumped together.
class SimulatorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    Write("METER.KOM", zv::ToCp1251(QString::fromUtf8(kMeterKom)));
  }

  void Write(const QString& name, const QByteArray& bytes) {
    QFile f(dir_.filePath(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  }

  // Starts the simulator on a scenario text and an engine whose ports map to it.
  virtual void Start(const QString& scenarioText) {
    QString error;
    auto scenario = sim::ParseScenario(scenarioText, dir_.path(), &error);
    ASSERT_TRUE(scenario) << error.toStdString();
    sim_ = sim::Simulator::CreateInMemory(*scenario, clock_, &error);
    ASSERT_TRUE(sim_) << error.toStdString();
    zv::ComPortMap map;
    sim_->AttachTo(map);
    devices_ = std::make_unique<Devices>(map, clock_, Devices::Drive::kPump);
    pumps_.Add(*devices_);
    pumps_.Add(*sim_);
  }

  int32_t Load(const QString& file) {
    return ostrel::LoadKomFile(dir_.filePath(file), *devices_, dialogs_, table_);
  }

  int32_t State(int32_t h) {
    int32_t c = -1, p = 0;
    return devices_->_dvGetPerformedCommand(h, c, p);
  }
  // Queues a request and runs the lines until it has finished or failed.
  virtual int32_t Run(int32_t h, int command, int parameter = 0) {
    devices_->_dvAddRequest(h, command, parameter);
    pumps_.RunUntil([&] { return State(h) != Devices::kUnderWay; }, 60s);
    return State(h);
  }
  std::chrono::nanoseconds Since(zv::SteadyTime t) const { return clock_.Now() - t; }
  // Lets time pass for the lines.
  virtual void Pass(std::chrono::microseconds d) { pumps_.Advance(d); }
  // `pause1`: the meters' answer time (ms).
  void RandomRequestsAndDismissals(int steps, int pause1);

  QByteArray Frame(int32_t h, int kadr) {
    char buf[64];
    int32_t len = 0;
    devices_->_dvGetResultKadr(h, kadr, buf, sizeof buf, len);
    return QByteArray(buf, len);
  }

  QTemporaryDir dir_;
  zv::ManualSteadyClock clock_;
  zv::PumpGroup pumps_{clock_};
  std::unique_ptr<sim::Simulator> sim_;
  std::unique_ptr<Devices> devices_;
  testing_support::RecordingDialogs dialogs_;
  ostrel::ComplexTable table_;
};

// The same on pseudo-terminals: the simulator's thread and the engine's
// workers, in real time.
class SimulatorPty : public SimulatorTest {
 protected:
  void Start(const QString& scenarioText) override {
    QString error;
    auto scenario = sim::ParseScenario(scenarioText, dir_.path(), &error);
    ASSERT_TRUE(scenario) << error.toStdString();
    sim_ = sim::Simulator::Create(*scenario, &error);
    ASSERT_TRUE(sim_) << error.toStdString();
    sim_->Start();
    zv::ComPortMap map;
    sim_->AttachTo(map);
    devices_ = std::make_unique<Devices>(map);
  }
  int32_t Run(int32_t h, int command, int parameter = 0) override {
    devices_->_dvAddRequest(h, command, parameter);
    const auto until = Steady::now() + 3s;
    int32_t s;
    while ((s = State(h)) == Devices::kUnderWay && Steady::now() < until) std::this_thread::sleep_for(1ms);
    return s;
  }
  void Pass(std::chrono::microseconds d) override { std::this_thread::sleep_for(d); }
};

TEST_F(SimulatorTest, TheEngineGetsTheAnswersOfAMadeUpMeter) {
  Start(
      "[meter M]\n"
      "protocol = METER.KOM\n"
      "answer.0.0 = &H02 31 32 33 34 35 03\n"
      "answer.0.1 = \"#ABCD\", \"#EFGH\"\n"
      "answer.1.0 = \"*OK*\"\n"
      "answer.1.1 = \"*OK*\"\n");
  ASSERT_EQ(sim_->Ports().size(), 1u);
  EXPECT_EQ(sim_->Ports()[0].first, "COM6");  // taken from the protocol file
  const int32_t h = Load("METER.KOM");
  ASSERT_GT(h, 0);
  EXPECT_TRUE(dialogs_.shown.empty());

  ASSERT_EQ(Run(h, 0), Devices::kFinished);
  EXPECT_EQ(Frame(h, 0), QByteArray("\x02" "12345\x03"));
  EXPECT_EQ(Frame(h, 1), QByteArray("#ABCD"));
  devices_->_dvKillCurrentKadr(h);
  ASSERT_EQ(Run(h, 0), Devices::kFinished);
  EXPECT_EQ(Frame(h, 1), QByteArray("#EFGH"));  // the list is used in turn
  devices_->_dvKillCurrentKadr(h);

  // The switch command sends only the frames its mask asks for.
  ASSERT_EQ(Run(h, 1, 2), Devices::kFinished);
  devices_->_dvKillCurrentKadr(h);
  const auto seen = sim_->Requests();
  ASSERT_EQ(seen.size(), 5u);
  EXPECT_EQ(seen[0].bytes, QByteArray("M0\r"));
  EXPECT_EQ(seen[1].bytes, QByteArray("M1"));
  EXPECT_EQ(seen[4].command, 1);
  EXPECT_EQ(seen[4].frame, 1);
  EXPECT_EQ(seen[4].bytes, QByteArray("S1\r"));
}

// Template answers are filled at each request: the request count, the
// meter's value (changed by a control line) and a checksum.
TEST_F(SimulatorTest, TemplateAnswersChangePerRequestAndWithSet) {
  Start(
      "[meter M]\n"
      "protocol = METER.KOM\n"
      "value = +12.5\n"
      "answer.0.0 = template \"\\x02{value}\\x03\"\n"
      "answer.0.1 = template \"#0{n}{sum8}\"\n");
  const int32_t h = Load("METER.KOM");
  ASSERT_GT(h, 0);
  ASSERT_EQ(Run(h, 0), Devices::kFinished);
  EXPECT_EQ(Frame(h, 0), QByteArray("\x02+12.5\x03"));
  EXPECT_EQ(Frame(h, 1), QByteArray("#0285"));  // request 2; '#' + '0' + '2' = 0x85
  devices_->_dvKillCurrentKadr(h);

  EXPECT_EQ(sim_->Control("set M value -03.0"), "ok");
  ASSERT_EQ(Run(h, 0), Devices::kFinished);
  EXPECT_EQ(Frame(h, 0), QByteArray("\x02-03.0\x03"));
  EXPECT_EQ(Frame(h, 1), QByteArray("#0487"));  // request 4
  devices_->_dvKillCurrentKadr(h);
}

TEST_F(SimulatorTest, SilenceGarbageAndSlowAnswersFailWhenTheFramesTimeIsUp) {
  Start(
      "[meter M]\n"
      "protocol = METER.KOM\n"
      "noise = &H00 FF 31\n"
      "answer.0.0 = \"\\x02" "12345\\x03\", silent, garbage\n"
      "answer.0.1 = \"#ABCD\"\n");
  const int32_t h = Load("METER.KOM");
  ASSERT_GT(h, 0);
  ASSERT_EQ(Run(h, 0), Devices::kFinished);  // noise before an answer is skipped
  devices_->_dvKillCurrentKadr(h);

  // Each fails when frame 0's time is up: 150 ms after "M0\r" has left the
  // 9600-baud line (3 ms), not sooner, not later. (A second apart, so that
  // the guard after a failure is over.)
  const auto frameTime = 150ms + 3125us;
  for (const char* scripted : {"silent", "garbage"}) {
    const zv::SteadyTime t0 = clock_.Now();
    EXPECT_EQ(Run(h, 0), Devices::kNoAnswer) << scripted;
    EXPECT_EQ(Since(t0), frameTime) << scripted;
    devices_->_dvKillCurrentKadr(h);
    pumps_.Advance(1s);
  }

  EXPECT_EQ(sim_->Control("mode M silent"), "ok");
  EXPECT_EQ(Run(h, 0), Devices::kNoAnswer);
  devices_->_dvKillCurrentKadr(h);
  pumps_.Advance(1s);
  EXPECT_EQ(sim_->Control("mode M normal"), "ok");
  EXPECT_EQ(sim_->Control("delay M 400"), "ok");
  zv::SteadyTime t0 = clock_.Now();
  EXPECT_EQ(Run(h, 0), Devices::kNoAnswer);  // answers after the frame's 150 ms
  EXPECT_EQ(Since(t0), frameTime);
  devices_->_dvKillCurrentKadr(h);
  EXPECT_EQ(sim_->Control("delay M 0"), "ok");
  // The list went on (the late answer took its turn): set both frames anew.
  EXPECT_EQ(sim_->Control("set M answer.0.0 &H02 3132333435 03"), "ok");
  EXPECT_EQ(sim_->Control("set M answer.0.1 \"#WXYZ\""), "ok");
  ASSERT_EQ(Run(h, 0), Devices::kFinished);
  EXPECT_EQ(Frame(h, 1), QByteArray("#WXYZ"));
  devices_->_dvKillCurrentKadr(h);

  EXPECT_EQ(sim_->Control("hangup COM6"), "ok");
  EXPECT_EQ(Run(h, 0), Devices::kPortFailed);

  EXPECT_EQ(sim_->Control("mode X silent"), "error: no meter X");
  EXPECT_EQ(sim_->Control("mode M loud"), "error: mode is normal, silent or garbage");
  EXPECT_TRUE(sim_->Control("set M colour red").startsWith("error: unknown key colour"));
  EXPECT_TRUE(sim_->Control("fly").startsWith("error: unknown command"));
}

// A meter that answers after its frame's time: the next request, asked for
// at once and answered in time, gets its own answer, never the late one of
// the request before (which would be a value of the past, in the right shape).
TEST_F(SimulatorTest, ALateAnswerIsNotTakenForTheNextRequest) {
  Start(
      "[meter M]\n"
      "protocol = METER.KOM\n"
      "delay = 250\n"
      "answer.0.0 = &H02 3131313131 03, &H02 3232323232 03\n"
      "answer.0.1 = \"#ABCD\"\n");
  const int32_t h = Load("METER.KOM");
  ASSERT_GT(h, 0);
  ASSERT_EQ(Run(h, 0), Devices::kNoAnswer);  // "11111" is on its way
  devices_->_dvKillCurrentKadr(h);
  EXPECT_EQ(sim_->Control("delay M 120"), "ok");  // in time from now on
  const zv::SteadyTime t0 = clock_.Now();
  ASSERT_EQ(Run(h, 0), Devices::kFinished);
  EXPECT_EQ(Frame(h, 0), QByteArray("\x02" "22222\x03"));
  EXPECT_EQ(Frame(h, 1), QByteArray("#ABCD"));
  // The late answer came 250 ms after its request, 97 ms into the guard,
  // which then ran its 150 ms of quiet; then the two frames with their
  // 120-ms answers.
  EXPECT_EQ(Since(t0), 100ms - 3125us + 150ms + 2 * 120ms);
  const auto seen = sim_->Requests();
  ASSERT_EQ(seen.size(), 3u);
}

TEST_F(SimulatorTest, MetersOnOnePortShareItsLine) {
  Write("TEMP.KOM", "Port=2\r\nBaud=1200\r\nBits=8\r\nDTR=1\r\nKOM=0\r\nKADR=0\r\nSend=T?\r\nAnswer=<X>\r\n"
                    "Pause1=200\r\nENDKADR\r\nENDKOM\r\n");
  Write("HUM.KOM", "Port=2\r\nBaud=1200\r\nBits=8\r\nDTR=1\r\nKOM=0\r\nKADR=0\r\nSend=H?\r\nAnswer=<X>\r\n"
                   "Pause1=200\r\nENDKADR\r\nENDKOM\r\n");
  Start(
      "# two channels of one unit\n"
      "[meter T]\nprotocol = TEMP.KOM\nanswer.0.0 = \"<t>\"\n"
      "; the other channel\n"
      "[meter H]\nport = COM2\nprotocol = HUM.KOM\ndelay = 20\nanswer.0.0 = \"<h>\"\n");
  ASSERT_EQ(sim_->Ports().size(), 1u);
  const int32_t t = Load("TEMP.KOM");
  const int32_t hum = Load("HUM.KOM");
  ASSERT_GT(t, 0);
  ASSERT_GT(hum, 0);
  devices_->_dvAddRequest(t, 0, 0);
  ASSERT_EQ(Run(hum, 0), Devices::kFinished);
  ASSERT_EQ(Run(t, 0), Devices::kFinished);  // already done, or done now
  EXPECT_EQ(Frame(t, 0), QByteArray("<t>"));
  EXPECT_EQ(Frame(hum, 0), QByteArray("<h>"));
}

// The caller's side at random, as fast as it can: requests, dismissals of
// commands waiting, on the line, in a long pause or done, on three complexes
// (two on one line) that share a resource. Every finished command has its
// right answers, and when the caller stops everything drains. On in-memory
// lines many times over, in no real time; on pseudo-terminals a while, for
// the engine's locking (run it under ThreadSanitizer).
void SimulatorTest::RandomRequestsAndDismissals(int steps, int pause1) {
  // Each meter answers in its own brackets: a late answer to a frame that
  // was dismissed on the line is noise to the next meter's frame, never its
  // answer.
  auto kom = [pause1](int port, const char* tag, const char* answer) {
    return QStringLiteral(
               "Port=%1\r\nBaud=9600\r\nBits=8\r\nDTR=1\r\nNameResurs=UNIT\r\n"
               "KOM=0\r\nResurse=1\r\n"
               "KADR=0\r\nSend=%2a\r\nAnswer=%3\r\nPause1=%4\r\nENDKADR\r\n"
               "KADR=1\r\nSend=%2b\r\nAnswer=%3\r\nPause1=%4\r\nPause2=210\r\nENDKADR\r\nENDKOM\r\n"
               "KOM=1\r\nKADR=0\r\nSend=%2c\r\nAnswer=%3\r\nPause1=%4\r\nENDKADR\r\nENDKOM\r\n")
        .arg(port)
        .arg(QLatin1String(tag), QLatin1String(answer))
        .arg(pause1)
        .toLatin1();
  };
  Write("A.KOM", kom(6, "A", "<X>"));
  Write("B.KOM", kom(6, "B", "[X]"));
  Write("C.KOM", kom(8, "C", "{X}"));
  const QByteArray names[] = {"<A>", "[B]", "{C}"};
  QString scenario;
  for (int i = 0; i < 3; ++i)
    scenario += QStringLiteral("[meter %1]\nprotocol = %1.KOM\ndelay = 2\nanswer.0.0 = \"%2\"\n"
                               "answer.0.1 = \"%2\", silent\nanswer.1.0 = \"%2\"\n")
                    .arg(QChar(u'A' + i))
                    .arg(QLatin1String(names[i]));
  Start(scenario);
  const int32_t handles[] = {Load("A.KOM"), Load("B.KOM"), Load("C.KOM")};
  for (int32_t h : handles) ASSERT_GT(h, 0);

  uint32_t random = 12345;
  auto next = [&](uint32_t n) {
    random = random * 1103515245u + 12345u;
    return (random >> 16) % n;
  };
  int finished = 0;
  for (int step = 0; step < steps; ++step) {
    const size_t i = next(3);
    const int32_t h = handles[i];
    int32_t c = -1, p = 0;
    const int32_t s = devices_->_dvGetPerformedCommand(h, c, p);
    if (s == Devices::kFinished) {
      ++finished;
      EXPECT_EQ(Frame(h, 0), names[i]);
      if (c == 0) {
        EXPECT_EQ(Frame(h, 1), names[i]);
      }
    }
    switch (next(4)) {
      case 0: devices_->_dvKillCurrentKadr(h); break;  // whatever its state
      case 1: devices_->_dvAddRequest(h, static_cast<int32_t>(next(3)), 0); break;  // 2: no such command
      default: if (s >= Devices::kFinished) devices_->_dvKillCurrentKadr(h); break;
    }
    Pass(std::chrono::microseconds(500 + next(4000)));
  }
  EXPECT_GT(finished, 0);
  // The caller stops asking: every queue drains to nothing.
  for (int round = 0; round < 10000; ++round) {
    int idle = 0;
    for (int32_t h : handles) {
      int32_t c = -1, p = 0;
      const int32_t s = devices_->_dvGetPerformedCommand(h, c, p);
      if (s >= Devices::kFinished) devices_->_dvKillCurrentKadr(h);
      if (s == Devices::kNothing) ++idle;
    }
    if (idle == 3) break;
    Pass(2ms);
  }
  for (int32_t h : handles) {
    int32_t c = -1, p = 0;
    EXPECT_EQ(devices_->_dvGetPerformedCommand(h, c, p), Devices::kNothing);
  }
  // And the line still works.
  EXPECT_EQ(Run(handles[2], 1), Devices::kFinished);
  EXPECT_EQ(Frame(handles[2], 0), names[2]);
}

TEST_F(SimulatorTest, RandomRequestsAndDismissalsKeepTheEngineConsistent) { RandomRequestsAndDismissals(5000, 80); }

TEST_F(SimulatorPty, RandomRequestsAndDismissalsKeepTheThreadedEngineConsistent) {
  // Answer times generous enough for a loaded machine: real time here.
  RandomRequestsAndDismissals(150, 400);
  // A hang-up of a pseudo-terminal reaches the engine's worker.
  const int32_t c = 3;  // meter C, alone on COM8
  devices_->_dvKillCurrentKadr(c);
  EXPECT_EQ(sim_->Control("hangup COM8"), "ok");
  EXPECT_EQ(Run(c, 1), Devices::kPortFailed);
}

// The simulator of a workstation on a simulated clock runs on a clock that
// fast: a ПЕЛЕНГ sends every 5 s of that clock, at x60 twelve messages in a
// second of its base.
TEST_F(SimulatorTest, AMeterThatSendsOnItsOwnFollowsTheSimulatedClock) {
  Write("MDV0M.KOM", "Port=9,Channel=3\r\n");
  QString error;
  const auto scenario =
      sim::ParseScenario("[meter P]\nprotocol = MDV0M.KOM\ntype = peleng\nmor = 1234\n", dir_.path(), &error);
  ASSERT_TRUE(scenario) << error.toStdString();
  const zv::ScaledSteadyClock fast(60, clock_);
  auto sim = sim::Simulator::CreateInMemory(*scenario, fast, &error);
  ASSERT_TRUE(sim) << error.toStdString();
  auto port = sim->Line("COM9")->PortEnd();
  ASSERT_TRUE(port->Open());
  int messages = 0;
  // One second of the base less a step: 0 to 59.7 s of the simulated clock,
  // so the message due at 60 s is not yet counted.
  for (int step = 0; step < 199; ++step) {
    clock_.Advance(5ms);
    sim->Pump();
    char buf[256];
    const int64_t n = port->Read(buf, sizeof buf);
    messages += static_cast<int>(QByteArray(buf, static_cast<qsizetype>(std::max<int64_t>(n, 0))).count('\r'));
  }
  EXPECT_EQ(messages, 12);
}

TEST_F(SimulatorTest, TheRequestHistoryKeepsTheLatestOnly) {
  Start("[meter M]\nprotocol = METER.KOM\nanswer.0.0 = &H02 31 32 33 34 35 03\nanswer.0.1 = \"#ABCD\"\n");
  const int32_t h = Load("METER.KOM");
  ASSERT_GT(h, 0);
  for (int i = 0; i < 600; ++i) {  // two frames each
    ASSERT_EQ(Run(h, 0), Devices::kFinished);
    devices_->_dvKillCurrentKadr(h);
  }
  EXPECT_EQ(sim_->Requests().size(), sim::Simulator::kRequestsKept);
  EXPECT_EQ(sim_->Requests().back().bytes, QByteArray("M1"));
  EXPECT_EQ(sim_->RequestCount(QStringLiteral("M")), 1200);
  EXPECT_EQ(sim_->RequestCount(), 1200);
}

// A meter that sends on its own (the ПЕЛЕНГ): its description file names
// port and channel; its messages come on its schedule, with the engine's
// delay, noise and modes, and a "set" changes the next one.
TEST_F(SimulatorTest, AMeterThatSendsOnItsOwnKeepsItsSchedule) {
  Write("MDV0M.KOM", "// a ПЕЛЕНГ\r\nPort=9,Channel=3\r\nBaud=9600\r\n");
  Start("[meter P]\nprotocol = MDV0M.KOM\ntype = peleng\ndelay = 300\nmor = 1234\nnoise = \"ab\"\n");
  const zv::SteadyTime start = clock_.Now();
  EXPECT_EQ(sim_->Ports().front().first, QStringLiteral("COM9"));
  EXPECT_EQ(sim_->NextDue() - start, 300ms);
  auto line = sim_->Line("COM9");
  auto port = line->PortEnd();
  ASSERT_TRUE(port->Open());
  const auto received = [&] {
    char buf[256];
    const int64_t n = port->Read(buf, sizeof buf);
    return QByteArray(buf, static_cast<qsizetype>(std::max<int64_t>(n, 0)));
  };
  const QByteArray message = sim::PelengMeter::Message(0, 0, 1234, 1234, 3);
  EXPECT_EQ(message, QByteArray(" 0000123401234") + message.mid(14, 2) + "\r3");
  Pass(299ms);
  EXPECT_TRUE(received().isEmpty());
  Pass(1ms);
  EXPECT_EQ(received(), "ab" + message);
  EXPECT_EQ(sim_->NextDue() - start, 5300ms);
  // The far base every 15 s from the next message on.
  QString error;
  ASSERT_TRUE(sim_->Set("P", "period", "15", &error)) << error.toStdString();
  ASSERT_TRUE(sim_->Set("P", "base", "far", &error));
  Pass(5000ms);
  EXPECT_EQ(received(), "ab" + sim::PelengMeter::Message(0, 3, 1234, 1234, 3));
  EXPECT_EQ(sim_->NextDue() - start, 20300ms);
  // Silent: nothing, on the same schedule; garbage: a message's length of
  // noise without its blank or CR.
  sim_->SetMode("P", sim::Mode::kSilent);
  Pass(15000ms);
  EXPECT_TRUE(received().isEmpty());
  sim_->SetMode("P", sim::Mode::kGarbage);
  Pass(15000ms);
  const QByteArray garbage = received();
  ASSERT_EQ(garbage.size(), 2 + 18);
  EXPECT_FALSE(garbage.mid(2).contains(' '));
  EXPECT_FALSE(garbage.contains('\r'));
  // A fault for one message, then good ones again.
  sim_->SetMode("P", sim::Mode::kNormal);
  ASSERT_TRUE(sim_->Set("P", "fault", "truncated 1", &error));
  Pass(30000ms);
  const QByteArray full = sim::PelengMeter::Message(0, 3, 1234, 1234, 3);
  EXPECT_EQ(received(), "ab" + full.left(8) + "ab" + full);
  // A description file without a port is refused.
  Write("BAD.KOM", "Channel=1\r\n");
  const auto bad = sim::ParseScenario("[meter B]\nprotocol = BAD.KOM\ntype = peleng\n", dir_.path(), &error);
  ASSERT_TRUE(bad);
  EXPECT_FALSE(sim::Simulator::CreateInMemory(*bad, clock_, &error));
  EXPECT_TRUE(error.contains(QStringLiteral("names no port"))) << error.toStdString();
}

TEST(Scenario, ReadsMetersAndRejectsMistakesWithTheirLine) {
  QString error;
  const auto s = sim::ParseScenario(
      "# demo\n[meter W1]  # wind\nport = COM3\nprotocol = kom/W.KOM\ntype = generic\ndelay = 40\nmode = silent\n"
      "noise = \"~#~\"   # not the comment\nanswer.0.0 = \"x\\\"# y\" # the comment\n\n[ meter B ]\nprotocol=/abs/B.KOM\n",
      "/base", &error);
  ASSERT_TRUE(s) << error.toStdString();
  ASSERT_EQ(s->meters.size(), 2u);
  const auto& w = s->meters[0];
  EXPECT_EQ(w.name, "W1");
  EXPECT_EQ(w.port, "COM3");
  EXPECT_EQ(w.protocol, "/base/kom/W.KOM");
  EXPECT_EQ(w.delayMs, 40);
  EXPECT_EQ(w.mode, sim::Mode::kSilent);
  EXPECT_EQ(w.noise, QByteArray("~#~"));
  ASSERT_EQ(w.typeKeys.size(), 1u);
  EXPECT_EQ(w.typeKeys[0].key, "answer.0.0");
  EXPECT_EQ(w.typeKeys[0].value, "\"x\\\"# y\"");
  EXPECT_EQ(w.typeKeys[0].line, 9);
  EXPECT_EQ(s->meters[1].protocol, "/abs/B.KOM");
  EXPECT_TRUE(s->meters[1].port.isEmpty());

  struct Case {
    const char* text;
    QString error;
  } cases[] = {
      {"port = COM1\n", "line 1: a key outside a [meter NAME] section"},
      {"[meter]\n", "line 1: a section is written [meter NAME]"},
      {"[meter A]\nprotocol=a\n[meter A]\nprotocol=b\n", "line 3: meter A is there twice"},
      {"[meter A]\ndelay = 5\n[meter B]\n", "line 3: meter A has no protocol file"},
      {"[meter A]\nprotocol=a\ntype = wind\n",
       "line 3: unknown meter type wind (known: " + sim::MeterTypeNames().join(u", ") + ")"},
      {"[meter A]\nprotocol=a\ndelay = -1\n", "line 3: delay is a number of ms, 0 .. 600000"},
      {"[meter A]\nprotocol=a\nmode = loud\n", "line 3: mode is normal, silent or garbage"},
      {"[meter A]\nprotocol=a\nnoise = silent\n", "line 3: noise is one text or one run of hexadecimal bytes"},
      {"[meter A]\nprotocol=a\njust words\n", "line 3: expected key = value"},
      {"# nothing\n", "line 2: no [meter NAME] section"},
  };
  for (const auto& c : cases) {
    EXPECT_FALSE(sim::ParseScenario(c.text, "/", &error)) << c.text;
    EXPECT_EQ(error, c.error) << c.text;
  }
}

TEST(Scenario, AnswerListsOfTextHexSilenceAndGarbage) {
  QString error;
  const auto items = sim::ParseAnswerItems(
      "\"A\\r\\n\\t\\\\\\\"\\x02\\xfe\", &H 02 3a FF , silent,GARBAGE, \"Ж,\"", &error);
  ASSERT_TRUE(items) << error.toStdString();
  ASSERT_EQ(items->size(), 5u);
  EXPECT_EQ((*items)[0].bytes, QByteArray("A\r\n\t\\\"\x02\xfe"));
  EXPECT_EQ((*items)[1].bytes, QByteArray("\x02\x3a\xff"));
  EXPECT_EQ((*items)[2].kind, sim::AnswerItem::kSilent);
  EXPECT_EQ((*items)[3].kind, sim::AnswerItem::kGarbage);
  EXPECT_EQ((*items)[4].bytes, QByteArray("\xc6,"));  // cp1251

  struct Case {
    const char* text;
    const char* error;
  } cases[] = {
      {"", "an answer is missing"},
      {"\"a\",", "an answer is missing"},
      {"\"abc", "text without its closing quote"},
      {"\"\\q\"", "unknown escape \\q"},
      {"\"\\x4\"", "\\x needs two hexadecimal digits"},
      {"&H123", "hexadecimal bytes come in pairs of digits"},
      {"&H1G", "not a hexadecimal byte: 1G"},
      {"loud", "unknown answer: loud"},
      {"\"a\" \"b\"", "a comma must separate answers"},
  };
  for (const auto& c : cases) {
    EXPECT_FALSE(sim::ParseAnswerItems(c.text, &error)) << c.text;
    EXPECT_EQ(error, c.error) << c.text;
  }
}

TEST(Scenario, TemplateAnswersAndTheirPlaceholders) {
  QString error;
  const auto items = sim::ParseAnswerItems("template \"<{n}|{value}\\x7B>{sum8}\\r\", TEMPLATE\"{sum8}\"", &error);
  ASSERT_TRUE(items) << error.toStdString();
  ASSERT_EQ(items->size(), 2u);
  using P = sim::TemplatePiece;
  EXPECT_EQ((*items)[0].kind, sim::AnswerItem::kTemplate);
  EXPECT_EQ((*items)[0].pieces, (std::vector<P>{{P::kText, "<"},
                                                 {P::kCount, {}},
                                                 {P::kText, "|"},
                                                 {P::kValue, {}},
                                                 {P::kText, "{>"},
                                                 {P::kSum8, {}},
                                                 {P::kText, "\r"}}));

  // Filled: the checksum adds up every byte before it, placeholders filled.
  EXPECT_EQ(sim::FillTemplate((*items)[0].pieces, 7, "ab"), QByteArray("<7|ab{>6B\r"));
  EXPECT_EQ(sim::FillTemplate((*items)[0].pieces, 123456, ""), QByteArray("<123456|{>A6\r"));
  EXPECT_EQ(sim::FillTemplate((*items)[1].pieces, 1, "x"), QByteArray("00"));  // nothing before it
  EXPECT_EQ(sim::FillTemplate({{P::kText, "\xff\xff\x03"}, {P::kSum8, {}}}, 1, ""),
            QByteArray("\xff\xff\x03" "01"));  // modulo 256

  // A generic meter fills its templates with its own value.
  sim::GenericMeter meter;
  ASSERT_TRUE(meter.Configure("answer.0.0", "template \"{value}\", \"{value}\"", &error));
  EXPECT_EQ(meter.Answer({0, 0, nullptr, {}, 1, {}, nullptr}).bytes, QByteArray("0"));
  EXPECT_EQ(meter.Answer({0, 0, nullptr, {}, 2, {}, nullptr}).bytes, QByteArray("{value}"));  // plain text stays as written
  ASSERT_TRUE(meter.Configure("value", " 7.25 ", &error));
  EXPECT_EQ(meter.Answer({0, 0, nullptr, {}, 3, {}, nullptr}).bytes, QByteArray("7.25"));

  struct Case {
    const char* text;
    const char* error;
  } cases[] = {
      {"template \"{x}\"", "unknown placeholder {x} (known: {n}, {value}, {sum8})"},
      {"template \"{n\"", "placeholder without its closing brace"},
      {"template \"a}\"", "a closing brace without its placeholder"},
      {"template \"{n}", "text without its closing quote"},
      {"template", "unknown answer: template"},
  };
  for (const auto& c : cases) {
    EXPECT_FALSE(sim::ParseAnswerItems(c.text, &error)) << c.text;
    EXPECT_EQ(error, c.error) << c.text;
  }
}

TEST(ZorvekSimPty, PrintsItsPortsTakesControlLinesAndServesTheProbe) {
  QTemporaryDir dir;
  {
    QFile kom(dir.filePath("A.KOM"));
    ASSERT_TRUE(kom.open(QIODevice::WriteOnly));
    kom.write("Port=4\r\nBaud=9600\r\nBits=8\r\nDTR=1\r\nKOM=0\r\nKADR=0\r\nSend=A\r\nAnswer=<X>\r\nPause1=500\r\n"
              "ENDKADR\r\nENDKOM\r\n");
    QFile scenario(dir.filePath("s.txt"));
    ASSERT_TRUE(scenario.open(QIODevice::WriteOnly));
    scenario.write("[meter A]\nprotocol = A.KOM\nanswer.0.0 = \"<a>\"\n");
  }
  QProcess p;
  p.start(ZORVEK_BINARY_DIR "/sim/zorvek-sim", {dir.filePath("s.txt"), "--ports-file", dir.filePath("ports.ini")});
  ASSERT_TRUE(p.waitForStarted(5000));
  QByteArray out;
  while (!out.contains("ready\n") && p.waitForReadyRead(5000)) out += p.readAllStandardOutput();
  ASSERT_TRUE(out.startsWith("COM4=/dev/pts/")) << out.toStdString();
  QFile ports(dir.filePath("ports.ini"));
  ASSERT_TRUE(ports.open(QIODevice::ReadOnly));
  EXPECT_EQ(ports.readAll() + "ready\n", out);

  p.write("mode A silent\n");
  out.clear();
  while (!out.contains("\n") && p.waitForReadyRead(5000)) out += p.readAllStandardOutput();
  EXPECT_EQ(out, "ok\n");
  p.write("quit\n");
  ASSERT_TRUE(p.waitForFinished(5000));
  EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(p.exitCode(), 0);

  // From outside: the probe runs a command through the engine on the simulator's line.
  p.start(ZORVEK_BINARY_DIR "/sim/zorvek-sim", {dir.filePath("s.txt"), "--ports-file", dir.filePath("ports.ini")});
  ASSERT_TRUE(p.waitForStarted(5000));
  out.clear();
  while (!out.contains("ready\n") && p.waitForReadyRead(5000)) out += p.readAllStandardOutput();
  auto probe = [&](QByteArray* printed, const QString& kom = QStringLiteral("A.KOM"), QByteArray* told = nullptr) {
    QProcess q;
    q.start(ZORVEK_BINARY_DIR "/sim/zorvek-probe", {"--ports-file", dir.filePath("ports.ini"), dir.filePath(kom)});
    EXPECT_TRUE(q.waitForFinished(10000));
    *printed = q.readAllStandardOutput();
    if (told) *told = q.readAllStandardError();
    return q.exitCode();
  };
  QByteArray printed;
  EXPECT_EQ(probe(&printed), 0);
  EXPECT_EQ(printed, "state 2\nframe 0: <3C>a>\n");
  p.write("mode A silent\n");
  out.clear();
  while (!out.contains("\n") && p.waitForReadyRead(5000)) out += p.readAllStandardOutput();
  EXPECT_EQ(probe(&printed), 3);
  EXPECT_EQ(printed, "state 3\nframe 0: \n");
  // A faulty protocol file on the simulator's line: the operator's message
  // and the kind of box it comes in.
  {
    QFile bad(dir.filePath("B.KOM"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("Port=4\r\nBaud=9600\r\nBits=8\r\nDTR=1\r\nKOM=0\r\nKADR=0\r\nSend=A\r\nAnswer=<X>\r\nPause1=100\r\n");
  }
  // The probe's last line names the file and why it was not loaded.
  QByteArray told;
  EXPECT_EQ(probe(&printed, QStringLiteral("B.KOM"), &told), 1);
  EXPECT_EQ(QString::fromLocal8Bit(told),
            QStringLiteral("message box:\nДля измерителя, описанного в файле ") + dir.filePath("B.KOM") +
                QStringLiteral(" указана неправильная структура кадра в команде (нет ENDKADR) \n"
                               "  Измеритель из конфигурации будет исключен\n"
                               "zorvek-probe: the protocol file ") +
                dir.filePath("B.KOM") +
                QStringLiteral(" was not loaded: указана неправильная структура кадра в команде (нет ENDKADR)\n"));
  // Mended: a file that cannot be read, and a command without frames, which
  // the loader leaves out without a message, were told only as "not
  // loaded"; the reason is said now.
  {
    QFile empty(dir.filePath("C.KOM"));
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    empty.write("Port=4\r\nBaud=9600\r\nBits=8\r\nDTR=1\r\nKOM=0\r\nENDKOM\r\n");
  }
  EXPECT_EQ(probe(&printed, QStringLiteral("C.KOM"), &told), 1);
  EXPECT_EQ(QString::fromLocal8Bit(told), QStringLiteral("zorvek-probe: the protocol file ") + dir.filePath("C.KOM") +
                                              QStringLiteral(" was not loaded: command 0 has no frame\n"));
  EXPECT_EQ(probe(&printed, QStringLiteral("NONE.KOM"), &told), 1);
  EXPECT_EQ(QString::fromLocal8Bit(told), QStringLiteral("zorvek-probe: the protocol file ") + dir.filePath("NONE.KOM") +
                                              QStringLiteral(" was not loaded: No such file or directory\n"));
  p.terminate();  // SIGTERM ends it cleanly
  ASSERT_TRUE(p.waitForFinished(5000));
  EXPECT_EQ(p.exitCode(), 0);

  // A scenario that cannot be set up is reported and ends the program.
  QProcess bad;
  bad.start(ZORVEK_BINARY_DIR "/sim/zorvek-sim", {dir.filePath("missing.txt")});
  ASSERT_TRUE(bad.waitForFinished(5000));
  EXPECT_EQ(bad.exitCode(), 1);
  EXPECT_TRUE(bad.readAllStandardError().startsWith("zorvek-sim: "));
}

}  // namespace

namespace {

TEST(Quantity, ConstantsProfilesAndNoise) {
  QString error;
  const auto c = sim::Quantity::Parse(QStringLiteral(" 5.2 "), &error);
  ASSERT_TRUE(c.has_value());
  EXPECT_DOUBLE_EQ(c->At(QTime(13, 0)), 5.2);

  // Piecewise linear over the day, wrapping at midnight.
  const auto p = sim::Quantity::Parse(QStringLiteral("profile 06:00 1000, 12:00 7000, 20:00 3000"), &error);
  ASSERT_TRUE(p.has_value()) << error.toStdString();
  EXPECT_DOUBLE_EQ(p->At(QTime(9, 0)), 4000);
  EXPECT_DOUBLE_EQ(p->At(QTime(20, 0)), 3000);
  EXPECT_DOUBLE_EQ(p->At(QTime(1, 0)), 3000 - 2000.0 * 5 / 10);  // 20:00 -> 06:00 spans 10 hours
  EXPECT_DOUBLE_EQ(p->At(QTime(6, 0)), 1000);

  // Noise stays within its bound and repeats with the same seed.
  const auto n = sim::Quantity::Parse(QStringLiteral("profile 00:00 10, 12:00 20 ~ 0.5"), &error);
  ASSERT_TRUE(n.has_value());
  std::mt19937 a(7), b(7);
  for (int i = 0; i < 100; ++i) {
    const double v = n->At(QTime(6, 0), a);
    EXPECT_NEAR(v, 15, 0.5);
    EXPECT_DOUBLE_EQ(v, n->At(QTime(6, 0), b));
  }

  for (const char* bad : {"", "fast", "profile", "profile 25:00 3", "profile 06:00", "3 ~ -1"}) {
    EXPECT_FALSE(sim::Quantity::Parse(QString::fromLatin1(bad), &error).has_value()) << bad;
  }
}

}  // namespace
