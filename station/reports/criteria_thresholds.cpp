#include "station/reports/criteria_thresholds.h"

namespace ostrel {

void ReadSpeciThresholds(Station&, Form1&) {
  // Filled when the criteria threshold file is read.
}

void ReadSpecialThresholds(Station&, Form1&) {
  // Filled when the criteria threshold file is read.
}

}  // namespace ostrel
