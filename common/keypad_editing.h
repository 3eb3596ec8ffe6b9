#pragma once
// The editing of the on-screen keypads (the observer's TREND, weather and
// additional-information keypads, the RMK keypad): a key's caption inserted
// at the caret, and the backspace key. Plain data: the text, the caret (the
// start of the selection) and the length of the selection, as the keypad's
// text box holds them; the window reads them from its box, applies the rule
// and writes them back.
#include <QString>

#include <optional>

namespace zv {

struct KeypadText {
  QString Text;
  int SelStart = 0;   // the caret: 0 before the first character
  int SelLength = 0;  // characters selected from SelStart on
  bool operator==(const KeypadText&) const = default;
};

// The key's text replaces the selection (or goes in at the caret); the
// caret ends right after it, with nothing selected.
void InsertAtCaret(KeypadText& box, const QString& key);

// The selection is deleted, the caret staying where it starts; with none,
// the character before the caret is deleted and the caret moves back one;
// at the start nothing is deleted. Nothing is selected afterwards.
void KeypadBackspace(KeypadText& box);

// The longest text a keypad stores.
inline constexpr int kKeypadTextLimit = 500;

// What a keypad's accept stores: the text without blanks at both ends, in
// capitals; none for a text longer than kKeypadTextLimit characters, which
// is refused with KeypadTooLongNotice and stores nothing.
std::optional<QString> KeypadAcceptedText(const QString& text);
// The notice of a refused text of `length` characters; `what` names it.
QString KeypadTooLongNotice(const QString& what, int length);

}  // namespace zv
