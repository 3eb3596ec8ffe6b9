/*
 * Answers whether the meter in use at a wind end or a cloud-base or MOR point has a link, by
 * reading its selector and then that meter's LinkOk flag.
 */
#include "station/model/meter_links.h"

namespace ostrel {

namespace {

// Selector 0 (no meter) or any out-of-range value gives false before the meter array is indexed.
bool IsSlot(int slot) { return slot == 1 || slot == 2; }

}  // namespace

bool IsActiveWindMeterOk(const MeterTables& meters, int end) {
  if (end < 1 || end > 2) return false;
  // WindIndex example: end 2, reserve slot 2 gives 1 + 2 = 3.
  const int slot = meters.ActiveWindMeter[static_cast<std::size_t>(end - 1)];
  return IsSlot(slot) && meters.WindMeters[static_cast<std::size_t>(WindIndex(end, slot))].LinkOk;
}

bool IsActiveCloudMeterOk(const MeterTables& meters, int point) {
  if (point < 0 || point > 2) return false;
  // MorIndex example: point 1, reserve slot 2 gives 1 + 3 = 4.
  const int slot = meters.ActiveCloudMeter[static_cast<std::size_t>(point)];
  return IsSlot(slot) && meters.CloudMeters[static_cast<std::size_t>(MorIndex(point, slot))].LinkOk;
}

bool IsActiveMorMeterOk(const MeterTables& meters, int point) {
  if (point < 0 || point > 2) return false;
  const int slot = meters.ActiveMorMeter[static_cast<std::size_t>(point)];
  return IsSlot(slot) && meters.MorMeters[static_cast<std::size_t>(MorIndex(point, slot))].LinkOk;
}

}  // namespace ostrel
