#pragma once
// Start-up of the forecaster's workstation: the orchestration on top of the model and
// the window. Main takes the main window into use and shows it; from then on
// the program runs on the window's events until the exit.
namespace prenta {

class ForecasterWorkstation;
class Form1;

// How Main left: Running when the main window is shown and the program's
// event loop is to run; otherwise the program ends with ExitCode.
struct StartResult {
  bool Running = false;
  int ExitCode = 0;
};

StartResult Main(ForecasterWorkstation& workstation, Form1& form);

}  // namespace prenta
