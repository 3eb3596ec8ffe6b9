/*
 * Records notices in a log file and closes the application's active modal window.
 */
#include "common/window/program_dialogs.h"

#include <QApplication>
#include <QFile>
#include <QWidget>

namespace zv {

void AppendNoticeLog(const QString& logFile, const QString& text) {
  QFile f(logFile);
  if (!f.open(QIODevice::Append)) return;
  QString line = QStringLiteral("notice: ") + text;
  // CR and LF are escaped so a multi-line notice stays on one log line: "a\nb" is written as
  // "notice: a\\nb".
  line.replace(QLatin1Char('\r'), QStringLiteral("\\r"));
  line.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
  f.write(line.toUtf8() + '\n');
}

void CloseOpenBox() {
  if (QWidget* box = QApplication::activeModalWidget()) box->close();
}

}  // namespace zv
