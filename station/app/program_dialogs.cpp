/*
 * Wraps the real operator boxes: each notice and message box is first copied to the error output,
 * then dropped when silenced, written to the test log when one is named, or shown. Questions are
 * never copied and answer false unless a real box asks them.
 */
#include "station/app/program_dialogs.h"

#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QWidget>

#include "common/notice_text.h"

namespace ostrel {

ProgramDialogs::ProgramDialogs(QString program, OperatorDialogs& boxes, QString testLogFile)
    : program_(std::move(program)), boxes_(boxes), testLog_(std::move(testLogFile)) {}

// Returns true whenever a test log is named, even if the file does not open for appending, so the
// caller shows no box. Carriage returns and line feeds become the two characters backslash-r and
// backslash-n, so each text stays on one line of the log.
bool ProgramDialogs::Logged(const char* kind, const QString& text) {
  if (testLog_.isEmpty()) return false;
  QFile f(testLog_);
  if (f.open(QIODevice::Append)) {
    QString line = QLatin1String(kind) + QStringLiteral(": ") + text;
    line.replace(QLatin1Char('\r'), QStringLiteral("\\r"));
    line.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    f.write(line.toUtf8() + '\n');
    f.flush();
  }
  return true;
}

void ProgramDialogs::ShowMessage(const QString& text) {
  zv::CopyNoticeToErrorOutput(program_, text);
  // The copy to the error output comes before the silence check, so a silenced notice is still
  // recorded there.
  if (silent_ || Logged("notice", text)) return;
  boxes_.ShowMessage(text);
}

void ProgramDialogs::ShowMessageBox(const QString& text) {
  zv::CopyNoticeToErrorOutput(program_, text);
  if (silent_ || Logged("message", text)) return;
  boxes_.ShowMessageBox(text);
}

bool ProgramDialogs::AskYesNo(const QString& text) {
  // Silenced or logged questions return false without asking.
  if (silent_ || Logged("question", text)) return false;
  return boxes_.AskYesNo(text);
}

// Only the first default button found is clicked. A window without one is logged but left open.
void ProgramDialogs::AnswerWindow(QWidget& window) {
  Logged("window", window.windowTitle());
  for (QPushButton* button : window.findChildren<QPushButton*>()) {
    if (button->isDefault()) {
      button->click();
      return;
    }
  }
}

void ProgramDialogs::Silence() {
  // A second call does nothing, so the boxes are closed only once.
  if (silent_) return;
  silent_ = true;
  boxes_.CloseAll();
  if (QWidget* box = QApplication::activeModalWidget()) box->close();
}

}  // namespace ostrel
