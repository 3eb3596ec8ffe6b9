/*
 * Maps Qt key events to the system's key codes and shift-state bits, and gives the layout list
 * hooks that run before its popup opens and before its focus-out handling.
 */
#include "station/window/keyboard_keys.h"

#include <QKeyEvent>

namespace ostrel {

void LayoutList::showPopup() {
  // The hook runs first, so the list can be rebuilt before it is shown.
  if (OnDropDown) OnDropDown();
  QComboBox::showPopup();
}

void LayoutList::focusOutEvent(QFocusEvent* event) {
  if (OnLostFocus) OnLostFocus();
  QComboBox::focusOutEvent(event);
}

int SystemKeyCode(int qtKey) {
  // F1 gives 112, so F10 gives 112 + 9 = 121 and F11 gives 122.
  if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24) return 112 + (qtKey - Qt::Key_F1);
  // Qt's codes for A to Z and 0 to 9 are their character codes and are returned unchanged.
  if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)) return qtKey;
  switch (qtKey) {
    case Qt::Key_Shift:
      return 16;
    case Qt::Key_Control:
      return kKeyControl;
    case Qt::Key_Alt:
      return kKeyAlt;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return 13;
    case Qt::Key_Escape:
      return 27;
    default:
      return 0;
  }
}

int SystemShiftState(const QKeyEvent& event) {
  Qt::KeyboardModifiers m = event.modifiers();
  if (event.type() == QEvent::KeyRelease) {
    // Releasing Ctrl while Shift is held gives 1 rather than 3.
    if (event.key() == Qt::Key_Shift) m &= ~Qt::ShiftModifier;
    if (event.key() == Qt::Key_Control) m &= ~Qt::ControlModifier;
    if (event.key() == Qt::Key_Alt) m &= ~Qt::AltModifier;
  }
  return (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) | (m & Qt::AltModifier ? 4 : 0);
}

}  // namespace ostrel
