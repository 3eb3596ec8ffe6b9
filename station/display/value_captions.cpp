#include "station/display/value_captions.h"

namespace ostrel {

void OtobrInfo(Station&) {
  // Filled when the value display is built.
}

QString LowestPointMorText(const Station&) {
  // Filled when the value display is built.
  return {};
}

void MarkWindManual(Station&, int16_t) {
  // Filled when the value display is built.
}

void MarkWindSensor(Station&, int16_t) {
  // Filled when the value display is built.
}

}  // namespace ostrel
