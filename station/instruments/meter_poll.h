#pragma once
// The poll cycle of the meters: one step of every meter group per second of
// the main cycle; it only asks the exchange library whether an exchange has
// finished and queues the next request, so it never waits for a meter.
#include <cstdint>

namespace ostrel {

class Station;

// One poll step of every meter group (MOR, cloud base, wind, pressure,
// temperature and humidity, soil), called once per main-cycle pass.
void POS_All_Datch(Station& station);

}  // namespace ostrel
