#include "station/processing/samples.h"

namespace ostrel {

void ProcessCloudSample(Station&, int16_t, int16_t, float, float) {
  // Filled when the cloud-base processing is built.
}

void ProcessMorSample(Station&, int16_t, int16_t, float, float) {
  // Filled when the MOR processing is built.
}

void ComputePressureValues(Station&, float, bool) {
  // Filled when the pressure values are built.
}

void ComputeHumidityValues(Station&, int16_t, float, bool) {
  // Filled when the humidity values are built.
}

}  // namespace ostrel
