#pragma once
// ControllerDisplay: everything Kestan knows while it runs, owned by one object and
// handed by reference to the code that uses it, so a test builds a fresh one
// in a line. Today the program's folders and clock; the settings, the values received from the line, the work journal and
// the hour archive join it as they are built.
#include "platform/clock.h"
#include "platform/paths.h"

namespace kestan {

// The environment variables that name the program folder and a simulated
// clock (docs/platform.md).
inline constexpr char kHomeVariable[] = "KESTAN_HOME";
inline constexpr char kClockVariable[] = "KESTAN_CLOCK";

class ControllerDisplay {
 public:
  ControllerDisplay(const zv::Clock& clock, zv::ProgramFolders folders);

  // The program clock: every time the program uses is read from it.
  const zv::Clock& Clock;
  // The program folder and the folders it stands for: every path maps
  // through them.
  const zv::ProgramFolders Folders;
};

}  // namespace kestan
