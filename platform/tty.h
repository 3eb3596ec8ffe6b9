#pragma once
// Raw serial ports on Linux ttys, and the tty behind the line seam
// (platform/serial_line.h).
//
// A TtyPort is one open tty in raw mode, non-blocking: reads return what has
// arrived, writes take what the driver can hold, and neither ever waits. A
// hang-up (the other end of a pseudo-terminal closed, a USB adapter pulled)
// or an I/O error is reported by Read/Write as -1; the owner then closes the
// port and may open it again later. Nothing here retries or spins.
//
// The map from the system's port names to lines, ComPortMap, is in
// platform/com_port_map.h (included here for its many users).
#include <QByteArray>
#include <QString>
#include <QStringView>

#include <cstdint>
#include <utility>

#include "platform/com_port_map.h"
#include "platform/serial_line.h"

namespace zv {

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

// A serial line on a tty (the line seam of platform/serial_line.h): a TtyPort
// opened (and reopened) by its device path.
class TtyLine final : public SerialLine {
 public:
  explicit TtyLine(QString device) : device_(std::move(device)) {}
  bool Open() override { return port_.Open(device_); }
  bool Configure(const TtySettings& settings) override { return port_.Configure(settings); }
  void Close() override { port_.Close(); }
  bool IsOpen() const override { return port_.IsOpen(); }
  // A failure closes the port: it is reported once.
  int64_t Read(char* data, int64_t max) override;
  int64_t Write(const char* data, int64_t size) override;
  void DiscardInput() override { port_.DiscardInput(); }
  QString LastError() const override { return port_.LastError(); }
  int PollFd() const override { return port_.Fd(); }
  const QString& Device() const { return device_; }

 private:
  QString device_;
  TtyPort port_;
};

}  // namespace zv
