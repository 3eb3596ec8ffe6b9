#pragma once
// The value captions of the main window, as data: every 15 s OtobrInfo turns
// CurrentValues into the texts of the value labels (wind per runway end, cloud
// base, MOR and RVR per point, pressure, temperature and humidity). The
// window paints them; the report composer and the data link read them, so
// their texts are a shared format.
#include <QString>

#include <cstdint>

namespace ostrel {

class Station;

// Every 15 s: every value caption from CurrentValues.
void OtobrInfo(Station& station);

// The lowest MOR of the three points as its caption (">6000", the value, the
// "M" form), empty when no point has data.
QString LowestPointMorText(const Station& station);

// The wind labels of runway end `end` (1 or 2) in the manual look (a manual
// wind is shown there) or back in the sensor look with their captions
// emptied.
void MarkWindManual(Station& station, int16_t end);
void MarkWindSensor(Station& station, int16_t end);

}  // namespace ostrel
