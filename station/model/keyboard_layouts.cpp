/*
 * Builds the keyboard layouts the window offers. Each layout in the platform's list is made active
 * to read its identifier, which ShortLayoutName maps to En, Ru or Ua. Recognised layouts fill
 * KeyboardLayouts from entry 1 upward, and LayoutOfItem maps a 0-based list item back to entry
 * item + 1.
 */
#include "station/model/keyboard_layouts.h"

#include <algorithm>

namespace ostrel {

QString ShortLayoutName(QStringView identifier) {
  // Only the first eight characters are compared, so a longer identifier with a known prefix still
  // matches.
  const QStringView id = identifier.first(std::min<qsizetype>(identifier.size(), 8));
  if (id == u"00000409") return QStringLiteral("En");
  if (id == u"00000419") return QStringLiteral("Ru");
  if (id == u"00000422") return QStringLiteral("Ua");
  return {};
}

QStringList FillKeyboardLayouts(KeyboardState& state, zv::KeyboardLayoutSystem& layouts) {
  state.KeyboardLayouts = {};
  state.LayoutCount = 0;
  QStringList names;
  // Stays 0 when the list is empty; then no layout is restored at the end.
  zv::LayoutHandle kept = 0;
  bool first = true;
  for (const zv::LayoutHandle h : layouts.GetKeyboardLayoutList(3)) {
    const zv::LayoutHandle before = layouts.ActivateKeyboardLayout(h);
    if (first) {
      kept = before;
      first = false;
    }
    const QString name = ShortLayoutName(layouts.GetKeyboardLayoutName());
    if (name.isEmpty()) continue;
    ++state.LayoutCount;
    state.KeyboardLayouts.at(static_cast<size_t>(state.LayoutCount)) = {h, name};
    names << name;
  }
  if (kept != 0) layouts.ActivateKeyboardLayout(kept);
  return names;
}

const KeyboardLayoutEntry* LayoutOfItem(const KeyboardState& state, int item) {
  if (item < 0 || item >= state.LayoutCount) return nullptr;
  return &state.KeyboardLayouts.at(static_cast<size_t>(item + 1));
}

}  // namespace ostrel
