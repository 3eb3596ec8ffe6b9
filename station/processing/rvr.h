#pragma once
// RVR from MOR, by the method in force (the old method with its per-lights
// formulas and lights table, or the new method with threshold illuminance and
// light intensities), for the time of day, the lights stage and the runway end
// in use.
#include <cstdint>

namespace ostrel {

class Station;

// The RVR in metres for `mor` metres, or a value code: -1009 RVR below 200 m,
// -1000 none, -2200 no RVR because MOR is above 2000 m.
float RvrFromMor(const Station& station, float mor);

// Rounds `mor` for the reports and stores it with its RVR into Mor and Rvr of
// CurrentValues at `point` 0..2 and `slot` 1..2, value codes included.
void StoreMorAndRvr(Station& station, int16_t point, int16_t slot, float mor);

// Takes a manual MOR (or its code) for the runway end in use: shows it with
// its RVR for the lights and time of day in force, and keeps the captions.
void ShowRvr(Station& station, float mor);

}  // namespace ostrel
