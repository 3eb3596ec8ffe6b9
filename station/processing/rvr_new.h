#pragma once
// RVR by the new method (light intensities configured).
namespace ostrel {

class Station;

// Fills the threshold illuminance and the RVR tables of the new method and
// offers the new method's lights list and manual time-of-day switch.
void InitRvrNew(Station& station);

}  // namespace ostrel
