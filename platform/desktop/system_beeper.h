#pragma once
// The desktop's alert beep, for the programs with windows.
#include "platform/sound.h"

namespace zv {

// QApplication::beep when the program has a widget application; otherwise a
// bell on the terminal when stderr is one, else nothing.
class SystemBeeper : public Beeper {
 public:
  void Beep() override;
};

}  // namespace zv
