#pragma once
// The keys of the forecaster's TREND keypad (frmTrend) as data, row by row
// as the window draws them: the control array a key belongs to (Text or
// Button), its index there, its caption (what it inserts) and its Russian
// hint (none on G, P, KT, FT, the digits, the signs, CAVOK and 560001).
#include <span>

namespace prenta {

struct KeypadKey {
  enum Array { Text, Button };
  Array In;
  int Index;
  const char16_t* Caption;
  const char16_t* Hint;  // empty: none
};

// One row of keys, left to right.
using KeypadRow = std::span<const KeypadKey>;

// The ten rows of word, digit, weather and cloud keys, top to bottom (the
// row of "Backspase" and "Пробел" is the window's own).
std::span<const KeypadRow> TrendKeypadRows();

// Keys drawn in bold ("NOSIG", "KT", "FT") and keys drawn larger (the signs
// "-" and "/").
bool KeypadKeyBold(const KeypadKey& key);
bool KeypadKeyLarge(const KeypadKey& key);

}  // namespace prenta
