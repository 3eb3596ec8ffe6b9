#pragma once
// The SPECI and SPECIAL thresholds read from the criteria threshold file and
// the SPECIAL bands around the last MET REPORT.
#include <array>

namespace ostrel {

// A threshold list of the file: up to 43 values.
using ThresholdList = std::array<float, 43>;

struct SpecialThresholds {
  ThresholdList SpecialWindDay{}, SpecialCrossWindDay{}, SpecialMorDay{}, SpecialRvrDay{}, SpecialCloudBaseDay{};
  ThresholdList SpecialWindNight{}, SpecialCrossWindNight{}, SpecialMorNight{}, SpecialRvrNight{},
      SpecialCloudBaseNight{};
};

// One SPECIAL band: lower limit, upper limit, state.
struct SpecialBandRecord {
  float Lower = 0;
  float Upper = 0;
  float State = 0;
};

// The SPECIAL bands in the order crosswind, wind speed, MOR, RVR, cloud base.
enum SpecialBandIndex { BandCrossWind = 0, BandWind = 1, BandMor = 2, BandRvr = 3, BandCloudBase = 4 };
using SpecialBands = std::array<SpecialBandRecord, 5>;

// The SPECI bands around the last METAR/SPECI; elements 6 and 7 are the
// worse and better limits of the RVR.
using SpeciBandArray = std::array<float, 11>;

}  // namespace ostrel
