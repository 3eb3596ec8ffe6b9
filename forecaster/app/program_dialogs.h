#pragma once
// The dialogs of the running program: the real notice boxes, with two
// additions.
//
// - Silence(): once the system has asked the program to end, the box that is
//   open is closed and no other box opens, so start-up runs to its end
//   without a forecaster.
// - A test hook: when the program is started with PRENTA_TEST_DIALOG_LOG
//   naming a file, no box is shown at all; each text is appended to that file
//   as one line "notice: " followed by the text (its line breaks written as
//   "\r"), and counts as acknowledged. Only the tests of the program set it:
//   an offscreen program cannot have its boxes answered otherwise.
#include <QString>

#include "forecaster/model/forecaster_dialogs.h"

namespace prenta {

class ProgramDialogs : public ForecasterDialogs {
 public:
  explicit ProgramDialogs(ForecasterDialogs& boxes, QString testLogFile = {});

  void ShowMessage(const QString& text) override;
  void Silence();

 private:
  ForecasterDialogs& boxes_;
  QString testLog_;
  bool silent_ = false;
};

}  // namespace prenta
