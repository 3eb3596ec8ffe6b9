#pragma once
// The looks of the wind and MOR labels of the main window that the meter
// dialogs, the runway-end switch and the meter fault procedures set: manual
// values black on light cyan, sensor values light cyan (wind on a
// transparent background, MOR on dark green), and the clearing of a place's
// captions. They write the labels as data (MainWindowLabels); the window
// paints them.
#include "station/model/current_values.h"
#include "station/model/main_window_labels.h"
#include "station/model/shown_numbers.h"

namespace ostrel {

// Manual wind at runway end `end` 1..2: the last sample's direction and
// speed (L_Fmgn, L_Vmgn) emptied; L_Fsr2m and L_Vsr2m opaque, black text on
// light cyan (palette colours 0 on 11).
void MarkWindManual(MainWindowLabels& labels, int end);
// Whether L_Fsr2m of runway end `end` has the manual-wind look that
// MarkWindManual gives it (opaque, light cyan background): the manual wind
// stands for that end's meters.
bool HasManualWindLook(const MainWindowLabels& labels, int end);
// Back to the sensor look: L_Fsr2m and L_Vsr2m transparent with light cyan
// text (palette colour 11); the captions of L_Fsr2m, L_Vsr2m, L_VMax2m,
// L_VPMax2m and L_VMaxProd emptied.
void MarkWindSensor(MainWindowLabels& labels, int end);
// The wind meter in use at `end` is lost: every wind caption of that end
// emptied (L_Fmgn, L_Vmgn, L_Fsr2m, L_Vsr2m, L_VMax2m, L_FMin2m, L_FMax2m,
// L_VPMax2m, L_VMaxProd).
void ClearWindLabels(MainWindowLabels& labels, int end);
// The 2-minute wind of `end` is missing: its captions emptied (L_Fsr2m,
// L_Vsr2m, L_VMax2m, L_FMin2m, L_FMax2m, L_VPMax2m, L_VMaxProd), so that
// nothing reads a wind of before the gap.
void ClearWind2MinLabels(MainWindowLabels& labels, int end);
// L_MDV(point) of manual MOR: black text on light cyan.
void MarkMorManual(MainWindowLabels& labels, int point);
// L_MDV(point) of a MOR meter: light cyan text on dark green.
void MarkMorSensor(MainWindowLabels& labels, int point);
// Manual MOR ends: for points 1, 2 and then 0, L_MDV gets the sensor look
// and L_MDV and L_RVR are emptied; between points 2 and 0 ManualMor becomes
// -1015 ("////") and ManualRvr -1000.
void ResetMorRvrLabels(MainWindowLabels& labels, CurrentValuesRecord& values);

// The text colour the stale-value marking paints (red).
QColor StaleText();
// The stale text colour on the background `back`: red, or white on a red
// background (the sky-clear alarm of the first cloud group), where red text
// would hide the caption.
QColor StaleTextOn(const QColor& back);
// A fresh value of the wind or of the cloud base came in: the labels of its
// group that the stale-value marking painted red take back the text colour
// of their look (the wind: light cyan, black in the manual-wind look; the
// main point's cloud base L_NGO(0): light cyan). Other looks are left alone.
void UnmarkStaleWind(MainWindowLabels& labels);
void UnmarkStaleCloudBase(MainWindowLabels& labels);

}  // namespace ostrel
