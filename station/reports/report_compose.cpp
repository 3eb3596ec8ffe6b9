#include "station/reports/report_compose.h"

namespace ostrel {

void PrepareReport(Station&, int16_t&, bool) {
  // Filled when the report composition is built.
}

}  // namespace ostrel
