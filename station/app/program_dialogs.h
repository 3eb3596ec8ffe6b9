#pragma once
// The dialogs of the running program: the real boxes, with three additions.
//
// - Every notice and message box is copied to the error output as well,
//   each line after the program's name (zv::CopyNoticeToErrorOutput),
//   whether it is shown, logged or silenced: a station started by its
//   autostart entry keeps in its error log why it stopped. Questions are
//   not copied: they are asked, not told.
// - Silence(): once the system has asked the program to end, the box that is
//   open is closed and no other box opens (a notice returns at once, a
//   question answers "Нет"), so start-up or the exit runs to its end without
//   an operator.
// - A test hook: when the program is started with OSTREL_TEST_DIALOG_LOG
//   naming a file, no box is shown at all; each text is appended to that file
//   as one line "notice: ", "message: " or "question: " followed by the text
//   (its line breaks written as "\r"), notices count as acknowledged and
//   questions as answered "Нет". A modal window of the station (the night
//   lights dialog) is logged as "window: " and its title, and answered with
//   its default button. Only the tests of the program set it: an offscreen
//   program cannot have its boxes answered otherwise.
#include <QString>

class QWidget;

#include "station/model/operator_dialogs.h"

namespace ostrel {

class ProgramDialogs : public OperatorDialogs {
 public:
  // `program` is the program's name as the error output gives it.
  ProgramDialogs(QString program, OperatorDialogs& boxes, QString testLogFile = {});

  void ShowMessage(const QString& text) override;
  void ShowMessageBox(const QString& text) override;
  bool AskYesNo(const QString& text) override;
  void CloseAll() override { boxes_.CloseAll(); }

  void Silence();
  // The test log is on: modal windows go to AnswerWindow instead of showing.
  bool Logging() const { return !testLog_.isEmpty(); }
  // Logs a modal window and presses its default button.
  void AnswerWindow(QWidget& window);
  bool Silenced() const { return silent_; }

 private:
  // True when the text went to the test log instead of a box.
  bool Logged(const char* kind, const QString& text);

  QString program_;
  OperatorDialogs& boxes_;
  QString testLog_;
  bool silent_ = false;
};

}  // namespace ostrel
