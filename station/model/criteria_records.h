#pragma once
// The SPECI and SPECIAL thresholds read from the criteria threshold file and
// the bands around the last reports that the minute checks judge by.
#include <array>
#include <cstdint>

namespace ostrel {

// A SPECIAL threshold list: element 0 the index of the closing sentinel (0:
// no list), element 1 the opening sentinel, the thresholds from element 2,
// the closing sentinel; up to 43 values.
using ThresholdList = std::array<float, 43>;

struct SpecialThresholds {
  ThresholdList SpecialWindDay{}, SpecialCrossWindDay{}, SpecialMorDay{}, SpecialRvrDay{}, SpecialCloudBaseDay{};
  ThresholdList SpecialWindNight{}, SpecialCrossWindNight{}, SpecialMorNight{}, SpecialRvrNight{},
      SpecialCloudBaseNight{};
  bool operator==(const SpecialThresholds&) const = default;
};

// One SPECIAL band: the improvement threshold (lower edge for crosswind and
// wind speed, upper edge for the others), the deterioration threshold and
// the improvement counter.
struct SpecialBandRecord {
  float BetterThreshold = 0;
  float WorseThreshold = 0;
  float ImproveCount = 0;
  bool operator==(const SpecialBandRecord&) const = default;
};

// The SPECIAL bands in the order crosswind, wind speed, MOR, RVR, cloud base.
enum SpecialBandIndex { BandCrossWind = 0, BandWind = 1, BandMor = 2, BandRvr = 3, BandCloudBase = 4 };
using SpecialBands = std::array<SpecialBandRecord, 5>;

// One SPECI band around the last METAR/SPECI: the deterioration threshold
// (upper edge for the wind speed, lower edge for the others), the
// improvement threshold and the improvement counter (0: no improvement
// threshold in force).
struct SpeciBandRow {
  float WorseThreshold = 0;
  float BetterThreshold = 0;
  int16_t ImproveCount = 0;
  bool operator==(const SpeciBandRow&) const = default;
};

// The SPECI bands in the order wind speed, MOR, RVR, cloud base.
enum SpeciBandIndex { SpeciWindRow = 0, SpeciMorRow = 1, SpeciRvrRow = 2, SpeciCloudBaseRow = 3 };
using SpeciBandArray = std::array<SpeciBandRow, 4>;

}  // namespace ostrel
