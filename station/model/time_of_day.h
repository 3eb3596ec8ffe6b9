#pragma once
// The time of day: 0 day, 1 twilight, 2 night, 3 bright day.
#include <cstdint>

namespace ostrel {

class Station;

// Sets TimeOfDay and recomputes what depends on it.
void SetTimeOfDay(Station& station, int16_t newTimeOfDay);

}  // namespace ostrel
