#pragma once
// A pseudo-terminal whose master side a simulated instrument speaks on; the
// slave side is the "serial port" the exchange engine opens by its path.
//
// The simulator keeps the slave open as well: while the simulator lives the
// line stays up, whether or not the engine has its side open, so the master
// never reads a hang-up and never spins. HangUp() closes both, and the engine
// sees the line go dead.
#include <QByteArray>
#include <QString>

namespace sim {

class PseudoTerminal {
 public:
  PseudoTerminal() = default;
  ~PseudoTerminal();
  PseudoTerminal(const PseudoTerminal&) = delete;
  PseudoTerminal& operator=(const PseudoTerminal&) = delete;

  // Opens a new pseudo-terminal in raw mode; false with the reason in `error`.
  bool Open(QString* error);
  void HangUp();

  bool IsOpen() const { return master_ >= 0; }
  int MasterFd() const { return master_; }
  // The device path of the slave side, e.g. /dev/pts/7.
  const QString& SlavePath() const { return slavePath_; }

  // What the engine sent, at most `max` bytes; never waits. -1 when the line is down.
  int64_t Read(char* data, int64_t max);
  // Everything the engine sent that waits now; never waits.
  QByteArray ReadAll();
  // Writes the bytes without waiting; false when the line could not take
  // them all (nobody reads the other side) or is down.
  bool Write(const QByteArray& bytes);
  // Bytes written and not yet read on the slave side (by whoever opened it).
  int64_t Unread() const;
  // Drops them.
  void DropUnread();

 private:
  int master_ = -1;
  int slave_ = -1;
  QString slavePath_;
};

}  // namespace sim
