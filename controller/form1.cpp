/*
 * Sets up the display's main window, keeping the clock it is given and setting its title and size.
 */
#include "controller/form1.h"

namespace kestan {

Form1::Form1(const zv::Clock& clock, QWidget* parent) : QMainWindow(parent), Clock(clock) {
  setWindowTitle(QStringLiteral("KESTAN"));
  resize(1024, 740);
}

}  // namespace kestan
