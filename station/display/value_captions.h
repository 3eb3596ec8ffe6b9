#pragma once
// The value captions of the main window, as data: every 15 s OtobrInfo turns
// CurrentValues into the texts of the value labels (wind per runway end, cloud
// base, MOR and RVR per point, pressure, temperature and humidity). The
// window paints them; the report composer and the data link read them, so
// their texts are a shared format.
namespace ostrel {

class Station;

// Every 15 s: every value caption from CurrentValues.
void OtobrInfo(Station& station);

}  // namespace ostrel
