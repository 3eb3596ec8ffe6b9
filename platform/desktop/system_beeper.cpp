/*
 * Sounds the alert beep through the widget application when there is one, else as a terminal bell
 * on stderr.
 */
#include "platform/desktop/system_beeper.h"

#include <unistd.h>

#include <QApplication>

namespace zv {

void SystemBeeper::Beep() {
  if (qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr) {
    QApplication::beep();
    return;
  }
  if (::isatty(STDERR_FILENO) == 1) {
    [[maybe_unused]] const auto n = ::write(STDERR_FILENO, "\a", 1);
  }
}

}  // namespace zv
