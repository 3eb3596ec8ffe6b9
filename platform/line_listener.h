#pragma once
// A serial line that a program only listens to (the controller's display and
// the forecaster's workstation on the observer's data line): a receive event
// whenever bytes arrived, as a serial-port control gives it.
//
// The port name ("COM2") becomes a line through the ComPortMap (a tty, or an
// in-memory line a test attached). Open opens it with its settings or tells
// why it cannot. While the event loop runs, every run of bytes that arrives
// is read at once, as it stands, and handed to the receiver: a tty is watched
// by a socket notifier, an in-memory line by its wake-up (posted to the
// listener's thread). ReadNow does the same on demand (tests without an
// event loop).
//
// A hang-up or read error closes the line and is reported once; the line is
// then opened again at most once per reopen interval (1 s) until it works,
// and reported again only after bytes have flowed since. It never spins.
#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>

#include "platform/serial_line.h"

class QObject;
class QSocketNotifier;
class QTimer;

namespace zv {

class ComPortMap;

class LineListener {
 public:
  // `ports` must outlive the listener.
  explicit LineListener(const ComPortMap& ports);
  ~LineListener();
  LineListener(const LineListener&) = delete;
  LineListener& operator=(const LineListener&) = delete;

  // Opens the port and sets the line; false, with the reason in LastError,
  // when the name is no port, the device cannot be opened or refuses the
  // settings (the line is then left closed).
  bool Open(const QString& portName, const TtySettings& settings);
  void Close();
  bool IsOpen() const;

  const QString& PortName() const { return name_; }
  // The device the port name leads to ("/dev/ttyS1", "memory:COM2").
  const QString& Device() const { return device_; }
  const QString& LastError() const { return error_; }

  // Gets every run of bytes that arrives.
  void SetReceiver(std::function<void(const QByteArray&)> receive);
  // Told once per failure of the line, with the reason.
  void SetFailureReporter(std::function<void(const QString& reason)> report);
  // Shortest time between two attempts to reopen a failed line (tests: 0,
  // and no timer: they call Reopen themselves).
  void SetReopenInterval(int milliseconds);

  // Writes `bytes` to the line in one operation (the forecaster's reply):
  // the count the line took, or -1 when it is closed or failed.
  int64_t Write(const QByteArray& bytes);

  // Reads everything that has arrived and hands it on as one run.
  void ReadNow();
  // Tries to open a failed line again with its settings; true when it is open.
  bool Reopen();

 private:
  void Watch();
  void Unwatch();
  void Fail(const QString& reason);

  const ComPortMap& ports_;
  QString name_;
  QString device_;
  QString error_;
  TtySettings settings_;
  std::unique_ptr<SerialLine> line_;
  std::function<void(const QByteArray&)> receive_;
  std::function<void(const QString&)> report_;
  bool healthy_ = true;  // a failure now would be news
  int reopenMs_ = 1000;
  // Receives the posted reads of a line without a descriptor, the notifier
  // and the reopen timer; dropped with the listener.
  std::unique_ptr<QObject> context_;
  QSocketNotifier* notifier_ = nullptr;
  QTimer* reopenTimer_ = nullptr;
};

}  // namespace zv
