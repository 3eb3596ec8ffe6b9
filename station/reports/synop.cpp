#include "station/reports/synop.h"

namespace ostrel {

void ComposeSynop(Station&, QDateTime&) {
  // Filled when the SYNOP is built.
}

}  // namespace ostrel
