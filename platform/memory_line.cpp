/*
 * Implements the in-memory line: one shared MemoryLine holds both directions of waiting bytes
 * under one mutex, and each PortHandle from PortEnd is the port end's SerialLine, holding a shared
 * pointer so the line lives as long as any handle does. Port reads take from toPort_ and port
 * writes go through Put into toFar_, while FarRead and FarWrite serve the far end the other way
 * round. Each transfer that adds bytes or frees room calls the other side's wake-up while the lock
 * is held. HangUp marks every open handle, and each one fails and detaches at its next read or
 * write.
 */
#include "platform/memory_line.h"

#include <algorithm>
#include <cstring>

namespace zv {

// One handle on the port end, as the engine or the serial-line layer holds it.
class MemoryLine::PortHandle final : public SerialLine {
 public:
  explicit PortHandle(std::shared_ptr<MemoryLine> line) : line_(std::move(line)) {}
  // Closing here takes the handle's pointer out of the line's open list, so the list keeps no
  // handle that no longer exists.
  ~PortHandle() override { Close(); }

  bool Open() override {
    MemoryLine& l = *line_;
    std::lock_guard lock(l.mu_);
    // Detaching first keeps a reopened handle from being listed twice; the hang-up mark is cleared
    // even when the open then fails.
    if (open_) Detach();
    hungUp_ = false;
    if (!l.up_) {
      error_ = QStringLiteral("the line is down");
      return false;
    }
    open_ = true;
    l.open_.push_back(this);
    // Counts successful opens only; a refused open leaves PortOpens unchanged.
    ++l.opens_;
    error_.clear();
    return true;
  }

  bool Configure(const TtySettings& settings) override {
    std::lock_guard lock(line_->mu_);
    if (!open_ || !IsValidTtySettings(settings)) {
      error_ = open_ ? QStringLiteral("invalid line settings") : QStringLiteral("not open");
      return false;
    }
    // Stored on the line, not the handle, so PortSettings shows what the last handle configured.
    line_->settings_ = settings;
    return true;
  }

  void Close() override {
    std::lock_guard lock(line_->mu_);
    if (open_) Detach();
  }

  bool IsOpen() const override {
    std::lock_guard lock(line_->mu_);
    return open_;
  }

  int64_t Read(char* data, int64_t max) override {
    MemoryLine& l = *line_;
    std::lock_guard lock(l.mu_);
    // A hung-up handle gets -1 once with the reason "hang-up" and is detached; later calls find it
    // closed and get -1 too.
    if (!open_ || Failed()) return -1;
    const int64_t n = std::min<int64_t>(max, l.toPort_.waiting.size());
    // Nothing waiting gives 0, not a failure.
    if (n <= 0) return 0;
    std::memcpy(data, l.toPort_.waiting.constData(), static_cast<size_t>(n));
    l.toPort_.waiting.remove(0, n);
    l.WakeFar();  // room for the far end's writes
    return n;
  }

  int64_t Write(const char* data, int64_t size) override {
    MemoryLine& l = *line_;
    std::lock_guard lock(l.mu_);
    if (!open_ || Failed()) return -1;
    // Put may take fewer than `size` bytes when toFar_ is near its capacity; while dropping it
    // still reports the count that would have fit.
    const int64_t n = l.Put(l.toFar_, data, size);
    if (n > 0) l.WakeFar();
    return n;
  }

  void DiscardInput() override {
    std::lock_guard lock(line_->mu_);
    if (open_) {
      // toPort_ is shared by all open handles, so this also discards bytes another open handle has
      // not read.
      line_->toPort_.waiting.clear();
      line_->WakeFar();
    }
  }

  QString LastError() const override {
    std::lock_guard lock(line_->mu_);
    return error_;
  }

  void SetWakeup(std::function<void()> wake) override {
    std::lock_guard lock(line_->mu_);
    wake_ = std::move(wake);
  }

  // Under the line's lock.
  void MarkHungUp() { hungUp_ = true; }
  void Wake() {
    if (wake_) wake_();
  }

 private:
  // A hang-up is reported once: the handle closes with it. Under the lock.
  bool Failed() {
    if (!hungUp_) return false;
    error_ = QStringLiteral("hang-up");
    Detach();
    return true;
  }
  void Detach() {
    MemoryLine& l = *line_;
    open_ = false;
    // Removes by value, so a handle that is not listed changes nothing.
    l.open_.erase(std::remove(l.open_.begin(), l.open_.end(), this), l.open_.end());
    // A wire keeps nothing for a port no one has open.
    if (l.open_.empty()) l.toPort_.waiting.clear();
  }

