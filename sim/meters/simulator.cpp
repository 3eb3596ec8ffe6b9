/*
 * Plays the scenario's meters on serial lines, either pseudo-terminals served by a thread or
 * in-memory lines that the caller drives. Make builds one Meter per MeterConfig and groups meters
 * that share a port name onto one Port. Bytes arriving on a port go through Receive to Match,
 * which recognises a frame ending at that byte, asks the meter's type for an answer and queues it
 * by due time. SendUnasked emits the messages of meters that send on their own, and SendDue writes
 * the queued answers once their time has come. All state sits behind `mu`: Loop releases it only
 * while waiting in poll, so the control calls can run between its rounds.
 */
#include "sim/meters/simulator.h"

#include <QRegularExpression>

#include <atomic>
#include <chrono>
#include <deque>
#include <limits>
#include <map>
#include <mutex>
#include <thread>

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include "platform/com_port_map.h"
#include "platform/device_setup.h"
#include "platform/memory_line.h"
#include "sim/meters/meter_type.h"
#include "sim/base/pseudo_terminal.h"
#include "station/model/operator_dialogs.h"
#include "station/instruments/kom_file.h"

namespace sim {
namespace {

using zv::SteadyTime;

// Keeps what the protocol-file loader would have told the operator.
class CollectingDialogs : public ostrel::OperatorDialogs {
 public:
  // Every text is kept, the latest overwriting the rest, so Make can report what the loader would
  // have shown.
  void ShowMessage(const QString& text) override { shown = text; }
  void ShowMessageBox(const QString& text) override { shown = text; }
  // Each question is answered no, so the loader never waits for an operator.
  bool AskYesNo(const QString& text) override {
    shown = text;
    return false;
  }
  QString shown;
};

struct Meter {
  MeterConfig config;
  zv::ComplexSpec protocol;
  std::unique_ptr<MeterType> type;
  Mode mode = Mode::kNormal;
  int delayMs = 0;
  // The state of the shift-and-xor sequence that Garbage draws from, kept apart from `rng`.
  uint32_t random = 0;
  std::mt19937 rng;      // the meter type's generator, seeded from the meter's place in the scenario
  int64_t requests = 0;  // recognised so far
  // A meter that sends on its own: when its next message is due, and the
  // messages so far.
  zv::SteadyTime nextSend = zv::kNever;
  // Counts every due message, including those that silent mode suppresses, so `count` in Unasked
  // keeps pace with time.
  int64_t sent = 0;
};

// One line of the simulator: a pseudo-terminal, or the far end of an
// in-memory line.
struct Port {
  // The port's name as the scenario or the protocol file gives it; lookups compare it
  // case-insensitively.
  QString name;
  PseudoTerminal pty;
  std::shared_ptr<zv::MemoryLine> memory;
  // Pump and NextDue skip a dead port.
  bool dead = false;  // hung up for good (in-memory lines)
  std::vector<Meter*> meters;
  QByteArray received;
  // Starts at 1 and grows in Make to the longest request frame of the port's meters. It bounds how
  // much unmatched input is kept.
  qsizetype longestSend = 1;
  // The meter, command and frame of the last recognised request, which let Match prefer the next
  // frame of the same command.
  const Meter* lastMeter = nullptr;
  int lastCommand = -1;
  int lastFrame = -1;
  // Answers keyed by due time. Equal keys keep their insertion order, so two answers due at once
  // go out in the order they were queued.
  std::multimap<SteadyTime, QByteArray> outgoing;

