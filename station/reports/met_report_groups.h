#pragma once
// The groups of the MET REPORT and the SPECIAL, the local reports in
// abbreviated plain language, in the order the composer appends them
// (ComposeReports, station/reports/report_compose.h):
//
//   header                 "MET REPORT " / "SPECIAL " (the frame)
//   AppendMetReportWind         "WIND RWY 26 TDZ 270/5MPS END 260/4MPS "
//   AppendMetReportVisibility   "CAVOK " or "VIS 10KM ", "VIS RWY 26 TDZ 600M MID 800M END 1200M "
//   AppendMetReportRvr          "RVR RWY 26 TDZ 550M MID ////M END ABV 2000M " (lights on, RVR due)
//   AppendMetReportWeather      "FBL SHRA BR "
//   AppendMetReportCloud        "CLD BKN 240M SCT 600M "
//   AppendMetReportTemperature  " T12 DP08 "
//   AppendMetReportPressure     "QNH 1013HPA QFE 0998HPA "
//   AppendMetReportAdditionalInfo  the additional information with the wind shear
//   AppendMetReportRecentWeather   "RESHRA "
//   TREND, blank collapse, remarks, box and journal (station/reports/report_endings.h)
//
// With "CAVOK" the RVR, weather and cloud groups do not run. Each group is a
// plain function of the snapshot that appends to the draft; every piece it
// appends ends with a blank (the collapse of the ending removes the doubled
// ones). The groups also fill the draft's reference, LastMetReportRef.
#include <QString>

#include <array>

#include "station/model/report_inputs.h"
#include "station/model/report_reference.h"

