#include "platform/devices.h"

#include <QFileInfo>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <deque>
#include <limits>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

namespace zv {
namespace {

using SteadyClock = std::chrono::steady_clock;
using TimePoint = SteadyClock::time_point;
using std::chrono::milliseconds;

// Error jumps (GOTO) one run of a command may take before it fails.
constexpr int kMaxErrorJumps = 3;

enum class Outcome { Ok, NoAnswer, BadAnswer, PortFailed, Aborted };

// Collects one answer out of the bytes that arrive: bytes before the start
// character are line noise and skipped; the answer ends at the end character
// or after its length; it may not run past the longest answer taken.
class AnswerMatcher {
 public:
  explicit AnswerMatcher(const KadrSpec& k) : k_(k) {}
  enum Result { kMore, kDone, kTooLong };

  Result Feed(const char* data, int64_t n) {
    for (int64_t i = 0; i < n; ++i) {
      const int b = static_cast<unsigned char>(data[i]);
      if (!started_) {
        if (k_.startUsed && b != k_.startChar) continue;
        started_ = true;
        answer_.append(data[i]);
        if (!k_.endFixed && k_.answerLength == 0) return kDone;
        continue;
      }
      answer_.append(data[i]);
      if (k_.endFixed ? b == k_.endChar : answer_.size() == 1 + k_.answerLength) return kDone;
      if (answer_.size() >= k_.maxAnswer) return kTooLong;
    }
    return kMore;
  }
  const QByteArray& Answer() const { return answer_; }

 private:
  const KadrSpec& k_;
  bool started_ = false;
  QByteArray answer_;
};

// Time the UART needs to send n characters at the port's settings.
std::chrono::microseconds TransmitTime(int64_t n, const TtySettings& s) {
  const int64_t bitsPerChar = 1 + s.bits + (s.parity != 0 ? 1 : 0) + (s.stops != 0 ? 2 : 1);
  const int64_t baud = std::max<int64_t>(s.baud, 1);
  return std::chrono::microseconds(n * bitsPerChar * 1000000 / baud);
}

struct Port;
struct Complex;

struct Resource {
  Complex* holder = nullptr;
  std::vector<Complex*> members;
  uint64_t nextReacquire = 0;
};

struct Request {
  int32_t command;
  int32_t parameter;
  uint64_t seq;  // arrival order
};

struct Complex {
  int32_t handle = 0;
  ComplexSpec spec;
  Port* port = nullptr;
  Resource* resource = nullptr;
  std::deque<Request> queue;  // front: the request the state calls speak of
  bool running = false;       // the front is on the line
  bool done = false;          // the front has finished or failed
  int32_t state = 0;
  std::vector<QByteArray> answers;
  uint64_t run = 0;            // bumped whenever the front is dismissed
  bool reacquiring = false;    // on the line, waiting to get its resource back
  uint64_t reacquireSeq = 0;
};

struct Port {
  QString device;
  int wakeFd = -1;
  std::thread worker;
  // Under the engine lock.
  std::vector<Complex*> complexes;
  Complex* active = nullptr;
  bool closeRequested = false;
  // The worker's own once it runs.
  TtyPort tty;
  std::optional<TtySettings> applied;
  bool down = false;
  TimePoint reopenAt{};
};

}  // namespace

struct Devices::Impl {
  explicit Impl(ComPortMap map) : ports(std::move(map)) {}

  ComPortMap ports;
  mutable std::mutex mu;
  std::vector<std::unique_ptr<Complex>> complexes;
  std::map<QString, std::unique_ptr<Port>> portByDevice;
  std::map<QString, std::unique_ptr<Resource>> resources;
  bool stop = false;
  uint64_t nextSeq = 1;
  std::atomic<uint64_t> wakeups{0};
  std::atomic<int64_t> reopenMs{1000};

  Complex* Find(int32_t handle) const {
    if (handle <= 0 || handle > static_cast<int32_t>(complexes.size())) return nullptr;
    return complexes[static_cast<size_t>(handle - 1)].get();
  }

