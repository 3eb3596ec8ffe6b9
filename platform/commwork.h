#pragma once
// The serial-line layer of the observer's workstation, with the calls of a
// serial-port library (open, set state, read, write): the observer's link
// line, the communications-station line and the ПЕЛЕНГ meters use it.
//
// "COM" + n names a line; the ComPortMap (platform/com_port_map.h) turns it
// into a serial line (platform/serial_line.h): a tty (/dev/ttyS(n-1) unless
// the settings' [Ports] section names another, a USB adapter or a
// pseudo-terminal) or an in-memory line a test or a simulated day attached.
// Handles are positive; 0 is failure.
// Reads never block. A hang-up or read error is reported once (the line then
// reads nothing) and the line is reopened on a later call, never spun on.
//
// Lines are kept open for the life of the program. A failed line is closed;
// a later read or write tries to open its device again, at most once per
// reopen interval (measured on the steady clock, platform/steady_clock.h),
// with the last line settings. It is reported again only
// after bytes have flowed on it since. Bytes a write cannot hand to the driver
// at once wait in the line's queue and go out as the line drains (with an
// event loop running, without further calls; else at the next call).
// One line is opened once: a second open of it gives 0.
#include <QByteArray>
#include <QString>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include "platform/serial_line.h"
#include "platform/steady_clock.h"

class QObject;

namespace zv {

class ComPortMap;

class CommWork {
 public:
  // `ports` and `clock` must outlive it.
  explicit CommWork(const ComPortMap& ports, const SteadyClock& clock = SystemSteadyClock());
  ~CommWork();

  // Opens "COMn" (also "\\.\COMn"); 0 when it cannot be opened.
  int32_t _cmOpenComm(const QString& name);
  // Sets baud, parity code (0 none, 1 odd, 2 even, 3 mark, 4 space), data
  // bits, stop-bit code (0 one, 1 one and a half, 2 two) and a flag (1:
  // hardware handshake). 0 on failure.
  int32_t _cmSetState(int32_t handle, int32_t baud, int32_t parity, int32_t bits, int32_t stops, int32_t flag);
  // Why the last _cmOpenComm or _cmSetState that gave 0 failed.
  const PortFault& LastPortFault() const { return fault_; }
  // Reads what has arrived, at most `maxBytes`; never waits.
  QByteArray _cmReadComm(int32_t handle, int32_t maxBytes);
  // Queues bytes for sending; the number of bytes taken, 0 on failure.
  int32_t _cmWriteComm(int32_t handle, const QByteArray& bytes);

  // Shortest time between two attempts to reopen a failed line (1 s; tests
  // use 0).
  void SetReopenInterval(int milliseconds) { reopenMs_ = milliseconds; }
  // The most bytes a line keeps waiting for the driver; a write beyond it
  // takes only what fits.
  static constexpr int32_t kMaxQueued = 64 * 1024;

  // Called once per failure of a line (hang-up, read or write error), with
  // the line's name and a short reason.
  void SetFailureReporter(std::function<void(const QString& name, const QString& reason)> report);

 private:
  struct Line;
  bool Usable(Line& line);
  bool Reopen(Line& line);
  void Fail(Line& line, const QString& reason);
  void Flush(Line& line);
  void WatchWritable(Line& line);
  const ComPortMap& ports_;
  const SteadyClock& clock_;
  // Receives the queued flushes of lines without a descriptor (in memory).
  std::unique_ptr<QObject> context_;
  std::map<int32_t, std::unique_ptr<Line>> lines_;
  int32_t next_ = 1;
  int reopenMs_ = 1000;
  std::function<void(const QString&, const QString&)> report_;
  PortFault fault_;
};

}  // namespace zv
