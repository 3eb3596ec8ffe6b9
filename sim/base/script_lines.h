#pragma once
// The lines of the tools' script files (the simulator's scenarios, the
// scripted forecaster's and the radar's scripts): one rule for comments.
#include <QString>

namespace sim {

// The line without a trailing "# comment" (a "#" at its start or after a
// blank, outside quotes; "\" escapes the next character inside quotes).
QString StripComment(const QString& line);

}  // namespace sim
