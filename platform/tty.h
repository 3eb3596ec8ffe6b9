#pragma once
// Raw serial ports on Linux ttys, and the map from the system's port names
// ("COM5", "\\.\COM5") to devices.
//
// A TtyPort is one open tty in raw mode, non-blocking: reads return what has
// arrived, writes take what the driver can hold, and neither ever waits. A
// hang-up (the other end of a pseudo-terminal closed, a USB adapter pulled)
// or an I/O error is reported by Read/Write as -1; the owner then closes the
// port and may open it again later. Nothing here retries or spins.
//
// ComPortMap turns "COMn" into /dev/ttyS(n-1) unless an override names
// another device (a USB adapter, a pseudo-terminal of the simulator). The
// overrides come from the settings section [Ports], lines like
// COM3=/dev/ttyUSB0, handed over one key/value pair at a time.
#include <QByteArray>
#include <QString>
#include <QStringView>

#include <cstdint>
#include <map>

namespace zv {

// Line settings with the codes of the original platform.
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

// True when the port can be set up with these settings: a standard baud rate
// (50 .. 921600), parity 0..4, 5..8 data bits, stop code 0..2.
bool IsValidTtySettings(const TtySettings& settings);

class TtyPort {
 public:
  TtyPort() = default;
  ~TtyPort();
  TtyPort(const TtyPort&) = delete;
  TtyPort& operator=(const TtyPort&) = delete;

  // Opens the device raw and non-blocking (no controlling terminal, no echo,
  // no line editing, modem lines ignored for reception). False when it cannot
  // be opened or is no tty; LastError() tells why.
  bool Open(const QString& device);
  // Sets the line and the RTS/DTR lines. A device without modem lines (a
  // pseudo-terminal) takes the line settings and ignores RTS/DTR.
  bool Configure(const TtySettings& settings);
  void Close();

  bool IsOpen() const { return fd_ >= 0; }
  int Fd() const { return fd_; }
  const QString& Device() const { return device_; }
  const QString& LastError() const { return error_; }

  // What has arrived, at most `max` bytes: the count (0 when nothing is
  // there), or -1 when the line hung up or failed.
  int64_t Read(char* data, int64_t max);
  // Hands bytes to the driver: the count taken (0 when its buffer is full),
  // or -1 when the line hung up or failed.
  int64_t Write(const char* data, int64_t size);
  // Drops whatever has arrived and not been read.
  void DiscardInput();

 private:
  int fd_ = -1;
  QString device_;
  QString error_;
};

class ComPortMap {
 public:
  // The n of "COMn" or "\\.\COMn" (either case, n from 1); 0 for any other name.
  static int ComNumber(QStringView name);

  // The device of a port name: the override, else /dev/ttyS(n-1); empty when
  // the name is no COM port.
  QString DevicePath(QStringView portName) const;

  // One line of the [Ports] section: key "COMn" (or "\\.\COMn"), value the
  // device path (blanks around it dropped). False, and nothing kept, when the
  // key is no COM port or the value is empty.
  bool Take(QStringView key, QStringView value);

 private:
  std::map<int, QString> overrides_;
};

}  // namespace zv
