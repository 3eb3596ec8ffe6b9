#pragma once
// Form1: the observer's main window.
#include <QMainWindow>

namespace ostrel {

class Form1 : public QMainWindow {
  Q_OBJECT
 public:
  explicit Form1(QWidget* parent = nullptr);
};

}  // namespace ostrel
