#pragma once
// The texts of the notices of the three programs: their lines are joined with
// LineBreak (the single character 13).
#include <QString>

namespace zv {

// Joins the lines of a notice.
inline constexpr QChar LineBreak{u'\r'};

// A notice text as a box shows it: every CR LF pair and every lone CR become
// one line break.
QString NoticeDisplayText(const QString& text);

}  // namespace zv