  static void Wake(Port* p) {
    const uint64_t one = 1;
    [[maybe_unused]] const auto n = ::write(p->wakeFd, &one, sizeof one);
  }

  static void WakeMembers(Resource* r) {
    for (Complex* m : r->members) Wake(m->port);
  }

  // The front request's command, or nullptr when the complex has none of
  // that number.
  static const CommandSpec* FrontCommand(const Complex* c) {
    const int32_t n = c->queue.front().command;
    if (n < 0 || n >= static_cast<int32_t>(c->spec.commands.size())) return nullptr;
    return &c->spec.commands[static_cast<size_t>(n)];
  }

  static bool Waiting(const Complex* c) { return !c->queue.empty() && !c->running && !c->done; }

  // a goes before b: priority commands first, then the older request.
  static bool Before(const Complex* a, const Complex* b) {
    const CommandSpec* ca = FrontCommand(a);
    const CommandSpec* cb = FrontCommand(b);
    const bool pa = ca && ca->priority;
    const bool pb = cb && cb->priority;
    if (pa != pb) return pa;
    return a->queue.front().seq < b->queue.front().seq;
  }

  // Whether the complex may take its resource now. Commands on the line that
  // let it go for a long pause get it back first; then among commands that
  // could start at once (their port is free) the one that goes before.
  bool Grantable(const Complex* c) const {
    const Resource* r = c->resource;
    if (r->holder == c) return true;
    if (r->holder) return false;
    for (const Complex* m : r->members) {
      if (m == c) continue;
      if (m->reacquiring) {
        if (!c->reacquiring || m->reacquireSeq < c->reacquireSeq) return false;
        continue;
      }
      if (c->reacquiring || !Waiting(m) || m->port->active) continue;
      const CommandSpec* mc = FrontCommand(m);
      if (mc && mc->lockResource && Before(m, c)) return false;
    }
    return true;
  }

  void Release(Resource* r) {
    r->holder = nullptr;
    WakeMembers(r);
  }

  // The next command for the port's line, marked as running; nullptr when
  // nothing can start. Requests for commands the complex lacks fail here.
  Complex* Pick(Port* p) {
    Complex* best = nullptr;
    for (Complex* c : p->complexes) {
      if (!Waiting(c)) continue;
      const CommandSpec* cmd = FrontCommand(c);
      if (!cmd) {
        c->done = true;
        c->state = kUnknownCommand;
        c->answers.clear();
        continue;
      }
      if (cmd->lockResource && c->resource && !Grantable(c)) continue;
      if (!best || Before(c, best)) best = c;
    }
    if (best) {
      best->running = true;
      p->active = best;
      const CommandSpec* cmd = FrontCommand(best);
      if (cmd->lockResource && best->resource) best->resource->holder = best;
    }
    return best;
  }

  bool Aborted(const Complex* c, uint64_t run) {
    std::lock_guard lock(mu);
    return stop || c->run != run;
  }

  enum class WaitResult { kReady, kTimeout, kWoken };

  // Waits for the port's tty (when events is not 0), the wake-up or the
  // deadline (TimePoint::max() for none).
  WaitResult WaitIo(Port* p, short events, TimePoint deadline, short* revents) {
    pollfd fds[2] = {{p->wakeFd, POLLIN, 0}, {p->tty.Fd(), events, 0}};
    const nfds_t n = events != 0 && p->tty.IsOpen() ? 2 : 1;
    int timeout = -1;
    if (deadline != TimePoint::max()) {
      const auto left = std::chrono::ceil<milliseconds>(deadline - SteadyClock::now()).count();
      timeout = static_cast<int>(std::clamp<int64_t>(left, 0, std::numeric_limits<int>::max()));
    }
    const int r = ::poll(fds, n, timeout);
    wakeups.fetch_add(1, std::memory_order_relaxed);
    if (r < 0) return WaitResult::kWoken;  // EINTR: look around and wait again
    if (fds[0].revents != 0) {
      uint64_t count;
      [[maybe_unused]] const auto k = ::read(p->wakeFd, &count, sizeof count);
      return WaitResult::kWoken;
    }
    if (r == 0) return WaitResult::kTimeout;
    *revents = fds[1].revents;
    return WaitResult::kReady;
  }

