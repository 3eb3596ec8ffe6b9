#pragma once
// The ten-minute cloud-base chart (page " 10мин. НГО граф." of the main
// window): the captions of its choice of point, and the chart of a point.
#include <cstdint>

namespace ostrel {

class Form1;
class Station;

// Draws the cloud-base statistics of the meter at `point` 0..2 in the chart,
// or says that the meter does not work.
void DrawStatisticsGraph(Station& station, Form1& form, int16_t point);

// The captions of the choice of point (OptViborIzm), then the chart of the
// point chosen.
void ShowCloudStatCaptions(Station& station, Form1& form);

}  // namespace ostrel
