#include "common/keypad_editing.h"

#include <algorithm>

namespace zv {

namespace {

// The caret and selection held inside the text (a box never reports
// others; a caller's data might).
void Clamp(KeypadText& box) {
  const int size = static_cast<int>(box.Text.size());
  box.SelStart = std::clamp(box.SelStart, 0, size);
  box.SelLength = std::clamp(box.SelLength, 0, size - box.SelStart);
}

void DeleteSelection(KeypadText& box) {
  box.Text.remove(box.SelStart, box.SelLength);
  box.SelLength = 0;
}

}  // namespace

void InsertAtCaret(KeypadText& box, const QString& key) {
  Clamp(box);
  DeleteSelection(box);
  box.Text.insert(box.SelStart, key);
  box.SelStart += static_cast<int>(key.size());
}

void KeypadBackspace(KeypadText& box) {
  Clamp(box);
  if (box.SelLength > 0) {
    DeleteSelection(box);
  } else if (box.SelStart > 0) {
    box.Text.remove(box.SelStart - 1, 1);
    --box.SelStart;
  }
  box.SelLength = 0;
}

}  // namespace zv
