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
// of the captions L_Vsr2m, L_Fsr2m (made magnetic), the report wind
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

// The RVR text of a point from its caption L_RVR: "NOT " for an empty one
// (the composer's mark of a point without RVR), "BLW 50M ", "ABV 2000M ",
// "////M ", "550M ".
QString PointRvrText(const QString& caption);

// With the lights on and the RVR due: "RVR RWY 26 TDZ 550M MID ////M END
// ABV 2000M ", a touchdown point without RVR losing its TDZ label, a middle
// or far point without RVR shown "////M". Always (whether written or not)
// the reference gets the RVR of the touchdown point's meter in use, or the
// manual RVR.
void AppendMetReportRvr(const ReportInputs& in, MetReportDraft& draft);

// The present weather of the caption L_HNDL(3), at most three words: "-" gives
// "FBL ", "+" gives "HVY ", a word beginning SH, SN, RA, TS, SS, DS or GS gets
// "MOD " in front, any other stays; "VCTS" is left out.
void AppendMetReportWeather(const ReportInputs& in, MetReportDraft& draft);

// "CLD " & the first layer's amount (caption L_HNDL(0)) & its height, then
// the further layers: "CLD BKN 240M SCT 600M ", "CLD OBSC VER VIS 60M ", "CLD
// NSC " (NSC, SKC, NSD end the group; an amount above the ceilometer's range
// reads NSC), heights above 150 m rounded down to 30 m. The reference gets
// CloudBaseInUse and the ceiling flag.
void AppendMetReportCloud(const ReportInputs& in, MetReportDraft& draft);

// ---- Temperature, pressure, additional information, recent weather ----

// " T12 " or " TMS02 " from the caption L_ITV(0), then "DP08 " or "DPMS01 "
// from L_TROSY: whole degrees, halves to the warmer side. A caption without
// a value (no number shown yet) leaves its group out.
void AppendMetReportTemperature(const ReportInputs& in, MetReportDraft& draft);

// "QNH 1013HPA " from L_QNH and "QFE 0998HPA " from L_QFE of the end in use:
// the whole hectopascal, truncated, four digits. A caption without a value
// leaves its group out.
void AppendMetReportPressure(const ReportInputs& in, MetReportDraft& draft);

// The text of MessaSvodka (the additional information with the wind-shear
// group) as it stands, and a blank; nothing when it is empty.
void AppendMetReportAdditionalInfo(const ReportInputs& in, MetReportDraft& draft);

// "RE" & the caption of l_RE & " "; nothing when it is empty.
void AppendMetReportRecentWeather(const ReportInputs& in, MetReportDraft& draft);

}  // namespace ostrel
