/*
 * Implements handle-based serial calls over lines the ComPortMap makes. _cmOpenComm registers a
 * Line under a fresh handle. Reads and writes first make the line usable, reopening a closed one
 * with its remembered settings at most once per interval. Fail closes the line and drops its queue
 * and watchers; it reports only if bytes flowed since the last report. Writes append to a bounded
 * queue that Flush drains. When the driver takes no more, WatchWritable arms a notifier on the
 * descriptor, or for lines without one a wake-up that posts the flush to context_'s thread.
 */
#include "platform/commwork.h"

#include <QCoreApplication>
#include <QObject>
#include <QSocketNotifier>

#include <optional>

#include "platform/com_port_map.h"
#include "platform/serial_line.h"

namespace zv {

struct CommWork::Line {
  QString name;  // as opened, "COM3"
  QString key;   // the line it maps to (ComPortMap::LineKey)
  std::unique_ptr<SerialLine> port;
  std::optional<TtySettings> settings;  // the last settings set
  bool healthy = true;                  // a failure now would be news
  // Fail also sets this, so the first reopen waits a full interval after the failure.
  std::optional<SteadyTime> lastAttempt;  // last reopen attempt
  QByteArray queued;                    // waiting for the driver
  std::unique_ptr<QSocketNotifier> writable;
  bool watching = false;  // a line without a descriptor wakes us when it has room
};

CommWork::CommWork(const ComPortMap& ports, const SteadyClock& clock)
    : ports_(ports), clock_(clock), context_(std::make_unique<QObject>()) {}

CommWork::~CommWork() {
  // No line may post a flush for a CommWork that is gone.
  for (auto& [h, line] : lines_) line->port->SetWakeup({});
}

void CommWork::SetFailureReporter(std::function<void(const QString&, const QString&)> report) {
  report_ = std::move(report);
}

int32_t CommWork::_cmOpenComm(const QString& name) {
  const auto fail = [&](const QString& reason) {
    fault_ = {ports_.DevicePath(name), reason};
    return 0;
  };
  // The key is checked before any line is made, so the same device reached as "\\.\COM3" or
  // through a symbolic link is refused without being opened.
  const QString key = ports_.LineKey(name);
  if (key.isEmpty()) return fail(QStringLiteral("no such port"));
  for (const auto& [h, l] : lines_) {
    if (l->key == key) return fail(QStringLiteral("the line is already open in this program (") + l->name + u')');
  }
  auto line = std::make_unique<Line>();
  line->port = ports_.MakeLine(name);
  if (!line->port) return fail(QStringLiteral("no such port"));
  if (!line->port->Open()) return fail(line->port->LastError());
  line->name = name;
  line->key = key;
  // Handles start at 1 and only grow, so 0 stays free as the failure value and a handle is never
  // reused.
  const int32_t handle = next_++;
  lines_[handle] = std::move(line);
  return handle;
}

int32_t CommWork::_cmSetState(int32_t handle, int32_t baud, int32_t parity, int32_t bits, int32_t stops,
                              int32_t flag) {
  const auto it = lines_.find(handle);
  if (it == lines_.end()) {
    fault_ = {QString(), QStringLiteral("no such line")};
    return 0;
  }
  Line& line = *it->second;
  const auto fail = [&](const QString& reason) {
    fault_ = {ports_.DevicePath(line.name), reason};
    return 0;
  };
  TtySettings s;
  s.baud = baud;
  s.parity = parity;
  s.bits = bits;
  s.stops = stops;
  // Any flag value other than 1 means no handshake.
  s.rtsCtsHandshake = flag == 1;
  if (!IsValidTtySettings(s)) return fail(QStringLiteral("invalid line settings"));
  // The settings are stored even when the line is closed or refuses them, so a later Reopen
  // applies them.
  line.settings = s;
  if (!line.port->IsOpen()) return fail(line.port->LastError());
  if (!line.port->Configure(s)) {
    const QString reason = line.port->LastError();
    return fail(reason.isEmpty() ? QStringLiteral("the line settings were refused") : reason);
  }
  return 1;
}

QByteArray CommWork::_cmReadComm(int32_t handle, int32_t maxBytes) {
  const auto it = lines_.find(handle);
  if (it == lines_.end() || maxBytes <= 0) return {};
  Line& line = *it->second;
  if (!Usable(line)) return {};
  // The buffer is sized for the full request and cut back to the bytes actually read.
  QByteArray out(maxBytes, Qt::Uninitialized);
  int64_t got = 0;
  while (got < maxBytes) {
    const int64_t n = line.port->Read(out.data() + got, maxBytes - got);
    if (n < 0) {
      Fail(line, line.port->LastError());
      break;
    }
    if (n == 0) break;
    got += n;
  }
  out.truncate(got);
  // Bytes arriving make the line healthy again, so its next failure is reported.
  if (got > 0) line.healthy = true;
  // A read also lets queued writes go out when no event loop drives them. It is skipped when the
  // read failed and closed the line.
  if (line.port->IsOpen()) Flush(line);
  return out;
}

int32_t CommWork::_cmWriteComm(int32_t handle, const QByteArray& bytes) {
  const auto it = lines_.find(handle);
  if (it == lines_.end()) return 0;
  Line& line = *it->second;
  if (!Usable(line)) return 0;
  // Example: with 61440 bytes queued, an 8192-byte write has room 4096 and takes 4096 bytes.
  const qsizetype room = kMaxQueued - line.queued.size();
  const qsizetype taken = qMin(room, bytes.size());
  line.queued.append(bytes.constData(), taken);
  Flush(line);
  // If Flush failed, the port is closed and the queue cleared, so 0 is returned even though bytes
  // were appended.
  return line.port->IsOpen() ? int32_t(taken) : 0;
}

bool CommWork::Usable(Line& line) {
  return line.port->IsOpen() || Reopen(line);
}

bool CommWork::Reopen(Line& line) {
  const SteadyTime now = clock_.Now();
  // With reopenMs_ at 1000 and the last attempt 400 ms ago, this returns false without touching
  // the device.
  if (line.lastAttempt && now - *line.lastAttempt < std::chrono::milliseconds(reopenMs_)) return false;
  line.lastAttempt = now;
  if (!line.port->Open()) return false;
  if (line.settings && !line.port->Configure(*line.settings)) {
    // Configure was refused: closing keeps the line in the closed state, so the next attempt
    // retries both open and configure.
    line.port->Close();
    return false;
  }
  return true;
}

namespace {

// The notifier may be the one whose signal is running: it goes later.
void DropNotifier(std::unique_ptr<QSocketNotifier>& n) {
  if (!n) return;
  n->setEnabled(false);
  n.release()->deleteLater();
}

}  // namespace

void CommWork::Fail(Line& line, const QString& reason) {
  DropNotifier(line.writable);
  if (line.watching) {
    line.port->SetWakeup({});
    line.watching = false;
  }
  line.port->Close();
  line.queued.clear();
  line.lastAttempt = clock_.Now();
  // An already unhealthy line is closed again but not reported twice.
  if (!line.healthy) return;
  line.healthy = false;
  if (report_) report_(line.name, reason);
}

void CommWork::Flush(Line& line) {
  while (!line.queued.isEmpty()) {
    const int64_t n = line.port->Write(line.queued.constData(), line.queued.size());
    if (n < 0) {
      Fail(line, line.port->LastError());
      return;
    }
    // A return of 0 means the driver is full; the rest waits.
    if (n == 0) break;
    line.queued.remove(0, qsizetype(n));
    line.healthy = true;
  }
  if (line.queued.isEmpty()) {
    if (line.writable) line.writable->setEnabled(false);
    if (line.watching) {
      line.port->SetWakeup({});
      line.watching = false;
    }
    return;
  }
  // The line is full: send the rest when it drains.
  WatchWritable(line);
}

void CommWork::WatchWritable(Line& line) {
  // Without an application object nothing can notify, so the queue waits for the next read or
  // write.
  if (QCoreApplication::instance() == nullptr) return;  // at the next call then
  // Each Line is held by a unique_ptr, so its address stays fixed while the map changes, and the
  // lambdas can capture it.
  Line* l = &line;
  const int fd = line.port->PollFd();
  if (fd >= 0) {
    if (!line.writable) {
      line.writable = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Write);
      QObject::connect(line.writable.get(), &QSocketNotifier::activated, line.writable.get(),
                       [this, l] { Flush(*l); });
    }
    line.writable->setEnabled(true);
    return;
  }
  // A line without a descriptor calls its wake-up, perhaps from another
  // thread and under its own lock: the flush is posted to this object's
  // thread, and is dropped with the object.
  if (line.watching) return;
  line.watching = true;
  QObject* context = context_.get();
  line.port->SetWakeup([this, l, context] {
    QMetaObject::invokeMethod(
        context,
        [this, l] {
          // The line may have failed or drained between the wake-up and this queued call, so both
          // are checked again.
          if (l->watching && l->port->IsOpen()) Flush(*l);
        },
        Qt::QueuedConnection);
  });
}

}  // namespace zv
