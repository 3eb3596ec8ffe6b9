#include "station/processing/samples.h"

namespace ostrel {

void ProcessWindSample(Station&, int16_t, int16_t, float, float) {
  // Filled when the wind averaging is built.
}

// ProcessCloudSample: cloud_base.cpp; ProcessMorSample: mor_rvr.cpp;
// ComputePressureValues, ComputeHumidityValues: pressure_humidity.cpp.

}  // namespace ostrel
