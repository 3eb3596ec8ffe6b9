/*
 * Each reset assigns a default-constructed ReportReference, returning its measured fields to -1000
 * and CeilingFlag to 0.
 */
#include "station/model/report_reference.h"

#include "station/model/station.h"

namespace ostrel {

void ResetMetarReference(Station& station) { station.References.LastMetarRef = ReportReference{}; }

void ResetMetReportReference(Station& station) { station.References.LastMetReportRef = ReportReference{}; }

}  // namespace ostrel
