#include "station/reports/synop.h"

namespace ostrel {

SynopComposition ComposeSynop(const SynopInputs&) {
  // Filled when the SYNOP is built.
  return {};
}

}  // namespace ostrel
