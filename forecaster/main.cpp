// prenta: the forecaster's workstation.
#include <QApplication>

#include <cstdio>

#include "platform/clock.h"
#include "platform/paths.h"
#include "platform/termination.h"

#include "forecaster/form1.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // The program folder (PRENTA_HOME, else the executable's folder) is the
  // current folder, and the clock may be simulated (PRENTA_CLOCK).
  const zv::ProgramFolders folders = zv::ProgramFoldersOf("PRENTA_HOME");
  if (!zv::EnterProgramHome(folders)) {
    std::fprintf(stderr, "prenta: cannot use the program folder %s\n", folders.Home.toLocal8Bit().constData());
    return 1;
  }
  const auto clock = zv::ProgramClock("PRENTA_CLOCK");
  prenta::Form1 form(*clock);
  form.show();
  zv::InstallTerminationHandler([] { QApplication::quit(); });
  return app.exec();
}
