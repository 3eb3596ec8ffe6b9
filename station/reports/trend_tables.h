#pragma once
// The word and class tables of the observer's TREND-to-MET REPORT converter.
#include "station/model/report_state.h"

namespace ostrel {

// The converter's word and class tables: the observer's vocabulary
// (zv::ObserverTrendVocabulary); start-up keeps them (ReportState::TrendTables).
TrendTokenTables InitTrendTokenTables();

}  // namespace ostrel
