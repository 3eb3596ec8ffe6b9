#pragma once
// The keys of the forecaster's TREND keypad (frmTrend) as data, row by row
// as the window draws them: the control array a key belongs to (Text or
// Button), its index there, its caption (what it inserts) and its Russian
// tooltip (none on G, P, KT, FT, the digits, the signs, CAVOK and 560001).
#include <span>

#include "common/keypad_keys.h"

namespace prenta {

// One row of keys, left to right.
using KeypadRow = std::span<const zv::KeypadKey>;

// The ten rows of word, digit, weather and cloud keys, top to bottom (the
// row of "Backspase" and "Пробел" is the window's own).
std::span<const KeypadRow> TrendKeypadRows();

// Keys drawn in bold ("NOSIG", "KT", "FT") and keys drawn larger (the signs
// "-" and "/").
bool KeypadKeyBold(const zv::KeypadKey& key);
bool KeypadKeyLarge(const zv::KeypadKey& key);

}  // namespace prenta
