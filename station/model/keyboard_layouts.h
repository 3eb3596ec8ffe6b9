#pragma once
// The keyboard layouts the main window offers (English, Russian, Ukrainian)
// and the flag that holds back the additional information while a layout has
// just been chosen for it.
#include <QString>
#include <QStringList>

#include <array>

#include "platform/keyboard_layouts.h"

namespace ostrel {

struct KeyboardLayoutEntry {
  zv::LayoutHandle Handle = 0;
  QString ShortName;  // "En", "Ru" or "Ua"
};

struct KeyboardState {
  // Entries 1..10; entry k belongs to item k - 1 of the main window's list.
  std::array<KeyboardLayoutEntry, 11> KeyboardLayouts{};
  int LayoutCount = 0;
  // A layout was chosen in the list while the additional information was
  // open for editing; cleared when the list loses the focus and at every key
  // release in the main window. While set, the additional information is
  // not sent.
  bool KeyboardLayoutChosen = false;
};

// The short name of a recognised layout identifier ("00000409" En,
// "00000419" Ru, "00000422" Ua); "" for any other.
QString ShortLayoutName(QStringView identifier);

// Fills the entries from the first three installed layouts that are
// recognised and returns their short names, in the desktop's order, for the
// list. Each layout is made active in turn to read its identifier; the
// layout active before is active again at the end.
QStringList FillKeyboardLayouts(KeyboardState& state, zv::KeyboardLayoutSystem& layouts);

// Entry of list item `item` (0-based); nullptr when there is none.
const KeyboardLayoutEntry* LayoutOfItem(const KeyboardState& state, int item);

}  // namespace ostrel
