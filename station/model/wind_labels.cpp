/*
 * Both functions index each label array by the given end with operator() and empty its caption;
 * MarkWindSensor first makes the mean direction and speed labels transparent and recolours them.
 */
#include "station/model/wind_labels.h"

#include "platform/palette.h"

namespace ostrel {

void ClearWindLabels(MainWindowLabels& l, int course) {
  for (auto* array : {&l.L_Fmgn, &l.L_Vmgn, &l.L_Fsr2m, &l.L_Vsr2m, &l.L_VMax2m, &l.L_FMin2m, &l.L_FMax2m,
                      &l.L_VPMax2m, &l.L_VMaxProd}) {
    (*array)(course).Caption.clear();
  }
}

void MarkWindSensor(MainWindowLabels& l, int end) {
  for (auto* array : {&l.L_Fsr2m, &l.L_Vsr2m}) {
    LabelState& s = (*array)(end);
    s.Opaque = false;
    s.Fore = zv::PaletteColour(11);
  }
  // Fmgn, Vmgn, FMin2m and FMax2m keep their captions here.
  for (auto* array : {&l.L_Fsr2m, &l.L_Vsr2m, &l.L_VMax2m, &l.L_VPMax2m, &l.L_VMaxProd}) {
    (*array)(end).Caption.clear();
  }
}

}  // namespace ostrel
