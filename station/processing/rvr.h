#pragma once
// RVR from MOR, by the method in force, for the time of day, the lights
// stage and the runway end in use:
// - the old method (light intensities not configured): per time of day and
//   lights stage, Allard's law with fixed intensities, straight pieces
//   between them, and the 31-point lights table for low-intensity lights at
//   night;
// - the new method (rvr_new.h): Allard's law with the configured edge and
//   centre-line intensities at the chosen brightness step, joined between an
//   RVR of 200 m and of 550 m by a straight line over the MOR.
// The table method turns a single-light distance into an RVR under the old
// method. Pure functions over plain data; RvrFromMor(const Station&, ...)
// reads the conditions from the station.
//
// Results are metres or a value code: -1000 no RVR (lights off), -1009 RVR
// below 200 m, -r (r of 2000 or more) an RVR greater than r.
#include <array>
#include <cstdint>
#include <optional>

#include "station/model/core_state.h"
#include "station/model/processing_state.h"

namespace ostrel {

class Station;

// Everything an RVR depends on besides the MOR.
struct RvrConditions {
  bool OldMethod = true;    // RvrOldMethod
  int16_t TimeOfDay = 0;    // 0 day, 1 twilight, 2 night, 3 bright day
  int16_t LightsStage = 0;  // 0 lights off
  int16_t CourseIndex = 0;  // runway end in use: its lights count (new method)
  // Old method.
  std::array<double, 3> ThresholdIlluminanceOld{};  // lx, day, twilight, night
  const LightsTable* LightsTableMor = nullptr;
  const LightsTable* LightsTableRvr = nullptr;
  // New method.
  const MorRvrProcessing* NewTables = nullptr;  // ThresholdIlluminance, MorAtRvr200, MorAtRvr550
  std::array<float, 2> EdgeLightIntensity{};        // cd, index runway end 0..1
  std::array<float, 2> CentrelineLightIntensity{};  // cd; 0 or less: none
};

// The conditions as the station holds them now.
RvrConditions RvrConditionsOf(const Station& station);

// The RVR in metres for `mor` metres, or a value code (see above). Under the
// new method -1000 while the lights are off, and for a MOR above 2000 m the
// code "greater than" the RVR of 2000 m rounded down to 25/50/100 m.
float RvrFromMor(const RvrConditions& conditions, float mor);
// The same with the station's conditions: the entry point of the MOR
// processing, the ten-minute RVR and the lights and time-of-day handlers.
float RvrFromMor(const Station& station, float mor);

// Allard's law solved for the visual range R of a light of `intensity` cd
// seen with threshold illuminance `thresholdIlluminance` lx at MOR `mor`:
// Et = I exp(-ln 20 R / V) / R². A MOR below 20 m is returned as it is; a
// non-positive intensity or illuminance (no light to see) gives -1000.
float RvrByAllard(float mor, double thresholdIlluminance, float intensity);

// The old method's RVR for a time of day and lights stage 0..7: -1000 with
// the lights off (day, twilight, night), 0 for a combination without a rule
// (bright day; stage 7 by day or twilight).
float RvrByOldMethod(float mor, int16_t timeOfDay, int16_t lightsStage,
                     const std::array<double, 3>& thresholdIlluminanceOld, const LightsTable& tableMor,
                     const LightsTable& tableRvr);

// Low-intensity lights without a step at night: the RVR from the lights
// table, interpolated; -2200 above 2000 m, -1009 for an RVR below 200 m.
int32_t RvrFromMorByLights(float mor, const LightsTable& tableMor, const LightsTable& tableRvr);

// The straight line through (x1, y1) and (x2, y2) at x, rounded to a whole
// number (halves to even).
int32_t InterpolateLinear(int32_t x1, int32_t x2, int32_t y1, int32_t y2, float x);

// The table method: the RVR of a single-light distance `mor` (rounded down to
// 50 m in place) for the time of day and lights stage: a real number (the
// caller rounds it to whole metres), -1009, -1000 with the lights off, or no
// value (nullopt) for a time of day or stage without a table.
std::optional<double> RvrFromTables(float& mor, int16_t timeOfDay, int16_t lightsStage);

// Rounds an RVR down for the reports: below 400 m to 25 m, below 800 m to
// 50 m, up to `upTo` to 100 m; above `upTo` unchanged. Value codes of the
// form -r (multiples of 25) come out unchanged.
double RoundRvrDown(double rvr, double upTo);

}  // namespace ostrel