  std::shared_ptr<MemoryLine> line_;
  bool open_ = false;
  bool hungUp_ = false;
  QString error_;
  std::function<void()> wake_;
};

std::shared_ptr<MemoryLine> MemoryLine::Create() { return std::shared_ptr<MemoryLine>(new MemoryLine); }

std::unique_ptr<SerialLine> MemoryLine::PortEnd() { return std::make_unique<PortHandle>(shared_from_this()); }

int64_t MemoryLine::Put(Direction& d, const char* data, int64_t size) {
  // The count is what fits, never negative: capacity 10, 8 waiting, size 5 gives 2; a full
  // direction or a negative size gives 0.
  const int64_t n = std::clamp<int64_t>(d.capacity - d.waiting.size(), 0, std::max<int64_t>(size, 0));
  // Reported as taken but never stored, as a wire that loses bytes does.
  if (d.dropping) return n;
  const qsizetype at = d.waiting.size();
  d.waiting.append(data, n);
  // Only the bytes just appended from `at` are inverted; earlier waiting bytes keep their value.
  if (d.garbling)
    for (qsizetype i = at; i < d.waiting.size(); ++i) d.waiting[i] = static_cast<char>(~d.waiting[i]);
  return n;
}

void MemoryLine::WakePorts() {
  for (PortHandle* h : open_) h->Wake();
}

void MemoryLine::WakeFar() {
  if (farWake_) farWake_();
}

int64_t MemoryLine::FarAvailable() const {
  std::lock_guard lock(mu_);
  return toFar_.waiting.size();
}

QByteArray MemoryLine::FarRead(int64_t max) {
  std::lock_guard lock(mu_);
  // A negative `max` reads nothing and wakes no one.
  const int64_t n = std::min<int64_t>(std::max<int64_t>(max, 0), toFar_.waiting.size());
  QByteArray out = toFar_.waiting.left(n);
  toFar_.waiting.remove(0, n);
  if (n > 0) WakePorts();  // room for the port end's writes
  return out;
}

int64_t MemoryLine::FarWrite(const QByteArray& bytes) {
  std::lock_guard lock(mu_);
  // Reports every byte as taken and stores none, so the far end sees no short write for a line no
  // one listens to.
  if (!up_ || open_.empty()) return bytes.size();  // no one listens: lost on the wire
  const int64_t n = Put(toPort_, bytes.constData(), bytes.size());
  if (n > 0) WakePorts();
  return n;
}

void MemoryLine::SetFarWakeup(std::function<void()> wake) {
  std::lock_guard lock(mu_);
  farWake_ = std::move(wake);
}

bool MemoryLine::PortOpen() const {
  std::lock_guard lock(mu_);
  return !open_.empty();
}

int MemoryLine::PortOpens() const {
  std::lock_guard lock(mu_);
  return opens_;
}

std::optional<TtySettings> MemoryLine::PortSettings() const {
  std::lock_guard lock(mu_);
  return settings_;
}

void MemoryLine::HangUp() {
  std::lock_guard lock(mu_);
  up_ = false;
  settings_.reset();  // a line that comes back must be set again
  toPort_.waiting.clear();
  toFar_.waiting.clear();
  for (PortHandle* h : open_) h->MarkHungUp();
  // Woken listeners try a read and so meet the failure at once.
  WakePorts();
}

void MemoryLine::Restore() {
  std::lock_guard lock(mu_);
  up_ = true;
}

bool MemoryLine::IsUp() const {
  std::lock_guard lock(mu_);
  return up_;
}

void MemoryLine::SetDropping(Toward toward, bool on) {
  std::lock_guard lock(mu_);
  (toward == Toward::kPort ? toPort_ : toFar_).dropping = on;
}

void MemoryLine::SetGarbling(Toward toward, bool on) {
  std::lock_guard lock(mu_);
  (toward == Toward::kPort ? toPort_ : toFar_).garbling = on;
}

void MemoryLine::SetCapacity(Toward toward, int64_t bytes) {
  std::lock_guard lock(mu_);
  (toward == Toward::kPort ? toPort_ : toFar_).capacity = std::max<int64_t>(bytes, 1);
}

}  // namespace zv
