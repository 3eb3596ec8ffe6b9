#pragma once
// The decisions of the main window's small alarms, as plain functions: one
// step of a blinking title (the QNH title after a change of the whole
// hectopascal), the flashing radar button and the quick-look window's key;
// and the steps the window's timers run on the observer screen with them.
#include <QColor>

#include "station/model/main_window_alarms.h"

namespace ostrel {

class Station;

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

// One 500-ms step (TimerBlink2) of the QNH title LabZ(19) on the screen
// after a QNH change: hidden in the background colour, then shown again
// with a beep through the station's sound layer; after five cycles the
// blink ends (Screen.Alarms.QnhBlinkOn off), the title in its own colour.
void BlinkQnhTitle(Station& station);
// The same step of the QFE titles (their timer TimerBlink is never started).
void BlinkQfeTitles(Station& station);

// The quick-look window closes when F10 or F11 is released (virtual key
// codes 121 and 122).
bool QuickLookClosesOnKeyUp(int keyCode);

}  // namespace ostrel
