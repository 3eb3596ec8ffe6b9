// The serial-line layer on a real tty (the master side of a pseudo-terminal
// plays the far end): the tty's settings, a full driver drained by the event
// loop, a hang-up and the peer coming back behind the same name. Named *Pty*:
// CTest runs such tests one at a time. (The rest: commwork_test.cpp.)
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "platform/commwork.h"
#include "platform/tty.h"
#include "tests/support/pseudo_terminal.h"

namespace {

// The far end of a line: the master side of a pseudo-terminal, reached by the
// workstation through a fixed link name that follows the peer when it comes
// back on another pseudo-terminal.
class Peer {
 public:
  explicit Peer(const QString& link) : link_(link) {}
  ~Peer() { Close(); }
  bool Open() {
    pty_ = std::make_unique<testing_support::PseudoTerminal>();
    return pty_->ok() && pty_->LinkAs(link_);
  }
  // Goes away, and its name with it.
  void Close() {
    pty_.reset();
    QFile::remove(link_);
  }
  bool Send(const QByteArray& b) { return pty_->Write(b); }
  // What has arrived within a short while (bytes travel through the kernel
  // asynchronously; the line's queue drains from the event loop).
  QByteArray Receive(qsizetype expected) {
    QByteArray got;
    (void)QTest::qWaitFor(
        [&] {
          got += pty_->ReadAvailable();
          return got.size() >= expected;
        },
        5000);
    return got;
  }

 private:
  QString link_;
  std::unique_ptr<testing_support::PseudoTerminal> pty_;
};

class CommWorkPty : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    link_ = dir_.filePath(QStringLiteral("line3"));
    ASSERT_TRUE(map_.Take(u"COM3", link_));
    ASSERT_TRUE(map_.Take(u"COM7", u"/nonexistent/tty"));
    ASSERT_TRUE(peer_.Open());
    comm_.SetReopenInterval(0);
    comm_.SetFailureReporter([this](const QString& name, const QString& reason) {
      reports_ << name + QStringLiteral(": ") + reason;
    });
  }
  // Reads until `expected` bytes have come (or a while has passed).
  QByteArray ReadLine(int32_t h, qsizetype expected, int32_t max = 512) {
    QByteArray got;
    (void)QTest::qWaitFor(
        [&] {
          got += comm_._cmReadComm(h, max);
          return got.size() >= expected;
        },
        5000);
    return got;
  }

  QTemporaryDir dir_;
  QString link_;
  zv::ComPortMap map_;
  Peer peer_{dir_.filePath(QStringLiteral("line3"))};
  zv::CommWork comm_{map_};
  QStringList reports_;
};

TEST_F(CommWorkPty, SetsTheTty) {
  EXPECT_EQ(comm_._cmOpenComm(QStringLiteral("COM7")), 0);  // no such device
  EXPECT_EQ(comm_._cmOpenComm(QStringLiteral("LPT1")), 0);
  const int32_t h = comm_._cmOpenComm(QStringLiteral("COM3"));
  ASSERT_GT(h, 0);
  EXPECT_EQ(comm_._cmOpenComm(QStringLiteral("\\\\.\\COM3")), 0);  // the same device again

  EXPECT_NE(comm_._cmSetState(h, 1200, 0, 8, 0, 0), 0);
  const int fd = ::open(QFile::encodeName(link_).constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
  ASSERT_GE(fd, 0);
  termios t;
  ASSERT_EQ(::tcgetattr(fd, &t), 0);
  ::close(fd);
  EXPECT_EQ(::cfgetospeed(&t), speed_t(B1200));
  EXPECT_EQ(t.c_cflag & CSIZE, tcflag_t(CS8));
  EXPECT_EQ(t.c_cflag & (PARENB | CSTOPB), tcflag_t(0));
  EXPECT_EQ(t.c_lflag & (ICANON | ECHO), tcflag_t(0));

  EXPECT_EQ(comm_._cmSetState(h, 1234, 0, 8, 0, 0), 0);
  EXPECT_EQ(comm_._cmSetState(h, 1200, 9, 8, 0, 0), 0);
  EXPECT_EQ(comm_._cmSetState(h + 100, 1200, 0, 8, 0, 0), 0);
  EXPECT_TRUE(comm_._cmReadComm(h + 100, 512).isEmpty());
  EXPECT_EQ(comm_._cmWriteComm(h + 100, "x"), 0);
}

TEST_F(CommWorkPty, BytesTheDriverCannotTakeYetGoOutLater) {
  const int32_t h = comm_._cmOpenComm(QStringLiteral("COM3"));
  ASSERT_GT(h, 0);
  QByteArray big;
  for (int i = 0; i < 40000; ++i) big.append(char('A' + i % 26));
  EXPECT_EQ(comm_._cmWriteComm(h, big), big.size());
  EXPECT_EQ(peer_.Receive(big.size()), big);  // drained by the event loop alone
}

TEST_F(CommWorkPty, HangUpIsReportedOnceAndTheLineComesBackWithItsPeer) {
  const int32_t h = comm_._cmOpenComm(QStringLiteral("COM3"));
  ASSERT_GT(h, 0);
  ASSERT_NE(comm_._cmSetState(h, 1200, 0, 8, 0, 0), 0);
  peer_.Close();
  for (int i = 0; i < 1000; ++i) EXPECT_TRUE(comm_._cmReadComm(h, 512).isEmpty());
  EXPECT_EQ(comm_._cmWriteComm(h, "lost"), 0);
  ASSERT_EQ(reports_.size(), 1);
  EXPECT_TRUE(reports_[0].startsWith(QStringLiteral("COM3: ")));

  // The peer comes back on a new pseudo-terminal behind the same name.
  ASSERT_TRUE(peer_.Open());
  ASSERT_TRUE(peer_.Send("hello"));
  EXPECT_EQ(ReadLine(h, 5), QByteArray("hello"));
  EXPECT_EQ(comm_._cmWriteComm(h, "back"), 4);
  EXPECT_EQ(peer_.Receive(4), QByteArray("back"));
  // The line was set again as before.
  const int fd = ::open(QFile::encodeName(link_).constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
  termios t;
  ASSERT_EQ(::tcgetattr(fd, &t), 0);
  ::close(fd);
  EXPECT_EQ(::cfgetispeed(&t), speed_t(B1200));

  // It worked again: a new hang-up is news again.
  peer_.Close();
  EXPECT_TRUE(comm_._cmReadComm(h, 512).isEmpty());
  EXPECT_EQ(reports_.size(), 2);
}

}  // namespace
