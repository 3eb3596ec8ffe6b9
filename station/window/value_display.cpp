#include "station/window/value_display.h"

namespace ostrel {

void PaintValueCaptions(Station&, Form1&) {
  // Filled when the value display is built.
}

void BlinkQfe(Station&, Form1&) {
  // Filled when the pressure display is built.
}

void BlinkQnh(Station&, Form1&) {
  // Filled when the pressure display is built.
}

}  // namespace ostrel
