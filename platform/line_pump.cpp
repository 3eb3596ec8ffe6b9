#include "platform/line_pump.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace zv {

void PumpGroup::Settle() {
  // Every round moves bytes or changes a state, and the parts only react to
  // each other: a long run of rounds means two parts feed each other for
  // ever, which is a fault worth stopping for.
  for (int round = 0; round < 100000; ++round) {
    bool worked = false;
    for (Pumped* p : parts_) worked = p->Pump() || worked;
    if (!worked) return;
  }
  std::fprintf(stderr, "PumpGroup: the parts never settle\n");
  std::abort();
}

SteadyTime PumpGroup::NextDue() const {
  SteadyTime next = kNever;
  for (const Pumped* p : parts_) next = std::min(next, p->NextDue());
  // A part that names a moment already come but had nothing to do then is
  // moved on by the smallest step rather than asked again for ever.
  const SteadyTime now = clock_.Now();
  return next <= now ? now + std::chrono::microseconds(1) : next;
}

void PumpGroup::Advance(std::chrono::nanoseconds by) {
  const SteadyTime end = clock_.Now() + by;
  Settle();
  for (;;) {
    const SteadyTime next = NextDue();
    if (next > end) break;
    clock_.AdvanceTo(next);
    Settle();
  }
  clock_.AdvanceTo(end);
  Settle();
}

bool PumpGroup::RunUntil(const std::function<bool()>& done, std::chrono::nanoseconds limit) {
  const SteadyTime end = clock_.Now() + limit;
  Settle();
  while (!done()) {
    const SteadyTime next = NextDue();
    if (next > end) {
      clock_.AdvanceTo(end);
      Settle();
      return done();
    }
    clock_.AdvanceTo(next);
    Settle();
  }
  return true;
}

}  // namespace zv
