#include "station/instruments/meter_configuration.h"

namespace ostrel {

bool ReadMorMeters(Station&, Form1&) {
  // Filled when the meter configuration is built.
  return true;
}

void ReadCloudMeters(Station&, Form1&) {
  // Filled when the meter configuration is built.
}

void ReadWindMeters(Station&, Form1&) {
  // Filled when the meter configuration is built.
}

void ReadBaroMeters(Station&, Form1&) {
  // Filled when the meter configuration is built.
}

void ReadItvMeters(Station&, Form1&) {
  // Filled when the meter configuration is built.
}

int32_t MorSwitchComplex(const Station&) {
  // No MOR meter is configured until the meter configuration is built.
  return 0;
}

}  // namespace ostrel
