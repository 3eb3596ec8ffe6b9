#pragma once
// The small visual alarms of the main window, as data: the blink of a
// pressure title (QNH, and the QFE blink whose timer is never enabled) and
// the display refresh's request to start the QNH blink. The window's timers
// run the steps (station/display/title_blink.h decides each one).
#include <QColor>

#include <cstdint>

namespace ostrel {

// One blinking title.
struct TitleBlinkState {
  bool BlinkPhase = false;   // the title is hidden
  int16_t BlinkCount = 0;    // completed blink cycles of the running sequence
  QColor BlinkSavedColor;    // the title's own text colour, saved while hidden
};

struct MainWindowAlarms {
  // Set by the display refresh when the whole hectopascal of QNH changed:
  // the window starts TimerBlink2 after the pass and clears it.
  bool StartQnhBlink = false;
  TitleBlinkState Qnh;  // the title "QNH" (LabZ(19))
  TitleBlinkState Qfe;  // the QFE titles
};

}  // namespace ostrel
