#pragma once
// A key of the on-screen keypads (the observer's TREND keypad, the
// forecaster's TREND keypad, the RMK keypad of both) as data: the control
// array it belongs to (Text or Button), its index there, its caption (what
// it inserts, blanks included) and its Russian tooltip (empty: none).
namespace zv {

struct KeypadKey {
  enum Array { Text, Button };
  Array In;
  int Index;
  const char16_t* Caption;
  const char16_t* Tooltip;  // empty: none
};

// The short makers of the keypads' key tables, a key of the Text array and
// one of the Button array (`using zv::key_table::T;` in a table's file).
namespace key_table {
constexpr KeypadKey T(int index, const char16_t* caption, const char16_t* tooltip = u"") {
  return {KeypadKey::Text, index, caption, tooltip};
}
constexpr KeypadKey B(int index, const char16_t* caption, const char16_t* tooltip = u"") {
  return {KeypadKey::Button, index, caption, tooltip};
}
}  // namespace key_table

}  // namespace zv
