#include "station/app/criteria_runs.h"

namespace ostrel {

// The bands are computed by the criteria; until they are built nothing is
// renewed.
void ComputeMetarCriteriaBands(Station& /*station*/) {}

void ComputeMetReportCriteriaBands(Station& /*station*/) {}

}  // namespace ostrel
