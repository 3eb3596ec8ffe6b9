/*
 * Edits a keypad's text, caret and selection in place, clamping them first so that every later
 * step indexes inside the text. It also checks, and words the notice for, the text a keypad may
 * store.
 */
#include "common/keypad_editing.h"

#include <algorithm>

#include "common/notice_text.h"

namespace zv {

namespace {

// The caret and selection held inside the text (a box never reports
// others; a caller's data might).
void Clamp(KeypadText& box) {
  const int size = static_cast<int>(box.Text.size());
  box.SelStart = std::clamp(box.SelStart, 0, size);
  // The length is clamped against what remains after the clamped SelStart: SelStart 7 with length
  // 5 in a 9-character text becomes length 2.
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

std::optional<QString> KeypadAcceptedText(const QString& text) {
  qsizetype from = 0;
  qsizetype to = text.size();
  while (from < to && text[from] == u' ') ++from;
  while (to > from && text[to - 1] == u' ') --to;
  // The limit applies to the trimmed length, so 498 characters with blanks around them still pass.
  if (to - from > kKeypadTextLimit) return std::nullopt;
  return text.mid(from, to - from).toUpper();
}

QString KeypadTooLongNotice(const QString& what, int length) {
  return what + QStringLiteral(" длиннее %1 знаков (%2).").arg(kKeypadTextLimit).arg(length) + zv::LineBreak +
         QStringLiteral("Текст не принят, сократите его");
}

}  // namespace zv
