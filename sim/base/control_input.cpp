/*
 * Buffers bytes from standard input and hands them out as trimmed, non-blank lines. PollFd tells
 * the poll loop when to call Read, and Next then drains whole lines. End of input or an error
 * closes it for good.
 */
#include "sim/base/control_input.h"

#include <unistd.h>

namespace sim {

int ControlInput::PollFd() const { return open_ ? STDIN_FILENO : -1; }

void ControlInput::Read() {
  if (!open_) return;
  char buf[512];
  const ssize_t n = ::read(STDIN_FILENO, buf, sizeof buf);
  if (n <= 0) {
    open_ = false;
    return;
  }
  pending_.append(buf, static_cast<size_t>(n));
}

std::optional<QString> ControlInput::Next() {
  for (size_t eol; (eol = pending_.find('\n')) != std::string::npos;) {
    const QString line = QString::fromLocal8Bit(pending_.substr(0, eol)).trimmed();
    pending_.erase(0, eol + 1);
    if (!line.isEmpty()) return line;
  }
  return std::nullopt;
}

}  // namespace sim
