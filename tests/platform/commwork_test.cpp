// The serial-line layer on in-memory lines and a manual steady clock: the
// test plays the far end of the line. (On a real tty: commwork_pty_test.cpp.)
#include <gtest/gtest.h>

#include <QCoreApplication>

#include "platform/commwork.h"
#include "platform/memory_line.h"
#include "platform/steady_clock.h"
#include "platform/tty.h"

namespace {

using namespace std::chrono_literals;
using zv::MemoryLine;

class CommWorkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(map_.Attach(u"COM3", line_));
    ASSERT_TRUE(map_.Take(u"COM7", u"/nonexistent/tty"));
    comm_.SetReopenInterval(0);
    comm_.SetFailureReporter([this](const QString& name, const QString& reason) {
      reports_ << name + QStringLiteral(": ") + reason;
    });
  }
  int32_t OpenCom3() {
    const int32_t h = comm_._cmOpenComm(QStringLiteral("COM3"));
    EXPECT_GT(h, 0);
    return h;
  }
  // Reads until nothing more comes.
  QByteArray ReadAll(int32_t h, int32_t max = 512) {
    QByteArray got, piece;
    while (!(piece = comm_._cmReadComm(h, max)).isEmpty()) got += piece;
    return got;
  }

  zv::ManualSteadyClock clock_;
  std::shared_ptr<MemoryLine> line_ = MemoryLine::Create();
  zv::ComPortMap map_;
  zv::CommWork comm_{map_, clock_};
  QStringList reports_;
};

TEST_F(CommWorkTest, OpensMappedLinesOnceAndSetsThem) {
  EXPECT_EQ(comm_._cmOpenComm(QStringLiteral("COM7")), 0);  // no such device
  EXPECT_EQ(comm_._cmOpenComm(QStringLiteral("LPT1")), 0);
  const int32_t h = OpenCom3();
  EXPECT_TRUE(line_->PortOpen());
  EXPECT_EQ(comm_._cmOpenComm(QStringLiteral("\\\\.\\COM3")), 0);  // the same line again
  ASSERT_TRUE(map_.Attach(u"COM4", line_));
  EXPECT_EQ(comm_._cmOpenComm(QStringLiteral("COM4")), 0);  // the same line by another name

  EXPECT_NE(comm_._cmSetState(h, 1200, 2, 7, 2, 1), 0);
  zv::TtySettings s;
  s.baud = 1200;
  s.parity = 2;
  s.bits = 7;
  s.stops = 2;
  s.rtsCtsHandshake = true;
  EXPECT_EQ(line_->PortSettings(), s);

  EXPECT_EQ(comm_._cmSetState(h, 1234, 0, 8, 0, 0), 0);
  EXPECT_EQ(comm_._cmSetState(h, 1200, 9, 8, 0, 0), 0);
  EXPECT_EQ(comm_._cmSetState(h + 100, 1200, 0, 8, 0, 0), 0);
  EXPECT_EQ(line_->PortSettings(), s);
  EXPECT_TRUE(comm_._cmReadComm(h + 100, 512).isEmpty());
  EXPECT_EQ(comm_._cmWriteComm(h + 100, "x"), 0);
}

TEST_F(CommWorkTest, BytesTravelBothWaysUnchanged) {
  const int32_t h = OpenCom3();
  ASSERT_NE(comm_._cmSetState(h, 1200, 0, 8, 0, 0), 0);
  EXPECT_TRUE(comm_._cmReadComm(h, 512).isEmpty());  // nothing there: no wait

  QByteArray all;
  for (int i = 0; i < 256; ++i) all.append(char(i));
  const QByteArray out = QByteArray(5, '\xFF') + all + QByteArray("\r\n\x03\x11\x13", 5);
  EXPECT_EQ(comm_._cmWriteComm(h, out), out.size());
  EXPECT_EQ(line_->FarRead(), out);

  const QByteArray in = all + all + all;  // 768 bytes: read in pieces of at most 512
  ASSERT_EQ(line_->FarWrite(in), in.size());
  const QByteArray first = comm_._cmReadComm(h, 512);
  EXPECT_EQ(first.size(), 512);
  EXPECT_EQ(first + ReadAll(h), in);
  EXPECT_TRUE(reports_.isEmpty());
}

