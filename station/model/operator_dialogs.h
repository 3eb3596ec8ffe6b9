#pragma once
// The boxes through which the workstation speaks to the operator.
//
// The main window supplies the real boxes (the notice box FormMSG and the
// platform's plain message box, station/window/operator_boxes.h); tests
// supply a recorder. Code that must tell the operator something takes an
// OperatorDialogs& and never builds a box itself, so every text it shows can
// be checked without a screen.
#include <QString>

namespace ostrel {

class OperatorDialogs {
 public:
  virtual ~OperatorDialogs() = default;
  // The notice: FormMSG with its one button "Замечание принято", lines
  // joined by LineBreak. The only way the workstation shows a notice. It
  // never holds the caller once the program runs (the box stays open while
  // the main cycle goes on; notices asked for meanwhile follow it in turn);
  // during start-up it returns when the notice has been acknowledged.
  virtual void ShowMessage(const QString& text) = 0;
  // The platform's plain message box with one OK button, shown as notices
  // are.
  virtual void ShowMessageBox(const QString& text) = 0;
  // FormMSG in its yes/no mode, modal; true for yes.
  virtual bool AskYesNo(const QString& text) = 0;
  // Closes the open box and drops the boxes waiting (the program ends).
  virtual void CloseAll() {}
};

}  // namespace ostrel
