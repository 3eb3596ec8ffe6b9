#include "platform/devices.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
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

using std::chrono::milliseconds;

// Error jumps (GOTO) one run of a command may take before it fails.
constexpr int kMaxErrorJumps = 3;
// The guard of a line after a frame left without its answer ends when the
// line has been quiet for that frame's answer time, and at the latest after
// this many answer times (a line that chatters without end must still let
// the commands fail in turn rather than wait for ever).
constexpr int kGuardLimitFactor = 4;

// Collects one answer out of the bytes that arrive: bytes before the start
// character are line noise and skipped; the answer ends at the end character
// or after its length; it may not run past the longest answer taken.
class AnswerMatcher {
 public:
  AnswerMatcher() = default;
  explicit AnswerMatcher(const KadrSpec& k)
      : startChar_(k.startChar),
        startUsed_(k.startUsed),
        endChar_(k.endChar),
        endFixed_(k.endFixed),
        answerLength_(k.answerLength),
        maxAnswer_(k.maxAnswer) {}
  enum Result { kMore, kDone, kTooLong };

  Result Feed(const char* data, int64_t n) {
    for (int64_t i = 0; i < n; ++i) {
      const int b = static_cast<unsigned char>(data[i]);
      if (!started_) {
        if (startUsed_ && b != startChar_) continue;
        started_ = true;
        answer_.append(data[i]);
        if (!endFixed_ && answerLength_ == 0) return kDone;
        continue;
      }
      answer_.append(data[i]);
      if (endFixed_ ? b == endChar_ : answer_.size() == 1 + answerLength_) return kDone;
      if (answer_.size() >= maxAnswer_) return kTooLong;
    }
    return kMore;
  }
  const QByteArray& Answer() const { return answer_; }

 private:
  int startChar_ = 0;
  bool startUsed_ = true;
  int endChar_ = 0;
  bool endFixed_ = true;
  int32_t answerLength_ = 0;
  int32_t maxAnswer_ = 1;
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

// Where the run of a command on its port's line stands.
enum class Phase {
  kStart,      // open and set the line
  kFrame,      // choose the next frame (DEL, END, GOTO)
  kPause,      // Pause2 before the frame
  kReacquire,  // taking the resource back after a long pause
  kReady,      // waiting for the line's guard to end, then sending
  kSend,       // the Send bytes going out
  kAwait,      // the answer coming in
  kHeld,       // dismissed on the line: the line is still the frame's
};

// One run of a command: the command (a copy: the complex's commands do not change under
// it), what it has got so far and what it waits for.
struct Run {
  Complex* c = nullptr;
  uint64_t token = 0;  // the complex's run counter at the start
  CommandSpec cmd;
  TtySettings settings;
  int32_t parameter = 0;
  std::vector<QByteArray> answers;
  bool holds = false;  // holds its resource
  size_t f = 0;
  int jumps = 0;
  Phase phase = Phase::kStart;
  bool letGo = false;  // let the resource go for this pause
  SteadyTime until{};  // end of the pause, of the sending, of the answer time
  int64_t sent = 0;
  std::chrono::microseconds transmit{};
  AnswerMatcher matcher;

  const KadrSpec& Kadr() const { return cmd.kadrs[f]; }
};

struct Port {
  QString key;
  std::unique_ptr<SerialLine> line;
  int wakeFd = -1;  // worker threads only
  std::thread worker;
  std::vector<Complex*> complexes;
  Complex* active = nullptr;  // the complex whose command is on the line
  bool closeRequested = false;
  std::optional<TtySettings> applied;
  bool down = false;  // failed; not to be opened before reopenAt
  SteadyTime reopenAt{};
  Run run;
  // The guard after a frame left without its answer: nothing is sent until
  // the line has been quiet until quietUntil, or guardEnd has come.
  bool guarded = false;
  std::chrono::nanoseconds guardQuiet{};
  SteadyTime quietUntil{};
  SteadyTime guardEnd{};
  SteadyTime next = kNever;  // when the port has work by itself
  // The engine lock as the port's worker thread holds it (nothing in the
  // pump drive): line calls are made without it.
  std::unique_lock<std::mutex>* held = nullptr;
};

// Makes a line call. Line calls never wait, but they are system calls: a
// worker thread makes them without the engine lock, so that the callers'
// calls are not held up by them. Only the port's own worker touches its
// line and its run, and the state machine looks again at what the calls may
// have changed meanwhile (a dismissal, a resource) when it takes its next
// step.
template <class F>
auto LineCall(Port* p, F&& call) {
  struct Relock {
    std::unique_lock<std::mutex>* lock;
    ~Relock() {
      if (lock) lock->lock();
    }
  } relock{p->held};
  if (p->held) p->held->unlock();
  return call();
}

// What a port waits for once it has done what it could.
struct Wait {
  SteadyTime until = kNever;
  bool read = false;   // bytes or a hang-up on its line
  bool write = false;  // room on its line
};

}  // namespace

