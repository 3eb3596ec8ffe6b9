// prenta: the forecaster's workstation.
#include <QApplication>

#include "platform/termination.h"

#include "forecaster/form1.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  prenta::Form1 form;
  form.show();
  zv::InstallTerminationHandler([] { QApplication::quit(); });
  return app.exec();
}
