// The line joiner and the scripted forecaster: in-process on in-memory lines
// (the routes of the one line, an end nobody reads, the line monitor, the
// forecaster's answers and TREND times) and, in the tests named *Pty*, on
// pseudo-terminals as the demo runs them.
#include "sim/line/line_joiner.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <poll.h>

#include "common/link/forecaster_reply.h"
#include "common/link/observer_data_frame.h"
#include "platform/clock.h"
#include "platform/memory_line.h"
#include "platform/steady_clock.h"
#include "platform/tty.h"
#include "sim/line/line_cutter.h"
#include "sim/line/scripted_forecaster.h"
#include "tests/support/link_bodies.h"

namespace {

using End = sim::LineJoiner::End;
using testing_support::FullObserverDataBody;

// A program's end of an in-memory line of the joiner, opened.
std::unique_ptr<zv::SerialLine> OpenEnd(const sim::LineJoiner& joiner, End end) {
  // Line(end) is the joiner's in-memory line for that end. PortEnd gives the program's side, owned
  // by the returned pointer.
  auto line = joiner.Line(end)->PortEnd();
  // EXPECT rather than ASSERT, since ASSERT cannot be used in a function that returns a value.
  EXPECT_TRUE(line->Open());
  return line;
}

QByteArray ReadAll(zv::SerialLine& line) {
  QByteArray out;
  char buf[4096];
  // Reads until Read gives zero or a negative count, so everything buffered at the moment is
  // drained.
  for (int64_t n; (n = line.Read(buf, sizeof buf)) > 0;) out.append(buf, static_cast<qsizetype>(n));
  return out;
}

void Send(zv::SerialLine& line, const QByteArray& bytes) {
  // A short or failed write fails the test here.
  ASSERT_EQ(line.Write(bytes.constData(), bytes.size()), bytes.size());
}

// The joiner on in-memory lines with a monitor that keeps its lines.
struct MemoryJoiner {
  // Every monitor line the joiner produces is appended to `monitor` for the test to inspect.
  MemoryJoiner() { joiner->SetMonitorSink([this](const QString& line) { monitor << line; }); }
  // Pump returns true while it still moved something. Looping until false lets one call deliver a
  // message through all ends and write its monitor line.
  void Pump() {
    while (joiner->Pump()) {
    }
  }
  // The fixed wall time 09:28:15 is what the monitor lines below are stamped with.
  zv::ManualClock clock{zv::WallTime(2026, 12, 10, 9, 28, 15)};
  zv::ManualSteadyClock steady;
  // Default member initializers run in declaration order, so the clocks exist before the joiner is
  // created from them.
  std::unique_ptr<sim::LineJoiner> joiner = sim::LineJoiner::CreateInMemory(clock, steady);
  QStringList monitor;
};

// Routing rules: Ostrel's frames go to both Kestan and Prenta and are not echoed back. Prenta's
// replies go only to Ostrel. Anything Kestan writes goes nowhere.
TEST(LineJoiner, OstrelReachesBothListenersAndPrentaReachesOstrel) {
  MemoryJoiner m;
  auto ostrel = OpenEnd(*m.joiner, End::kOstrel);
  auto kestan = OpenEnd(*m.joiner, End::kKestan);
  auto prenta = OpenEnd(*m.joiner, End::kPrenta);
  const QByteArray frame = zv::WriteObserverDataFrame(FullObserverDataBody());
  Send(*ostrel, frame);
  m.Pump();
  EXPECT_EQ(ReadAll(*kestan), frame);
  EXPECT_EQ(ReadAll(*prenta), frame);
  EXPECT_EQ(ReadAll(*ostrel), QByteArray());
  const QByteArray reply = zv::WriteForecasterReply({}, false);
  Send(*prenta, reply);
  // Kestan's bytes are dropped; they produce no monitor line and no count, which is why the
  // monitor holds two lines below.
  Send(*kestan, "the controller's display only listens");
  m.Pump();
  EXPECT_EQ(ReadAll(*ostrel), reply);
  EXPECT_EQ(ReadAll(*kestan), QByteArray());
  EXPECT_EQ(ReadAll(*prenta), QByteArray());
  EXPECT_EQ(m.joiner->Frames(), 1);
  EXPECT_EQ(m.joiner->Replies(), 1);

  ASSERT_EQ(m.monitor.size(), 2);
  const QString frameLine = m.monitor[0];
  EXPECT_TRUE(frameLine.startsWith(QStringLiteral("2026-12-10 09:28:15  Ostrel > Kestan, Prenta  frame  ")))
      << frameLine.toStdString();
  // The byte count shown for a frame is 7 less than the whole frame written. "38 fields" is what
  // FullObserverDataBody holds.
  EXPECT_TRUE(frameLine.contains(QStringLiteral(" %1 bytes  checksum good  38 fields  10.12.2026 09:28:15;125;150°;")
                                     .arg(frame.size() - 7)))
      << frameLine.toStdString();
  // Control characters in the monitored body are shown escaped as \x0d\x0a rather than written
  // raw.
  EXPECT_TRUE(frameLine.contains(QStringLiteral("MP:MET REPORT ZQDM 100930Z WIND RWY 12 TDZ 150/5MPS\\x0d\\x0aVIS")))
      << frameLine.toStdString();
  // The kind column is padded so "reply" lines up with "frame". A reply built with no items and no
  // refresh is 6 bytes.
  EXPECT_EQ(m.monitor[1], QStringLiteral("2026-12-10 09:28:15  Prenta > Ostrel  reply    6 bytes  checksum good  OK"));
}

// Frames are longer than 300 bytes (the next test completes one only after its byte 300). A
// 100-byte buffer toward Kestan therefore never holds even one frame.
TEST(LineJoiner, AnEndNobodyReadsNeverHoldsTheOthersUp) {
  MemoryJoiner m;
  auto ostrel = OpenEnd(*m.joiner, End::kOstrel);
  auto prenta = OpenEnd(*m.joiner, End::kPrenta);
  // Kestan's end is open but never read, and holds little.
  auto kestan = OpenEnd(*m.joiner, End::kKestan);
  m.joiner->Line(End::kKestan)->SetCapacity(zv::MemoryLine::Toward::kPort, 100);
  const QByteArray frame = zv::WriteObserverDataFrame(FullObserverDataBody());
  // Twenty frames in a row each reach Prenta whole in the same pump. A full, unread end must not
  // stall the others.
  for (int i = 0; i < 20; ++i) {
    Send(*ostrel, frame);
    m.Pump();
    ASSERT_EQ(ReadAll(*prenta), frame) << i;
  }
  EXPECT_EQ(m.joiner->Frames(), 20);
  // And with no program on Kestan's and Prenta's ends at all.
  kestan->Close();
  prenta->Close();
  Send(*ostrel, frame);
  m.Pump();
  EXPECT_EQ(m.joiner->Frames(), 21);
}

TEST(LineJoiner, MonitorTellsBadMessagesAndFramesInPieces) {
  MemoryJoiner m;
  auto ostrel = OpenEnd(*m.joiner, End::kOstrel);
  auto prenta = OpenEnd(*m.joiner, End::kPrenta);
  QByteArray frame = zv::WriteObserverDataFrame(FullObserverDataBody());
  // In three pieces, the fill bytes of the next frame in the last.
  Send(*ostrel, frame.left(100));
  m.Pump();
  Send(*ostrel, frame.mid(100, 200));
  m.Pump();
  // No monitor line appears until the frame is complete.
  EXPECT_TRUE(m.monitor.isEmpty());
  // Fill bytes that start the next frame, arriving with the tail, do not make a second message.
  Send(*ostrel, frame.mid(300) + testing_support::FillBytes(5));
  m.Pump();
  ASSERT_EQ(m.monitor.size(), 1);
  EXPECT_TRUE(m.monitor[0].contains(QStringLiteral("checksum good  38 fields")));
  // Byte 50 changed: the frame is still delimited and reported with the same byte count, but its
  // checksum is BAD.
  frame[50] = 'X';
  Send(*ostrel, frame);
  // Between the fill bytes are "[OK;]" and one more byte. The monitor reports these as a 6-byte
  // reply with a BAD checksum.
  Send(*prenta, testing_support::FillBytes(5) + "[OK;]" + QByteArray(1, '\x01') + testing_support::FillBytes(3));
  m.Pump();
  ASSERT_EQ(m.monitor.size(), 3);
  EXPECT_TRUE(m.monitor[1].endsWith(QStringLiteral("frame  %1 bytes  checksum BAD").arg(frame.size() - 7)))
      << m.monitor[1].toStdString();
  EXPECT_TRUE(m.monitor[2].endsWith(QStringLiteral("reply    6 bytes  checksum BAD"))) << m.monitor[2].toStdString();
}

TEST(ScriptedForecaster, ScriptFiles) {
  // The script shows: both # and ; as comment starts, a comment after the quoted texts, a
  // [forecaster] header, escaped quotes, and an empty second text.
  const auto good = sim::ParseForecasterScript(QStringLiteral(R"([forecaster]
# the day's TREND
mode = silent
trend = 09:30 "TEMPO 0800 BR" "TREND TEMPO VIS 800M BR"   # a comment
; another comment
trend = 05:00:30 "BECMG \"FG\"" ""
)"),
                                               nullptr);
  ASSERT_TRUE(good);
  EXPECT_TRUE(good->silent);
  ASSERT_EQ(good->trends.size(), 2U);
  // Trends are ordered by time: 05:00:30 comes first though written second.
  EXPECT_EQ(good->trends[0].at, QTime(5, 0, 30));
  EXPECT_EQ(good->trends[0].pair.ConfirmedMetarTrend, QStringLiteral("BECMG \"FG\""));
  EXPECT_EQ(good->trends[1].pair.ConfirmedMetReportTrend, QStringLiteral("TREND TEMPO VIS 800M BR"));
  struct Case {
    const char* text;
    const char* error;
  };
  const Case bad[] = {
      {"trend = 25:00 \"A\" \"B\"", "line 1: a trend starts with its time, hh:mm or hh:mm:ss"},
      {"\ntrend = 09:00 \"A\"", "line 2: a trend gives two quoted texts: the TREND for METAR and for MET REPORT"},
      {"trend = 09:00 \"A\" B", "line 1: a trend gives two quoted texts: the TREND for METAR and for MET REPORT"},
      {"mode = loud", "line 1: mode is normal or silent"},
      {"speed = 5", "line 1: unknown key speed"},
      {"trend", "line 1: expected key = value"},
  };
  for (const Case& c : bad) {
    QString error;
    EXPECT_FALSE(sim::ParseForecasterScript(QString::fromUtf8(c.text), &error)) << c.text;
    EXPECT_EQ(error, QString::fromUtf8(c.error)) << c.text;
  }
}

// The forecaster on Prenta's end of an in-memory joiner; the test plays Ostrel.
struct ForecasterOnLine : MemoryJoiner {
  // The clock is set before the forecaster is built. The forecaster gets its own port end on
  // Prenta's line, and the script is dereferenced unchecked, so it must parse.
  explicit ForecasterOnLine(const char* script) {
    clock.SetTo(zv::WallTime(2026, 12, 10, 9, 29, 0));
    forecaster = std::make_unique<sim::ScriptedForecaster>(
        PrentaEnd(), *sim::ParseForecasterScript(QString::fromUtf8(script), nullptr), clock);
    ostrel = OpenEnd(*joiner, End::kOstrel);
  }
  std::unique_ptr<zv::SerialLine> PrentaEnd() { return joiner->Line(End::kPrenta)->PortEnd(); }
  // Ostrel sends a frame; what comes back.
  std::optional<zv::ForecasterReply> Exchange(bool good = true) {
    QByteArray frame = zv::WriteObserverDataFrame(FullObserverDataBody());
    if (!good) frame[40] = 'X';
    Send(*ostrel, frame);
    // Both sides are pumped until neither moves. The joiner delivers the frame the forecaster
    // needs, and the forecaster's reply needs the joiner to reach Ostrel.
    for (bool moved = true; moved;) {
      const bool answered = forecaster->Pump();
      // joiner->Pump() is the left operand, so it runs every round. With `answered ||` first, the
      // joiner would be skipped whenever the forecaster answered.
      moved = joiner->Pump() || answered;
    }
    return zv::ReadForecasterReply(ReadAll(*ostrel));
  }
  std::unique_ptr<sim::ScriptedForecaster> forecaster;
  std::unique_ptr<zv::SerialLine> ostrel;
};

TEST(ScriptedForecaster, AnswersEveryGoodFrameWithTheTrendOfItsScriptAtItsTime) {
  ForecasterOnLine f(R"(trend = 05:00 "BECMG FM0600 0300 FG" "TREND BECMG FM0600 VIS 300M FG"
trend = 09:30 "NOSIG" "TREND NOSIG")");
  const auto I = [](const char* tag, const char* value) {
    return zv::LinkItem{QString::fromUtf8(tag), QString::fromUtf8(value)};
  };
  // At 09:29 the pair of 05:00 stands confirmed: refreshed once.
  auto r = f.Exchange();
  ASSERT_TRUE(r);
  EXPECT_TRUE(r->Ok);
  EXPECT_TRUE(r->Refresh);
  EXPECT_EQ(r->Items, (std::vector<zv::LinkItem>{I("TM", "BECMG FM0600 0300 FG"),
                                                  I("TMR", "TREND BECMG FM0600 VIS 300M FG")}));
  // The same pair again: Refresh is clear, but the items are still sent.
  r = f.Exchange();
  ASSERT_TRUE(r);
  EXPECT_FALSE(r->Refresh);
  EXPECT_EQ(r->Items.size(), 2U);
  // A bad frame gets no answer.
  EXPECT_FALSE(f.Exchange(false));
  EXPECT_EQ(f.forecaster->BadFrames(), 1);
  // 09:30 has come: the next pair.
  f.clock.SetTo(zv::WallTime(2026, 12, 10, 9, 30, 5));
  r = f.Exchange();
  ASSERT_TRUE(r);
  EXPECT_TRUE(r->Refresh);
  EXPECT_EQ(r->Items, (std::vector<zv::LinkItem>{I("TM", "NOSIG"), I("TMR", "TREND NOSIG")}));
  // Silent, then answering again.
  EXPECT_EQ(f.forecaster->Control(QStringLiteral("forecaster silent")), QStringLiteral("ok"));
  EXPECT_FALSE(f.Exchange());
  EXPECT_EQ(f.forecaster->Control(QStringLiteral("forecaster normal")), QStringLiteral("ok"));
  EXPECT_TRUE(f.Exchange());
  // A pair confirmed by hand.
  EXPECT_EQ(f.forecaster->Control(QStringLiteral(R"(trend "TEMPO 0800 BR" "TREND TEMPO VIS 800M BR")")),
            QStringLiteral("ok"));
  r = f.Exchange();
  ASSERT_TRUE(r);
  EXPECT_TRUE(r->Refresh);
  EXPECT_EQ(r->Items[0].Value, QStringLiteral("TEMPO 0800 BR"));
  // A hand-set trend with only one text is refused.
  EXPECT_TRUE(f.forecaster->Control(QStringLiteral("trend \"only one\"")).startsWith(u"error: "));
  // Good frames: the exchanges at 470, 476, 485, 491, 493 and 497 make six. Replies are one fewer
  // because the silent exchange at 491 got none.
  EXPECT_EQ(f.forecaster->GoodFrames(), 6);
  EXPECT_EQ(f.forecaster->Replies(), 5);
  // LastBody is the body of the most recent good frame.
  EXPECT_EQ(f.forecaster->LastBody(), FullObserverDataBody());
}

TEST(ScriptedForecaster, TrendTimesAcrossMidnight) {
  ForecasterOnLine f(R"(trend = 23:59 "LATE" "TREND LATE"
trend = 00:01 "EARLY" "TREND EARLY"
trend = 12:00 "NOON" "TREND NOON")");
  // Before the first pair of the day: the last one of the day before.
  f.clock.SetTo(zv::WallTime(2026, 12, 10, 0, 0, 30));
  auto r = f.Exchange();
  ASSERT_TRUE(r);
  EXPECT_EQ(r->Items[0].Value, QStringLiteral("LATE"));
  // At 23:58 the latest passed time is 12:00; 23:59 has not come yet.
  f.clock.SetTo(zv::WallTime(2026, 12, 10, 23, 58, 0));
  r = f.Exchange();  // 00:01 and 12:00 have passed: the latest counts
  EXPECT_TRUE(r->Refresh);
  EXPECT_EQ(r->Items[0].Value, QStringLiteral("NOON"));
  // At 00:02 the next day, 00:01 is the latest. It differs from NOON, so Refresh is set.
  f.clock.SetTo(zv::WallTime(2026, 12, 11, 0, 2, 0));
  r = f.Exchange();  // 23:59 and 00:01 across midnight
  EXPECT_TRUE(r->Refresh);
  EXPECT_EQ(r->Items[0].Value, QStringLiteral("EARLY"));
  r = f.Exchange();
  EXPECT_FALSE(r->Refresh);
}

// ---- On pseudo-terminals ----

// Waits at most `ms` for bytes on `fd`.
bool WaitForBytes(int fd, int ms) {
  // poll returns the count of ready descriptors, 0 on timeout and −1 on error. Only a positive
  // count means bytes are waiting.
  pollfd p{fd, POLLIN, 0};
  return ::poll(&p, 1, ms) > 0;
}

TEST(LineJoinerPty, BytesNobodyReadsAreDroppedAfterAWhile) {
  zv::ManualClock clock(zv::WallTime(2026, 12, 10, 9, 28, 15));
  zv::ManualSteadyClock steady;
  QString error;
  // Opening pseudo-terminals can fail; the reason comes back in `error`.
  auto joiner = sim::LineJoiner::CreateOnPtys(clock, steady, &error);
  ASSERT_TRUE(joiner) << error.toStdString();
  zv::TtyPort ostrel, kestan;
  ASSERT_TRUE(ostrel.Open(joiner->Path(End::kOstrel)));
  ASSERT_TRUE(kestan.Open(joiner->Path(End::kKestan)));
  // Each round waits up to 50 ms of real time per joiner descriptor, pumps, then advances the
  // steady clock by `step`. The wait's result is ignored.
  const auto pumpWhileBytes = [&](int rounds, std::chrono::milliseconds step) {
    for (int i = 0; i < rounds; ++i) {
      for (const int fd : joiner->PollFds()) WaitForBytes(fd, 50);
      joiner->Pump();
      steady.Advance(step);
    }
  };
  const QByteArray frame = zv::WriteObserverDataFrame(FullObserverDataBody());
  // Kestan's program does not read: after a few seconds the bytes are gone.
  ASSERT_EQ(ostrel.Write(frame.constData(), frame.size()), frame.size());
  // Six rounds of 1 s move the steady clock 6 s. Bytes unread at Kestan's end are dropped within
  // that time.
  pumpWhileBytes(6, std::chrono::seconds(1));
  char buf[4096];
  // Nothing pending gives 0, not a blocking read.
  EXPECT_EQ(kestan.Read(buf, sizeof buf), 0);
  EXPECT_EQ(joiner->Frames(), 1);
  // It reads at once: it gets them. The joiner is pumped while Kestan waits
  // (its clock standing still, so nothing is dropped meanwhile): on a loaded
  // machine the bytes may reach the joiner's end later than two pumps.
  ASSERT_EQ(ostrel.Write(frame.constData(), frame.size()), frame.size());
  // Two rounds of 100 ms move the steady clock only 200 ms, short of the time after which bytes
  // are dropped.
  pumpWhileBytes(2, std::chrono::milliseconds(100));
  QByteArray got;
  // Bounded by 2 s of real time. The joiner is pumped without advancing `steady`.
  for (QDeadlineTimer deadline(2000); got.size() < frame.size() && !deadline.hasExpired();) {
    WaitForBytes(kestan.Fd(), 50);
    if (const int64_t n = kestan.Read(buf, sizeof buf); n > 0) got.append(buf, static_cast<qsizetype>(n));
    joiner->Pump();
  }
  EXPECT_EQ(got, frame);
}

TEST(LineJoinerPty, ZorvekLineJoinsTheProgramsWithTheForecasterOnPrentasEnd) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  QFile script(dir.filePath(QStringLiteral("forecaster.scenario")));
  ASSERT_TRUE(script.open(QIODevice::WriteOnly));
  // A single trend at 00:00 is the confirmed one at any later time of the day, so the 09:28 frame
  // gets NOSIG.
  script.write("trend = 00:00 \"NOSIG\" \"TREND NOSIG\"\n");
  script.close();
  QProcess line;
  // The line program runs with a monitor log, the forecaster script, and its clock started at
  // 09:28:00.
  line.start(QStringLiteral(ZORVEK_BINARY_DIR "/sim/zorvek-line"),
             {QStringLiteral("--monitor"), dir.filePath(QStringLiteral("line.log")), QStringLiteral("--forecaster"),
              script.fileName(), QStringLiteral("--clock"), QStringLiteral("2026-12-10T09:28:00")});
  ASSERT_TRUE(line.waitForStarted(10000));
  QByteArray out;
  // Waits up to 10 s of real time for "ready", collecting all stdout seen so far.
  for (QDeadlineTimer deadline(10000); !out.contains("ready\n") && !deadline.hasExpired();) {
    line.waitForReadyRead(100);
    out += line.readAllStandardOutput();
  }
  ASSERT_TRUE(out.contains("ready\n")) << out.constData();
  QMap<QString, QString> ends;
  // Each "name=path" line of that output becomes an entry; exactly three ends are expected.
  for (const QByteArray& l : out.split('\n')) {
    if (l.contains('=')) ends[QString::fromUtf8(l.left(l.indexOf('=')))] = QString::fromUtf8(l.mid(l.indexOf('=') + 1));
  }
  ASSERT_EQ(ends.size(), 3);
  zv::TtyPort ostrel, kestan;
  // Prenta's end is left to the program's own forecaster, so the test opens only Ostrel's and
  // Kestan's.
  ASSERT_TRUE(ostrel.Open(ends[QStringLiteral("ostrel")]));
  ASSERT_TRUE(kestan.Open(ends[QStringLiteral("kestan")]));
  const QByteArray frame = zv::WriteObserverDataFrame(FullObserverDataBody());
  ASSERT_EQ(ostrel.Write(frame.constData(), frame.size()), frame.size());
  // The forecaster answers on Ostrel's end; Kestan's end hears the frame.
  QByteArray reply, heard;
  char buf[4096];
  // Loops until a whole reply parses and Kestan has heard at least a frame's worth, or 10 s pass.
  for (QDeadlineTimer deadline(10000); (!zv::ReadForecasterReply(reply) || heard.size() < frame.size()) &&
                                       !deadline.hasExpired();) {
    WaitForBytes(ostrel.Fd(), 50);
    if (const int64_t n = ostrel.Read(buf, sizeof buf); n > 0) reply.append(buf, static_cast<qsizetype>(n));
    if (const int64_t n = kestan.Read(buf, sizeof buf); n > 0) heard.append(buf, static_cast<qsizetype>(n));
  }
  EXPECT_EQ(heard, frame);
  const auto r = zv::ReadForecasterReply(reply);
  ASSERT_TRUE(r);
  EXPECT_TRUE(r->Refresh);
  ASSERT_EQ(r->Items.size(), 2U);
  EXPECT_EQ(r->Items[0].Value, QStringLiteral("NOSIG"));
  // Silenced on a control line.
  line.write("forecaster silent\n");
  for (QDeadlineTimer deadline(10000); !out.contains("ok\n") && !deadline.hasExpired();) {
    line.waitForReadyRead(100);
    out += line.readAllStandardOutput();
  }
  EXPECT_TRUE(out.contains("ok\n"));
  // "quit" must end the program with exit code 0 within 10 s.
  line.write("quit\n");
  EXPECT_TRUE(line.waitForFinished(10000));
  EXPECT_EQ(line.exitCode(), 0);
  QFile monitor(dir.filePath(QStringLiteral("line.log")));
  ASSERT_TRUE(monitor.open(QIODevice::ReadOnly));
  const QStringList lines = QString::fromUtf8(monitor.readAll()).split(u'\n', Qt::SkipEmptyParts);
  // Exactly one frame line and one reply line. The control line and quit leave nothing in the
  // monitor.
  ASSERT_EQ(lines.size(), 2);
  EXPECT_TRUE(lines[0].startsWith(QStringLiteral("2026-12-10 09:28:"))) << lines[0].toStdString();
  EXPECT_TRUE(lines[0].contains(QStringLiteral("Ostrel > Kestan, Prenta  frame")));
  EXPECT_TRUE(lines[1].contains(QStringLiteral("Prenta > Ostrel  reply")));
  // The reply line ends with OK, RF for the refresh flag, then each item as tag:value.
  EXPECT_TRUE(lines[1].endsWith(QStringLiteral("OK  RF  TM:NOSIG  TMR:TREND NOSIG"))) << lines[1].toStdString();
}

}  // namespace

