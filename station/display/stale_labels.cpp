/*
 * Counts the freshness counters down once, then gives the text of each label in every group that
 * came back stale the stale colour for its background.
 */
#include "station/display/stale_labels.h"

#include "station/model/station.h"
#include "station/model/value_label_looks.h"

namespace ostrel {

void ProvRedLabel(Station& station) {
  const auto stale = CountDownFreshness(station.FreshnessCounters);
  for (int g = 0; g < kCountedFreshnessGroups; ++g) {
    if (!stale.test(g)) continue;
    ForEachLabelOf(station.Labels, g, [](LabelState& label) { label.Fore = StaleTextOn(label.Back); });
  }
}

}  // namespace ostrel