  // An in-memory line is also marked dead, so Pump stops reading it; a pseudo-terminal is left to
  // its own state, which Loop checks through IsOpen.
  void HangUp() {
    if (memory) {
      memory->HangUp();
      dead = true;
    } else {
      pty.HangUp();
    }
  }
  // Sends bytes; as on a real line, what the line cannot take is lost.
  void Send(const QByteArray& bytes) {
    if (memory)
      memory->FarWrite(bytes);
    else
      pty.Write(bytes);
  }
};

}  // namespace

struct Simulator::Impl {
  // Wall time starts at the current date and steady time at the clock's now, so both run in step
  // until SetWallClock changes them.
  explicit Impl(const zv::SteadyClock& c) : clock(c), wallStart(QDateTime::currentDateTime()), steadyStart(c.Now()) {}
  const zv::SteadyClock& clock;
  // The wall clock of the meters' quantities: wallStart at steadyStart,
  // running `wallSpeed` times faster than the steady clock.
  QDateTime wallStart;
  SteadyTime steadyStart;
  double wallSpeed = 1.0;
  // With a speed of 60, 2000 ms of steady time after steadyStart moves the wall clock by 120000
  // ms, or two minutes.
  QDateTime WallTime(SteadyTime now) const {
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now - steadyStart).count();
    return wallStart.addMSecs(static_cast<qint64>(static_cast<double>(ms) * wallSpeed));
  }
  bool inMemory = false;
  mutable std::mutex mu;
  std::vector<std::unique_ptr<Meter>> meters;
  std::vector<std::unique_ptr<Port>> ports;
  std::deque<Request> requests;  // the latest kRequestsKept
  int64_t requestCount = 0;
  std::thread thread;
  int wakeFd = -1;
  bool stop = false;

  Meter* FindMeter(const QString& name) {
    for (auto& m : meters)
      if (m->config.name == name) return m.get();
    return nullptr;
  }

  // Writing to the eventfd makes Loop's poll return at once, so it sees `stop` or a changed port
  // set.
  void Wake() {
    const uint64_t one = 1;
    [[maybe_unused]] const auto n = ::write(wakeFd, &one, sizeof one);
  }

  // Line noise for an answer: its length, never its start or end character.
  static QByteArray Garbage(Meter& m, const zv::KadrSpec& k) {
    // The length is the answer's length plus one or two, at least 1. With answerLength 16 and
    // endFixed false, 17 bytes go out.
    const int length = std::max(1, k.answerLength + (k.endFixed ? 2 : 1));
    QByteArray out;
    while (out.size() < length) {
      m.random ^= m.random << 13;
      m.random ^= m.random >> 17;
      m.random ^= m.random << 5;
      // Each byte lies in 0x21..0x7E, printable and never a blank. A draw equal to the start or
      // end character is skipped and drawn again, so the noise never looks like a frame border.
      const char c = static_cast<char>(0x21 + m.random % 94);
      if (c == static_cast<char>(k.startChar) || c == static_cast<char>(k.endChar)) continue;
      out.append(c);
    }
    return out;
  }

