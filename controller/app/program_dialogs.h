#pragma once
// The dialogs of the running program: the real notice boxes, with two
// additions.
//
// - Silence(): once the system has asked the program to end, the box that is
//   open is closed and no other box opens, so start-up runs to its end
//   without a controller.
// - A test hook: when the program is started with KESTAN_TEST_DIALOG_LOG
//   naming a file, no box is shown at all; each text is appended to that file
//   as one line "notice: " followed by the text (its line breaks written as
//   "\r"), and counts as acknowledged. Only the tests of the program set it:
//   an offscreen program cannot have its boxes answered otherwise.
#include <QString>

#include "controller/model/controller_dialogs.h"

namespace kestan {

class ProgramDialogs : public ControllerDialogs {
 public:
  explicit ProgramDialogs(ControllerDialogs& boxes, QString testLogFile = {});

  void ShowMessage(const QString& text) override;
  void Silence();

 private:
  ControllerDialogs& boxes_;
  QString testLog_;
  bool silent_ = false;
};

}  // namespace kestan
