/*
 * Keeps one serial line open, hands each burst of arrived bytes to the receiver, and after a read
 * or write failure closes the line, reports once and retries opening on a timer. Open configures
 * the line and calls Watch, which wakes ReadNow through a socket notifier on the line's descriptor
 * or through the line's wake-up posted to the context object's thread. Fail unwatches and starts
 * the reopen timer; Reopen watches again and reads. The notifier and the timer are children of
 * `context_`.
 */
#include "platform/line_listener.h"

#include <QObject>
#include <QSocketNotifier>
#include <QTimer>

#include <atomic>

#include "platform/com_port_map.h"

namespace zv {

namespace {

// The flag of a posted read, shared with the line's wake-up (which may run on
// another thread).
struct PostedRead {
  // True while a read is queued and has not yet started.
  std::atomic<bool> pending{false};
};

}  // namespace

LineListener::LineListener(const ComPortMap& ports) : ports_(ports), context_(std::make_unique<QObject>()) {}

LineListener::~LineListener() { Close(); }

void LineListener::SetReceiver(std::function<void(const QByteArray&)> receive) { receive_ = std::move(receive); }

void LineListener::SetFailureReporter(std::function<void(const QString&)> report) { report_ = std::move(report); }

void LineListener::SetReopenInterval(int milliseconds) {
  reopenMs_ = milliseconds;
  if (reopenTimer_ != nullptr) reopenTimer_->setInterval(milliseconds);
}

bool LineListener::IsOpen() const { return line_ && line_->IsOpen(); }

bool LineListener::Open(const QString& portName, const TtySettings& settings) {
  // Any earlier line is closed first; the settings are kept for Reopen.
  Close();
  name_ = portName;
  settings_ = settings;
  device_ = ports_.DevicePath(portName);
  line_ = ports_.MakeLine(portName);
  if (!line_) {
    error_ = QStringLiteral("no such port");
    return false;
  }
  if (!line_->Open()) {
    error_ = line_->LastError();
    return false;
  }
  if (!line_->Configure(settings)) {
    error_ = line_->LastError();
    // A refused configuration closes the line, since it is unusable.
    if (error_.isEmpty()) error_ = QStringLiteral("the line settings were refused");
    line_->Close();
    return false;
  }
  error_.clear();
  healthy_ = true;
  Watch();
  return true;
}

void LineListener::Close() {
  Unwatch();
  if (reopenTimer_ != nullptr) reopenTimer_->stop();
  if (line_) line_->Close();
}

void LineListener::Watch() {
  Unwatch();
  const int fd = line_->PollFd();
  if (fd >= 0) {
    notifier_ = new QSocketNotifier(fd, QSocketNotifier::Read, context_.get());
    QObject::connect(notifier_, &QSocketNotifier::activated, context_.get(), [this] { ReadNow(); });
    return;
  }
  // A line without a descriptor wakes us from whatever thread fed it, under
  // its own lock: the read is posted to our thread, once until it has run.
  auto posted = std::make_shared<PostedRead>();
  QObject* context = context_.get();
  line_->SetWakeup([this, posted, context] {
    // A read already queued absorbs further wake-ups, so many wake-ups cost one ReadNow.
    if (posted->pending.exchange(true)) return;
    QMetaObject::invokeMethod(
        context,
        [this, posted] {
          // Cleared before reading, so bytes arriving during ReadNow queue a new read rather than
          // being lost.
          posted->pending = false;
          ReadNow();
        },
        Qt::QueuedConnection);
  });
}

void LineListener::Unwatch() {
  if (notifier_ != nullptr) {
    // The notifier may be the one whose signal is running: it goes later.
    notifier_->setEnabled(false);
    notifier_->deleteLater();
    notifier_ = nullptr;
  }
  // The line stops calling back into this listener.
  if (line_) line_->SetWakeup({});
}

void LineListener::ReadNow() {
  if (!IsOpen()) return;
  QByteArray got;
  char buffer[4096];
  // Reads until the line has nothing more (0), so one wake-up drains all waiting bytes.
  for (;;) {
    const int64_t n = line_->Read(buffer, sizeof buffer);
    if (n < 0) {
      const QString reason = line_->LastError();
      // Bytes read before the failure are still delivered.
      if (!got.isEmpty() && receive_) receive_(got);
      Fail(reason);
      return;
    }
    if (n == 0) break;
    got.append(buffer, qsizetype(n));
  }
  if (got.isEmpty()) return;
  // Arriving data marks the line healthy again, so its next failure is reported.
  healthy_ = true;
  if (receive_) receive_(got);
}

int64_t LineListener::Write(const QByteArray& bytes) {
  if (!IsOpen()) return -1;
  const int64_t n = line_->Write(bytes.constData(), bytes.size());
  if (n < 0) Fail(line_->LastError());
  return n;
}

void LineListener::Fail(const QString& reason) {
  Unwatch();
  line_->Close();
  error_ = reason;
  // Reported only on the first failure after a healthy period; a line reopened but silent fails
  // again quietly.
  if (healthy_) {
    healthy_ = false;
    if (report_) report_(reason);
  }
  // An interval of 0 or less means no retries; the line stays closed until Open.
  if (reopenMs_ <= 0) return;
  if (reopenTimer_ == nullptr) {
    reopenTimer_ = new QTimer(context_.get());
    QObject::connect(reopenTimer_, &QTimer::timeout, context_.get(), [this] {
      // Repeats every interval until a reopen succeeds.
      if (Reopen()) reopenTimer_->stop();
    });
  }
  reopenTimer_->start(reopenMs_);
}

bool LineListener::Reopen() {
  if (!line_) return false;
  if (line_->IsOpen()) return true;
  if (!line_->Open()) return false;
  if (!line_->Configure(settings_)) {
    line_->Close();
    return false;
  }
  Watch();
  // What arrived while the wake-up was away is read now.
  ReadNow();
  // ReadNow may have failed and closed the line again, which this reports as false.
  return IsOpen();
}

}  // namespace zv
