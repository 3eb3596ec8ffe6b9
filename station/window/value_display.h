#pragma once
// The value display of the main window.

namespace ostrel {

class Form1;
class Station;

// Every 15 s: every value label of the main window from CurrentValues.
void OtobrInfo(Station& station, Form1& form);
// One blink step of the QFE title (its timer is never enabled).
void BlinkQfe(Station& station, Form1& form);
// One 500-ms blink step of the QNH title after a QNH change; stops
// Form1.TimerBlink2 after five cycles.
void BlinkQnh(Station& station, Form1& form);

}  // namespace ostrel
