#pragma once
// Start-up and exit of the forecaster's workstation, as plain steps over the
// ForecasterWorkstation; the window paints the display they leave and the
// app layer calls them from the start-up timer and the window's events.
//
// StartSystem runs the start-up in its order: the settings (the program ends
// without the aerodrome code, the deviation or an archive folder), the day's
// folders and journals, the clock of the main timer and the journal view,
// then the main window's load: the first link-journal line, the course
// labels and the roses' runway strips, the port of the observer's line (it
// must open). Notices go to the dialogs.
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
// The load of the main window (the last step of StartSystem).
StartResult LoadMainWindow(ForecasterWorkstation& workstation, ForecasterDialogs& dialogs);

// "ВыXод": the last link-journal line; the program then ends.
void ExitWorkstation(ForecasterWorkstation& workstation);

}  // namespace prenta
