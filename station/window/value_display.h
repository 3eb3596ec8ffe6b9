#pragma once
// The value display of the main window: the captions OtobrInfo computed,
// painted into the value labels, and the blinks of the pressure titles.
namespace ostrel {

class Form1;
class Station;

// Paints the value labels of the station (Station::Labels: captions and
// looks) into the main window's labels; only what changed is applied.
void PaintValueCaptions(Station& station, Form1& form);
// One blink step of the QFE title (its timer is never enabled).
void BlinkQfe(Station& station, Form1& form);
// One 500-ms blink step of the QNH title after a QNH change; stops
// Form1.TimerBlink2 after five cycles.
void BlinkQnh(Station& station, Form1& form);

}  // namespace ostrel
