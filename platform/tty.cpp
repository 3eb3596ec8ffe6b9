/*
 * Wraps a Linux tty as a raw, non-blocking byte line. Open puts the device in raw mode, Configure
 * applies speed, framing, parity, handshake and the RTS/DTR lines from a TtySettings, and
 * Read/Write move bytes without waiting. IsValidTtySettings and Configure share one baud table, so
 * only the speeds listed there are accepted. Failures leave a text in error_ for LastError.
 * TtyLine forwards to one TtyPort and closes it after a failed read or write, so Open must be
 * called again before further I/O succeeds.
 */
#include "platform/tty.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace zv {
namespace {

struct BaudCode {
  int32_t baud;
  speed_t code;
};

// The only speeds accepted: a rate not listed, such as 14400, makes SpeedCode fail and the
// settings invalid.
constexpr BaudCode kBauds[] = {
    {50, B50},         {75, B75},         {110, B110},       {134, B134},     {150, B150},
    {200, B200},       {300, B300},       {600, B600},       {1200, B1200},   {1800, B1800},
    {2400, B2400},     {4800, B4800},     {9600, B9600},     {19200, B19200}, {38400, B38400},
    {57600, B57600},   {115200, B115200}, {230400, B230400}, {460800, B460800},
    {921600, B921600},
};

// Linear search of kBauds. *code is written only on a match, so a caller must not use it after
// false.
bool SpeedCode(int32_t baud, speed_t* code) {
  for (const auto& b : kBauds) {
    if (b.baud == baud) {
      *code = b.code;
      return true;
    }
  }
  return false;
}

QString ErrnoText(int err) { return QString::fromLocal8Bit(std::strerror(err)); }

}  // namespace

// Parity 0..4 is none, odd, even, mark and space as Configure maps them; bits 5..8; stops 0..2,
// where 1 and 2 both set CSTOPB in Configure.
bool IsValidTtySettings(const TtySettings& s) {
  speed_t code;
  return SpeedCode(s.baud, &code) && s.parity >= 0 && s.parity <= 4 && s.bits >= 5 && s.bits <= 8 &&
         s.stops >= 0 && s.stops <= 2;
}

TtyPort::~TtyPort() { Close(); }

