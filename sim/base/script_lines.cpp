/*
 * Reads script text line by line. StripComment drops a trailing comment outside quotes, and
 * ReadScriptEntries splits each remaining line at its first '=' and hands key and value to the
 * caller's take, stopping at the first refusal. ReadScriptFile loads the file as UTF-8.
 */
#include "sim/base/script_lines.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringList>

namespace sim {

QString StripComment(const QString& line) {
  bool quoted = false;
  for (qsizetype i = 0; i < line.size(); ++i) {
    const QChar c = line[i];
    // Inside quotes a backslash skips the next character, so an escaped quote does not end the
    // quoted part.
    if (quoted && c == u'\\') {
      ++i;
    } else if (c == u'"') {
      quoted = !quoted;
    } else if (!quoted && c == u'#' && (i == 0 || line[i - 1].isSpace())) {
      return line.left(i);
    }
  }
  return line;
}

bool ReadScriptEntries(const QString& text, const ScriptSyntax& syntax, QString* error,
                       const std::function<QString(const QString& key, const QString& value)>& take) {
  // CRLF, CR and LF each end a line, so the i + 1 in error texts is the 1-based line number
  // whatever the file's line endings.
  const QStringList lines = text.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
  for (int i = 0; i < lines.size(); ++i) {
    if (syntax.semicolonLines && lines[i].trimmed().startsWith(u';')) continue;
    const QString line = StripComment(lines[i]).trimmed();
    if (line.isEmpty() || line == syntax.header) continue;
    // Only the first '=' splits the line: "a = b = c" gives key "a" and value "b = c".
    const qsizetype eq = line.indexOf(u'=');
    QString why = eq < 0 ? QStringLiteral("expected key = value")
                         : take(line.left(eq).trimmed(), line.mid(eq + 1).trimmed());
    if (!why.isEmpty()) {
      if (error) *error = QStringLiteral("line %1: %2").arg(i + 1).arg(why);
      return false;
    }
  }
  return true;
}

std::optional<QString> ReadScriptFile(const QString& path, QString* error) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) {
    if (error) *error = path + QStringLiteral(": ") + f.errorString();
    return std::nullopt;
  }
  return QString::fromUtf8(f.readAll());
}

}  // namespace sim
