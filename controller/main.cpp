// kestan: the controller's display.
#include <QApplication>

#include "platform/termination.h"

#include "controller/form1.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  kestan::Form1 form;
  form.show();
  zv::InstallTerminationHandler([] { QApplication::quit(); });
  return app.exec();
}
