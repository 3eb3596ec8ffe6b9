#pragma once
// The dialogs of a running listener program (the controller's display, the
// forecaster's workstation): its real notice boxes, with three additions.
//
// - Every notice is copied to the error output as well, each line after the
//   program's name (zv::CopyNoticeToErrorOutput), whether it is shown,
//   logged or silenced: a station started by its autostart entry keeps in
//   its error log why it stopped.
// - Silence(): once the system has asked the program to end, the box that is
//   open is closed and no other box opens, so start-up runs to its end
//   without anyone at the screen.
// - A test hook: when the program is started with its *_TEST_DIALOG_LOG
//   naming a file, no box is shown at all; each text is appended to that file
//   as one line "notice: " followed by the text (its line breaks written as
//   "\r"), and counts as acknowledged. Only the tests of the program set it:
//   an offscreen program cannot have its boxes answered otherwise.
//
// `Dialogs` is the program's interface of notices (a ShowMessage(text) to
// override); the boxes given are the program's real ones.
#include <QString>

#include <utility>

#include "common/notice_text.h"

namespace zv {

// Appends the notice line of the test hook to `logFile`.
void AppendNoticeLog(const QString& logFile, const QString& text);
// Closes the modal box open now, if any.
void CloseOpenBox();

template <class Dialogs>
class ProgramDialogsOf : public Dialogs {
 public:
  // `program` is the program's name as the error output gives it.
  ProgramDialogsOf(QString program, Dialogs& boxes, QString testLogFile = {})
      : program_(std::move(program)), boxes_(boxes), testLog_(std::move(testLogFile)) {}

  void ShowMessage(const QString& text) override {
    CopyNoticeToErrorOutput(program_, text);
    if (silent_) return;
    if (testLog_.isEmpty()) {
      boxes_.ShowMessage(text);
    } else {
      AppendNoticeLog(testLog_, text);
    }
  }
  void Silence() {
    if (silent_) return;
    silent_ = true;
    CloseOpenBox();
  }

 private:
  QString program_;
  Dialogs& boxes_;
  QString testLog_;
  bool silent_ = false;
};

}  // namespace zv
