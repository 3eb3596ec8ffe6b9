#pragma once
// The keys of the observer's TREND keypad (frmTrend) as data: the control
// array a key belongs to (Text: the vocabulary keys, Button: weather,
// direction and remark keys), its index there, its caption (what it inserts)
// and its Russian tooltip (none on the digit, sign and unit keys).
#include <span>

namespace ostrel {

struct TrendKey {
  enum Array { Text, Button };
  Array In;
  int Index;
  const char16_t* Caption;
  const char16_t* Tooltip;  // empty: none
};

// The 112 keys, each array in index order.
std::span<const TrendKey> TrendKeypadKeys();

}  // namespace ostrel
