#pragma once
// The SPECI and SPECIAL criteria bands shown in the threshold panel.
namespace ostrel {

class Form1;
class Station;

// Shows the SPECI bands in the threshold panel of the main window.
void ShowMetarCriteriaBands(Station& station, Form1& form);
// Shows the SPECIAL bands in the threshold panel of the main window.
void ShowMetReportCriteriaBands(Station& station, Form1& form);

}  // namespace ostrel
