#include "platform/commwork.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSocketNotifier>

#include <optional>

#include "platform/tty.h"

namespace zv {

struct CommWork::Line {
  QString name;    // as opened, "COM3"
  QString device;  // the device it maps to
  TtyPort port;
  std::optional<TtySettings> settings;  // the last settings set
  bool healthy = true;                  // a failure now would be news
  QElapsedTimer sinceAttempt;           // last reopen attempt
  QByteArray queued;                    // waiting for the driver
  std::unique_ptr<QSocketNotifier> writable;
};

CommWork::CommWork(const ComPortMap& ports) : ports_(ports) {}

CommWork::~CommWork() = default;

void CommWork::SetFailureReporter(std::function<void(const QString&, const QString&)> report) {
  report_ = std::move(report);
}

int32_t CommWork::_cmOpenComm(const QString& name) {
  const QString device = ports_.DevicePath(name);
  if (device.isEmpty()) return 0;
  for (const auto& [h, l] : lines_) {
    if (l->device == device) return 0;
  }
  auto line = std::make_unique<Line>();
  if (!line->port.Open(device)) return 0;
  line->name = name;
  line->device = device;
  const int32_t handle = next_++;
  lines_[handle] = std::move(line);
  return handle;
}

int32_t CommWork::_cmSetState(int32_t handle, int32_t baud, int32_t parity, int32_t bits, int32_t stops,
                              int32_t flag) {
  const auto it = lines_.find(handle);
  if (it == lines_.end()) return 0;
  TtySettings s;
  s.baud = baud;
  s.parity = parity;
  s.bits = bits;
  s.stops = stops;
  s.rtsCtsHandshake = flag == 1;
  if (!IsValidTtySettings(s)) return 0;
  Line& line = *it->second;
  line.settings = s;
  if (!line.port.IsOpen()) return 0;
  return line.port.Configure(s) ? 1 : 0;
}

QByteArray CommWork::_cmReadComm(int32_t handle, int32_t maxBytes) {
  const auto it = lines_.find(handle);
  if (it == lines_.end() || maxBytes <= 0) return {};
  Line& line = *it->second;
  if (!Usable(line)) return {};
  QByteArray out(maxBytes, Qt::Uninitialized);
  int64_t got = 0;
  while (got < maxBytes) {
    const int64_t n = line.port.Read(out.data() + got, maxBytes - got);
    if (n < 0) {
      Fail(line, line.port.LastError());
      break;
    }
    if (n == 0) break;
    got += n;
  }
  out.truncate(got);
  if (got > 0) line.healthy = true;
  if (line.port.IsOpen()) Flush(line);
  return out;
}

int32_t CommWork::_cmWriteComm(int32_t handle, const QByteArray& bytes) {
  const auto it = lines_.find(handle);
  if (it == lines_.end()) return 0;
  Line& line = *it->second;
  if (!Usable(line)) return 0;
  const qsizetype room = kMaxQueued - line.queued.size();
  const qsizetype taken = qMin(room, bytes.size());
  line.queued.append(bytes.constData(), taken);
  Flush(line);
  return line.port.IsOpen() ? int32_t(taken) : 0;
}

bool CommWork::Usable(Line& line) {
  return line.port.IsOpen() || Reopen(line);
}

bool CommWork::Reopen(Line& line) {
  if (line.sinceAttempt.isValid() && line.sinceAttempt.elapsed() < reopenMs_) return false;
  line.sinceAttempt.start();
  if (!line.port.Open(line.device)) return false;
  if (line.settings && !line.port.Configure(*line.settings)) {
    line.port.Close();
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
  line.port.Close();
  line.queued.clear();
  line.sinceAttempt.start();
  if (!line.healthy) return;
  line.healthy = false;
  if (report_) report_(line.name, reason);
}

void CommWork::Flush(Line& line) {
  while (!line.queued.isEmpty()) {
    const int64_t n = line.port.Write(line.queued.constData(), line.queued.size());
    if (n < 0) {
      Fail(line, line.port.LastError());
      return;
    }
    if (n == 0) break;
    line.queued.remove(0, qsizetype(n));
    line.healthy = true;
  }
  if (line.queued.isEmpty()) {
    if (line.writable) line.writable->setEnabled(false);
    return;
  }
  // The driver is full: send the rest when it drains.
  if (!line.writable && QCoreApplication::instance() != nullptr) {
    line.writable = std::make_unique<QSocketNotifier>(line.port.Fd(), QSocketNotifier::Write);
    Line* l = &line;
    QObject::connect(line.writable.get(), &QSocketNotifier::activated, line.writable.get(), [this, l] { Flush(*l); });
  }
  if (line.writable) line.writable->setEnabled(true);
}

}  // namespace zv
