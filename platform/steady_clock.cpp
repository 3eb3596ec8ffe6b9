#include "platform/steady_clock.h"

#include <algorithm>

namespace zv {

std::optional<std::chrono::nanoseconds> RealSteadyClock::RealWait(SteadyTime t) const {
  if (t == kNever) return std::chrono::nanoseconds::max();
  return std::max(std::chrono::nanoseconds::zero(), t - Now());
}

const SteadyClock& SystemSteadyClock() {
  static const RealSteadyClock clock;
  return clock;
}

SteadyTime ManualSteadyClock::Now() const {
  std::lock_guard lock(mu_);
  return now_;
}

std::optional<std::chrono::nanoseconds> ManualSteadyClock::RealWait(SteadyTime t) const {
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
