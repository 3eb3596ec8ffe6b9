#include "station/instruments/peleng/peleng.h"

namespace ostrel {

bool OpenPelengMeter(Station&, const QString&, int16_t, int16_t) {
  // Filled when the ПЕЛЕНГ meters are built; until then none is set up.
  return false;
}

void ReadPelengFrames(Station&, int16_t, int16_t, bool) {
  // Filled when the ПЕЛЕНГ meters are built.
}

}  // namespace ostrel