struct Devices::Impl {
  Impl(ComPortMap map, const SteadyClock& c, Drive d) : ports(std::move(map)), clock(c), drive(d) {}

  ComPortMap ports;
  const SteadyClock& clock;
  const Drive drive;
  mutable std::mutex mu;
  std::vector<std::unique_ptr<Complex>> complexes;
  std::map<QString, std::unique_ptr<Port>> portByDevice;
  std::map<QString, std::unique_ptr<Resource>> resources;
  bool stop = false;
  uint64_t nextSeq = 1;
  std::atomic<uint64_t> wakeups{0};
  std::atomic<int64_t> reopenMs{1000};
  // The wake-up descriptors of the workers, for the clock's watcher (which
  // must not take `mu`: the workers read the clock under it).
  std::mutex wakeMu;
  std::vector<int> wakeFds;
  uint64_t watcher = 0;
  // Why the last complex that could not be created failed (set-up thread).
  PortFault lastFault;

  Complex* Find(int32_t handle) const {
    if (handle <= 0 || handle > static_cast<int32_t>(complexes.size())) return nullptr;
    return complexes[static_cast<size_t>(handle - 1)].get();
  }

  static void WakeFd(int fd) {
    const uint64_t one = 1;
    [[maybe_unused]] const auto n = ::write(fd, &one, sizeof one);
  }

