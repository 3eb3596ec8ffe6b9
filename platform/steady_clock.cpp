/*
 * Implements the three steady clocks. The real one reads std::chrono::steady_clock. The scaled one
 * multiplies the time elapsed on its base since an origin that both clocks share. The manual one
 * keeps its time under a mutex and calls its watchers after every move. RealWait turns a moment of
 * a clock into real time to sleep, and the manual clock alone answers nothing.
 */
#include "platform/steady_clock.h"

#include <algorithm>

namespace zv {

std::optional<std::chrono::nanoseconds> RealSteadyClock::RealWait(SteadyTime t) const {
  // kNever answers the largest duration, so a real waiter sleeps until something else wakes it.
  if (t == kNever) return std::chrono::nanoseconds::max();
  return std::max(std::chrono::nanoseconds::zero(), t - Now());
}

const SteadyClock& SystemSteadyClock() {
  static const RealSteadyClock clock;
  return clock;
}

ScaledSteadyClock::ScaledSteadyClock(double speed, const SteadyClock& base)
    : base_(base), speed_(speed > 0 ? speed : 1.0), origin_(base.Now()) {}

SteadyTime ScaledSteadyClock::Now() const {
  // Example: at speed 60, 2 s elapsed on the base gives origin + 120 s.
  const auto base = base_.Now() - origin_;
  return origin_ + std::chrono::duration_cast<std::chrono::nanoseconds>(
                       std::chrono::duration<double, std::nano>(static_cast<double>(base.count()) * speed_));
}

std::optional<std::chrono::nanoseconds> ScaledSteadyClock::RealWait(SteadyTime t) const {
  // Deferring to the base keeps a manual base's "nothing" answer.
  if (t == kNever) return base_.RealWait(kNever);
  const auto left = t - Now();
  // A moment already reached waits zero without asking the base.
  if (left <= std::chrono::nanoseconds::zero()) return std::chrono::nanoseconds::zero();
  // The moment of the base at which this clock shows `t` (rounded up).
  const auto baseLeft = std::chrono::nanoseconds(static_cast<int64_t>(static_cast<double>(left.count()) / speed_) + 1);
  // Example: 60 ms left at speed 60 gives 1 ms + 1 ns of base time.
  return base_.RealWait(base_.Now() + baseLeft);
}

SteadyTime ManualSteadyClock::Now() const {
  std::lock_guard lock(mu_);
  return now_;
}

std::optional<std::chrono::nanoseconds> ManualSteadyClock::RealWait(SteadyTime t) const {
  // A future moment answers nothing, and the waiter relies on the watchers.
  if (t <= Now()) return std::chrono::nanoseconds::zero();
  return std::nullopt;
}

uint64_t ManualSteadyClock::AddWatcher(std::function<void()> watcher) const {
  std::lock_guard lock(mu_);
  const uint64_t id = nextId_++;
  watchers_.emplace(id, std::move(watcher));
  return id;
}

void ManualSteadyClock::RemoveWatcher(uint64_t id) const {
  std::lock_guard lock(mu_);
  watchers_.erase(id);
}

void ManualSteadyClock::Advance(std::chrono::nanoseconds by) {
  {
    std::lock_guard lock(mu_);
    // Non-positive steps leave the time unchanged, but watchers are still called.
    if (by > std::chrono::nanoseconds::zero()) now_ += by;
  }
  Notify();
}

void ManualSteadyClock::AdvanceTo(SteadyTime t) {
  {
    std::lock_guard lock(mu_);
    if (t > now_) now_ = t;
  }
  Notify();
}

void ManualSteadyClock::Notify() {
  // Watchers wake threads (they write an eventfd); called under the lock so
  // that a watcher removed by RemoveWatcher is never called afterwards.
  std::lock_guard lock(mu_);
  for (auto& [id, w] : watchers_) w();
}

}  // namespace zv
