#pragma once
// The writers of the captions that the reports and the criteria read: each
// writes the caption (in its form of station/model/value_texts.h) and the
// number it shows (MainWindowLabels::Shown) in one call, so the number never
// goes stale beside its caption. Nothing else writes these captions.
#include <cstdint>

#include "station/model/main_window_labels.h"

namespace ostrel {

// ---- The 2-minute wind of runway end `end` 1..2 ----

// L_Vsr2m(end): a meter's 2-minute mean speed (" м/с"), the manual wind's
// mean speed (" м/c"), or nothing.
void ShowMeanSpeed(MainWindowLabels& labels, int end, float speed);
void ShowManualMeanSpeed(MainWindowLabels& labels, int end, double speed);
void ClearMeanSpeed(MainWindowLabels& labels, int end);
// L_Fsr2m(end): a meter's 2-minute mean direction, the manual wind's,
// "VRB" (no number), or nothing.
void ShowMeanDirection(MainWindowLabels& labels, int end, int degrees);
void ShowManualMeanDirection(MainWindowLabels& labels, int end, double degrees);
void ShowVariableDirection(MainWindowLabels& labels, int end);
void ClearMeanDirection(MainWindowLabels& labels, int end);

// ---- The ten-minute wind, RVR and RVR change of the end in use ----

// L_Fsr10m, L_Vsr10m, L_VMax10m together.
void ShowTenMinuteWind(MainWindowLabels& labels, float direction, float speed, float gust);
void ClearTenMinuteWind(MainWindowLabels& labels);
// L_RVRS in each of its forms (value_texts.h).
void ShowRvr10m(MainWindowLabels& labels, double rvr);
void ShowRvr10mAbove(MainWindowLabels& labels, double rvr);
void ShowRvr10mBelow(MainWindowLabels& labels, int rvrCode);
void ShowRvr10mBelowLowest(MainWindowLabels& labels, double rvr);
void ShowManualRvr10m(MainWindowLabels& labels, int16_t manualRvr);
void ShowManualRvr10mBelowLimit(MainWindowLabels& labels, int16_t manualRvr);
void ClearRvr10m(MainWindowLabels& labels);
// L_DRVR: the change of the period (RvrChangeCaption), the caption of no
// RVR (" "), or nothing.
void ShowRvrChange(MainWindowLabels& labels, int change);
void ShowNoRvrChange(MainWindowLabels& labels);
void ClearRvrChange(MainWindowLabels& labels);

// ---- The RVR of each point 0..2 ----

// L_RVR(point): a meter's RVR (RvrCaption), the RVR of the manual MOR
// (ManualRvrCaption), the RVR of a manual MOR below the RVR limit
// (RvrBelowLimitCaption), or nothing; with the form and metres it shows
// (Shown.PointRvr).
void ShowPointRvr(MainWindowLabels& labels, int point, int16_t rvr);
void ShowManualPointRvr(MainWindowLabels& labels, int point, int rvr);
void ShowPointRvrBelowLimit(MainWindowLabels& labels, int point, int rvr);
void ClearPointRvr(MainWindowLabels& labels, int point);
// The RVR of point `point` kept as it is shown (the manual RVR of the end in
// use, kept for the runway-end switch), and shown again.
void KeepPointRvr(const MainWindowLabels& labels, int point, QString& caption, ShownRvr& shown);
void RestorePointRvr(MainWindowLabels& labels, int point, const QString& caption, const ShownRvr& shown);

// ---- The observer's further cloud layers ----

// A further cloud layer's label (L_HNDL(1), (2)) and its numbers, where the
// cloud entry keeps them until the station takes them.
void ShowUpperCloudLayer(LabelState& label, ShownCloudLayer& shown, double height, const QString& code);
void ClearUpperCloudLayer(LabelState& label, ShownCloudLayer& shown);

// ---- Pressure, temperature and dew point ----

void ShowQnh(MainWindowLabels& labels, float hpa);
void ShowQfe(MainWindowLabels& labels, int end, float hpa);  // L_QFE(end), end 1..2
void ShowTemperature(MainWindowLabels& labels, float celsius);  // L_ITV(0)
void ShowDewPoint(MainWindowLabels& labels, float celsius);     // L_TROSY

}  // namespace ostrel
