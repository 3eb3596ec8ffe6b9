// prenta: the forecaster's workstation.
//
// The program folder (PRENTA_HOME, else the executable's folder) becomes the
// current folder, and the clock may be simulated (PRENTA_CLOCK). Then Main
// starts the program, and the event loop runs until the exit or a termination
// request of the system (SIGTERM at shutdown).
#include <QApplication>

#include <cstdio>

#include "forecaster/app/startup.h"
#include "forecaster/model/forecaster_workstation.h"
#include "forecaster/window/form1.h"
#include "platform/clock.h"
#include "platform/paths.h"
#include "platform/termination.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const zv::ProgramFolders folders = zv::ProgramFoldersOf(prenta::kHomeVariable);
  if (!zv::EnterProgramHome(folders)) {
    std::fprintf(stderr, "prenta: cannot use the program folder %s\n", folders.Home.toLocal8Bit().constData());
    return 1;
  }
  const auto clock = zv::ProgramClock(prenta::kClockVariable);
  prenta::ForecasterWorkstation workstation(*clock, folders);
  prenta::Form1 form(workstation);
  zv::InstallTerminationHandler([] { QApplication::quit(); });
  prenta::Main(workstation, form);
  return QApplication::exec();
}
