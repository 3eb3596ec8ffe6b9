#pragma once
// How the controller's display tells the controller something: ShowMessage
// puts a text into the notice box (lines joined with zv::LineBreak) and
// returns once the controller has pressed its one button "Замечание
// принято". The window supplies the real box; the program's test hook and
// the tests supply recorders.
#include <QString>

namespace kestan {

class ControllerDialogs {
 public:
  virtual ~ControllerDialogs() = default;
  virtual void ShowMessage(const QString& text) = 0;
};

}  // namespace kestan
