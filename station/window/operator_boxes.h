#pragma once
// The real operator dialogs: the notice box FormMSG and the platform's
// message box.
//
// There is one box at a time. A notice or message asked for while a box is
// open (a timer handler runs during a modal box) is not stacked on top of it:
// the call returns at once and the box shows it as soon as the open one has
// been closed, in the order asked. A question asked while a box is open is
// not asked and answers false, as it would for any active dialog.
#include <QPointer>
#include <QString>
#include <QWidget>

#include <deque>

#include "station/model/operator_dialogs.h"

namespace ostrel {

class OperatorBoxes : public OperatorDialogs {
 public:
  // The boxes are centred on `parent` (the main window) once it is set.
  void SetParentWindow(QWidget* parent) { parent_ = parent; }

  void ShowNotice(const QString& text) override;
  void ShowMessageBox(const QString& text) override;
  bool AskYesNo(const QString& text) override;

  // True while one of the boxes is open.
  bool BoxOpen() const { return open_; }

 private:
  struct Waiting {
    bool notice;  // FormMSG; else the message box
    QString text;
  };
  void ShowWaiting();
  void ExecOne(const Waiting& w);

  QPointer<QWidget> parent_;
  std::deque<Waiting> waiting_;
  bool open_ = false;
};

}  // namespace ostrel
