#pragma once
// Start-up of the controller's display: the orchestration on top of the model and
// the window. Main takes the main window into use and shows it; from then on
// the program runs on the window's events until the exit.
namespace kestan {

class ControllerDisplay;
class Form1;

// How Main left: Running when the main window is shown and the program's
// event loop is to run; otherwise the program ends with ExitCode.
struct StartResult {
  bool Running = false;
  int ExitCode = 0;
};

StartResult Main(ControllerDisplay& display, Form1& form);

}  // namespace kestan
