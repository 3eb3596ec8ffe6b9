#pragma once
// Meter configuration at start-up: the MOR, cloud-base, wind, barometer and
// temperature/humidity (and soil) meters of the settings and their
// exchanges with the instrument exchange engine.
#include <cstdint>

namespace ostrel {

class Station;

// Each reader is false when the program must end: a number setting of its
// sections that is no number (its notice has named the file, the section,
// the key and the value), or no MOR meter at all.
//
// The MOR meters of points 0..2; ends with the first switch request to the
// MOR meters.
bool ReadMorMeters(Station& station);
// The cloud-base meters of points 0..2.
bool ReadCloudMeters(Station& station);
// The wind meters of the two runway ends.
bool ReadWindMeters(Station& station);
// The barometer.
bool ReadBaroMeters(Station& station);
// The temperature, humidity and precipitation meters and the soil sensors.
bool ReadItvMeters(Station& station);

// The exchange complex of the reserve MOR meter of point 2, through which
// the switch requests to the MOR meters go; 0 while there is none.
int32_t MorSwitchComplex(const Station& station);

}  // namespace ostrel
