#pragma once
// The main window taken into use on the station: the orchestration is the
// only code that knows both. The window's timer, exit button, compose and
// send buttons and the answer of the night lights question run the app's
// procedures on the station (Form1::Actions); everything else passes through
// the observer screen (Station::Screen), which the window paints whenever the
// station's change notice tells it of a change.
namespace ostrel {

class Form1;
class Station;

// Wires `form` to `station` and paints what the station shows already. Done
// before Main (station/app/startup.h); a window closed before the station
// takes its actions with it.
void WireMainWindow(Station& station, Form1& form);

}  // namespace ostrel
