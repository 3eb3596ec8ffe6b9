#include "station/reports/criteria_thresholds.h"

namespace ostrel {

namespace {

// Bands and panel as they came in.
CriteriaBands BandsAsTheyAre(const ReportInputs& in) { return {in.SpeciBands, in.SpecialBand, in.ReportArea.Panel}; }

}  // namespace

SpeciThresholdsRead ReadSpeciThresholds(const ReportFileInputs&, const ReportInputs& in) {
  // Filled when the criteria threshold file is read.
  SpeciThresholdsRead out;
  out.SpeciBands = in.SpeciBands;
  return out;
}

SpecialThresholdsRead ReadSpecialThresholds(const ReportFileInputs&, const ReportInputs& in) {
  // Filled when the criteria threshold file is read.
  SpecialThresholdsRead out;
  out.Thresholds = in.Thresholds;
  return out;
}

CriteriaBands ComputeMetReportCriteriaBands(const ReportInputs& in) {
  // Filled when the criteria bands are built.
  return BandsAsTheyAre(in);
}

CriteriaBands ShowMetarCriteriaBands(const ReportInputs& in) {
  // Filled when the criteria bands are built.
  return BandsAsTheyAre(in);
}

CriteriaBands ShowMetReportCriteriaBands(const ReportInputs& in) {
  // Filled when the criteria bands are built.
  return BandsAsTheyAre(in);
}

}  // namespace ostrel
