/*
 * Drops layers without a code, then orders the rest by height, lowest first.
 */
#include "station/reports/cloud_layers.h"

#include <algorithm>

namespace ostrel {

std::vector<ReportCloudLayer> CloudLayersInOrder(std::vector<ReportCloudLayer> layers) {
  std::erase_if(layers, [](const ReportCloudLayer& l) { return l.Code.isEmpty(); });
  // Stable, so layers of equal height, say both at 600 m, keep their entered order.
  std::stable_sort(layers.begin(), layers.end(),
                   [](const ReportCloudLayer& a, const ReportCloudLayer& b) { return a.Height < b.Height; });
  return layers;
}

}  // namespace ostrel
