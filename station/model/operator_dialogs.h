#pragma once
// The modal boxes through which the workstation speaks to the operator.
//
// The main window supplies the real boxes (the notice box FormMSG and the
// platform's plain message box); tests supply a recorder. Code that must tell
// the operator something takes an OperatorDialogs& and never builds a box
// itself, so every text it shows can be checked without a screen.
#include <QString>

namespace ostrel {

class OperatorDialogs {
 public:
  virtual ~OperatorDialogs() = default;
  // The modal notice box FormMSG with one button (ShowMessage).
  virtual void ShowNotice(const QString& text) = 0;
  // The platform's plain modal message box with one OK button.
  virtual void ShowMessageBox(const QString& text) = 0;
  // FormMSG in its yes/no mode; true for yes.
  virtual bool AskYesNo(const QString& text) = 0;
};

}  // namespace ostrel
