#include "station/window/form_osn_znach.h"

namespace ostrel {

void LoadFormOsnZnach(Form1&) {
  // Filled when the current-values window is built.
}

}  // namespace ostrel
