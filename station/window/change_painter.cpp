/*
 * Sends one changed ValueGroup to the painter of the controls that show it (value captions, meter
 * controls, soil page, daylight controls or report area), which repaints them from the station's
 * current state.
 */
#include "station/window/change_painter.h"

#include "station/window/daylight_controls.h"
#include "station/window/meter_controls.h"
#include "station/window/report_boxes.h"
#include "station/window/soil_page.h"
#include "station/window/value_display.h"

namespace ostrel {

void PaintChangedGroup(Station& station, Form1& form, ValueGroup group) {
  switch (group) {
    case ValueGroup::ValueLabels: PaintValueCaptions(station, form); break;
    case ValueGroup::MeterControls: PaintMeterControls(station, form); break;
    case ValueGroup::SoilPage: PaintSoilPage(station, form); break;
    case ValueGroup::Daylight: PaintDaylightControls(station, form); break;
    case ValueGroup::ReportArea: PaintReportArea(station, form); break;
  }
}

}  // namespace ostrel
