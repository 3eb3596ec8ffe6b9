#pragma once
// The ПЕЛЕНГ MOR meters: served over serial ports of their own (not the
// exchange engine), whose messages the MOR poll has read and decoded.
#include <QString>

#include <cstdint>

namespace ostrel {

class Station;

// Sets up the ПЕЛЕНГ meter of `point` 0..2 and `slot` 1..2 from its
// description file `path` (a Windows path): opens its port unless open
// already and registers its channel. False, after its own notice, when the
// meter is left out.
bool OpenPelengMeter(Station& station, const QString& path, int16_t point, int16_t slot);

// Reads what the ПЕЛЕНГ ports have received and delivers the meters' MOR
// samples and link messages; unless `readOnly`, also keeps the silence count
// of the meter at (`point`, `slot`) and reports its loss. The MOR poll calls
// it once per polled ПЕЛЕНГ meter and once with (0, 0, true) at the end of
// its tick.
void ReadPelengFrames(Station& station, int16_t point, int16_t slot, bool readOnly);

}  // namespace ostrel
