#pragma once
// The lines of the tools' script files (the simulator's scenarios, the
// scripted forecaster's and the radar's scripts): one rule for comments, and
// the reading of the scripts made of "key = value" lines under one header.
#include <QString>
#include <QStringView>

#include <functional>
#include <optional>

namespace sim {

// The line without a trailing "# comment" (a "#" at its start or after a
// blank, outside quotes; "\" escapes the next character inside quotes).
QString StripComment(const QString& line);

// How a script of "key = value" lines is written: its one header ("[radar]")
// and whether a line starting with ";" is a comment too.
struct ScriptSyntax {
  QStringView header;
  bool semicolonLines = false;
};

// Hands every "key = value" line of `text` to `take` in order (key and value
// trimmed), blank lines, comments and the header passed over. `take` gives
// why it refuses a line, or an empty text. False at the first line that is no
// "key = value" or that `take` refuses, with "line N: reason" in `error`.
bool ReadScriptEntries(const QString& text, const ScriptSyntax& syntax, QString* error,
                       const std::function<QString(const QString& key, const QString& value)>& take);

// The text of a script file (UTF-8); nothing when it cannot be read, with
// "path: reason" in `error`.
std::optional<QString> ReadScriptFile(const QString& path, QString* error);

}  // namespace sim
