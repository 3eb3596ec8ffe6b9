#pragma once
// The decisions of the main window's small alarms, as plain functions: one
// step of a blinking title (the QNH title after a change of the whole
// hectopascal), the flashing radar button and the quick-look window's key.
// The window's timers and key handlers apply them.
#include <QColor>

#include "station/model/main_window_alarms.h"

namespace ostrel {

// What one blink step does to the title.
struct TitleBlinkStep {
  QColor TitleColour;  // the title's text colour from now on
  bool Beep = false;   // one beep (the title has just reappeared)
  bool Stop = false;   // the sequence is over: stop the blink timer
};

// One 500-ms step of a blinking title whose text colour is now
// `titleColour` on `background`. Hidden phase: the own colour is saved and
// the title takes the background colour. Shown phase: a beep, the own colour
// back, one more cycle counted. After the fifth cycle the sequence stops and
// the count returns to 0, so the title ends in its own colour.
TitleBlinkStep BlinkTitle(TitleBlinkState& state, const QColor& titleColour, const QColor& background);

// The radar button flashes: red (255, 0, 0) unless it is red, then
// `buttonFace`.
QColor NextMrlButtonColour(const QColor& current, const QColor& buttonFace);

// The quick-look window closes when F10 or F11 is released (key codes 121
// and 122 of the original platform).
bool QuickLookClosesOnKeyUp(int keyCode);

}  // namespace ostrel