  // Recognises a request at the end of what the port received and schedules
  // its answer (the delay counted from `now`).
  void Match(Port& p, SteadyTime now) {
    // Every frame of every meter on the port is tried against the tail of the buffer.
    Meter* bestMeter = nullptr;
    int bestCommand = -1, bestFrame = -1;
    bool bestFollows = false;
    qsizetype bestLength = 0;
    for (Meter* m : p.meters) {
      for (size_t c = 0; c < m->protocol.commands.size(); ++c) {
        const auto& kadrs = m->protocol.commands[c].kadrs;
        for (size_t f = 0; f < kadrs.size(); ++f) {
          const QByteArray& send = kadrs[f].send;
          if (!p.received.endsWith(send)) continue;
          // The frame that follows the last one of the same command is the
          // likeliest; then the longest match; then the first.
          const bool follows = m == p.lastMeter && static_cast<int>(c) == p.lastCommand &&
                               static_cast<int>(f) > p.lastFrame;
          // A candidate wins if it is the first found, if it follows the last frame when the
          // current best does not, or if it ties on that and is longer. For example, after frame 0
          // of command 2, a 3-byte match of frame 1 of that command beats a 5-byte match of
          // another command.
          const bool better = !bestMeter || (follows && !bestFollows) ||
                              (follows == bestFollows && send.size() > bestLength);
          if (better) {
            bestMeter = m;
            bestCommand = static_cast<int>(c);
            bestFrame = static_cast<int>(f);
            bestFollows = follows;
            bestLength = send.size();
          }
        }
      }
    }
    if (!bestMeter) {
      // Without a match only the last longestSend bytes are kept, enough to hold any request that
      // the next byte could complete, so the buffer stays bounded.
      if (p.received.size() > p.longestSend) p.received = p.received.right(p.longestSend);
      return;
    }
    // Only the matched request's bytes are reported, and the buffer is emptied, so a later request
    // cannot reuse them.
    const QByteArray bytes = p.received.right(bestLength);
    p.received.clear();
    p.lastMeter = bestMeter;
    p.lastCommand = bestCommand;
    p.lastFrame = bestFrame;
    requests.push_back({bestMeter->config.name, bestCommand, bestFrame, bytes});
    // The log keeps the latest kRequestsKept requests, while requestCount counts them all.
    if (requests.size() > kRequestsKept) requests.pop_front();
    ++requestCount;

    Meter& m = *bestMeter;
    // The count rises even when the mode then suppresses the answer.
    ++m.requests;
    const zv::KadrSpec& kadr = m.protocol.commands[static_cast<size_t>(bestCommand)].kadrs[static_cast<size_t>(bestFrame)];
    AnswerItem item;
    switch (m.mode) {
      // A silent meter gives no answer, but the request stays recorded.
      case Mode::kSilent:
        return;
      case Mode::kGarbage:
        // Garbage mode overrides the type, so the type's Answer is not called and its generator is
        // not advanced.
        item.kind = AnswerItem::kGarbage;
        break;
      case Mode::kNormal:
        item = m.type->Answer({bestCommand, bestFrame, &kadr, bytes, m.requests, WallTime(now), &m.rng});
        break;
    }
    // A silent item from the type also leaves nothing queued.
    if (item.kind == AnswerItem::kSilent) return;
    const QByteArray answer = item.kind == AnswerItem::kGarbage ? Garbage(m, kadr) : item.bytes;
    // The delay runs from the time of the read that completed the request, and the noise bytes go
    // ahead of the answer in the same write.
    p.outgoing.emplace(now + std::chrono::milliseconds(m.delayMs), m.config.noise + answer);
  }

  // Takes the bytes a port received, one at a time, as requests end on any byte.
  void Receive(Port& p, const char* data, int64_t n, SteadyTime now) {
    // Matching after every byte recognises a request at the byte that ends it, even when more
    // bytes follow in the same read. All bytes of one read share `now`.
    for (int64_t k = 0; k < n; ++k) {
      p.received.append(data[k]);
      Match(p, now);
    }
  }

  // Sends the unasked messages of the port's meters due by `now` (a meter
  // that fell more than a period behind sends one now and goes on from
  // there); true when any was due.
  bool SendUnasked(Port& p, SteadyTime now) {
    bool due = false;
    for (Meter* m : p.meters) {
      // The loop repeats until nextSend passes `now`. Meters with no period hold kNever there,
      // which stops it at once.
      while (m->nextSend <= now) {
        // The period is read again for each message, so a "set" that changes it takes effect from
        // the next message. A type that gives none, or a period of zero or less, stops the meter
        // for good.
        const auto period = m->type->SendPeriod();
        if (!period || period->count() <= 0) {
          m->nextSend = zv::kNever;
          break;
        }
        // If the meter is a whole period or more behind, it sends once now. With a 5000 ms period,
        // due at T, and now at T + 12000, one message goes out and the next is due at now + 5000.
        // At T + 3000 only the message due at T goes out.
        if (now - m->nextSend >= *period) m->nextSend = now;
        const SteadyTime at = m->nextSend;
        m->nextSend = at + *period;
        due = true;
        ++m->sent;
        AnswerItem item;
        switch (m->mode) {
          // A silent meter still advances its schedule and count; this `continue` goes on with the
          // while loop.
          case Mode::kSilent:
            continue;
          case Mode::kGarbage:
            item.kind = AnswerItem::kGarbage;
            break;
          case Mode::kNormal:
            // The wall time is that of the due moment, not of `now`, so a late round still samples
            // the profile where the message belonged.
            item = m->type->Unasked({-1, -1, nullptr, {}, m->sent, WallTime(at), &m->rng});
            break;
        }
        if (item.kind == AnswerItem::kSilent) continue;
        if (item.kind == AnswerItem::kGarbage) {
          // Line noise of a message's length, without its blank or its CR.
          zv::KadrSpec shape;
          // Only the start and end characters and the length are given; they make Garbage avoid a
          // blank and a CR.
          shape.startChar = ' ';
          shape.endChar = '\r';
          shape.answerLength = 16;
          item.bytes = Garbage(*m, shape);
        }
        // The message goes straight to the line, without the meter's delay, which only sets the
        // first due time.
        p.Send(m->config.noise + item.bytes);
      }
    }
    return due;
  }

