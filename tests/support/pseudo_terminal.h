#pragma once
// A pseudo-terminal for the few tests that need a real tty: the test holds
// the master side and hands the slave's device path to the code under test.
// Tests that use one live in files named *_pty_test.cpp, which run one at a
// time (CTest resource lock "pty").
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <QByteArray>
#include <QString>

namespace testing_support {

class PseudoTerminal {
 public:
  // Opens a master side, non-blocking; `ok()` tells whether it worked.
  PseudoTerminal() {
    fd_ = ::posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd_ >= 0 && (::grantpt(fd_) != 0 || ::unlockpt(fd_) != 0)) Close();
  }
  ~PseudoTerminal() { Close(); }
  PseudoTerminal(const PseudoTerminal&) = delete;
  PseudoTerminal& operator=(const PseudoTerminal&) = delete;

  bool ok() const { return fd_ >= 0; }
  int fd() const { return fd_; }
  // The device the code under test opens (/dev/pts/N).
  QString SlavePath() const { return fd_ >= 0 ? QString::fromLocal8Bit(::ptsname(fd_)) : QString(); }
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
  bool Write(const QByteArray& bytes) {
    return ::write(fd_, bytes.constData(), static_cast<size_t>(bytes.size())) == bytes.size();
  }
  // Closing the master hangs the line up for the slave side.
  void Close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }

 private:
  int fd_ = -1;
};

}  // namespace testing_support
