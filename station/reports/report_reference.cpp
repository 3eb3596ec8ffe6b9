/*
 * Clears the stored reference of the last METAR or MET REPORT, setting it to a default
 * ReportReference.
 */
#include "station/reports/report_reference.h"

#include "station/core/station.h"

namespace ostrel {

void ResetMetarReference(Station& station) { station.References.LastMetarRef = ReportReference{}; }

void ResetMetReportReference(Station& station) { station.References.LastMetReportRef = ReportReference{}; }

}  // namespace ostrel
