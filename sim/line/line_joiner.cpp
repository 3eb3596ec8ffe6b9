#include "sim/line/line_joiner.h"

#include "platform/clock.h"
#include "platform/memory_line.h"
#include "sim/base/pseudo_terminal.h"

namespace sim {

// One end of the line, as the joiner plays its far side.
class LineJoiner::EndPort {
 public:
  virtual ~EndPort() = default;
  virtual QString Path() const = 0;
  virtual std::shared_ptr<zv::MemoryLine> Line() const { return nullptr; }
  virtual int PollFd() const { return -1; }
  // What the program on this end sent.
  virtual QByteArray Read() = 0;
  // Sends toward the program; what the end cannot take is lost.
  virtual void Write(const QByteArray& bytes) = 0;
  // Bytes sent toward the program that it has not read yet.
  virtual int64_t Unread() const = 0;
  virtual void DropUnread() = 0;
  // Since when Unread has not been 0.
  zv::SteadyTime unreadSince = zv::kNever;
};

class LineJoiner::PtyEnd final : public EndPort {
 public:
  bool Open(QString* error) { return pty_.Open(error); }
  QString Path() const override { return pty_.SlavePath(); }
  int PollFd() const override { return pty_.MasterFd(); }
  QByteArray Read() override { return pty_.ReadAll(); }
  void Write(const QByteArray& bytes) override { pty_.Write(bytes); }
  int64_t Unread() const override { return pty_.Unread(); }
  void DropUnread() override { pty_.DropUnread(); }

 private:
  PseudoTerminal pty_;
};

// An in-memory line keeps nothing for a port end that is not open and takes
// at most its capacity for one that does not read: nothing ages there.
class LineJoiner::MemoryEnd final : public EndPort {
 public:
  explicit MemoryEnd(QString name) : name_(std::move(name)), line_(zv::MemoryLine::Create()) {}
  QString Path() const override { return QStringLiteral("memory:") + name_; }
  std::shared_ptr<zv::MemoryLine> Line() const override { return line_; }
  QByteArray Read() override { return line_->FarRead(); }
  void Write(const QByteArray& bytes) override { line_->FarWrite(bytes); }
  int64_t Unread() const override { return 0; }
  void DropUnread() override {}

 private:
  QString name_;
  std::shared_ptr<zv::MemoryLine> line_;
};

LineJoiner::LineJoiner(const zv::Clock& clock, const zv::SteadyClock& steady) : clock_(clock), steady_(steady) {}
LineJoiner::~LineJoiner() = default;

std::unique_ptr<LineJoiner> LineJoiner::CreateOnPtys(const zv::Clock& clock, const zv::SteadyClock& steady,
                                                     QString* error) {
  std::unique_ptr<LineJoiner> joiner(new LineJoiner(clock, steady));
  for (const End end : kEnds) {
    auto port = std::make_unique<PtyEnd>();
    if (!port->Open(error)) return nullptr;
    joiner->ends_[static_cast<std::size_t>(end)] = std::move(port);
  }
  return joiner;
}

std::unique_ptr<LineJoiner> LineJoiner::CreateInMemory(const zv::Clock& clock, const zv::SteadyClock& steady) {
  std::unique_ptr<LineJoiner> joiner(new LineJoiner(clock, steady));
  for (const End end : kEnds) joiner->ends_[static_cast<std::size_t>(end)] = std::make_unique<MemoryEnd>(Name(end));
  return joiner;
}

QString LineJoiner::Name(End end) {
  switch (end) {
    case End::kOstrel: return QStringLiteral("ostrel");
    case End::kKestan: return QStringLiteral("kestan");
    case End::kPrenta: return QStringLiteral("prenta");
  }
  return {};
}

QString LineJoiner::Path(End end) const { return Port(end).Path(); }
std::shared_ptr<zv::MemoryLine> LineJoiner::Line(End end) const { return Port(end).Line(); }

bool LineJoiner::SetMonitorFile(const QString& path, QString* error) {
  auto file = std::make_unique<QFile>(path);
  if (!file->open(QIODevice::WriteOnly | QIODevice::Append)) {
    if (error) *error = path + QStringLiteral(": ") + file->errorString();
    return false;
  }
  monitor_ = std::move(file);
  return true;
}

void LineJoiner::Monitor(LineSender sender, QByteArrayView message) {
  const QString line = MonitorLine(clock_.Now(), sender, message);
  if (sink_) sink_(line);
  if (monitor_) {
    monitor_->write((line + u'\n').toUtf8());
    monitor_->flush();
  }
}

bool LineJoiner::Pump() {
  bool moved = false;
  // Ostrel talks to both listeners.
  if (const QByteArray bytes = Port(End::kOstrel).Read(); !bytes.isEmpty()) {
    moved = true;
    Port(End::kKestan).Write(bytes);
    Port(End::kPrenta).Write(bytes);
    for (const QByteArray& frame : frameCutter_.Take(bytes)) {
      ++frames_;
      Monitor(LineSender::kOstrel, frame);
    }
  }
  // Prenta answers Ostrel.
  if (const QByteArray bytes = Port(End::kPrenta).Read(); !bytes.isEmpty()) {
    moved = true;
    Port(End::kOstrel).Write(bytes);
    for (const QByteArray& reply : replyCutter_.Take(bytes)) {
      ++replies_;
      Monitor(LineSender::kPrenta, reply);
    }
  }
  // Kestan only listens: whatever it sends goes nowhere.
  if (!Port(End::kKestan).Read().isEmpty()) moved = true;

  const zv::SteadyTime now = steady_.Now();
  for (const End end : kEnds) {
    EndPort& port = Port(end);
    if (port.Unread() == 0) {
      port.unreadSince = zv::kNever;
    } else if (port.unreadSince == zv::kNever) {
      port.unreadSince = now;
    } else if (now - port.unreadSince >= (end == End::kOstrel ? kOstrelStaleAfter : kStaleAfter)) {
      port.DropUnread();
      port.unreadSince = zv::kNever;
      moved = true;
    }
  }
  return moved;
}

zv::SteadyTime LineJoiner::NextDue() const {
  zv::SteadyTime due = zv::kNever;
  for (const End end : kEnds) {
    const EndPort& port = Port(end);
    if (port.unreadSince != zv::kNever) {
      due = std::min(due, port.unreadSince + (end == End::kOstrel ? kOstrelStaleAfter : kStaleAfter));
    }
  }
  return due;
}

std::vector<int> LineJoiner::PollFds() const {
  std::vector<int> fds;
  for (const End end : kEnds) {
    if (const int fd = Port(end).PollFd(); fd >= 0) fds.push_back(fd);
  }
  return fds;
}

}  // namespace sim
