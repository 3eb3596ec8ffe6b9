#pragma once
// Start-up of the forecaster's workstation: the orchestration on top of the
// model and the window. Main takes the main window into use and shows it; from
// then on the program runs on the window's events until the exit.
namespace prenta {

class ForecasterWorkstation;
class Form1;

void Main(ForecasterWorkstation& workstation, Form1& form);

}  // namespace prenta