  SteadyTime NextUnasked(const Port& p) const {
    SteadyTime next = zv::kNever;
    // kNever, the result for a port whose meters only answer, is the largest time, so min keeps
    // the earliest real due time.
    for (const Meter* m : p.meters) next = std::min(next, m->nextSend);
    return next;
  }

  // Sends the answers due by `now`; true when there were any.
  static bool SendDue(Port& p, SteadyTime now) {
    bool sent = false;
    // The multimap's first entry is always the earliest, so the loop stops at the first answer not
    // yet due.
    while (!p.outgoing.empty() && p.outgoing.begin()->first <= now) {
      p.Send(p.outgoing.begin()->second);
      p.outgoing.erase(p.outgoing.begin());
      sent = true;
    }
    return sent;
  }

  void Loop() {
    std::vector<pollfd> fds;
    std::vector<Port*> polled;
    std::unique_lock lock(mu);
    while (!stop) {
      // Slot 0 is the eventfd, and slot i + 1 belongs to polled[i]; this pairing is rebuilt every
      // round.
      fds.assign(1, pollfd{wakeFd, POLLIN, 0});
      polled.clear();
      SteadyTime next = zv::kNever;
      for (auto& p : ports) {
        // A port whose pseudo-terminal is not open is neither polled nor counted for its due
        // times.
        if (!p->pty.IsOpen()) continue;
        fds.push_back({p->pty.MasterFd(), POLLIN, 0});
        polled.push_back(p.get());
        if (!p->outgoing.empty()) next = std::min(next, p->outgoing.begin()->first);
        next = std::min(next, NextUnasked(*p));
      }
      int timeout = -1;
      // When the clock gives no real wait for `next`, or nothing is due, the timeout stays -1 and
      // only input or Wake ends the poll.
      if (next != zv::kNever) {
        if (const auto wait = clock.RealWait(next)) {
          // Rounding up keeps poll from returning just before the due time and spinning through
          // empty rounds.
          const auto left = std::chrono::ceil<std::chrono::milliseconds>(*wait).count();
          timeout = static_cast<int>(std::clamp<int64_t>(left, 0, std::numeric_limits<int>::max()));
        }
      }
      // The lock is released around poll so the control calls can change meters while the thread
      // waits.
      lock.unlock();
      ::poll(fds.data(), fds.size(), timeout);
      lock.lock();
      if (fds[0].revents) {
        uint64_t count;
        // Reading the eventfd resets it, so the next poll blocks again.
        [[maybe_unused]] const auto n = ::read(wakeFd, &count, sizeof count);
      }
      for (size_t i = 0; i < polled.size(); ++i) {
        Port& p = *polled[i];
        if (!fds[i + 1].revents || !p.pty.IsOpen()) continue;
        char buf[512];
        bool dead = false;
        for (;;) {
          // The port is read until it has nothing more; a negative result marks the line as gone.
          const int64_t n = p.pty.Read(buf, sizeof buf);
          if (n < 0) dead = true;
          if (n <= 0) break;
          Receive(p, buf, n, clock.Now());
        }
        // The simulator holds the slave open, so this is a line it closed
        // itself; stop listening rather than spin on it.
        if (dead || (fds[i + 1].revents & (POLLHUP | POLLERR | POLLNVAL) && !(fds[i + 1].revents & POLLIN)))
          p.pty.HangUp();
      }
      // Time is read once after all input, and the same `now` serves every port's sends in this
      // round.
      const SteadyTime now = clock.Now();
      for (auto& p : ports) {
        if (p->pty.IsOpen()) SendUnasked(*p, now);
        // Queued answers are flushed even for a port whose pseudo-terminal is closed.
        SendDue(*p, now);
      }
    }
  }
};

Simulator::Simulator(const zv::SteadyClock& clock) : d_(std::make_unique<Impl>(clock)) {}

