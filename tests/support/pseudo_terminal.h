#pragma once
// The one pseudo-terminal helper of the tests that need a real tty: the test
// holds the master side (the instrument's or the peer's end) and hands the
// slave's device path to the code under test. Test cases that use one have
// "Pty" in their name, so CTest runs them one at a time (resource lock
// "pty"): a pseudo-terminal number freed by one test and taken by another
// must never bring one test's bytes to another test's line.
#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

#include <QByteArray>
#include <QFile>
#include <QString>

#include <chrono>

namespace testing_support {

class PseudoTerminal {
 public:
  enum Options {
    kPlain = 0,
    // The slave side is also held open, in raw mode, so the line stays up
    // while the code under test closes and reopens its side.
    kHoldSlave = 1,
  };
  // Opens a master side, non-blocking, in raw mode; ok() tells whether it worked.
  explicit PseudoTerminal(int options = kPlain) {
    fd_ = ::posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd_ < 0 || ::grantpt(fd_) != 0 || ::unlockpt(fd_) != 0) {
      Close();
      return;
    }
    path_ = QString::fromLocal8Bit(::ptsname(fd_));
    MakeRaw(fd_);
    if (options & kHoldSlave) {
      slave_ = ::open(::ptsname(fd_), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
      if (slave_ >= 0) MakeRaw(slave_);
    }
  }
  ~PseudoTerminal() { Close(); }
  PseudoTerminal(const PseudoTerminal&) = delete;
  PseudoTerminal& operator=(const PseudoTerminal&) = delete;

  bool ok() const { return fd_ >= 0; }
  int fd() const { return fd_; }
  // The device the code under test opens (/dev/pts/N); kept after Close().
  const QString& SlavePath() const { return path_; }

  // What the slave side has written so far (never waits).
  QByteArray ReadAvailable() {
    QByteArray out;
    char buf[4096];
    for (;;) {
      const ssize_t n = ::read(fd_, buf, sizeof buf);
      if (n <= 0) break;
      out.append(buf, n);
    }
    return out;
  }
  // `n` bytes the slave side wrote, or fewer when `wait` of real time runs
  // out (bytes cross the kernel on their own time).
  QByteArray Read(qsizetype n, std::chrono::milliseconds wait) {
    QByteArray got;
    const auto until = std::chrono::steady_clock::now() + wait;
    while (got.size() < n && fd_ >= 0) {
      const auto left =
          std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now()).count();
      if (left <= 0) break;
      pollfd p{fd_, POLLIN, 0};
      if (::poll(&p, 1, static_cast<int>(left)) <= 0) continue;
      char buf[256];
      const ssize_t k = ::read(fd_, buf, static_cast<size_t>(std::min<qsizetype>(n - got.size(), sizeof buf)));
      if (k > 0) got.append(buf, k);
    }
    return got;
  }
  bool Write(const QByteArray& bytes) {
    return fd_ >= 0 && ::write(fd_, bytes.constData(), static_cast<size_t>(bytes.size())) == bytes.size();
  }
  // Makes `link` a symbolic link to the slave device (a fixed name that can
  // follow a peer to its next pseudo-terminal).
  bool LinkAs(const QString& link) const {
    QFile::remove(link);
    return ::symlink(path_.toLocal8Bit().constData(), QFile::encodeName(link).constData()) == 0;
  }
  // Closing the master (and the held slave) hangs the line up for the code
  // under test.
  void Close() {
    if (fd_ >= 0) ::close(fd_);
    if (slave_ >= 0) ::close(slave_);
    fd_ = slave_ = -1;
  }

 private:
  static void MakeRaw(int fd) {
    termios t;
    if (::tcgetattr(fd, &t) != 0) return;
    ::cfmakeraw(&t);
    ::tcsetattr(fd, TCSANOW, &t);
  }
  int fd_ = -1;
  int slave_ = -1;
  QString path_;
};

}  // namespace testing_support
