#pragma once
// The criteria bands renewed on the station: the SPECI bands from the
// reference of the METAR just sent, the SPECIAL bands from that of the last
// MET REPORT. The send buttons call them after a report has left
// (station/app/send_runs.h).
namespace ostrel {

class Station;

void ComputeMetarCriteriaBands(Station& station);
void ComputeMetReportCriteriaBands(Station& station);

}  // namespace ostrel
