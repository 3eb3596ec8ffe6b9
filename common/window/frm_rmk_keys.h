#pragma once
// The keys of the observer's RMK keypad (frmRMK) as data, row by row as the
// window draws them: the control array a key belongs to (Text or Button),
// its index there, its caption (what it inserts, blanks included) and its
// Russian tooltip (none on the digit, sign and unit keys).
#include <vector>

#include "common/keypad_keys.h"

namespace zv {

struct RmkKeyRow {
  std::vector<KeypadKey> Keys;
  bool AtRightEnd = false;  // the row's keys stand at the right end of the block
};

// The left block of keys (directions, change and unit words, digits,
// weather, clouds) and the right column of remark words, top to bottom.
const std::vector<RmkKeyRow>& RmkKeypadLeftRows();
const std::vector<RmkKeyRow>& RmkKeypadRightRows();
// The forecaster's left block: no FM and TL, "#" as Text 78, AND as
// Button 36 alone at the right end, END as Button 30. The right column is
// the observer's.
const std::vector<RmkKeyRow>& ForecasterRmkKeypadLeftRows();

}  // namespace zv
