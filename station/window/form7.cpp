#include "station/window/form7.h"

namespace ostrel {

void Form7::ShowModal(Station&, QWidget*) {
  // Filled when the MOR meters' service window is built.
}

}  // namespace ostrel
