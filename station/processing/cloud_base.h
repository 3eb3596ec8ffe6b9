#pragma once
// The two-minute cloud base of every cloud-base meter.

namespace ostrel {

class Station;

// Every 15 s: the two-minute cloud base from the samples of the last 125 s.
void NGO2MinMain(Station& station);

}  // namespace ostrel
