#pragma once
// The forms of the settings notices of the three programs, lines joined with
// LineBreak: most have three lines, the fault, an empty line, the key to set
// ("Укажите параметр ...") and what the program does without it; a few have
// two lines.
#include <QString>

#include "common/notice_text.h"

namespace zv {

// fault, LineBreak, LineBreak, hint, LineBreak, consequence.
inline QString SettingsNotice(const QString& fault, const QString& hint, const QString& consequence) {
  return fault + LineBreak + LineBreak + hint + LineBreak + consequence;
}

// first, LineBreak, second.
inline QString TwoLineNotice(const QString& first, const QString& second) { return first + LineBreak + second; }

}  // namespace zv
