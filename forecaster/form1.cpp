#include "forecaster/form1.h"

namespace prenta {

Form1::Form1(QWidget* parent) : QMainWindow(parent) {
  setWindowTitle(QStringLiteral("PRENTA"));
  resize(1024, 740);
}

}  // namespace prenta
