#pragma once
// The steady clock of the serial lines: the time the instrument exchange
// engine, the raw serial-line layer and the simulator measure their pauses,
// answer times and reopen intervals on.
//
// It is not the program clock (platform/clock.h): that one gives the
// aerodrome's wall-clock time and may run simulated; this one only measures
// intervals. In the program it is the real monotonic clock. A test (or a
// headless simulated day) hands a ManualSteadyClock to the engine and the
// simulator and moves it itself, so an exchange with a 300-ms answer time
// takes no real time at all.
//
// A thread that waits for a moment of the clock asks RealWait how long that
// is in real time. A manual clock answers "until I am moved" and calls its
// watchers whenever it moves, so such a waiter sleeps without a timeout and
// is woken by the move.
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>

namespace zv {

using SteadyTime = std::chrono::steady_clock::time_point;
// "Never": no work is due.
inline constexpr SteadyTime kNever = SteadyTime::max();

class SteadyClock {
 public:
  virtual ~SteadyClock() = default;
  virtual SteadyTime Now() const = 0;
  // The real time to wait until `t` has come on this clock (zero when it
  // has); nothing when this clock moves only when told to (its watchers are
  // called when it does).
  virtual std::optional<std::chrono::nanoseconds> RealWait(SteadyTime t) const = 0;
  // Registers a function called after every move of a manual clock (from
  // the thread that moves it); a real clock never calls it. The id removes it.
  virtual uint64_t AddWatcher(std::function<void()> watcher) const = 0;
  virtual void RemoveWatcher(uint64_t id) const = 0;
};

// std::chrono::steady_clock.
class RealSteadyClock final : public SteadyClock {
 public:
  SteadyTime Now() const override { return std::chrono::steady_clock::now(); }
  std::optional<std::chrono::nanoseconds> RealWait(SteadyTime t) const override;
  uint64_t AddWatcher(std::function<void()>) const override { return 0; }
  void RemoveWatcher(uint64_t) const override {}
};

// The real clock every program uses unless it is handed another.
const SteadyClock& SystemSteadyClock();

// The real clock run `speed` times faster: the lines of a program whose
// program clock is simulated at that speed (OSTREL_CLOCK=...x60), and the
// simulator that plays its meters (zorvek-sim --clock ...x60). So a meter's
// answer time, a frame's Pause1 and a message every 5 s keep their
// proportion to the poll periods, which the program counts in seconds of its
// clock: at x45 a silent meter fails its frame within its poll period, as at
// real speed. A thread waiting for a moment of this clock waits the real time
// that is to it.
class ScaledSteadyClock final : public SteadyClock {
 public:
  // `base`: the clock it runs faster than (the real one; a manual one in
  // tests), which must outlive it.
  explicit ScaledSteadyClock(double speed, const SteadyClock& base = SystemSteadyClock());
  SteadyTime Now() const override;
  std::optional<std::chrono::nanoseconds> RealWait(SteadyTime t) const override;
  uint64_t AddWatcher(std::function<void()> watcher) const override { return base_.AddWatcher(std::move(watcher)); }
  void RemoveWatcher(uint64_t id) const override { base_.RemoveWatcher(id); }
  double Speed() const { return speed_; }

 private:
  const SteadyClock& base_;
  double speed_;
  SteadyTime origin_;  // the base's time when this clock started: its own time then too
};

// A clock that moves only when told to. Thread-safe: one thread may move it
// while others read it.
class ManualSteadyClock final : public SteadyClock {
 public:
  // Starts at an arbitrary fixed moment.
  ManualSteadyClock() = default;
  SteadyTime Now() const override;
  std::optional<std::chrono::nanoseconds> RealWait(SteadyTime t) const override;
  uint64_t AddWatcher(std::function<void()> watcher) const override;
  void RemoveWatcher(uint64_t id) const override;

  void Advance(std::chrono::nanoseconds by);
  // Moves to `t` (never backwards).
  void AdvanceTo(SteadyTime t);

 private:
  void Notify();
  mutable std::mutex mu_;
  SteadyTime now_ = SteadyTime{} + std::chrono::hours(1);
  mutable std::map<uint64_t, std::function<void()>> watchers_;
  mutable uint64_t nextId_ = 1;
};

}  // namespace zv