  // Quiet time before a frame; false when the command was abandoned.
  bool Sleep(Port* p, const Complex* c, uint64_t run, TimePoint until) {
    for (;;) {
      short rev = 0;
      const WaitResult w = WaitIo(p, 0, until, &rev);
      if (Aborted(c, run)) return false;
      if (w == WaitResult::kTimeout || SteadyClock::now() >= until) return true;
    }
  }

  // Takes the resource back after a long pause, before any command that
  // has not started; false when abandoned.
  bool Reacquire(Port* p, Complex* c, uint64_t run) {
    {
      std::lock_guard lock(mu);
      c->reacquiring = true;
      c->reacquireSeq = ++c->resource->nextReacquire;
    }
    for (;;) {
      {
        std::lock_guard lock(mu);
        if (stop || c->run != run) {
          c->reacquiring = false;
          WakeMembers(c->resource);
          return false;
        }
        if (Grantable(c)) {
          c->resource->holder = c;
          c->reacquiring = false;
          return true;
        }
      }
      short rev = 0;
      WaitIo(p, 0, TimePoint::max(), &rev);
    }
  }

  void PortFailed(Port* p) {
    p->tty.Close();
    p->applied.reset();
    p->down = true;
    p->reopenAt = SteadyClock::now() + milliseconds(reopenMs.load());
  }

  // Keeps the line of a frame abandoned while on it until that frame's
  // answer time is over: the instrument may still answer it, and no other
  // frame may be sent that could take the late answer for its own. The next
  // frame discards whatever arrived meanwhile. Only the engine's end cuts it
  // short.
  void HoldLine(Port* p, TimePoint until) {
    for (;;) {
      {
        std::lock_guard lock(mu);
        if (stop) return;
      }
      if (SteadyClock::now() >= until) return;
      short rev = 0;
      WaitIo(p, 0, until, &rev);
    }
  }

  Outcome RunKadr(Port* p, const Complex* c, uint64_t run, const KadrSpec& k, const TtySettings& settings,
                  QByteArray* answer) {
    p->tty.DiscardInput();
    const QByteArray& send = k.send;
    const auto transmit = TransmitTime(send.size(), settings);
    const TimePoint writeDeadline = SteadyClock::now() + milliseconds(k.answerTimeMs) + transmit;
    int64_t pos = 0;
    while (pos < send.size()) {
      const int64_t n = p->tty.Write(send.constData() + pos, send.size() - pos);
      if (n < 0) return Outcome::PortFailed;
      pos += n;
      if (pos >= send.size()) break;
      short rev = 0;
      const WaitResult w = WaitIo(p, POLLOUT, writeDeadline, &rev);
      if (w == WaitResult::kTimeout) return Outcome::NoAnswer;  // the line does not take the bytes
      if (w == WaitResult::kWoken && Aborted(c, run)) {
        HoldLine(p, writeDeadline);
        return Outcome::Aborted;
      }
      if (w == WaitResult::kReady && (rev & (POLLHUP | POLLERR | POLLNVAL))) return Outcome::PortFailed;
    }
    const TimePoint deadline = SteadyClock::now() + transmit + milliseconds(k.answerTimeMs);
    AnswerMatcher matcher(k);
    char buf[512];
    for (;;) {
      short rev = 0;
      const WaitResult w = WaitIo(p, POLLIN, deadline, &rev);
      if (w == WaitResult::kWoken) {
        if (Aborted(c, run)) {
          HoldLine(p, deadline);
          return Outcome::Aborted;
        }
        if (SteadyClock::now() >= deadline) return Outcome::NoAnswer;
        continue;
      }
      if (w == WaitResult::kTimeout) return Outcome::NoAnswer;
      const int64_t n = p->tty.Read(buf, sizeof buf);
      if (n < 0) return Outcome::PortFailed;
      if (n == 0) {
        // Readiness without bytes: a hang-up or error that read() did not
        // report. Never poll such a line again.
        if (rev & (POLLHUP | POLLERR | POLLNVAL)) return Outcome::PortFailed;
        continue;
      }
      switch (matcher.Feed(buf, n)) {
        case AnswerMatcher::kDone:
          *answer = matcher.Answer();
          return Outcome::Ok;
        case AnswerMatcher::kTooLong:
          return Outcome::BadAnswer;
        case AnswerMatcher::kMore:
          break;
      }
    }
  }

