/*
 * Sends each notice to the real boxes or, when a test log is named, appends it to that file as one
 * line; after Silence, no notice goes anywhere and any open modal box is closed.
 */
#include "forecaster/app/program_dialogs.h"

#include <QApplication>
#include <QFile>
#include <QWidget>

#include <utility>

namespace prenta {

ProgramDialogs::ProgramDialogs(ForecasterDialogs& boxes, QString testLogFile)
    : boxes_(boxes), testLog_(std::move(testLogFile)) {}

void ProgramDialogs::ShowMessage(const QString& text) {
  if (silent_) return;
  if (testLog_.isEmpty()) {
    boxes_.ShowMessage(text);
    return;
  }
  QFile f(testLog_);
  if (f.open(QIODevice::Append)) {
    QString line = QStringLiteral("notice: ") + text;
    // A notice of two lines stays on one log line, its break written as backslash n.
    line.replace(QLatin1Char('\r'), QStringLiteral("\\r"));
    line.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    f.write(line.toUtf8() + '\n');
  }
}

void ProgramDialogs::Silence() {
  if (silent_) return;
  silent_ = true;
  if (QWidget* box = QApplication::activeModalWidget()) box->close();
}

}  // namespace prenta
