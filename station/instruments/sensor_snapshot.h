#pragma once
// The snapshot file "sensor.dat" in the working folder, rewritten twice a
// minute (seconds 58 and 59) for an outside reader.

namespace ostrel {

class Station;

void WriteSensorDat(Station& station);

}  // namespace ostrel