  // Runs one command on the port's line; the state it ends in (kNothing
  // when it was abandoned). `holds` tells whether the command holds its
  // resource, on entry and on return.
  int32_t RunCommand(Port* p, Complex* c, uint64_t run, const CommandSpec& cmd, const TtySettings& settings,
                     int32_t parameter, std::vector<QByteArray>& answers, bool& holds) {
    if (!p->tty.IsOpen()) {
      if (p->down && SteadyClock::now() < p->reopenAt) return kPortFailed;
      if (!p->tty.Open(p->device)) {
        PortFailed(p);
        return kPortFailed;
      }
      p->down = false;
      p->applied.reset();
    }
    if (p->applied != settings) {
      if (!p->tty.Configure(settings)) {
        PortFailed(p);
        return kPortFailed;
      }
      p->applied = settings;
    }
    size_t f = 0;
    int jumps = 0;
    while (f < cmd.kadrs.size()) {
      const KadrSpec& k = cmd.kadrs[f];
      if (!KadrIncluded(k, parameter)) {
        ++f;
        continue;
      }
      if (k.pauseBeforeMs > 0) {
        const bool letGo = holds && cmd.releaseInLongPause && k.longPause;
        if (letGo) {
          std::lock_guard lock(mu);
          Release(c->resource);
          holds = false;
        }
        const bool slept = Sleep(p, c, run, SteadyClock::now() + milliseconds(k.pauseBeforeMs));
        if (letGo) {
          if (!Reacquire(p, c, run)) return kNothing;
          holds = true;
        }
        if (!slept) return kNothing;
      }
      answers[f].clear();
      const Outcome outcome = RunKadr(p, c, run, k, settings, &answers[f]);
      switch (outcome) {
        case Outcome::Ok:
          if (k.endValue != 0) return kFinished;
          ++f;
          break;
        case Outcome::Aborted:
          return kNothing;
        case Outcome::PortFailed:
          PortFailed(p);
          return kPortFailed;
        case Outcome::NoAnswer:
        case Outcome::BadAnswer:
          answers[f].clear();
          if (k.errorKadr > 0 && k.errorKadr < static_cast<int32_t>(cmd.kadrs.size()) && jumps < kMaxErrorJumps) {
            ++jumps;
            f = static_cast<size_t>(k.errorKadr);
            break;
          }
          return outcome == Outcome::NoAnswer ? kNoAnswer : kBadAnswer;
      }
    }
    return kFinished;
  }

