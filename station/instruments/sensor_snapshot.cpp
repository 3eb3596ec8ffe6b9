#include "station/instruments/sensor_snapshot.h"

namespace ostrel {

void WriteSensorDat(Station&) {
  // Filled when the sensor snapshot is built.
}

}  // namespace ostrel