// Stop must come first: it joins the thread, which could still be polling the eventfd.
Simulator::~Simulator() {
  Stop();
  if (d_->wakeFd >= 0) ::close(d_->wakeFd);
}

// The mapping restarts at the clock's current time. A speed of zero or less falls back to real
// time.
void Simulator::SetWallClock(const QDateTime& start, double speed) {
  std::lock_guard lock(d_->mu);
  d_->wallStart = start;
  d_->steadyStart = d_->clock.Now();
  d_->wallSpeed = speed > 0 ? speed : 1.0;
}

QDateTime Simulator::WallTime() const {
  std::lock_guard lock(d_->mu);
  return d_->WallTime(d_->clock.Now());
}

std::unique_ptr<Simulator> Simulator::Create(const Scenario& scenario, QString* error, const zv::SteadyClock& clock) {
  return Make(scenario, clock, false, error);
}

std::unique_ptr<Simulator> Simulator::CreateInMemory(const Scenario& scenario, const zv::SteadyClock& clock,
                                                     QString* error) {
  return Make(scenario, clock, true, error);
}

std::unique_ptr<Simulator> Simulator::Make(const Scenario& scenario, const zv::SteadyClock& clock, bool inMemory,
                                           QString* error) {
  std::unique_ptr<Simulator> s(new Simulator(clock));
  Impl& d = *s->d_;
  d.inMemory = inMemory;
  auto fail = [&](const QString& why) -> std::unique_ptr<Simulator> {
    if (error) *error = why;
    return nullptr;
  };
  // Each meter gets its own seed, derived from the previous one by a multiply and an add. The same
  // scenario therefore gives each meter the same random values in every run, but reordering the
  // meters changes them.
  uint32_t seed = 0x2545F491u;
  for (const MeterConfig& config : scenario.meters) {
    auto m = std::make_unique<Meter>();
    m->config = config;
    m->mode = config.mode;
    m->delayMs = config.delayMs;
    m->random = seed;
    m->rng.seed(seed);
    seed = seed * 1664525u + 1013904223u;
    m->type = MakeMeterType(config.type);
    if (!m->type) return fail(QStringLiteral("meter %1: unknown type %2").arg(config.name, config.type));
    int comPort = 0;
    if (m->type->HasProtocolFile()) {
      // The protocol file, read by the workstation's own loader.
      zv::ExchangeRecorder recorder;
      CollectingDialogs dialogs;
      ostrel::ComplexTable table;
      // A handle of 0 means the loader refused the file; its last dialog text, if any, becomes the
      // reason.
      const int32_t handle = ostrel::LoadKomFile(config.protocol, recorder, dialogs, table);
      if (handle == 0) {
        QString why = dialogs.shown.isEmpty() ? QStringLiteral("a command without frames, or the file cannot be read")
                                              : dialogs.shown;
        // CRs in the dialog text become blanks, so the error reads as one line.
        why.replace(QChar(13), u' ');
        return fail(QStringLiteral("meter %1: protocol file %2: %3").arg(config.name, config.protocol, why));
      }
      m->protocol = *recorder.Complex(handle);
      comPort = zv::ComPortMap::ComNumber(m->protocol.portName);
    } else {
      // A meter without commands (it sends on its own): its description file.
      QString why;
      comPort = m->type->ReadDescriptionFile(config.protocol, &why);
      if (comPort == 0) return fail(QStringLiteral("meter %1: description file: %2").arg(config.name, why));
    }
    // Without a "port" key, the port named by the protocol or description file is used, as "COMn".
    if (m->config.port.isEmpty()) m->config.port = QStringLiteral("COM%1").arg(comPort);
    // Type keys are applied after the files are read, so a scenario key wins over a value a
    // description file set.
    for (const auto& k : config.typeKeys) {
      QString why;
      if (!m->type->Configure(k.key, k.value, &why))
        return fail(QStringLiteral("line %1: meter %2: %3").arg(k.line).arg(config.name, why));
    }
    Port* port = nullptr;
    // Meters naming the same port, in any letter case, share one Port and one line.
    for (auto& p : d.ports)
      if (p->name.compare(m->config.port, Qt::CaseInsensitive) == 0) port = p.get();
    if (!port) {
      d.ports.push_back(std::make_unique<Port>());
      port = d.ports.back().get();
      port->name = m->config.port;
      QString why;
      if (inMemory)
        port->memory = zv::MemoryLine::Create();
      else if (!port->pty.Open(&why))
        return fail(QStringLiteral("port %1: %2").arg(port->name, why));
    }
    port->meters.push_back(m.get());
    // A meter that sends on its own sends its first message `delay` ms after the start.
    if (m->type->SendPeriod()) m->nextSend = clock.Now() + std::chrono::milliseconds(m->delayMs);
    // longestSend grows to the longest request frame on the port, which bounds Match's buffer.
    for (const auto& cmd : m->protocol.commands)
      for (const auto& k : cmd.kadrs) port->longestSend = std::max(port->longestSend, k.send.size());
    d.meters.push_back(std::move(m));
  }
  // Only the thread mode needs the eventfd; in-memory mode has no thread to wake.
  if (!inMemory) {
    d.wakeFd = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (d.wakeFd < 0) return fail(QStringLiteral("eventfd failed"));
  }
  return s;
}

