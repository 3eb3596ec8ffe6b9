// kestan: the controller's display.
#include <QApplication>

#include <cstdio>

#include "platform/clock.h"
#include "platform/paths.h"
#include "platform/termination.h"

#include "controller/form1.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // The program folder (KESTAN_HOME, else the executable's folder) is the
  // current folder, and the clock may be simulated (KESTAN_CLOCK).
  const zv::ProgramFolders folders = zv::ProgramFoldersOf("KESTAN_HOME");
  if (!zv::EnterProgramHome(folders)) {
    std::fprintf(stderr, "kestan: cannot use the program folder %s\n", folders.Home.toLocal8Bit().constData());
    return 1;
  }
  const auto clock = zv::ProgramClock("KESTAN_CLOCK");
  kestan::Form1 form(*clock);
  form.show();
  zv::InstallTerminationHandler([] { QApplication::quit(); });
  return app.exec();
}
