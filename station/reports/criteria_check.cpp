#include "station/reports/criteria_check.h"

namespace ostrel {

void CheckSpeciProposal(Station&) {
  // Filled when the SPECI criteria are built.
}

void ProvSPECIAL(Station&) {
  // Filled when the SPECIAL criteria are built.
}

}  // namespace ostrel
