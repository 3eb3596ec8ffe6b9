#pragma once
// Form1: the controller's display in the tower.
#include <QMainWindow>

namespace kestan {

class Form1 : public QMainWindow {
  Q_OBJECT
 public:
  explicit Form1(QWidget* parent = nullptr);
};

}  // namespace kestan