// The cutting relay of the trials (zorvek-line --cut): never more than two
// exchanges in a row lose their whole answer (a cut frame or a cut reply),
// and only a whole reply ends a row, so the observer never waits the 61 s
// that declare its link lost.
TEST(LineCutter, FramesAndRepliesShareTheirRowAndOnlyAWholeReplyEndsIt) {
  sim::LineCutter::Settings settings;
  // With a share of 1.0, a cutter cuts every message the row limit allows.
  settings.CutShare = 1.0;  // every message it may cut
  sim::LineCutter frames(zv::LinkMessageKind::kFrame, settings);
  sim::LineCutter replies(zv::LinkMessageKind::kReply, settings);
  // Both cutters count one shared row of cut exchanges.
  frames.ShareRowWith(replies);
  const QByteArray frame = zv::WriteObserverDataFrame(FullObserverDataBody());
  const QByteArray reply = zv::WriteForecasterReply({}, false);
  using Fate = sim::LineCutter::Fate;
  std::vector<Fate> fates;
  // Each Pass reports one fate per message. A whole message passes unchanged; a cut one must
  // differ from what went in.
  const auto cut = [&fates](sim::LineCutter& cutter, const QByteArray& bytes) {
    fates.clear();
    const QByteArray passed = cutter.Pass(bytes, &fates);
    EXPECT_EQ(fates.size(), 1U);
    if (fates.empty() || fates[0] == Fate::kWhole) {
      EXPECT_EQ(passed, bytes);
      return false;
    }
    EXPECT_NE(passed, bytes);
    return true;
  };
  // The row: 1, 2, then the third frame is kept whole. The whole reply after it resets the row; a
  // whole frame would not. The cut frame and cut reply make 2, so the next frame and reply pass
  // whole. Only that whole reply frees the last frame to be cut.
  EXPECT_TRUE(cut(frames, frame));
  EXPECT_TRUE(cut(frames, frame));
  EXPECT_FALSE(cut(frames, frame)) << "two in a row";
  EXPECT_FALSE(cut(replies, reply)) << "a whole frame ends no row";
  EXPECT_TRUE(cut(frames, frame)) << "the whole reply ended it";
  EXPECT_TRUE(cut(replies, reply));
  EXPECT_FALSE(cut(frames, frame)) << "a cut frame and a cut reply make two";
  EXPECT_FALSE(cut(replies, reply));
  EXPECT_TRUE(cut(frames, frame));
  // Cut: the first two frames, the frame and reply after the first reset, and the final frame,
  // five in all.
  EXPECT_EQ(frames.Cut() + replies.Cut(), 5);
}