// Bytes the line cannot take at once wait in the line's queue and go out as
// the far end drains it: with an event loop, without further calls.
TEST_F(CommWorkTest, BytesTheLineCannotTakeYetGoOutLater) {
  line_->SetCapacity(MemoryLine::Toward::kFar, 1000);
  const int32_t h = OpenCom3();
  QByteArray big;
  for (int i = 0; i < 40000; ++i) big.append(char('A' + i % 26));
  EXPECT_EQ(comm_._cmWriteComm(h, big), big.size());
  QByteArray got = line_->FarRead();
  EXPECT_EQ(got.size(), 1000);
  for (int round = 0; round < 1000 && got.size() < big.size(); ++round) {
    QCoreApplication::processEvents();  // the flush the line's wake-up posted
    got += line_->FarRead();
  }
  EXPECT_EQ(got, big);
  // The queue holds at most 64 KiB: a write takes only what fits.
  EXPECT_EQ(comm_._cmWriteComm(h, QByteArray(zv::CommWork::kMaxQueued + 10, 'x')), zv::CommWork::kMaxQueued);
  EXPECT_EQ(comm_._cmWriteComm(h, QByteArray(2000, 'y')), 1000);  // 1000 went on to the line
}

TEST_F(CommWorkTest, HangUpIsReportedOnceAndTheLineComesBack) {
  const int32_t h = OpenCom3();
  ASSERT_NE(comm_._cmSetState(h, 1200, 0, 8, 0, 0), 0);
  line_->HangUp();
  for (int i = 0; i < 1000; ++i) EXPECT_TRUE(comm_._cmReadComm(h, 512).isEmpty());
  EXPECT_EQ(comm_._cmWriteComm(h, "lost"), 0);
  ASSERT_EQ(reports_.size(), 1);
  EXPECT_EQ(reports_[0], QStringLiteral("COM3: hang-up"));

  // The line comes back: the next call opens it again, with its settings.
  line_->Restore();
  EXPECT_TRUE(comm_._cmReadComm(h, 512).isEmpty());
  ASSERT_TRUE(line_->PortOpen());
  EXPECT_EQ(line_->PortSettings()->baud, 1200);
  line_->FarWrite("hello");
  EXPECT_EQ(ReadAll(h), QByteArray("hello"));
  EXPECT_EQ(comm_._cmWriteComm(h, "back"), 4);
  EXPECT_EQ(line_->FarRead(), QByteArray("back"));

  // It worked again: a new hang-up is news again.
  line_->HangUp();
  EXPECT_TRUE(comm_._cmReadComm(h, 512).isEmpty());
  EXPECT_EQ(reports_.size(), 2);
}

TEST_F(CommWorkTest, ReopeningWaitsForTheInterval) {
  comm_.SetReopenInterval(60000);
  const int32_t h = OpenCom3();
  line_->HangUp();
  EXPECT_TRUE(comm_._cmReadComm(h, 512).isEmpty());
  line_->Restore();
  clock_.Advance(59999ms);
  for (int i = 0; i < 100; ++i) EXPECT_TRUE(comm_._cmReadComm(h, 512).isEmpty());
  EXPECT_FALSE(line_->PortOpen());
  EXPECT_EQ(line_->PortOpens(), 1);
  clock_.Advance(1ms);
  EXPECT_TRUE(comm_._cmReadComm(h, 512).isEmpty());  // opened now
  line_->FarWrite("x");
  EXPECT_EQ(comm_._cmReadComm(h, 512), QByteArray("x"));
  EXPECT_EQ(line_->PortOpens(), 2);
  EXPECT_EQ(reports_.size(), 1);
}

}  // namespace
