/*
 * Decrements each counted freshness counter still above zero and returns the groups already at
 * zero or below as stale.
 */
#include "station/model/freshness.h"

namespace ostrel {

std::bitset<kCountedFreshnessGroups> CountDownFreshness(FreshnessCounterArray& counters) {
  std::bitset<kCountedFreshnessGroups> stale;
  for (int g = 0; g < kCountedFreshnessGroups; ++g) {
    if (counters[g] > 0) {
      --counters[g];
    } else {
      stale.set(g);
    }
  }
  return stale;
}

}  // namespace ostrel
