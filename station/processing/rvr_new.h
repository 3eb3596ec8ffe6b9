#pragma once
// RVR by the new method (the light intensities of both runway ends are
// configured): Allard's law with the threshold illuminance of the time of
// day and the intensity of the brightness step chosen by the observer,
// joined between an RVR of 200 m and of 550 m by a straight line over the
// MOR. The MOR at which the RVR reaches 200 m and 550 m is computed once at
// start-up for every runway end, time of day and step (InitRvrNew).
#include <array>
#include <cstdint>

#include "station/model/processing_state.h"
#include "station/processing/rvr.h"

namespace ostrel {

class Station;

// The effect of InitRvrNew on the main window, applied by start-up: the
// new method's lights list ComboOgniNew replaces ComboOgni and gets its item
// 0 (lights off) selected; without a time-of-day calculator the new method's
// manual time of day frTODNew replaces frTOD.
struct RvrNewWindow {
  bool ShowManualTimeOfDayNew = false;  // frTOD hidden, frTODNew shown
};

// Start-up, under the new method only: the threshold illuminance by time of
// day and the tables MorAtRvr200 and MorAtRvr550 from the settings' light
// intensities.
RvrNewWindow InitRvrNew(Station& station);

// The threshold illuminance of the new method by time of day (day,
// twilight, night, bright day), lx.
inline constexpr std::array<double, 4> kThresholdIlluminanceNew = {1e-4, 1e-5, 8e-7, 1e-3};

// Fills ThresholdIlluminance, MorAtRvr200 and MorAtRvr550 of `tables`.
void FillRvrNewTables(MorRvrProcessing& tables, const std::array<float, 2>& edgeLightIntensity,
                      const std::array<float, 2>& centrelineLightIntensity);

// The MOR at which a light is just seen at `rvr` metres (200: the centre-line
// lights decide, or the edge lights at half intensity when the end has none;
// 550: the edge lights) at brightness step 0..3, rounded up to whole metres
// and limited to 0..rvr (rvr itself when the lights add nothing, also when
// the formula has no finite value). Step 0 gives 1.
double MorForRvrPoint(double rvr, double thresholdIlluminance, float edgeLightIntensity,
                      float centrelineLightIntensity, int16_t step);

// The intensity at brightness step 1 (10 %), 2 (30 %), 3 (100 %); 0 for any
// other step.
float IntensityAtStep(float intensity, int16_t step);

// The RVR of `mor` metres for the runway end, time of day and brightness
// step of `conditions`: never below the MOR, or -1009 (below 200 m without
// centre-line lights); -1000 for a step or time of day outside the tables.
float ComputeRvrNew(const RvrConditions& conditions, float mor);

// The MOR from the distance at which the observer sees a single light of
// 100 cd, limited to 0..distance; the distance itself where the formula has
// no finite value (distance² Et = 100).
double MorFromSingleLight(double distance, double thresholdIlluminance);

}  // namespace ostrel
