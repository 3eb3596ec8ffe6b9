#pragma once
// The keypad editing (common/keypad_editing.h) on a keypad window's text
// box: what the box holds read as KeypadText, and written back with the
// caret and the focus in the box.
#include "common/keypad_editing.h"

class QLineEdit;

namespace zv {

KeypadText KeypadTextOf(const QLineEdit& box);
void ShowKeypadText(QLineEdit& box, const KeypadText& text);

// A key pressed: its text inserted at the caret of `box`.
void PressKey(QLineEdit& box, const QString& key);
// The backspace key pressed on `box`.
void PressBackspace(QLineEdit& box);

}  // namespace zv
