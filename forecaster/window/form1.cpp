#include "forecaster/window/form1.h"

#include "forecaster/model/forecaster_workstation.h"

namespace prenta {

Form1::Form1(ForecasterWorkstation& workstation, QWidget* parent) : QMainWindow(parent), workstation_(workstation) {
  setWindowTitle(QStringLiteral("PRENTA"));
  resize(1024, 740);
}

}  // namespace prenta
