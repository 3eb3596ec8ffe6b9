#include "station/window/meter_controls.h"

#include <QTabWidget>

#include "station/model/station.h"
#include "station/window/form1.h"
#include "station/window/winder_place.h"

namespace ostrel {

void PaintMeterControls(const Station& station, Form1& form) {
  const MeterDisplayState& d = station.MeterDisplay;
  for (int end = 1; end <= 2; ++end) {
    WinderPlace* rose = form.Winder1(end);
    const bool visible = d.WinderVisible[static_cast<size_t>(end - 1)];
    if (rose != nullptr && rose->isHidden() == visible) rose->setVisible(visible);
  }
  if (form.SSTab3 != nullptr && form.SSTab3->isTabEnabled(1) != d.SoilTabAvailable) {
    form.SSTab3->setTabEnabled(1, d.SoilTabAvailable);
  }
}

}  // namespace ostrel
