#include "station/reports/criteria_thresholds.h"

namespace ostrel {

void ReadSpeciThresholds(Station&) {
  // Filled when the criteria threshold file is read.
}

void ReadSpecialThresholds(Station&) {
  // Filled when the criteria threshold file is read.
}

void ComputeMetReportCriteriaBands(Station&) {
  // Filled when the criteria bands are built.
}

}  // namespace ostrel