namespace ostrel {

// The MET REPORT or SPECIAL as its groups build it.
struct MetReportDraft {
  QString Text;
  // LastMetReportRef, reset when the composition starts; the groups fill it.
  ReportReference Reference;
  // ReportGust of both runway ends (index end - 1) as the wind group leaves it.
  std::array<float, 2> ReportGust{};
  // The visibility group's decision that the RVR is due (read by the RVR group).
  bool RvrDue = false;
};

// The runway ends of the snapshot: the end in use (1 or 2), the other end,
// and the points of the touchdown zone (the end in use) and the far end.
int EndInUse(const ReportInputs& in);
int OtherEnd(const ReportInputs& in);

// ---- Wind ----

// "WIND RWY " & designator & " TDZ " & the wind of the end in use & "END " &
// the wind of the other end. Per end: the 2-minute mean speed S and direction
// the labels L_Vsr2m, L_Fsr2m show (Labels.Shown; made magnetic), the report wind
// statistics (lowest and highest speed, extreme directions, sector width W)
// and the gust excess G = highest - S (0 below 4.5), stored as ReportGust:
//   S below 1.2                    "CALM "
//   G 0 and W 0                    "270/5MPS "
//   W 180 or more                  "VRB5MPS " (and " MAX12 MNM03 " with G)
//   W 60 or more, S 2.0 or less    "VRB BTN 350/ AND 050/2MPS " (and "MAX12 MNM03 ")
//   W 60 or more                   "270/5MPS VRB BTN 240/ AND 310/ " (and " MAX12 MNM03 ")
//   otherwise (gust alone)         "270/5MPS MAX12 MNM03 "
// A calm end in use whose speed caption is empty reads "/////MPS", and so
// does a calm other end whose wind meter is not in use or not answering.
// The reference gets the end in use's speed, direction (magnetic, 5..364),
// highest speed and 2-minute maximum crosswind of its meter in use.
void AppendMetReportWind(const ReportInputs& in, MetReportDraft& draft);

// ---- Visibility ----

// The text of a point visibility (m or a value code): -1000 "////M"; -1004
// and 9999 "10KM"; -1005, -1006, -1011 "0M" when MinMor is 20 or 50, else
// "////M"; 5000 or more in kilometres ("5KM", "5.5KM"); else metres ("800M").
QString PointVisibilityText(int16_t visibility, float minMor);

// "CAVOK " when the present weather (WeatherCode) is CAVOK: then it returns
// true and the RVR, weather and cloud groups are left out. Otherwise "VIS "
// and the MOR of the touchdown zone; when a point is low (0..800 m, no value,
// -1005, -1011; the manual MOR: 0..800 or -1006) the three points are listed,
// "VIS RWY 26 TDZ 600M MID 800M END 1200M ". Decides RvrDue: a meter's MOR
// of 0..1499 m, -1005 or -1011; a manual MOR of 0..2000 m, -1006 or "////".
// The reference gets LowestMorForReport and RunwayVisibilityInUse.
bool AppendMetReportVisibility(const ReportInputs& in, MetReportDraft& draft);

// ---- RVR, present weather, cloud ----

// The RVR text of a point from the RVR its label L_RVR shows: "NOT " for none
// (the composer's mark of a point without RVR), "BLW 50M ", "ABV 2000M ",
// "////M " (not known), "550M ", "M550M " (below a manual MOR's RVR limit).
QString PointRvrText(const ShownRvr& rvr);

// With the lights on and the RVR due: "RVR RWY 26 TDZ 550M MID ////M END
// ABV 2000M ", a touchdown point without RVR losing its TDZ label, a middle
// or far point without RVR shown "////M". Always (whether written or not)
// the reference gets the RVR of the touchdown point's meter in use, or the
// manual RVR.
void AppendMetReportRvr(const ReportInputs& in, MetReportDraft& draft);

// The present weather (WeatherCode), at most three words: "-" gives
// "FBL ", "+" gives "HVY ", a word beginning SH, SN, RA, TS, SS, DS or GS gets
// "MOD " in front, any other stays; "VCTS" is left out.
void AppendMetReportWeather(const ReportInputs& in, MetReportDraft& draft);

// "CLD " & the first layer's amount (CloudAmount1) & its height, then
// the further layers (CloudAmountUpper, CloudHeightUpper): "CLD BKN 240M SCT
// 600M ", "CLD OBSC VER VIS 60M ", "CLD SKC " (NSC, SKC, NSD end the group),
// heights above 150 m rounded down to 30 m, "////M" for a base not measured
// (none yet, or above the ceilometer's range); no cloud group without a first
// layer code. The layers are stated from the lowest up, as the METAR states
// them (CloudLayersInOrder, station/reports/cloud_layers.h): "CLD SCT 600M BKN
// 900M" when the first layer's cloud base has risen above layer 2. The
// reference gets CloudBaseInUse and the ceiling flag.
void AppendMetReportCloud(const ReportInputs& in, MetReportDraft& draft);

// ---- Temperature, pressure, additional information, recent weather ----

// " T12 " or " TMS02 " from the temperature L_ITV(0) shows, then "DP08 " or
// "DPMS01 " from the dew point L_TROSY shows (Labels.Shown): whole degrees,
// halves to the warmer side. A label without a value (no number shown yet)
// leaves its group out.
void AppendMetReportTemperature(const ReportInputs& in, MetReportDraft& draft);

// "QNH 1013HPA " from the QNH L_QNH shows and "QFE 0998HPA " from the QFE
// L_QFE of the end in use shows (Labels.Shown): the whole hectopascal,
// truncated, four digits. A label without a value leaves its group out.
void AppendMetReportPressure(const ReportInputs& in, MetReportDraft& draft);

// The text of MessaSvodka (the additional information with the wind-shear
// group) as it stands, and a blank; nothing when it is empty.
void AppendMetReportAdditionalInfo(const ReportInputs& in, MetReportDraft& draft);

// "RE" & the recent weather group & " "; nothing when there is none.
void AppendMetReportRecentWeather(const ReportInputs& in, MetReportDraft& draft);

}  // namespace ostrel
