#include "station/core/runway_end.h"

namespace ostrel {

void SetCourseInUse(Station&, Form1&) {
  // Filled when the runway-end switch is built.
}

}  // namespace ostrel
