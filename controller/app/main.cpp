// kestan: the controller's display.
//
// The program folder (KESTAN_HOME, else the executable's folder) becomes the
// current folder, and the clock may be simulated (KESTAN_CLOCK). Then Main
// starts the program, and the event loop runs until the exit or a termination
// request of the system (SIGTERM at shutdown).
#include <QApplication>

#include <cstdio>

#include "controller/app/startup.h"
#include "controller/model/controller_display.h"
#include "controller/window/form1.h"
#include "platform/clock.h"
#include "platform/paths.h"
#include "platform/termination.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const zv::ProgramFolders folders = zv::ProgramFoldersOf(kestan::kHomeVariable);
  if (!zv::EnterProgramHome(folders)) {
    std::fprintf(stderr, "kestan: cannot use the program folder %s\n", folders.Home.toLocal8Bit().constData());
    return 1;
  }
  const auto clock = zv::ProgramClock(kestan::kClockVariable);
  kestan::ControllerDisplay display(*clock, folders);
  kestan::Form1 form(display);
  zv::InstallTerminationHandler([] { QApplication::quit(); });
  kestan::Main(display, form);
  return QApplication::exec();
}
