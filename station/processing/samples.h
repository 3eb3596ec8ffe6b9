#pragma once
// The sample intake of the measurement processing: what the polls and the
// manual-entry dialogs hand over. Drivers deliver raw values or "no data"
// (-1000); every derived value is computed here.
#include <cstdint>

namespace ostrel {

class Station;

// A sample's observation point 0..2 and meter slot 1..2 are in range.
inline bool ValidPointSlot(int point, int slot) { return point >= 0 && point <= 2 && (slot == 1 || slot == 2); }

// One wind sample of the meter at `course` 1..2, `slot` 1..2 into the wind
// averaging; -1000 for both values means no data (wind_averaging.cpp).
void ProcessWindSample(Station& station, int16_t course, int16_t slot, float speed, float direction);
// One cloud-base sample of the meter at `point` 0..2, `slot` 1..2; only the
// height is read.
void ProcessCloudSample(Station& station, int16_t point, int16_t slot, float height, float flag);
// One MOR sample of the meter at `point` 0..2, `slot` 1..2 (from the MOR poll
// or the ПЕЛЕНГ reader); only the MOR is read; -1000 means no data.
void ProcessMorSample(Station& station, int16_t point, int16_t slot, float mor, float flag);
// The station pressure in hPa: QFE at both runway thresholds and QNH.
// `typedByHand`: from a dialog rather than a poll.
void ComputePressureValues(Station& station, float pressure, bool typedByHand);
// Channel 0 air temperature, 1 relative humidity, 2 precipitation amount;
// the dew point follows the first two, the hour's precipitation the third.
void ComputeHumidityValues(Station& station, int16_t channel, float value, bool typedByHand);

}  // namespace ostrel
