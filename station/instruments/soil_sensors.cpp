#include "station/instruments/soil_sensors.h"

namespace ostrel {

void OprosPochvaDatchAll(Station&, Form1&) {
  // Filled when the soil sensors are built.
}

}  // namespace ostrel
