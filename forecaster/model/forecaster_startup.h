#pragma once
// Start-up and exit of the forecaster's workstation, as plain steps over the
// ForecasterWorkstation; the window paints the display they leave and the
// app layer calls them from the start-up timer and the window's events.
//
// StartSystem runs the start-up in its order: first every check that can
// stop the program, with nothing made yet: the settings (the program ends
// without the aerodrome code or the deviation, or on a number key that is
// no whole number), the port of the observer's line (it must open); then the
// archive folder, the day's folders and journals, the clock of the main
// timer and the journal view, and the main window's load: the first
// link-journal line, the archives, the course labels and the roses' runway
// strips. A program that does not start so leaves no folder, file or
// journal line behind. Notices go to the dialogs. Asked to end during a
// notice of the settings (StopRequested), it stops before it opens or makes
// anything, with exit code 0.
#include <QString>

namespace prenta {

class ForecasterDialogs;
class ForecasterWorkstation;

struct StartResult {
  bool Running = false;  // false: the program ends now, with ExitCode
  int ExitCode = 0;
};

// The port of the observer's line could not be opened: the notice of the
// workstation, naming the port, its device and the system's reason, and the
// key that names the port.
QString PortNotice(int port, const QString& device, const QString& reason);

StartResult StartSystem(ForecasterWorkstation& workstation, ForecasterDialogs& dialogs);
// The port of the observer's line opened; false after its notice.
bool OpenObserversLine(ForecasterWorkstation& workstation, ForecasterDialogs& dialogs);
// The load of the main window (the last step of StartSystem).
void LoadMainWindow(ForecasterWorkstation& workstation);

// "ВыXод": the last link-journal line; the program then ends.
void ExitWorkstation(ForecasterWorkstation& workstation);

}  // namespace prenta
