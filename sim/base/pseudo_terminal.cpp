/*
 * Creates and drives a pseudo-terminal pair. Open allocates the master, unlocks it, opens the
 * slave by name and makes it raw, keeping both descriptors. Read, ReadAll and Write use the master
 * without waiting, while Unread and DropUnread inspect and flush the slave's input queue. HangUp
 * closes both, and it runs before every Open and on destruction.
 */
#include "sim/base/pseudo_terminal.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

namespace sim {

PseudoTerminal::~PseudoTerminal() { HangUp(); }

bool PseudoTerminal::Open(QString* error) {
  HangUp();
  // Each failure formats the step with the errno text before HangUp's close calls can change
  // errno, then closes whatever was opened so far.
  auto fail = [&](const char* what) {
    if (error) *error = QStringLiteral("%1: %2").arg(QLatin1String(what), QString::fromLocal8Bit(std::strerror(errno)));
    HangUp();
    return false;
  };
  master_ = ::posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (master_ < 0) return fail("posix_openpt");
  // The slave cannot be opened until grantpt and unlockpt have succeeded on the master.
  if (::grantpt(master_) != 0 || ::unlockpt(master_) != 0) return fail("grantpt");
  char name[128];
  if (::ptsname_r(master_, name, sizeof name) != 0) return fail("ptsname");
  slavePath_ = QString::fromLocal8Bit(name);
  slave_ = ::open(name, O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (slave_ < 0) return fail("open slave");
  termios t;
  if (::tcgetattr(slave_, &t) != 0) return fail("tcgetattr");
  ::cfmakeraw(&t);
  if (::tcsetattr(slave_, TCSANOW, &t) != 0) return fail("tcsetattr");
  return true;
}

void PseudoTerminal::HangUp() {
  if (master_ >= 0) ::close(master_);
  if (slave_ >= 0) ::close(slave_);
  master_ = slave_ = -1;
}

int64_t PseudoTerminal::Read(char* data, int64_t max) {
  if (master_ < 0) return -1;
  for (;;) {
    const ssize_t n = ::read(master_, data, static_cast<size_t>(max));
    if (n >= 0) return n;
    if (errno == EINTR) continue;
    if (errno == EAGAIN || errno == EWOULDBLOCK) return 0;
    return -1;
  }
}

QByteArray PseudoTerminal::ReadAll() {
  QByteArray out;
  char buf[4096];
  // Reads 4096-byte chunks until Read gives 0 (nothing waits) or -1.
  for (int64_t n; (n = Read(buf, sizeof buf)) > 0;) out.append(buf, static_cast<qsizetype>(n));
  return out;
}

bool PseudoTerminal::Write(const QByteArray& bytes) {
  if (master_ < 0) return false;
  qsizetype pos = 0;
  while (pos < bytes.size()) {
    const ssize_t n = ::write(master_, bytes.constData() + pos, static_cast<size_t>(bytes.size() - pos));
    if (n > 0) {
      pos += n;
      continue;
    }
    // A write of 0 bytes or EAGAIN falls through to false, leaving the remaining bytes unsent.
    if (n < 0 && errno == EINTR) continue;
    // A full line buffer means nobody reads the other side: the rest is lost,
    // as on a real line; the simulator never waits for the engine.
    return false;
  }
  return true;
}

int64_t PseudoTerminal::Unread() const {
  int n = 0;
  // FIONREAD on the slave counts bytes queued for its reader. A failed ioctl counts as 0.
  if (slave_ < 0 || ::ioctl(slave_, FIONREAD, &n) != 0) return 0;
  return n;
}

void PseudoTerminal::DropUnread() {
  if (slave_ >= 0) ::tcflush(slave_, TCIFLUSH);
}

}  // namespace sim
