#pragma once
// Form1: the controller's display in the tower.
#include <QMainWindow>

#include "platform/clock.h"

namespace kestan {

class Form1 : public QMainWindow {
  Q_OBJECT
 public:
  explicit Form1(const zv::Clock& clock, QWidget* parent = nullptr);

  // The program clock: every time the program uses is read from it.
  const zv::Clock& Clock;
};

}  // namespace kestan
