#include "controller/form1.h"

namespace kestan {

Form1::Form1(QWidget* parent) : QMainWindow(parent) {
  setWindowTitle(QStringLiteral("KESTAN"));
  resize(1024, 740);
}

}  // namespace kestan
