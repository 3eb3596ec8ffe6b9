/*
 * Builds the main window, titled PRENTA at 1024 by 740, keeping the given clock.
 */
#include "forecaster/form1.h"

namespace prenta {

Form1::Form1(const zv::Clock& clock, QWidget* parent) : QMainWindow(parent), Clock(clock) {
  setWindowTitle(QStringLiteral("PRENTA"));
  resize(1024, 740);
}

}  // namespace prenta
