#pragma once
// The texts of the notices of the three programs: their lines are joined with
// LineBreak (the single character 13).
#include <QByteArray>
#include <QString>

namespace zv {

// Joins the lines of a notice.
inline constexpr QChar LineBreak{u'\r'};

// A notice text as a box shows it: every CR LF pair and every lone CR become
// one line break.
QString NoticeDisplayText(const QString& text);

// A notice as the program's error output gets it: each line of the text (its
// line breaks taken as the box takes them; an empty line kept, a break at the
// end dropped) after the program's name and ": ", ended by a line feed, in
// UTF-8. A program started without a terminal (the
// autostart entry) so keeps in its error log what it told on the screen.
QByteArray NoticeErrorLines(const QString& program, const QString& text);
// Writes NoticeErrorLines to the error output at once.
void CopyNoticeToErrorOutput(const QString& program, const QString& text);

}  // namespace zv
