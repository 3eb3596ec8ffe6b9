#pragma once
// The SPECI and SPECIAL thresholds of the criteria threshold file
// (WorkFolder & "izmerit\" & SpecialThresholdFile) and the SPECIAL bands.
namespace ostrel {

class Station;

// Reads the SPECI thresholds of the threshold file.
void ReadSpeciThresholds(Station& station);
// Reads the day and night SPECIAL thresholds of the threshold file.
void ReadSpecialThresholds(Station& station);
// Computes the SPECIAL bands around the last MET REPORT again, from the day
// threshold lists while DayThresholdsInUse, else from the night lists.
void ComputeMetReportCriteriaBands(Station& station);

}  // namespace ostrel
