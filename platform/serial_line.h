#pragma once
// The line seam: one serial line as the exchange engine (platform/devices.h)
// and the raw serial-line layer (platform/commwork.h) see it.
//
// Two kinds of line stand behind it: a real tty (TtyLine, platform/tty.h) and
// an in-memory line (MemoryLine, platform/memory_line.h) whose far end a
// simulator or a test plays. Which one a port name leads to is decided in one
// place, the ComPortMap (platform/com_port_map.h).
//
// Every call returns at once. Read gives what has arrived, Write takes what
// the line can hold now. A hang-up or I/O error makes Read or Write give -1
// once: the line has then closed itself and stays closed until Open. A closed
// line gives -1 to Read and Write and is never to be waited on.
//
// Waiting for a line: a tty gives a descriptor for poll() (PollFd); a line
// without one (in memory) calls the wake-up set by SetWakeup whenever bytes
// arrive for it, room frees up for its writes or it fails. The wake-up is
// called from whatever thread did that, with the line's own lock held: it
// must only wake someone (write an eventfd, post an event) and never call
// back into the line.
#include <QString>

#include <cstdint>
#include <functional>

namespace zv {

// Line settings with the codes the settings files and protocol files use.
struct TtySettings {
  int32_t baud = 9600;
  int32_t parity = 0;  // 0 none, 1 odd, 2 even, 3 mark, 4 space
  int32_t bits = 8;    // 5..8
  int32_t stops = 0;   // 0 one stop bit, 1 one and a half (two here), 2 two
  bool rts = true;     // RTS line raised
  bool dtr = true;     // DTR line raised
  bool rtsCtsHandshake = false;
  bool operator==(const TtySettings&) const = default;
};

// Why a port could not be opened or set: the device its name leads to (empty
// when the name is no COM port) and the system's reason, for the notices
// ("COM1 (/dev/ttyS0) ...: No such file or directory").
struct PortFault {
  QString device;
  QString reason;
};

// A port name with the device of its fault, "COM1 (/dev/ttyS0)"; the name
// alone when the fault names no device.
inline QString WithDevice(const QString& portName, const PortFault& fault) {
  return fault.device.isEmpty() ? portName : portName + QStringLiteral(" (") + fault.device + u')';
}

// True when the port can be set up with these settings: a standard baud rate
// (50 .. 921600), parity 0..4, 5..8 data bits, stop code 0..2.
bool IsValidTtySettings(const TtySettings& settings);

class SerialLine {
 public:
  virtual ~SerialLine() = default;

  // Opens the line (again); false, with the reason in LastError, when it
  // cannot be opened. Opening does not wait for the line.
  virtual bool Open() = 0;
  // Sets the line; false when it cannot be set (the line stays open).
  virtual bool Configure(const TtySettings& settings) = 0;
  virtual void Close() = 0;
  virtual bool IsOpen() const = 0;

  // What has arrived, at most `max` bytes: the count (0 when nothing is
  // there), or -1 when the line hung up or failed (reported once).
  virtual int64_t Read(char* data, int64_t max) = 0;
  // Hands bytes to the line: the count taken (0 when it is full), or -1 when
  // the line hung up or failed (reported once).
  virtual int64_t Write(const char* data, int64_t size) = 0;
  // Drops whatever has arrived and not been read.
  virtual void DiscardInput() = 0;

  virtual QString LastError() const = 0;

  // The descriptor poll() waits on for this line while it is open (POLLIN:
  // bytes or a hang-up arrived; POLLOUT: room to write); -1 for a line that
  // calls its wake-up instead.
  virtual int PollFd() const { return -1; }
  // The wake-up of a line without a descriptor (see above); an empty
  // function removes it. Lines with a descriptor ignore it.
  virtual void SetWakeup(std::function<void()> wake) {}
};

}  // namespace zv
