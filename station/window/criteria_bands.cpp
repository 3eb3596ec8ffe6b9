#include "station/window/criteria_bands.h"

namespace ostrel {

void ShowMetarCriteriaBands(Station&, Form1&) {
  // Filled when the criteria bands are built.
}

void ShowMetReportCriteriaBands(Station&, Form1&) {
  // Filled when the criteria bands are built.
}

}  // namespace ostrel
