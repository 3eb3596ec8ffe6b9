#include "station/processing/samples.h"

namespace ostrel {

// ProcessWindSample: wind_averaging.cpp; ProcessCloudSample: cloud_base.cpp;
// ProcessMorSample: mor_rvr.cpp; ComputePressureValues, ComputeHumidityValues:
// pressure_humidity.cpp.

}  // namespace ostrel
