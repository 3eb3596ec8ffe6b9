#pragma once
// Form1: the controller's display in the tower.
#include <QMainWindow>

namespace kestan {

class ControllerDisplay;

class Form1 : public QMainWindow {
  Q_OBJECT
 public:
  explicit Form1(ControllerDisplay& display, QWidget* parent = nullptr);

  ControllerDisplay& display() { return display_; }

 private:
  ControllerDisplay& display_;
};

}  // namespace kestan
