#include "station/display/value_captions.h"

namespace ostrel {

void OtobrInfo(Station&) {
  // Filled when the value display is built.
}

}  // namespace ostrel
