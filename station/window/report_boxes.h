#pragma once
// The report boxes and send buttons of the main window as the report term
// schedule leaves them.
#include "station/model/term_schedule.h"

namespace ostrel {

class Form1;

// Applies a look of the term schedule; fields left empty are not touched.
void ApplyReportBoxesLook(Form1& form, const ReportBoxesLook& look);

}  // namespace ostrel
