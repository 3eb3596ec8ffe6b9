#include "station/model/time_of_day.h"

namespace ostrel {

void SetTimeOfDay(Station&, int16_t) {
  // Filled when the time-of-day switches are built.
}

}  // namespace ostrel
