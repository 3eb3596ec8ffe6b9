#pragma once
// Deterministic running of serial-line work: no threads, no real time.
//
// In this mode the exchange engine (platform/devices.h) and the instrument
// simulator (sim/meters/simulator.h) do their line work only when their owner calls
// Pump(): everything due at the steady clock's current time (bytes that
// arrived, answers whose time has come, pauses that ended). NextDue() tells
// when more falls due if nothing else happens.
//
// A PumpGroup drives such parts on one ManualSteadyClock: it pumps them in
// turn until none has work left at the current time (an engine's request
// reaches a simulator, its answer comes back, the next frame goes out ...),
// then moves the clock to the next moment any of them named, and so on. So a
// test, or a headless simulated day, runs an exchange with 300-ms pauses to
// its end in no real time at all, and always in the same order.
#include <chrono>
#include <functional>
#include <vector>

#include "platform/steady_clock.h"

namespace zv {

class Pumped {
 public:
  virtual ~Pumped() = default;
  // Does the line work due at the clock's current time; true when it did
  // any (bytes moved, a state changed).
  virtual bool Pump() = 0;
  // The earliest moment more work falls due by itself; kNever for none.
  virtual SteadyTime NextDue() const = 0;
};

class PumpGroup {
 public:
  explicit PumpGroup(ManualSteadyClock& clock) : clock_(clock) {}
  void Add(Pumped& part) { parts_.push_back(&part); }

  ManualSteadyClock& Clock() { return clock_; }
  // Pumps every part until none has work at the current time.
  void Settle();
  // Moves the clock on by `by`, stopping at every moment a part named on
  // the way and settling there.
  void Advance(std::chrono::nanoseconds by);
  // Settles and moves on, due moment by due moment, until done() holds
  // (checked after each settling) or `limit` has passed on the clock; true
  // when done() held.
  bool RunUntil(const std::function<bool()>& done, std::chrono::nanoseconds limit);

 private:
  SteadyTime NextDue() const;
  ManualSteadyClock& clock_;
  std::vector<Pumped*> parts_;
};

}  // namespace zv
