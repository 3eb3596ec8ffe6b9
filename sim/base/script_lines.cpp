#include "sim/base/script_lines.h"

namespace sim {

QString StripComment(const QString& line) {
  bool quoted = false;
  for (qsizetype i = 0; i < line.size(); ++i) {
    const QChar c = line[i];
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

}  // namespace sim
