/*
 * Enables or disables the soil page of SSTab3 to match the station's meter display, writing only
 * when the tab widget exists and its state differs.
 */
#include "station/window/meter_controls.h"

#include <QTabWidget>

#include "station/model/station.h"
#include "station/window/form1.h"

namespace ostrel {

void PaintMeterControls(const Station& station, Form1& form) {
  const MeterDisplayState& d = station.MeterDisplay;
  if (form.SSTab3 != nullptr && form.SSTab3->isTabEnabled(Form1::kSoilPage) != d.SoilTabAvailable) {
    form.SSTab3->setTabEnabled(Form1::kSoilPage, d.SoilTabAvailable);
  }
}

}  // namespace ostrel
