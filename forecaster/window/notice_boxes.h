#pragma once
// The notice boxes of the forecaster's workstation: ShowMessage shows the
// common notice box FormMSG modally, centred on the main window.
#include "forecaster/model/forecaster_dialogs.h"

class QWidget;

namespace prenta {

class NoticeBoxes : public ForecasterDialogs {
 public:
  void ShowMessage(const QString& text) override;
  // The window the boxes are centred on (none before it exists).
  void SetParentWindow(QWidget* window) { parent_ = window; }

 private:
  QWidget* parent_ = nullptr;
};

}  // namespace prenta
