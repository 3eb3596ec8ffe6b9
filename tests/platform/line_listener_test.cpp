// The listening end of a serial line: runs of bytes handed on from the event
// loop as they arrive, an open that tells why it failed, a hang-up reported
// once and the line opened again; on a pseudo-terminal too.
#include "platform/line_listener.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>

#include "platform/com_port_map.h"
#include "platform/memory_line.h"
#include "tests/support/pseudo_terminal.h"

namespace {

// Runs the event loop until `done` or 3 s of real time (bytes cross a
// pseudo-terminal on the kernel's time).
template <class Done>
void RunEventsUntil(Done done) {
  // Checks `done` before each 20 ms slice, so it returns about 20 ms after `done` holds, or after
  // 3000 ms; the caller's next expectation shows which.
  QElapsedTimer waited;
  waited.start();
  while (!done() && waited.elapsed() < 3000) {
    // A fresh nested loop for each slice, ended by the timer, so that posted events and notifiers
    // are delivered.
    QEventLoop loop;
    QTimer::singleShot(20, &loop, &QEventLoop::quit);
    loop.exec();
  }
}

// 1200 baud and two stop bits, the other fields as TtySettings leaves them. The tests compare
// whole settings against this, which also shows that a reopen reuses them.
zv::TtySettings Line1200() {
  zv::TtySettings s;
  s.baud = 1200;
  s.stops = 2;
  return s;
}

class LineListenerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(map_.Attach(u"COM2", line_));
    listener_.SetReopenInterval(0);
    listener_.SetReceiver([this](const QByteArray& bytes) { runs_.push_back(bytes); });
    listener_.SetFailureReporter([this](const QString& reason) { reports_ << reason; });
  }

  // Declaration order matters: map_ is built before listener_, which is constructed from it.
  std::shared_ptr<zv::MemoryLine> line_ = zv::MemoryLine::Create();
  zv::ComPortMap map_;
  zv::LineListener listener_{map_};
  std::vector<QByteArray> runs_;
  QStringList reports_;
};

TEST_F(LineListenerTest, OpensWithItsSettingsOrTellsWhy) {
  // "LPT1" is not in the map; COM7 is mapped to a missing path, so the open fails with the
  // system's text while Device() already names that path.
  EXPECT_FALSE(listener_.Open(QStringLiteral("LPT1"), Line1200()));
  EXPECT_FALSE(listener_.LastError().isEmpty());
  ASSERT_TRUE(map_.Take(u"COM7", u"/nonexistent/tty"));
  EXPECT_FALSE(listener_.Open(QStringLiteral("COM7"), Line1200()));
  EXPECT_EQ(listener_.Device(), QStringLiteral("/nonexistent/tty"));
  EXPECT_TRUE(listener_.LastError().contains(QStringLiteral("No such file"))) << listener_.LastError().toStdString();

  ASSERT_TRUE(listener_.Open(QStringLiteral("COM2"), Line1200()));
  EXPECT_TRUE(line_->PortOpen());
  EXPECT_EQ(line_->PortSettings(), Line1200());
  EXPECT_EQ(listener_.Device(), QStringLiteral("memory:COM2"));
}

TEST_F(LineListenerTest, BytesArriveFromTheEventLoopAsOneRunPerWakeUp) {
  ASSERT_TRUE(listener_.Open(QStringLiteral("COM2"), Line1200()));
  // Two writes made before the loop runs come out as a single run, because the posted read takes
  // everything that is waiting.
  line_->FarWrite("{<abc");
  line_->FarWrite("def>}");
  EXPECT_TRUE(runs_.empty()) << "nothing is read inside the line's wake-up";
  QCoreApplication::processEvents();
  ASSERT_EQ(runs_.size(), 1U);
  EXPECT_EQ(runs_[0], QByteArray("{<abcdef>}"));
  line_->FarWrite("x");
  // ReadNow reads at once, so the read posted by the "x" write later finds nothing and hands on no
  // empty run.
  listener_.ReadNow();
  EXPECT_EQ(runs_.back(), QByteArray("x"));
  QCoreApplication::processEvents();
  EXPECT_EQ(runs_.size(), 2U) << "a posted read finding nothing hands on nothing";
}

TEST_F(LineListenerTest, HangUpIsReportedOnceAndTheLineOpensAgain) {
  ASSERT_TRUE(listener_.Open(QStringLiteral("COM2"), Line1200()));
  line_->HangUp();
  // The first failed read reports the hang-up; the failed Reopen and the second read add no
  // report.
  listener_.ReadNow();
  EXPECT_FALSE(listener_.IsOpen());
  EXPECT_EQ(reports_.size(), 1);
  EXPECT_FALSE(listener_.Reopen()) << "the line is still down";
  listener_.ReadNow();
  EXPECT_EQ(reports_.size(), 1);

  line_->Restore();
  ASSERT_TRUE(listener_.Reopen());
  EXPECT_EQ(line_->PortSettings(), Line1200()) << "opened again with its settings";
  line_->FarWrite("again");
  QCoreApplication::processEvents();
  ASSERT_FALSE(runs_.empty());
  EXPECT_EQ(runs_.back(), QByteArray("again"));

  // After bytes have flowed, a new failure is news again.
  line_->HangUp();
  // Bytes arrived after the reopen, so this hang-up is reported again, making two reports.
  listener_.ReadNow();
  EXPECT_EQ(reports_.size(), 2);
}

TEST(LineListenerPty, ReadsAPseudoTerminalThroughItsLinkAndNoticesTheHangUp) {
  testing_support::PseudoTerminal pty;
  ASSERT_TRUE(pty.ok());
  QTemporaryDir dir;
  const QString link = QDir(dir.path()).filePath(QStringLiteral("kestan"));
  ASSERT_TRUE(pty.LinkAs(link));
  zv::ComPortMap map;
  ASSERT_TRUE(map.Take(u"COM42", link));
  zv::LineListener listener(map);
  listener.SetReopenInterval(0);
  QByteArray got;
  QStringList reports;
  listener.SetReceiver([&got](const QByteArray& bytes) { got += bytes; });
  listener.SetFailureReporter([&reports](const QString& reason) { reports << reason; });
  ASSERT_TRUE(listener.Open(QStringLiteral("COM42"), Line1200())) << listener.LastError().toStdString();

  // The bytes include 0xFF; `got` joins all runs, so the check holds however the kernel splits the
  // 11 bytes.
  ASSERT_TRUE(pty.Write(QByteArray("\xFF\xFF{<frame>}", 11)));
  RunEventsUntil([&got] { return got.size() >= 11; });
  EXPECT_EQ(got, QByteArray("\xFF\xFF{<frame>}", 11));

  // Closing the pseudo-terminal's far side reads as a hang-up: one report, and the listener
  // closes.
  pty.Close();
  RunEventsUntil([&reports] { return !reports.isEmpty(); });
  EXPECT_EQ(reports.size(), 1);
  EXPECT_FALSE(listener.IsOpen());
}

}  // namespace
