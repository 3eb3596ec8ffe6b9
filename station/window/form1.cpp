#include "station/window/form1.h"

namespace ostrel {

Form1::Form1(QWidget* parent) : QMainWindow(parent) {
  setWindowTitle(QStringLiteral("OSTREL"));
  resize(1024, 740);
}

}  // namespace ostrel