void Simulator::Start() {
  std::lock_guard lock(d_->mu);
  // In-memory mode never starts a thread, and a second call does nothing while the thread runs.
  if (d_->inMemory || d_->thread.joinable()) return;
  d_->stop = false;
  d_->thread = std::thread([impl = d_.get()] { impl->Loop(); });
}

// The lock is dropped before Wake and join, because Loop must take it to see `stop` and return.
void Simulator::Stop() {
  {
    std::lock_guard lock(d_->mu);
    if (!d_->thread.joinable()) return;
    d_->stop = true;
  }
  d_->Wake();
  d_->thread.join();
}

// For in-memory lines only. All pending far-side bytes are read, answers and messages due by now
// are sent, and true is returned while there was work, so a caller can pump until idle.
bool Simulator::Pump() {
  std::lock_guard lock(d_->mu);
  if (!d_->inMemory) return false;
  const SteadyTime now = d_->clock.Now();
  bool worked = false;
  for (auto& p : d_->ports) {
    if (p->dead) continue;
    // A read gathers everything waiting, and all of it shares one `now` for the delays.
    const QByteArray got = p->memory->FarRead();
    if (!got.isEmpty()) {
      d_->Receive(*p, got.constData(), got.size(), now);
      worked = true;
    }
    worked = d_->SendUnasked(*p, now) || worked;
    worked = Impl::SendDue(*p, now) || worked;
  }
  return worked;
}

// Always kNever in pseudo-terminal mode, where the thread keeps its own times.
zv::SteadyTime Simulator::NextDue() const {
  std::lock_guard lock(d_->mu);
  SteadyTime next = zv::kNever;
  if (d_->inMemory)
    for (const auto& p : d_->ports) {
      if (p->dead) continue;
      if (!p->outgoing.empty()) next = std::min(next, p->outgoing.begin()->first);
      next = std::min(next, d_->NextUnasked(*p));
    }
  return next;
}

std::vector<std::pair<QString, QString>> Simulator::Ports() const {
  std::lock_guard lock(d_->mu);
  std::vector<std::pair<QString, QString>> out;
  for (const auto& p : d_->ports)
    out.emplace_back(p->name, p->memory ? QStringLiteral("memory:") + p->name : p->pty.SlavePath());
  return out;
}

void Simulator::AttachTo(zv::ComPortMap& map) const {
  std::lock_guard lock(d_->mu);
  for (const auto& p : d_->ports) {
    // In-memory lines are attached as objects, while pseudo-terminals are given by their slave
    // path.
    if (p->memory)
      map.Attach(p->name, p->memory);
    else
      map.Take(p->name, p->pty.SlavePath());
  }
}

// Returns nullptr for an unknown port and for a pseudo-terminal port, which holds no memory line.
std::shared_ptr<zv::MemoryLine> Simulator::Line(const QString& port) const {
  std::lock_guard lock(d_->mu);
  for (const auto& p : d_->ports)
    if (p->name.compare(port, Qt::CaseInsensitive) == 0) return p->memory;
  return nullptr;
}

