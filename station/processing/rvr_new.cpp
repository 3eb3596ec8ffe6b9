#include "station/processing/rvr_new.h"

namespace ostrel {

void InitRvrNew(Station&) {
  // Filled when RVR by the new method is built.
}

}  // namespace ostrel
