#pragma once
// The polls of the pressure meter and of the temperature, humidity and
// precipitation channels, one tick each per pass of the meter poll.
namespace ostrel {

class Station;

// One tick of the pressure meter (BaroMeter).
void PollBaroMeters(Station& station);
// One tick of each temperature, humidity and precipitation channel (ItvMeters).
void PollItvMeters(Station& station);

}  // namespace ostrel
