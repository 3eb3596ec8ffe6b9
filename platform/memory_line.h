#pragma once
// An in-memory serial line: a joined pair of ends, for tests, the simulator
// and headless simulated days, so that protocol code runs without a device
// and without real time.
//
// The port end is what the system opens by a port name (the ComPortMap hands
// it out as a SerialLine, platform/serial_line.h); the far end is played by
// whoever holds the MemoryLine: an instrument simulator, a test, another
// workstation. Bytes go across at once; answer delays are the simulator's
// business. Like a wire, the line keeps no bytes for a port end that is not
// open: what the far end sends meanwhile is lost, and closing the port end
// drops what it had not read.
//
// Faults a test can set: a hang-up (the port end's next read or write fails,
// it cannot be opened again until Restore), bytes dropped or garbled in one
// direction, and a smaller capacity of the line in one direction (a write
// then takes only what fits, as a full driver buffer does).
//
// Thread-safe: the port end may be served by an engine thread while the far
// end is played by another.
#include <QByteArray>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "platform/serial_line.h"

namespace zv {

class MemoryLine : public std::enable_shared_from_this<MemoryLine> {
 public:
  enum class Toward { kPort, kFar };
  // Bytes a direction holds by default before writes are cut short.
  static constexpr int64_t kDefaultCapacity = 1 << 20;

  static std::shared_ptr<MemoryLine> Create();
  MemoryLine(const MemoryLine&) = delete;
  MemoryLine& operator=(const MemoryLine&) = delete;

  // A new, unopened handle on the port end.
  std::unique_ptr<SerialLine> PortEnd();

  // ---- The far end ----
  // What the port end has sent and the far end not read yet.
  int64_t FarAvailable() const;
  // Takes what the port end sent, at most `max` bytes.
  QByteArray FarRead(int64_t max = INT64_MAX);
  // Sends bytes toward the port end; the count the line took (what does not
  // fit its capacity is not taken). Bytes taken while no port end is open,
  // the line is hung up or dropping them, are lost.
  int64_t FarWrite(const QByteArray& bytes);
  // Called (under the line's lock, see serial_line.h) when bytes arrive for
  // the far end or room frees up for its writes.
  void SetFarWakeup(std::function<void()> wake);

  // ---- What a test can look at ----
  bool PortOpen() const;
  // How many times the port end has been opened.
  int PortOpens() const;
  // The settings last given to the port end; nothing before the first and
  // after a hang-up.
  std::optional<TtySettings> PortSettings() const;

  // ---- Faults ----
  // The line goes dead: an open port end fails at its next read or write
  // (once), and the port end cannot be opened until Restore.
  void HangUp();
  void Restore();
  bool IsUp() const;
  // Bytes sent that way vanish.
  void SetDropping(Toward toward, bool on);
  // Bytes sent that way arrive with every bit inverted.
  void SetGarbling(Toward toward, bool on);
  // The most bytes waiting that way (at least 1).
  void SetCapacity(Toward toward, int64_t bytes);

 private:
  MemoryLine() = default;
  class PortHandle;
  friend class PortHandle;
  struct Direction {
    QByteArray waiting;
    bool dropping = false;
    bool garbling = false;
    int64_t capacity = kDefaultCapacity;
  };
  // Puts bytes into a direction; the count taken. Under the lock.
  int64_t Put(Direction& d, const char* data, int64_t size);
  void WakePorts();
  void WakeFar();

  mutable std::mutex mu_;
  Direction toPort_;
  Direction toFar_;
  bool up_ = true;
  int opens_ = 0;
  std::optional<TtySettings> settings_;
  std::vector<PortHandle*> open_;  // port-end handles now open
  std::function<void()> farWake_;
};

}  // namespace zv