  // Tells a port's worker to look again; the pump looks at every port anyway.
  static void Wake(Port* p) {
    if (p->wakeFd >= 0) WakeFd(p->wakeFd);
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
      if (c->reacquiring || !Waiting(m) || m->port->active || m->port->guarded) continue;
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

  void PortFailed(Port* p, SteadyTime now) {
    LineCall(p, [p] { p->line->Close(); });
    p->applied.reset();
    p->down = true;
    p->reopenAt = now + milliseconds(reopenMs.load());
  }

  // A frame left its line without its answer (no answer in its time, an
  // answer too long, dismissed on the line): the instrument may still be
  // answering it. The line is guarded: nothing is sent on it until it has
  // been quiet for that frame's answer time, and whatever arrives meanwhile
  // is dropped.
  static void StartGuard(Port* p, SteadyTime now, const KadrSpec& k) {
    const std::chrono::nanoseconds quiet = milliseconds(k.answerTimeMs);
    if (!p->guarded) {
      p->guarded = true;
      p->guardQuiet = quiet;
      p->quietUntil = now + quiet;
      p->guardEnd = now + kGuardLimitFactor * quiet;
      return;
    }
    p->guardQuiet = std::max(p->guardQuiet, quiet);
    p->quietUntil = std::max(p->quietUntil, now + quiet);
    p->guardEnd = std::max(p->guardEnd, now + kGuardLimitFactor * quiet);
  }

  // Drops what arrives on a guarded line; each arrival starts the quiet time
  // again. Nothing once the guard is over (or the line failed: then
  // `failed`), else what to wait for.
  std::optional<Wait> ServeGuard(Port* p, SteadyTime now, bool& hup, bool& worked, bool& failed) {
    failed = false;
    if (p->line->IsOpen()) {
      char buf[512];
      for (;;) {
        const int64_t n = LineCall(p, [&] { return p->line->Read(buf, sizeof buf); });
        if (n < 0 || (n == 0 && hup)) {
          hup = false;
          PortFailed(p, now);
          worked = failed = true;
          break;
        }
        if (n == 0) break;
        worked = true;
        p->quietUntil = now + p->guardQuiet;
      }
    }
    const SteadyTime end = std::min(p->quietUntil, p->guardEnd);
    if (now >= end) {
      p->guarded = false;
      worked = true;
      return std::nullopt;
    }
    return Wait{end, p->line->IsOpen(), false};
  }

  // The run ends; the command's state when it was not dismissed meanwhile.
  void End(Port* p, int32_t state) {
    Run& r = p->run;
    Complex* c = r.c;
    p->active = nullptr;
    const bool abandoned = stop || c->run != r.token;
    if (!abandoned) {
      c->running = false;
      c->done = true;
      c->state = state;
      c->answers = std::move(r.answers);
    }
    if (r.holds && c->resource && c->resource->holder == c && (abandoned || r.cmd.releaseAtEnd)) Release(c->resource);
    r = Run{};
  }

  // A frame got no answer in its time or one too long.
  void FrameFailed(Port* p, SteadyTime now, int32_t state) {
    Run& r = p->run;
    const KadrSpec& k = r.Kadr();
    r.answers[r.f].clear();
    StartGuard(p, now, k);
    if (k.errorKadr > 0 && k.errorKadr < static_cast<int32_t>(r.cmd.kadrs.size()) && r.jumps < kMaxErrorJumps) {
      ++r.jumps;
      r.f = static_cast<size_t>(k.errorKadr);
      r.phase = Phase::kFrame;
      return;
    }
    End(p, state);
  }

  // One step of the run on the port's line: nothing when it moved on (and
  // may move on at once), else what it waits for.
  std::optional<Wait> StepRun(Port* p, SteadyTime now, bool& hup, bool& worked) {
    Run& r = p->run;
    Complex* c = r.c;
    const bool dismissed = stop || c->run != r.token;
    worked = true;  // every path but the waits below changes something
    switch (r.phase) {
      case Phase::kStart:
        if (dismissed) {
          End(p, kNothing);
          return std::nullopt;
        }
        if (!p->line->IsOpen()) {
          if (p->down && now < p->reopenAt) {
            End(p, kPortFailed);
            return std::nullopt;
          }
          if (!LineCall(p, [p] { return p->line->Open(); })) {
            PortFailed(p, now);
            End(p, kPortFailed);
            return std::nullopt;
          }
          hup = false;
          p->down = false;
          p->applied.reset();
        }
        if (p->applied != r.settings) {
          if (!LineCall(p, [&] { return p->line->Configure(r.settings); })) {
            PortFailed(p, now);
            End(p, kPortFailed);
            return std::nullopt;
          }
          p->applied = r.settings;
        }
        r.phase = Phase::kFrame;
        return std::nullopt;

      case Phase::kFrame: {
        if (dismissed) {
          End(p, kNothing);
          return std::nullopt;
        }
        while (r.f < r.cmd.kadrs.size() && !KadrIncluded(r.Kadr(), r.parameter)) ++r.f;
        if (r.f >= r.cmd.kadrs.size()) {
          End(p, kFinished);
          return std::nullopt;
        }
        const KadrSpec& k = r.Kadr();
        if (k.pauseBeforeMs > 0) {
          r.letGo = r.holds && r.cmd.releaseInLongPause && k.longPause;
          if (r.letGo) {
            Release(c->resource);
            r.holds = false;
          }
          r.until = now + milliseconds(k.pauseBeforeMs);
          r.phase = Phase::kPause;
        } else {
          r.phase = Phase::kReady;
        }
        return std::nullopt;
      }

      case Phase::kPause:
        if (dismissed) {
          End(p, kNothing);
          return std::nullopt;
        }
        if (now < r.until) {
          worked = false;
          return Wait{r.until};
        }
        if (r.letGo) {
          c->reacquiring = true;
          c->reacquireSeq = ++c->resource->nextReacquire;
          r.phase = Phase::kReacquire;
        } else {
          r.phase = Phase::kReady;
        }
        return std::nullopt;

      case Phase::kReacquire:
        if (dismissed) {
          c->reacquiring = false;
          WakeMembers(c->resource);
          End(p, kNothing);
          return std::nullopt;
        }
        if (!Grantable(c)) {
          worked = false;
          return Wait{};  // woken when the resource is let go
        }
        c->resource->holder = c;
        c->reacquiring = false;
        r.holds = true;
        r.phase = Phase::kReady;
        return std::nullopt;

      case Phase::kReady: {
        if (dismissed) {
          End(p, kNothing);
          return std::nullopt;
        }
        if (p->guarded) {
          worked = false;
          bool failed = false;
          if (auto w = ServeGuard(p, now, hup, worked, failed)) return w;
          if (failed) {
            End(p, kPortFailed);
            return std::nullopt;
          }
        }
        // Bytes that arrived unasked (noise, the tail of an old answer) are
        // no part of this frame's answer.
        LineCall(p, [p] { p->line->DiscardInput(); });
        const KadrSpec& k = r.Kadr();
        r.answers[r.f].clear();
        r.transmit = TransmitTime(k.send.size(), r.settings);
        r.until = now + milliseconds(k.answerTimeMs) + r.transmit;  // the line must take the bytes by then
        r.sent = 0;
        r.matcher = AnswerMatcher(k);
        r.phase = Phase::kSend;
        return std::nullopt;
      }

      case Phase::kSend: {
        if (dismissed) {
          r.phase = Phase::kHeld;  // until the sending's own deadline
          return std::nullopt;
        }
        const KadrSpec& k = r.Kadr();
        const int64_t n = LineCall(p, [&] { return p->line->Write(k.send.constData() + r.sent, k.send.size() - r.sent); });
        if (n < 0) {
          PortFailed(p, now);
          End(p, kPortFailed);
          return std::nullopt;
        }
        r.sent += n;
        if (r.sent >= k.send.size()) {
          // The answer time counts from the moment the bytes have left. No
          // answer can be there yet: wait for the line before reading it.
          r.until = now + r.transmit + milliseconds(k.answerTimeMs);
          r.phase = Phase::kAwait;
          return Wait{r.until, true, false};
        }
        if (now >= r.until) {  // the line does not take the bytes
          FrameFailed(p, now, kNoAnswer);
          return std::nullopt;
        }
        worked = n > 0;
        return Wait{r.until, false, true};
      }

      case Phase::kAwait:
      case Phase::kHeld: {
        if (dismissed) r.phase = Phase::kHeld;
        const bool held = r.phase == Phase::kHeld;
        worked = false;
        char buf[512];
        for (;;) {
          const int64_t n = LineCall(p, [&] { return p->line->Read(buf, sizeof buf); });
          if (n < 0 || (n == 0 && hup)) {
            // Readiness without bytes is a hang-up or error that read()
            // did not report: such a line is never polled again.
            hup = false;
            worked = true;
            PortFailed(p, now);
            End(p, kPortFailed);
            return std::nullopt;
          }
          if (n == 0) break;
          worked = true;
          switch (r.matcher.Feed(buf, n)) {
            case AnswerMatcher::kDone:
              if (held) {
                End(p, kNothing);  // the dismissed frame's answer came: the line is free
              } else {
                r.answers[r.f] = r.matcher.Answer();
                if (r.Kadr().endValue != 0) {
                  End(p, kFinished);
                } else {
                  ++r.f;
                  r.phase = Phase::kFrame;
                }
              }
              return std::nullopt;
            case AnswerMatcher::kTooLong:
              if (held) {
                StartGuard(p, now, r.Kadr());
                End(p, kNothing);
              } else {
                FrameFailed(p, now, kBadAnswer);
              }
              return std::nullopt;
            case AnswerMatcher::kMore:
              break;
          }
        }
        if (now >= r.until) {
          worked = true;
          if (held) {
            StartGuard(p, now, r.Kadr());
            End(p, kNothing);
          } else {
            FrameFailed(p, now, kNoAnswer);
          }
          return std::nullopt;
        }
        return Wait{r.until, true, false};
      }
    }
    return std::nullopt;
  }

  // Does what the port can do at `now`: the steps of its run, then the next
  // command. `hup`: its line's descriptor reported a hang-up or error.
  // Sets `worked` when anything changed. Under `mu` (a worker lets it go for its line calls).
  Wait Service(Port* p, SteadyTime now, bool hup, bool& worked) {
    for (;;) {
      bool stepWorked = false;
      std::optional<Wait> w;
      if (p->active) {
        w = StepRun(p, now, hup, stepWorked);
      } else if (p->closeRequested) {
        p->closeRequested = false;
        LineCall(p, [p] { p->line->Close(); });
        p->applied.reset();
        p->down = false;
        stepWorked = true;
      } else if (p->guarded) {
        bool failed = false;
        w = ServeGuard(p, now, hup, stepWorked, failed);
      } else if (Complex* c = Pick(p)) {
        Run& r = p->run;
        r = Run{};
        r.c = c;
        r.token = c->run;
        r.cmd = *FrontCommand(c);
        r.settings = c->spec.settings;
        r.parameter = c->queue.front().parameter;
        r.answers.assign(r.cmd.kadrs.size(), QByteArray());
        r.holds = r.cmd.lockResource && c->resource;
        stepWorked = true;
      } else {
        w = Wait{};  // idle: nothing to wait for but a call
      }
      worked = worked || stepWorked;
      if (w) {
        p->next = w->until;
        return *w;
      }
    }
  }

  void WorkerLoop(Port* p) {
    bool hup = false;
    std::unique_lock lock(mu);
    p->held = &lock;
    while (!stop) {
      bool worked = false;
      const Wait w = Service(p, clock.Now(), hup, worked);
      hup = false;
      const int fd = (w.read || w.write) ? p->line->PollFd() : -1;
      const short events = static_cast<short>((w.read ? POLLIN : 0) | (w.write ? POLLOUT : 0));
      int timeout = -1;
      if (w.until != kNever) {
        if (const auto wait = clock.RealWait(w.until)) {
          const auto ms = std::chrono::ceil<milliseconds>(*wait).count();
          timeout = static_cast<int>(std::clamp<int64_t>(ms, 0, std::numeric_limits<int>::max()));
        }
      }
      lock.unlock();
      pollfd fds[2] = {{p->wakeFd, POLLIN, 0}, {fd, events, 0}};
      const int r = ::poll(fds, fd >= 0 ? 2 : 1, timeout);
      wakeups.fetch_add(1, std::memory_order_relaxed);
      if (r > 0 && fds[0].revents != 0) {
        uint64_t count;
        [[maybe_unused]] const auto k = ::read(p->wakeFd, &count, sizeof count);
      }
      if (r > 0 && fd >= 0 && (fds[1].revents & (POLLHUP | POLLERR | POLLNVAL)) && !(fds[1].revents & POLLIN))
        hup = true;
      lock.lock();
    }
  }
};

Devices::Devices(ComPortMap ports) : Devices(std::move(ports), SystemSteadyClock(), Drive::kThreads) {}

Devices::Devices(ComPortMap ports, const SteadyClock& clock, Drive drive)
    : d_(std::make_unique<Impl>(std::move(ports), clock, drive)) {
  if (drive == Drive::kThreads) {
    // A manual clock moves without a descriptor to wait on: its moves wake
    // every worker.
    Impl* impl = d_.get();
    d_->watcher = clock.AddWatcher([impl] {
      std::lock_guard lock(impl->wakeMu);
      for (int fd : impl->wakeFds) Impl::WakeFd(fd);
    });
  }
}

Devices::~Devices() {
  {
    std::lock_guard lock(d_->mu);
    d_->stop = true;
  }
  if (d_->watcher != 0) d_->clock.RemoveWatcher(d_->watcher);
  for (auto& [device, port] : d_->portByDevice) Impl::Wake(port.get());
  // Every worker ends before any wake-up descriptor is closed: a worker
  // leaving a resource wakes the workers of the other ports that share it.
  for (auto& [device, port] : d_->portByDevice)
    if (port->worker.joinable()) port->worker.join();
  for (auto& [device, port] : d_->portByDevice) {
    // No far end may wake a descriptor that is closed (and reused).
    port->line->SetWakeup({});
    if (port->wakeFd >= 0) ::close(port->wakeFd);
  }
}

int32_t Devices::_dvCreateComplex(const QString& port, int32_t baud, int32_t parity, int32_t bits, int32_t stops,
                                  int32_t rts, int32_t dtr) {
  const auto fail = [&](const QString& reason) {
    std::lock_guard lock(d_->mu);
    d_->lastFault = {d_->ports.DevicePath(port), reason};
    return 0;
  };
  TtySettings settings;
  if (!MakeTtySettings(baud, parity, bits, stops, rts, dtr, &settings)) return fail(QStringLiteral("invalid line settings"));
  // One port per line, whatever name leads to it; it is opened (and
  // reopened) by the name that made it, which may follow a device that
  // comes back elsewhere.
  const QString key = d_->ports.LineKey(port);
  if (key.isEmpty()) return fail(QStringLiteral("no such port"));

  std::unique_ptr<Port> fresh;
  {
    std::lock_guard lock(d_->mu);
    if (!d_->portByDevice.count(key)) {
      fresh = std::make_unique<Port>();
      fresh->key = key;
      fresh->line = d_->ports.MakeLine(port);
    }
  }
  if (fresh) {
    // Opening does not wait for the line.
    if (!fresh->line) return fail(QStringLiteral("no such port"));
    if (!fresh->line->Open()) return fail(fresh->line->LastError());
    if (!fresh->line->Configure(settings)) {
      const QString reason = fresh->line->LastError();
      return fail(reason.isEmpty() ? QStringLiteral("the line settings were refused") : reason);
    }
    fresh->applied = settings;
    if (d_->drive == Drive::kThreads) {
      fresh->wakeFd = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
      if (fresh->wakeFd < 0) return fail(QString::fromLocal8Bit(std::strerror(errno)));
      const int fd = fresh->wakeFd;
      fresh->line->SetWakeup([fd] { Impl::WakeFd(fd); });
    }
  }
  std::lock_guard lock(d_->mu);
  Port* p;
  auto it = d_->portByDevice.find(key);
  if (it != d_->portByDevice.end()) {
    p = it->second.get();
    if (fresh) {
      fresh->line->SetWakeup({});
      if (fresh->wakeFd >= 0) ::close(fresh->wakeFd);
    }
  } else {
    p = fresh.get();
    d_->portByDevice.emplace(key, std::move(fresh));
    if (d_->drive == Drive::kThreads) {
      {
        std::lock_guard wakeLock(d_->wakeMu);
        d_->wakeFds.push_back(p->wakeFd);
      }
      p->worker = std::thread([impl = d_.get(), p] { impl->WorkerLoop(p); });
    }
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

PortFault Devices::LastPortFault() const {
  std::lock_guard lock(d_->mu);
  return d_->lastFault;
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

bool Devices::Pump() {
  if (d_->drive != Drive::kPump) return false;
  std::lock_guard lock(d_->mu);
  const SteadyTime now = d_->clock.Now();
  bool any = false;
  // A port letting a resource go may let another port start: round again
  // until no port has anything to do at this moment.
  for (;;) {
    bool worked = false;
    for (auto& [key, port] : d_->portByDevice) d_->Service(port.get(), now, false, worked);
    if (!worked) return any;
    any = true;
  }
}

SteadyTime Devices::NextDue() const {
  std::lock_guard lock(d_->mu);
  SteadyTime next = kNever;
  if (d_->drive == Drive::kPump)
    for (const auto& [key, port] : d_->portByDevice) next = std::min(next, port->next);
  return next;
}

void Devices::SetReopenInterval(std::chrono::milliseconds interval) { d_->reopenMs = interval.count(); }

uint64_t Devices::WorkerWakeups() const { return d_->wakeups.load(); }

}  // namespace zv
