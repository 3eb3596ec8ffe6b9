#pragma once
// The real operator dialogs: the notice box FormMSG and the platform's
// message box, shown through the program's notice queue
// (common/window/notice_queue.h).
//
// There is one box at a time. Once the event loop runs, a notice or message
// box never holds its caller: it opens modeless (application-modal, without a
// loop of its own) and the call returns at once, so the main cycle that asked
// for it from its timer goes on while it is open; a notice asked for while a
// box is open waits and opens when the open one has been closed, in the order
// asked. A question needs its answer and is asked modally; it is not asked
// while a box is open and then answers false, as it would for any active
// dialog; notices asked for while it is open wait for it.
#include <QPointer>
#include <QString>
#include <QWidget>

#include "common/window/notice_queue.h"
#include "station/model/operator_dialogs.h"

namespace ostrel {

class OperatorBoxes : public OperatorDialogs {
 public:
  // The boxes are centred on `parent` (the main window) once it is set.
  void SetParentWindow(QWidget* parent) {
    parent_ = parent;
    queue_.SetParentWindow(parent);
  }

  void ShowMessage(const QString& text) override;
  void ShowMessageBox(const QString& text) override;
  bool AskYesNo(const QString& text) override;
  void CloseAll() override { queue_.CloseAll(); }

  // True while one of the boxes is open.
  bool BoxOpen() const { return queue_.BoxOpen(); }
  // The notice or message box open now; null when none is.
  QWidget* OpenBox() const { return queue_.OpenBox(); }

 private:
  QPointer<QWidget> parent_;
  zv::NoticeQueue queue_;
};

}  // namespace ostrel
