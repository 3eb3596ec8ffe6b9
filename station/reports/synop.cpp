#include "station/reports/synop.h"

namespace ostrel {

void ComposeSynop(Station&, Form1&, QDateTime&) {
  // Filled when the SYNOP is built.
}

}  // namespace ostrel
