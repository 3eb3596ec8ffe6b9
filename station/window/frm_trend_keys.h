#pragma once
// The keys of the observer's TREND keypad (frmTrend) as data: the control
// array a key belongs to (Text: the vocabulary keys, Button: weather,
// direction and remark keys), its index there, its caption (what it inserts)
// and its Russian tooltip (none on the digit, sign and unit keys).
#include <span>

#include "common/keypad_keys.h"

namespace ostrel {

// The 112 keys, each array in index order.
std::span<const zv::KeypadKey> TrendKeypadKeys();

}  // namespace ostrel
