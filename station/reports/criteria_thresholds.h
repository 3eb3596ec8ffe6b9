#pragma once
// The SPECI and SPECIAL thresholds of the criteria threshold file
// (WorkFolder & "izmerit\" & SpecialThresholdFile), the bands around the last
// reports and the threshold panel that shows them: plain functions of the
// reports' snapshots that return what they read or computed; the
// orchestration applies it (station/app/report_runs.h).
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "station/model/criteria_records.h"
#include "station/model/operator_messages.h"
#include "station/model/report_area.h"
#include "station/model/report_inputs.h"

namespace ostrel {

// What the SPECI reader read.
struct SpeciThresholdsRead {
  // The lists as the reader built them, by row: 0 wind speed, 1 MOR, 2 RVR,
  // 3 cloud base; none where nothing was read (no file named, no value).
  std::array<std::optional<std::vector<int32_t>>, 4> Lists;
  // The bands with the first edges of the lists read.
  SpeciBandArray SpeciBands{};
  OperatorMessages Messages;  // the notices, in order
};

// What the SPECIAL reader read.
struct SpecialThresholdsRead {
  SpecialThresholds Thresholds;  // the ten lists as the reader left them
  // The quantities that failed (their panel boxes disabled), in the order
  // crosswind, wind speed, MOR, RVR, cloud base.
  std::array<bool, 5> Failed{};
  bool TableTabOff = false;   // tab 3 of the main window's SSTab1 switched off
  OperatorMessages Messages;  // the notices, in order
};

// What a band computation or a panel display leaves: the band tables with
// their counters and the threshold panel (each as it came in where it
// changes nothing).
struct CriteriaBands {
  SpeciBandArray SpeciBands{};
  SpecialBands SpecialBand{};
  ThresholdPanel Panel;
};

// Reads the SPECI thresholds of the threshold file; `in` holds the bands the
// first edges are set into.
SpeciThresholdsRead ReadSpeciThresholds(const ReportFileInputs& files, const ReportInputs& in);
// Reads the day and night SPECIAL thresholds of the threshold file.
SpecialThresholdsRead ReadSpecialThresholds(const ReportFileInputs& files, const ReportInputs& in);
// Computes the SPECIAL bands around the last MET REPORT again, from the day
// threshold lists while DayThresholdsInUse, else from the night lists, and
// shows them (ShowMetReportCriteriaBands).
CriteriaBands ComputeMetReportCriteriaBands(const ReportInputs& in);
// The SPECI bands in the threshold panel, the SPECI improvement counters set.
CriteriaBands ShowMetarCriteriaBands(const ReportInputs& in);
// The SPECIAL bands in the threshold panel.
CriteriaBands ShowMetReportCriteriaBands(const ReportInputs& in);

}  // namespace ostrel
