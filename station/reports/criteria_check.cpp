#include "station/reports/criteria_check.h"

namespace ostrel {

void CheckSpeciProposal(Station&, Form1&) {
  // Filled when the SPECI criteria are built.
}

void ProvSPECIAL(Station&, Form1&) {
  // Filled when the SPECIAL criteria are built.
}

}  // namespace ostrel
