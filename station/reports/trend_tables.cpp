#include "station/reports/trend_tables.h"

namespace ostrel {

void InitTrendTokenTables(Station&) {
  // Filled when the TREND converter is built.
}

}  // namespace ostrel
