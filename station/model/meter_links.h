#pragma once
// Whether the meter in use at a place answers: the wind meter of a runway
// end, the cloud-base or MOR meter of a point. False when the place has no
// meter in use (selector 0, or a selector outside 1..2), else the link flag
// of the meter in use.
#include "station/model/meter_records.h"

namespace ostrel {

// `end` 1..2.
bool IsActiveWindMeterOk(const MeterTables& meters, int end);
// `point` 0..2.
bool IsActiveCloudMeterOk(const MeterTables& meters, int point);
bool IsActiveMorMeterOk(const MeterTables& meters, int point);

}  // namespace ostrel