// PortsText takes no lock itself, because Ports locks `mu` and the mutex is not recursive.
QString Simulator::PortsText() const {
  QString out;
  for (const auto& [name, path] : Ports()) out += name + u'=' + path + u'\n';
  return out;
}

bool Simulator::SetMode(const QString& meter, Mode mode) {
  std::lock_guard lock(d_->mu);
  Meter* m = d_->FindMeter(meter);
  if (m) m->mode = mode;
  return m != nullptr;
}

bool Simulator::SetDelay(const QString& meter, int ms) {
  std::lock_guard lock(d_->mu);
  Meter* m = d_->FindMeter(meter);
  if (!m || ms < 0) return false;
  m->delayMs = ms;
  return true;
}

bool Simulator::Set(const QString& meter, const QString& key, const QString& value, QString* error) {
  std::lock_guard lock(d_->mu);
  Meter* m = d_->FindMeter(meter);
  if (!m) {
    if (error) *error = QStringLiteral("no meter %1").arg(meter);
    return false;
  }
  // The key is lower-cased to match the keys the scenario stored, and a refused value leaves the
  // type as it was.
  return m->type->Configure(key.toLower(), value, error);
}

bool Simulator::HangUp(const QString& port) {
  std::lock_guard lock(d_->mu);
  for (auto& p : d_->ports) {
    if (p->name.compare(port, Qt::CaseInsensitive) != 0) continue;
    p->HangUp();
    // Answers still queued for the port are dropped, and Loop is woken to drop the closed port
    // from its poll set.
    p->outgoing.clear();
    if (d_->wakeFd >= 0) d_->Wake();
    return true;
  }
  return false;
}

QString Simulator::Control(const QString& line) {
  static const QRegularExpression blanks(QStringLiteral("\\s+"));
  const QString text = line.trimmed();
  const QStringList words = text.split(blanks, Qt::SkipEmptyParts);
  if (words.isEmpty()) return QStringLiteral("error: empty command");
  const QString verb = words[0].toLower();
  if (verb == u"mode" && words.size() == 3) {
    const auto mode = ModeFromText(words[2]);
    if (!mode) return QStringLiteral("error: mode is normal, silent or garbage");
    return SetMode(words[1], *mode) ? QStringLiteral("ok") : QStringLiteral("error: no meter %1").arg(words[1]);
  }
  if (verb == u"delay" && words.size() == 3) {
    bool ok = false;
    const int ms = words[2].toInt(&ok);
    if (!ok || ms < 0) return QStringLiteral("error: delay is a number of ms");
    return SetDelay(words[1], ms) ? QStringLiteral("ok") : QStringLiteral("error: no meter %1").arg(words[1]);
  }
  // Four words ensure the value is not empty.
  if (verb == u"set" && words.size() >= 4) {
    // The value is the rest of the line after the key, as written.
    const QRegularExpression head(QStringLiteral("^\\S+\\s+\\S+\\s+\\S+\\s+"));
    // The match swallows verb, meter, key and the blanks after them. "set WIND1 value 12 m/s"
    // gives "12 m/s", inner blanks kept.
    const QString value = text.mid(head.match(text).capturedLength());
    QString why;
    return Set(words[1], words[2], value, &why) ? QStringLiteral("ok") : QStringLiteral("error: ") + why;
  }
  if (verb == u"hangup" && words.size() == 2)
    return HangUp(words[1]) ? QStringLiteral("ok") : QStringLiteral("error: no port %1").arg(words[1]);
  return QStringLiteral("error: unknown command (mode, delay, set, hangup)");
}

std::vector<Simulator::Request> Simulator::Requests() const {
  std::lock_guard lock(d_->mu);
  // A copy of the log, oldest first, taken under the lock.
  return {d_->requests.begin(), d_->requests.end()};
}

int64_t Simulator::RequestCount(const QString& meter) const {
  std::lock_guard lock(d_->mu);
  // An empty name gives the total over all meters, and an unknown name gives 0.
  if (meter.isEmpty()) return d_->requestCount;
  for (const auto& m : d_->meters)
    if (m->config.name == meter) return m->requests;
  return 0;
}

}  // namespace sim
