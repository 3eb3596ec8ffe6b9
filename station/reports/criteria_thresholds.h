#pragma once
// The SPECI and SPECIAL thresholds of the criteria threshold file
// (WorkFolder & "izmerit\" & SpecialThresholdFile) and the SPECIAL bands.
#include <array>

namespace ostrel {

class Form1;
class Station;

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

// Reads the SPECI thresholds of the threshold file.
void ReadSpeciThresholds(Station& station, Form1& form);
// Reads the day and night SPECIAL thresholds of the threshold file.
void ReadSpecialThresholds(Station& station, Form1& form);

}  // namespace ostrel