// Closes any earlier descriptor first, so reopening never leaks it. device_ is stored even when
// opening fails, so Device() names the path that failed.
bool TtyPort::Open(const QString& device) {
  Close();
  device_ = device;
  error_.clear();
  if (device.isEmpty()) {
    error_ = QStringLiteral("no device");
    return false;
  }
  const QByteArray path = device.toLocal8Bit();
  int fd;
  // Retried only when a signal interrupts the call. O_NONBLOCK also keeps open from waiting for
  // carrier detect on a serial device.
  do {
    fd = ::open(path.constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) {
    error_ = ErrnoText(errno);
    return false;
  }
  termios t;
  // tcgetattr fails on a file that is no terminal, which is how a non-tty path is refused. The
  // descriptor is closed before returning.
  if (::tcgetattr(fd, &t) != 0) {
    error_ = ErrnoText(errno);
    ::close(fd);
    return false;
  }
  ::cfmakeraw(&t);
  // CLOCAL ignores the modem status lines and CREAD enables the receiver; cfmakeraw does not set
  // either.
  t.c_cflag |= CLOCAL | CREAD;
  // VMIN 1 with O_NONBLOCK: an empty line reads as EAGAIN, so a read of 0
  // bytes can only mean a hang-up.
  t.c_cc[VMIN] = 1;
  t.c_cc[VTIME] = 0;
  if (::tcsetattr(fd, TCSANOW, &t) != 0) {
    error_ = ErrnoText(errno);
    ::close(fd);
    return false;
  }
  // fd_ is set only after the terminal is configured, so IsOpen stays false after any failure
  // above.
  fd_ = fd;
  return true;
}

bool TtyPort::Configure(const TtySettings& s) {
  if (fd_ < 0) return false;
  speed_t speed;
  if (!IsValidTtySettings(s) || !SpeedCode(s.baud, &speed)) {
    error_ = QStringLiteral("invalid line settings");
    return false;
  }
  termios t;
  if (::tcgetattr(fd_, &t) != 0) {
    error_ = ErrnoText(errno);
    return false;
  }
  ::cfmakeraw(&t);
  t.c_cflag |= CLOCAL | CREAD;
  t.c_cc[VMIN] = 1;
  t.c_cc[VTIME] = 0;
  ::cfsetispeed(&t, speed);
  ::cfsetospeed(&t, speed);
  // Clears every framing bit before setting new ones, so going from 7 bits with even parity to 8N1
  // leaves no stale size or parity bits.
  t.c_cflag &= ~(CSIZE | PARENB | PARODD | CMSPAR | CSTOPB | CRTSCTS);
  switch (s.bits) {
    case 5: t.c_cflag |= CS5; break;
    case 6: t.c_cflag |= CS6; break;
    case 7: t.c_cflag |= CS7; break;
    // bits has already been checked to be 5..8, so the default case is 8.
    default: t.c_cflag |= CS8; break;
  }
  switch (s.parity) {
    case 1: t.c_cflag |= PARENB | PARODD; break;
    case 2: t.c_cflag |= PARENB; break;
    case 3: t.c_cflag |= PARENB | CMSPAR | PARODD; break;
    case 4: t.c_cflag |= PARENB | CMSPAR; break;
    default: break;
  }
  if (s.parity != 0) t.c_iflag |= INPCK;
  if (s.stops != 0) t.c_cflag |= CSTOPB;
  if (s.rtsCtsHandshake) t.c_cflag |= CRTSCTS;
  if (::tcsetattr(fd_, TCSANOW, &t) != 0) {
    error_ = ErrnoText(errno);
    return false;
  }
  // Modem lines: a pseudo-terminal or an adapter without them refuses the
  // call, which is no fault of the line.
  int lines = 0;
  // Read-modify-write, so the other modem bits keep their state. A failing TIOCMSET is passed over
  // as well.
  if (::ioctl(fd_, TIOCMGET, &lines) == 0) {
    lines = s.rts ? (lines | TIOCM_RTS) : (lines & ~TIOCM_RTS);
    lines = s.dtr ? (lines | TIOCM_DTR) : (lines & ~TIOCM_DTR);
    ::ioctl(fd_, TIOCMSET, &lines);
  }
  return true;
}

void TtyPort::Close() {
  if (fd_ >= 0) {
    ::close(fd_);
    fd_ = -1;
  }
}

// A closed port returns -1 without touching error_, so the earlier error text remains readable.
int64_t TtyPort::Read(char* data, int64_t max) {
  if (fd_ < 0) return -1;
  if (max <= 0) return 0;
  for (;;) {
    const ssize_t n = ::read(fd_, data, static_cast<size_t>(max));
    if (n > 0) return n;
    // With VMIN 1 and O_NONBLOCK, a zero-byte read is end of file on the line, reported as a
    // hang-up.
    if (n == 0) {
      error_ = QStringLiteral("hang-up");
      return -1;
    }
    if (errno == EINTR) continue;
    if (errno == EAGAIN || errno == EWOULDBLOCK) return 0;
    error_ = ErrnoText(errno);
    return -1;
  }
}

int64_t TtyPort::Write(const char* data, int64_t size) {
  if (fd_ < 0) return -1;
  if (size <= 0) return 0;
  for (;;) {
    const ssize_t n = ::write(fd_, data, static_cast<size_t>(size));
    // A partial write returns the count taken, and the caller writes the rest later.
    if (n >= 0) return n;
    if (errno == EINTR) continue;
    if (errno == EAGAIN || errno == EWOULDBLOCK) return 0;
    error_ = ErrnoText(errno);
    return -1;
  }
}

void TtyPort::DiscardInput() {
  if (fd_ >= 0) ::tcflush(fd_, TCIFLUSH);
}

// Closing on failure makes IsOpen false, and later calls return -1 from the closed-port check with
// the same error text, so the owner sees one failure and reopens.
int64_t TtyLine::Read(char* data, int64_t max) {
  const int64_t n = port_.Read(data, max);
  if (n < 0) port_.Close();
  return n;
}

int64_t TtyLine::Write(const char* data, int64_t size) {
  const int64_t n = port_.Write(data, size);
  if (n < 0) port_.Close();
  return n;
}

}  // namespace zv
