// The switch request of the exit: queued with the instrument exchange engine
// and given a bounded time to go out, whatever the meter answers.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

#include <atomic>
#include <thread>

#include "platform/devices.h"
#include "platform/tty.h"
#include "station/app/startup.h"

namespace {

// The meter's end of the line: the master side of a pseudo-terminal.
class Meter {
 public:
  Meter() {
    fd_ = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    EXPECT_GE(fd_, 0);
    EXPECT_EQ(::grantpt(fd_), 0);
    EXPECT_EQ(::unlockpt(fd_), 0);
    termios t;
    ::tcgetattr(fd_, &t);
    ::cfmakeraw(&t);
    ::tcsetattr(fd_, TCSANOW, &t);
  }
  ~Meter() {
    stop_ = true;
    if (thread_.joinable()) thread_.join();
    ::close(fd_);
  }
  QString Device() const { return QString::fromLocal8Bit(::ptsname(fd_)); }
  // Answers `answer` to every byte it receives, until the test ends.
  void AnswerWith(const QByteArray& answer) {
    thread_ = std::thread([this, answer] {
      while (!stop_) {
        pollfd p{fd_, POLLIN, 0};
        if (::poll(&p, 1, 20) <= 0) continue;
        char buf[256];
        const ssize_t n = ::read(fd_, buf, sizeof buf);
        if (n <= 0) continue;
        received_.fetch_add(static_cast<int>(n));
        if (!answer.isEmpty()) (void)!::write(fd_, answer.constData(), size_t(answer.size()));
      }
    });
  }
  int Received() const { return received_; }

 private:
  int fd_ = -1;
  std::thread thread_;
  std::atomic<bool> stop_{false};
  std::atomic<int> received_{0};
};

// A complex on the meter's line whose commands 0 (measure) and 1 (switch)
// send "M" and "S" and await "A...Z" for at most 300 ms.
int32_t SwitchComplex(zv::Devices& devices) {
  const int32_t complex = devices._dvCreateComplex(QStringLiteral("COM9"), 1200, 0, 8, 0, 1, 1);
  EXPECT_GT(complex, 0);
  EXPECT_NE(devices._dvStartNewKadr(complex, 0, QByteArray("M"), 1, 'A', 1, 'Z', 1, 0, 300, 16, 0, 0, 0, 0), 0);
  EXPECT_NE(devices._dvStartNewKadr(complex, 1, QByteArray("S"), 1, 'A', 1, 'Z', 1, 0, 300, 16, 0, 0, 0, 0), 0);
  return complex;
}

zv::ComPortMap PortsTo(const QString& device) {
  zv::ComPortMap ports;
  EXPECT_TRUE(ports.Take(u"COM9", device));
  return ports;
}

TEST(ExitSwitchRequest, GoesOutAndIsAnswered) {
  Meter meter;
  meter.AnswerWith("AOKZ");
  zv::Devices devices(PortsTo(meter.Device()));
  const int32_t complex = SwitchComplex(devices);
  EXPECT_TRUE(ostrel::SendRequestAndWait(devices, complex, 1, 0, ostrel::kMorSwitchWaitMs));
  EXPECT_GE(meter.Received(), 1);
}

TEST(ExitSwitchRequest, SilentMeterDoesNotHoldTheExit) {
  Meter meter;
  meter.AnswerWith({});
  zv::Devices devices(PortsTo(meter.Device()));
  const int32_t complex = SwitchComplex(devices);
  // A poll's request ahead of the switch request is dismissed on the way.
  ASSERT_EQ(devices._dvAddRequest(complex, 0, 0), 1);
  QElapsedTimer t;
  t.start();
  EXPECT_FALSE(ostrel::SendRequestAndWait(devices, complex, 1, 0, ostrel::kMorSwitchWaitMs));
  EXPECT_LT(t.elapsed(), ostrel::kMorSwitchWaitMs + 500);
  EXPECT_GE(meter.Received(), 2);  // both requests went out
}

TEST(ExitSwitchRequest, UnknownComplexIsNotWaitedFor) {
  zv::Devices devices{zv::ComPortMap{}};
  QElapsedTimer t;
  t.start();
  EXPECT_FALSE(ostrel::SendRequestAndWait(devices, 77, 1, 0, ostrel::kMorSwitchWaitMs));
  EXPECT_LT(t.elapsed(), 100);
}

}  // namespace
