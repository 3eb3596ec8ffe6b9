#include "common/notice_text.h"

#include <QStringList>

#include <cstdio>

namespace zv {

QString NoticeDisplayText(const QString& text) {
  QString out = text;
  out.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  out.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return out;
}

QByteArray NoticeErrorLines(const QString& program, const QString& text) {
  const QByteArray name = program.toUtf8() + ':';
  QByteArray out;
  QStringList lines = NoticeDisplayText(text).split(QLatin1Char('\n'));
  // A line break at the end starts no line of its own.
  while (lines.size() > 1 && lines.last().isEmpty()) lines.removeLast();
  for (const QString& line : lines) {
    out += name;
    // An empty line of the notice stays a line, without a blank at its end.
    if (!line.isEmpty()) out += ' ' + line.toUtf8();
    out += '\n';
  }
  return out;
}

void CopyNoticeToErrorOutput(const QString& program, const QString& text) {
  const QByteArray lines = NoticeErrorLines(program, text);
  std::fwrite(lines.constData(), 1, static_cast<size_t>(lines.size()), stderr);
  std::fflush(stderr);
}

}  // namespace zv
