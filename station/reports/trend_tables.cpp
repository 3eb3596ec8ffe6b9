/*
 * Builds the converter's word and class tables from the observer's trend vocabulary.
 */
#include "station/reports/trend_tables.h"

namespace ostrel {

TrendTokenTables InitTrendTokenTables() { return TrendTokenTables{zv::ObserverTrendVocabulary()}; }

}  // namespace ostrel
