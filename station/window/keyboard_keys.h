#pragma once
// Keyboard layouts and hot keys of the main window.
//
// The list CBlingvo (report_column.h) offers the installed layouts the
// workstation knows (English, Russian, Ukrainian, at most the first three
// installed), rebuilt each time it is opened; Shift+Ctrl or Shift+Alt (Ctrl
// or Alt released while Shift is held) chooses the next. F10 shows the current
// values of the runway end in use in the quick-look window, F11 those of the
// other end. The main window sees every key before the control that has the
// focus (Form1's key preview).
// Keys are given as the system's key codes (17 Ctrl, 18 Alt, 121 F10, 122
// F11) with the shift state 1 Shift, 2 Ctrl, 4 Alt, added.
#include <QComboBox>

#include <functional>

class QKeyEvent;

namespace ostrel {

inline constexpr int kKeyControl = 17;
inline constexpr int kKeyAlt = 18;
inline constexpr int kKeyF10 = 121;
inline constexpr int kKeyF11 = 122;

// CBlingvo: a drop-down list that tells when it opens and when it loses the
// focus.
class LayoutList : public QComboBox {
  Q_OBJECT
 public:
  using QComboBox::QComboBox;
  std::function<void()> OnDropDown;
  std::function<void()> OnLostFocus;
  void showPopup() override;

 protected:
  void focusOutEvent(QFocusEvent* event) override;
};

// The system's key code of a key, 0 for keys it has no code for here.
int SystemKeyCode(int qtKey);
// The shift state after the key event: a released Ctrl or Alt no longer
// counts as held.
int SystemShiftState(const QKeyEvent& event);

}  // namespace ostrel
