#include "station/reports/trend_tables.h"

namespace ostrel {

TrendTokenTables InitTrendTokenTables() {
  // Filled when the TREND converter is built.
  return {};
}

}  // namespace ostrel
