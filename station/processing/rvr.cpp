#include "station/processing/rvr.h"

namespace ostrel {

float RvrFromMor(const Station&, float) {
  // Filled when the RVR computation is built.
  return -1000.0F;
}

}  // namespace ostrel
