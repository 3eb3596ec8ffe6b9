#include "station/core/time_of_day.h"

namespace ostrel {

void SetTimeOfDay(Station&, Form1&, int16_t) {
  // Filled when the time-of-day switches are built.
}

}  // namespace ostrel
