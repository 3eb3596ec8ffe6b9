#pragma once
// The groups of the METAR and the SPECI (code form), in the order the
// composer appends them (ComposeReports, station/reports/report_compose.h):
//
//   header                   "METAR " / "SPECI " (the frame)
//   AppendMetarWind          surface wind and its variable-direction group
//   AppendMetarVisibility    "CAVOK " or the visibility; true for CAVOK, which
//                            leaves out the RVR, present weather and cloud
//   AppendMetarRvr           runway visual range
//   AppendMetarWeather       present weather
//   AppendMetarCloud         cloud: the first layer (CloudAmount1 at
//                            CloudBaseInUse) and the layers L_HNDL(1), (2)
//                            show, from the lowest up as the MET REPORT
//                            states them (station/reports/cloud_layers.h)
//   AppendMetarTemperature   air temperature and dew point
//   AppendMetarQnh           QNH
//   AppendMetarRecentWeather recent weather
//   AppendMetarWindShear     wind shear
//   AppendMetarRunwayState   runway state
//   TREND, blank collapse, box and journal (station/reports/report_endings.h)
//
// Each group is a plain function of the snapshot that appends to the draft,
// every piece ending with a blank, and fills the draft's reference
// (LastMetarRef). A missing value is coded by its meaning ("/////MPS",
// "////", "///"); a value code never reaches a group as its digits.
#include <QString>

#include "station/model/report_inputs.h"
#include "station/model/report_reference.h"

namespace ostrel {

// The METAR or SPECI as its groups build it.
struct MetarDraft {
  QString Text;
  // LastMetarRef, reset when the composition starts; the groups fill it.
  ReportReference Reference;
  // Whether the visibility brings the RVR group (a visibility below 1500 m
  // with the lights on); set by AppendMetarVisibility.
  bool RvrDue = false;
};

void AppendMetarWind(const ReportInputs& in, MetarDraft& draft);
bool AppendMetarVisibility(const ReportInputs& in, MetarDraft& draft);
void AppendMetarRvr(const ReportInputs& in, MetarDraft& draft);
void AppendMetarWeather(const ReportInputs& in, MetarDraft& draft);
void AppendMetarCloud(const ReportInputs& in, MetarDraft& draft);
void AppendMetarTemperature(const ReportInputs& in, MetarDraft& draft);
void AppendMetarQnh(const ReportInputs& in, MetarDraft& draft);
void AppendMetarRecentWeather(const ReportInputs& in, MetarDraft& draft);
void AppendMetarWindShear(const ReportInputs& in, MetarDraft& draft);
void AppendMetarRunwayState(const ReportInputs& in, MetarDraft& draft);

}  // namespace ostrel
