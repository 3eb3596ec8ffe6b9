#pragma once
// The value display of the main window: the captions and roses the station
// holds as data (Station::Labels, Station::Roses), painted into the window,
// and the small alarms of the main window: the blinks of the pressure
// titles, the flashing radar button and the closing of the quick-look
// window. Their state and decisions are plain (station/display/alarm_steps.h);
// here they are applied to the controls.
namespace ostrel {

class Form1;
class Station;

// Paints the value labels and the wind roses of the station into the main
// window (only what changed), and starts the QNH blink (TimerBlink2) when the
// display refresh asked for it.
void PaintValueCaptions(Station& station, Form1& form);
// One blink step of the QFE titles (its timer TimerBlink is never enabled).
void BlinkQfe(Station& station, Form1& form);
// One 500-ms blink step of the QNH title LabZ(19) after a QNH change: hidden
// in the background colour, then shown again with a beep; stops
// Form1.TimerBlink2 after five cycles, the title in its own colour.
void BlinkQnh(Station& station, Form1& form);
// One 1-s step of the radar button cbMRLTel while a radar message waits:
// red, then the button face, and so on.
void BlinkMrlButton(Form1& form);

}  // namespace ostrel
