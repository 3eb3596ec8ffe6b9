#pragma once
// Form1: the forecaster's main window.
#include <QMainWindow>

namespace prenta {

class Form1 : public QMainWindow {
  Q_OBJECT
 public:
  explicit Form1(QWidget* parent = nullptr);
};

}  // namespace prenta
