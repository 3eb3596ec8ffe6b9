#include "station/processing/rvr.h"

namespace ostrel {

float RvrFromMor(const Station&, float) {
  // Filled when the RVR computation is built.
  return -1000.0F;
}

void StoreMorAndRvr(Station&, int16_t, int16_t, float) {
  // Filled when the MOR samples are built.
}

void ShowRvr(Station&, float) {
  // Filled when the MOR samples are built.
}

}  // namespace ostrel
