#pragma once
// The notice boxes of the controller's display: ShowMessage shows the common
// notice box FormMSG modally, centred on the main window.
#include "controller/model/controller_dialogs.h"

class QWidget;

namespace kestan {

class NoticeBoxes : public ControllerDialogs {
 public:
  void ShowMessage(const QString& text) override;
  // The window the boxes are centred on (none before it exists).
  void SetParentWindow(QWidget* window) { parent_ = window; }

 private:
  QWidget* parent_ = nullptr;
};

}  // namespace kestan
