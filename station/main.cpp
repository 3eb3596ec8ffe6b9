// ostrel: the weather observer's workstation.
#include <QApplication>

#include "platform/termination.h"

#include "station/window/form1.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  ostrel::Form1 form;
  form.show();
  // The handler is installed after the window is shown. A termination request ends the event loop,
  // so exec returns.
  zv::InstallTerminationHandler([] { QApplication::quit(); });
  return app.exec();
}
