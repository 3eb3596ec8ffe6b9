#pragma once
// Start-up of the controller's display: the orchestration on top of the model
// and the window. Main takes the main window into use and shows it; from then
// on the program runs on the window's events until the exit.
namespace kestan {

class ControllerDisplay;
class Form1;

void Main(ControllerDisplay& display, Form1& form);

}  // namespace kestan
