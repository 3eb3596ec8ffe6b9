#pragma once
// Form1: the forecaster's main window.
#include <QMainWindow>

namespace prenta {

class ForecasterWorkstation;

class Form1 : public QMainWindow {
  Q_OBJECT
 public:
  explicit Form1(ForecasterWorkstation& workstation, QWidget* parent = nullptr);

  ForecasterWorkstation& workstation() { return workstation_; }

 private:
  ForecasterWorkstation& workstation_;
};

}  // namespace prenta