  void WorkerLoop(Port* p) {
    std::unique_lock lock(mu);
    while (!stop) {
      if (p->closeRequested) {
        p->closeRequested = false;
        lock.unlock();
        p->tty.Close();
        p->applied.reset();
        p->down = false;
        lock.lock();
        continue;
      }
      Complex* c = Pick(p);
      if (!c) {
        lock.unlock();
        short rev = 0;
        WaitIo(p, 0, TimePoint::max(), &rev);
        lock.lock();
        continue;
      }
      const Request req = c->queue.front();
      const CommandSpec cmd = *FrontCommand(c);
      const TtySettings settings = c->spec.settings;
      const uint64_t run = c->run;
      bool holds = cmd.lockResource && c->resource;
      lock.unlock();

      std::vector<QByteArray> answers(cmd.kadrs.size());
      const int32_t state = RunCommand(p, c, run, cmd, settings, req.parameter, answers, holds);

      lock.lock();
      p->active = nullptr;
      const bool abandoned = stop || c->run != run;
      if (!abandoned) {
        c->running = false;
        c->done = true;
        c->state = state;
        c->answers = std::move(answers);
      }
      if (holds && c->resource->holder == c && (abandoned || cmd.releaseAtEnd)) Release(c->resource);
    }
  }
};

Devices::Devices(ComPortMap ports) : d_(std::make_unique<Impl>(std::move(ports))) {}

Devices::~Devices() {
  {
    std::lock_guard lock(d_->mu);
    d_->stop = true;
  }
  for (auto& [device, port] : d_->portByDevice) Impl::Wake(port.get());
  // Every worker ends before any wake-up descriptor is closed: a worker
  // leaving a resource wakes the workers of the other ports that share it.
  for (auto& [device, port] : d_->portByDevice)
    if (port->worker.joinable()) port->worker.join();
  for (auto& [device, port] : d_->portByDevice) ::close(port->wakeFd);
}

int32_t Devices::_dvCreateComplex(const QString& port, int32_t baud, int32_t parity, int32_t bits, int32_t stops,
                                  int32_t rts, int32_t dtr) {
  TtySettings settings;
  if (!MakeTtySettings(baud, parity, bits, stops, rts, dtr, &settings)) return 0;
  const QString device = d_->ports.DevicePath(port);
  if (device.isEmpty()) return 0;
  // One port per device, whatever name leads to it; it is opened (and
  // reopened) by the name the map gives, which may follow a device that
  // comes back elsewhere.
  QString key = QFileInfo(device).canonicalFilePath();
  if (key.isEmpty()) key = device;

  std::unique_ptr<Port> fresh;
  {
    std::lock_guard lock(d_->mu);
    if (!d_->portByDevice.count(key)) {
      fresh = std::make_unique<Port>();
      fresh->device = device;
    }
  }
  if (fresh) {
    // Opening a tty non-blocking does not wait for the line.
    if (!fresh->tty.Open(device) || !fresh->tty.Configure(settings)) return 0;
    fresh->applied = settings;
    fresh->wakeFd = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (fresh->wakeFd < 0) return 0;
  }
  std::lock_guard lock(d_->mu);
  Port* p;
  auto it = d_->portByDevice.find(key);
  if (it != d_->portByDevice.end()) {
    p = it->second.get();
    if (fresh) ::close(fresh->wakeFd);
  } else {
    p = fresh.get();
    d_->portByDevice.emplace(key, std::move(fresh));
    p->worker = std::thread([impl = d_.get(), p] { impl->WorkerLoop(p); });
  }
  auto c = std::make_unique<Complex>();
  c->handle = static_cast<int32_t>(d_->complexes.size()) + 1;
  c->spec.portName = port;
  c->spec.settings = settings;
  c->port = p;
  p->complexes.push_back(c.get());
  d_->complexes.push_back(std::move(c));
  return static_cast<int32_t>(d_->complexes.size());
}

int32_t Devices::_dvAddMutex(int32_t complex, const QString& resource) {
  std::lock_guard lock(d_->mu);
  Complex* c = d_->Find(complex);
  if (!c || !CheckAddMutex(c->spec, resource)) return 0;
  if (!c->resource) {
    auto& r = d_->resources[resource];
    if (!r) r = std::make_unique<Resource>();
    c->resource = r.get();
    r->members.push_back(c);
  }
  return 1;
}

int32_t Devices::_dvStartNewKadr(int32_t complex, int32_t command, const QByteArray& send, int32_t sendLength,
                                 int32_t startChar, int32_t startUsed, int32_t endChar, int32_t endFixed,
                                 int32_t answerLength, int32_t pause1, int32_t maxAnswer, int32_t pause2,
                                 int32_t longPause, int32_t endValue, int32_t reserved) {
  std::lock_guard lock(d_->mu);
  Complex* c = d_->Find(complex);
  return c && CheckStartNewKadr(c->spec, command, send, sendLength, startChar, startUsed, endChar, endFixed,
                                answerLength, pause1, maxAnswer, pause2, longPause, endValue, reserved)
             ? 1
             : 0;
}

int32_t Devices::_dvSetErrorKadr(int32_t complex, int32_t command, int32_t gotoKadr) {
  std::lock_guard lock(d_->mu);
  Complex* c = d_->Find(complex);
  return c && CheckSetErrorKadr(c->spec, command, gotoKadr) ? 1 : 0;
}

int32_t Devices::_dvSetAdvanced(int32_t complex, int32_t command, int32_t condition) {
  std::lock_guard lock(d_->mu);
  Complex* c = d_->Find(complex);
  return c && CheckSetAdvanced(c->spec, command, condition) ? 1 : 0;
}

int32_t Devices::_dvSetMutexBehaviour(int32_t complex, int32_t command, int32_t lockFlag, int32_t reserved) {
  std::lock_guard lock(d_->mu);
  Complex* c = d_->Find(complex);
  return c && CheckSetMutexBehaviour(c->spec, command, lockFlag, reserved) ? 1 : 0;
}

int32_t Devices::_dvSetFlagBehaviour(int32_t complex, int32_t command, int32_t releaseAtEnd, int32_t priority,
                                     int32_t releaseInLongPause) {
  std::lock_guard lock(d_->mu);
  Complex* c = d_->Find(complex);
  return c && CheckSetFlagBehaviour(c->spec, command, releaseAtEnd, priority, releaseInLongPause) ? 1 : 0;
}

int32_t Devices::_dvAddRequest(int32_t complex, int32_t command, int32_t parameter) {
  std::lock_guard lock(d_->mu);
  Complex* c = d_->Find(complex);
  if (!c || c->queue.size() >= static_cast<size_t>(kMaxQueue)) return 0;
  c->queue.push_back({command, parameter, d_->nextSeq++});
  Impl::Wake(c->port);
  return 1;
}

int32_t Devices::_dvGetPerformedCommand(int32_t complex, int32_t& command, int32_t& parameter) {
  std::lock_guard lock(d_->mu);
  const Complex* c = d_->Find(complex);
  if (!c || c->queue.empty()) return kNothing;
  if (!c->done) return kUnderWay;
  command = c->queue.front().command;
  parameter = c->queue.front().parameter;
  return c->state;
}

int32_t Devices::_dvGetResultKadr(int32_t complex, int32_t kadr, char* buffer, int32_t size, int32_t& length) {
  length = 0;
  std::lock_guard lock(d_->mu);
  const Complex* c = d_->Find(complex);
  if (!c || c->queue.empty() || !c->done || !buffer || size <= 0) return 0;
  if (kadr < 0 || kadr >= static_cast<int32_t>(c->answers.size())) return 0;
  const QByteArray& a = c->answers[static_cast<size_t>(kadr)];
  const int32_t n = std::min<int32_t>(size, static_cast<int32_t>(a.size()));
  if (n > 0) std::memcpy(buffer, a.constData(), static_cast<size_t>(n));
  length = n;
  return 1;
}

int32_t Devices::_dvKillCurrentKadr(int32_t complex) {
  std::lock_guard lock(d_->mu);
  Complex* c = d_->Find(complex);
  if (!c || c->queue.empty()) return 0;
  const bool wasRunning = c->running;
  c->queue.pop_front();
  ++c->run;
  c->running = false;
  c->done = false;
  c->state = kNothing;
  c->answers.clear();
  // A command on the line lets its resource go when its worker has left the
  // line; a finished one lets it go now.
  if (!wasRunning && c->resource && c->resource->holder == c) d_->Release(c->resource);
  if (c->resource) Impl::WakeMembers(c->resource);
  Impl::Wake(c->port);
  return 1;
}

int32_t Devices::_dvClosePortSimple(int32_t complex) {
  std::lock_guard lock(d_->mu);
  Complex* c = d_->Find(complex);
  if (!c) return 0;
  c->port->closeRequested = true;
  Impl::Wake(c->port);
  return 1;
}

void Devices::SetReopenInterval(std::chrono::milliseconds interval) { d_->reopenMs = interval.count(); }

uint64_t Devices::WorkerWakeups() const { return d_->wakeups.load(); }

}  // namespace zv
