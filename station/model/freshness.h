#pragma once
// Stale-value marking: a value on the main window that has not been renewed
// for half an hour must not look current. Each group of value labels has a
// freshness counter in minutes; whoever takes in a fresh value of the group
// sets it to 30 (MarkFresh), and ProvRedLabel, run by the main cycle at every
// minute change, counts the counters down and paints the labels of every
// group whose counter has run out in red, again at every minute until a
// fresh value comes.
#include <array>
#include <bitset>
#include <cstdint>

namespace ostrel {

// The groups of FreshnessCounters.
enum FreshnessGroup : int {
  FreshWind = 0,           // L_Fsr2m(1..2), L_Vsr2m(1..2)
  FreshMor = 1,            // no labels: counted down only
  FreshCloudBase = 2,      // L_NGO(0)
  FreshTemperature = 3,    // L_ITV(0)
  FreshHumidity = 4,       // L_ITV(1)
  FreshPressure = 5,       // L_BAR
  FreshManualClouds = 6,   // L_HNDL(0)
  FreshManualWeather = 7,  // L_HNDL(3)
};

// Eleven counters, groups 0..10; only groups 0..7 are counted and painted.
inline constexpr int kFreshnessCounterCount = 11;
inline constexpr int kCountedFreshnessGroups = 8;
using FreshnessCounterArray = std::array<int16_t, kFreshnessCounterCount>;

// Minutes a fresh value stays current.
inline constexpr int16_t kFreshMinutes = 30;

inline void MarkFresh(FreshnessCounterArray& counters, FreshnessGroup group) { counters[group] = kFreshMinutes; }

// One minute of the count-down of groups 0..7: a counter above 0 is
// decreased; the groups whose counter is 0 or less are returned as stale
// (their counters keep their value).
std::bitset<kCountedFreshnessGroups> CountDownFreshness(FreshnessCounterArray& counters);


}  // namespace ostrel
