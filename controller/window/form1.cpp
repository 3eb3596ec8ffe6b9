#include "controller/window/form1.h"

#include "controller/model/controller_display.h"

namespace kestan {

Form1::Form1(ControllerDisplay& display, QWidget* parent) : QMainWindow(parent), display_(display) {
  setWindowTitle(QStringLiteral("KESTAN"));
  resize(1024, 740);
}

}  // namespace kestan
