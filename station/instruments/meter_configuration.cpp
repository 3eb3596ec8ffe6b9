#include "station/instruments/meter_configuration.h"

namespace ostrel {

bool ReadMorMeters(Station&) {
  // Filled when the meter configuration is built.
  return true;
}

void ReadCloudMeters(Station&) {
  // Filled when the meter configuration is built.
}

void ReadWindMeters(Station&) {
  // Filled when the meter configuration is built.
}

void ReadBaroMeters(Station&) {
  // Filled when the meter configuration is built.
}

void ReadItvMeters(Station&) {
  // Filled when the meter configuration is built.
}

int32_t MorSwitchComplex(const Station&) {
  // No MOR meter is configured until the meter configuration is built.
  return 0;
}

}  // namespace ostrel
