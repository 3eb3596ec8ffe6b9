#include "station/instruments/soil_sensors.h"

namespace ostrel {

void OprosPochvaDatchAll(Station&) {
  // Filled when the soil sensors are built.
}

void OprosPochvaFirstDatch(Station&) {
  // Filled when the soil sensors are built.
}

}  // namespace ostrel
