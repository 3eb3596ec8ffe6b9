#pragma once
// The small visual alarms of the main window, as data: the blink of a
// pressure title (QNH, and the QFE blink whose timer is never enabled). The
// display refresh starts the QNH blink; the window's timer runs its steps
// (station/display/alarm_steps.h decides each one) while it is on.
#include <QColor>

#include <array>
#include <cstdint>

namespace ostrel {

// One blinking title.
struct TitleBlinkState {
  bool BlinkPhase = false;   // the title is hidden
  int16_t BlinkCount = 0;    // completed blink cycles of the running sequence
  QColor BlinkSavedColor;    // the title's own text colour, saved while hidden
  bool operator==(const TitleBlinkState&) const = default;
};

struct MainWindowAlarms {
  // The QNH blink runs (TimerBlink2): set by the display refresh when the
  // whole hectopascal of QNH changed, cleared when the sequence ends.
  bool QnhBlinkOn = false;
  // The QFE blink (TimerBlink), never started.
  bool QfeBlinkOn = false;
  TitleBlinkState Qnh;  // the title "QNH" (LabZ(19))
  TitleBlinkState Qfe;  // the QFE titles
  // The titles' text colours; invalid as the window built them (white).
  QColor QnhTitle;
  std::array<QColor, 2> QfeTitles;  // QfeTitle(1), (2)
  bool operator==(const MainWindowAlarms&) const = default;
};

}  // namespace ostrel
