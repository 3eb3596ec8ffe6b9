/*
 * Sets the colours, opacity and captions of the wind and MOR labels in MainWindowLabels, which
 * holds them as data for painting. The wind functions work per runway end and the MOR functions
 * per point. HasManualWindLook tells the manual look from the sensor look, and UnmarkStaleWind
 * relies on it to choose the text colour to restore. The Unmark functions undo the red StaleText()
 * only on labels that still carry it.
 */
#include "station/model/value_label_looks.h"

#include "common/value_codes.h"
#include "platform/palette.h"
#include "station/model/shown_numbers.h"
#include "station/model/value_texts.h"

namespace ostrel {

namespace {

// The background of the MOR labels in the sensor look.
const QColor kDarkGreen(0, 64, 0);

}  // namespace

void MarkWindManual(MainWindowLabels& labels, int end) {
  labels.L_Fmgn(end).Caption.clear();
  labels.L_Vmgn(end).Caption.clear();
  // HasManualWindLook tests exactly Opaque and this Back, so a change to either here must be
  // matched there.
  for (LabelState* l : {&labels.L_Fsr2m(end), &labels.L_Vsr2m(end)}) {
    l->Opaque = true;
    l->Back = zv::PaletteColour(11);
    l->Fore = zv::PaletteColour(0);
  }
}

bool HasManualWindLook(const MainWindowLabels& labels, int end) {
  const LabelState& l = labels.L_Fsr2m(end);
  // Only Opaque and Back are tested. MarkWindSensor clears Opaque but leaves Back, so a sensor
  // look never tests as manual.
  return l.Opaque && l.Back == zv::PaletteColour(11);
}

void MarkWindSensor(MainWindowLabels& labels, int end) {
  for (LabelState* l : {&labels.L_Fsr2m(end), &labels.L_Vsr2m(end)}) {
    l->Opaque = false;
    l->Fore = zv::PaletteColour(11);
  }
  for (LabelState* l : {&labels.L_VMax2m(end), &labels.L_VPMax2m(end), &labels.L_VMaxProd(end)}) {
    l->Caption.clear();
  }
  ClearMeanDirection(labels, end);
  ClearMeanSpeed(labels, end);
}

void ClearWindLabels(MainWindowLabels& labels, int end) {
  labels.L_Fmgn(end).Caption.clear();
  labels.L_Vmgn(end).Caption.clear();
  // The 2-minute captions and the mean values go through ClearWind2MinLabels, so this path and the
  // 2-minute one stay in step.
  ClearWind2MinLabels(labels, end);
}

void ClearWind2MinLabels(MainWindowLabels& labels, int end) {
  for (LabelState* l : {&labels.L_VMax2m(end), &labels.L_FMin2m(end), &labels.L_FMax2m(end), &labels.L_VPMax2m(end),
                        &labels.L_VMaxProd(end)}) {
    l->Caption.clear();
  }
  ClearMeanDirection(labels, end);
  ClearMeanSpeed(labels, end);
}

void MarkMorManual(MainWindowLabels& labels, int point) {
  LabelState& l = labels.L_MDV(point);
  l.Fore = QColor(0, 0, 0);
  l.Back = QColor(0, 255, 255);
}

void MarkMorSensor(MainWindowLabels& labels, int point) {
  LabelState& l = labels.L_MDV(point);
  l.Fore = QColor(0, 255, 255);
  l.Back = kDarkGreen;
}

void ResetMorRvrLabels(MainWindowLabels& labels, CurrentValuesRecord& values) {
  // For each point: sensor colours first, then the MOR caption is emptied and its RVR is cleared
  // through ClearPointRvr.
  const auto reset = [&labels](int point) {
    MarkMorSensor(labels, point);
    labels.L_MDV(point).Caption.clear();
    ClearPointRvr(labels, point);
  };
  reset(1);
  reset(2);
  // The manual values are reset after points 1 and 2 and before point 0.
  values.ManualMor = zv::ManualNotAvailable;
  values.ManualRvr = zv::NoData;
  reset(0);
}

QColor StaleText() { return QColor(255, 0, 0); }

// Red text on a red background would vanish, so white is used there; any other background gets
// red.
QColor StaleTextOn(const QColor& back) { return back == StaleText() ? QColor(255, 255, 255) : StaleText(); }

void UnmarkStaleWind(MainWindowLabels& labels) {
  for (int end : {1, 2}) {
    // Only ends 1 and 2 are visited. The colour to restore follows the look: palette 0 (black) for
    // manual wind, palette 11 for sensor wind.
    const QColor own = HasManualWindLook(labels, end) ? zv::PaletteColour(0) : zv::PaletteColour(11);
    for (LabelState* l : {&labels.L_Fsr2m(end), &labels.L_Vsr2m(end)}) {
      // Only labels still painted StaleText() change; any other text colour is kept.
      if (l->Fore == StaleText()) l->Fore = own;
    }
  }
}

void UnmarkStaleCloudBase(MainWindowLabels& labels) {
  LabelState& l = labels.L_NGO(0);
  // Only the main point's label L_NGO(0) is restored.
  if (l.Fore == StaleText()) l.Fore = zv::PaletteColour(11);
}

}  // namespace ostrel
