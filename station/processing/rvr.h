#pragma once
// RVR from MOR, by the method in force (the old method with its per-lights
// formulas and lights table, or the new method with threshold illuminance and
// light intensities), for the time of day, the lights stage and the runway end
// in use.
namespace ostrel {

class Station;

// The RVR in metres for `mor` metres, or a value code: -1009 RVR below 200 m,
// -1000 none, -2200 no RVR because MOR is above 2000 m.
float RvrFromMor(const Station& station, float mor);

}  // namespace ostrel
