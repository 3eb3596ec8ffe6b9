/*
 * Connects a QLineEdit to the KeypadText editing routines: the box's text and selection, or its
 * caret, are read out, edited, and written back with the focus returned to the box.
 */
#include "common/window/keypad_box.h"

#include <QLineEdit>

namespace zv {

KeypadText KeypadTextOf(const QLineEdit& box) {
  KeypadText t;
  t.Text = box.text();
  // When nothing is selected only the caret position is taken, and SelLength keeps its default.
  if (box.hasSelectedText()) {
    t.SelStart = box.selectionStart();
    t.SelLength = box.selectionLength();
  } else {
    t.SelStart = box.cursorPosition();
  }
  return t;
}

void ShowKeypadText(QLineEdit& box, const KeypadText& text) {
  // When the text is unchanged, setText is skipped, so only the selection or caret below is
  // updated.
  if (box.text() != text.Text) box.setText(text.Text);
  if (text.SelLength > 0) {
    box.setSelection(text.SelStart, text.SelLength);
  } else {
    box.deselect();
    box.setCursorPosition(text.SelStart);
  }
  // Focus goes back to the box because the keypad keys never take it.
  box.setFocus();
}

void PressKey(QLineEdit& box, const QString& key) {
  KeypadText t = KeypadTextOf(box);
  InsertAtCaret(t, key);
  ShowKeypadText(box, t);
}

void PressBackspace(QLineEdit& box) {
  KeypadText t = KeypadTextOf(box);
  KeypadBackspace(t);
  ShowKeypadText(box, t);
}

}  // namespace zv
