#include "station/window/value_display.h"

#include "station/model/station.h"
#include "station/window/form1.h"
#include "station/window/label_painter.h"

namespace ostrel {

void PaintValueCaptions(Station& station, Form1& form) { form.Labels().Paint(station.Labels); }

void BlinkQfe(Station&, Form1&) {
  // Filled when the pressure display is built.
}

void BlinkQnh(Station&, Form1&) {
  // Filled when the pressure display is built.
}

}  // namespace ostrel
