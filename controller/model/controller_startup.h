#pragma once
// Start-up, keys and exit of the controller's display, as plain steps over
// the ControllerDisplay; the window paints the screen they leave and the app
// layer calls them from the window's events.
//
// StartController runs the start-up in its order: first every check that
// can stop the program, with nothing made yet: the times, the work settings
// (every number key a whole number), the magnetic deviation (none: the
// program ends), the runway course, the port of the observer's line (it
// must open); then the archive folder and today's month and day folders,
// the hour archive, the clock (Timer1) started, the first journal line, the
// controller's side and the layout of the screen for it. A program that
// does not start so leaves no folder, file or journal line behind. Notices
// go to the dialogs; from the clock's start on the screen keeps its time
// while a notice waits. Asked to end during a notice of the settings
// (StopRequested), it stops before it makes anything, with exit code 0.
#include <QString>

#include <functional>

namespace kestan {

class ControllerDialogs;
class ControllerDisplay;

struct StartResult {
  bool Running = false;  // false: the program ends now, with ExitCode
  int ExitCode = 0;
  // The hour archive could not be read or made (the program goes on; the
  // next record makes the file): for the error output.
  QString ArchiveFault;
};

// The settings file of the program folder, loaded again at each call (the
// optional rows are read again at every activation of the window).
QString SettingsFilePath(const ControllerDisplay& display);

// `startClock` starts the clock tick (Timer1) and shows the screen; none
// for the tests of the model alone.
StartResult StartController(ControllerDisplay& display, ControllerDialogs& dialogs,
                            const std::function<void()>& startClock = {});

// The port of the observer's line could not be opened: the notice names the
// port, its device and the system's reason.
QString PortNotice(int port, const QString& device, const QString& reason);

// The main window became active: the optional rows, read again.
void ActivateController(ControllerDisplay& display);
// F10: the right wind frame hidden, or shown again.
void ToggleRightFrame(ControllerDisplay& display);
// The "X" button (or the system's request to end): the last journal line,
// when the start-up has named the journal; the program then ends.
void ExitController(ControllerDisplay& display);

}  // namespace kestan
