#pragma once
// Applies what the meters decided about the main window's controls beyond
// the value labels and the wind roses (Station::MeterDisplay): the
// soil-sensor page available or not.
namespace ostrel {

class Form1;
class Station;

void PaintMeterControls(const Station& station, Form1& form);

}  // namespace ostrel
