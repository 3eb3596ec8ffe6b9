#pragma once
// Makes the time-of-day table of a place from the sun's position (the NOAA
// solar equations): dawn and dusk where the sun's centre is 6 degrees below
// the horizon (civil twilight), sunrise and sunset at -0.833 degrees
// (refraction and the sun's radius), noon at the sun's highest point.
// Times are the local clock of `utcOffsetHours` (east positive), rounded to
// the minute. The table is computed for a leap year (2024) and serves every
// year: the times differ between years by a few minutes at most.
#include "platform/tod.h"

#include <QString>

namespace zv {

// Latitude -90..90 (north positive), longitude -180..180 (east positive).
TimeOfDayTable MakeTimeOfDayTable(double latitude, double longitude, double utcOffsetHours);

// The table file text of MakeTimeOfDayTable, with a header naming the place.
QString MakeTimeOfDayTableText(double latitude, double longitude, double utcOffsetHours);

}  // namespace zv
