#pragma once
// How the forecaster's workstation tells the forecaster something:
// ShowMessage puts a text into the notice box (lines joined with
// zv::LineBreak) and returns once the forecaster has pressed its one button
// "Замечание принято". The window supplies the real box; the program's test
// hook and the tests supply recorders.
#include <QString>

namespace prenta {

class ForecasterDialogs {
 public:
  virtual ~ForecasterDialogs() = default;
  virtual void ShowMessage(const QString& text) = 0;
};

}  // namespace prenta
