#include "station/processing/ten_minute_values.h"

namespace ostrel {

void ObnovlTekLabel(Station&) {
  // Filled when the ten-minute values are built.
}

}  // namespace ostrel
