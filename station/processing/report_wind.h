#pragma once
// The wind statistics of the reports: per runway end a ring of the last 200
// samples of the wind meter in use (ten minutes at a 3-s poll period) and,
// after every sample, the extreme directions, the lowest and highest speed
// and the gust that METAR, SPECI, MET REPORT and SPECIAL take.
//
// The extremes are the most counter-clockwise and most clockwise sample
// directions as seen from the ring's mean direction (calm samples take no
// part), converted to magnetic by subtracting MagneticDeviation; a result of
// 0 or below gains 360, one above 360 stays as it is (the minute update adds
// the deviation back, the report composer folds it). The minute update asks
// for a cut (ReportWindCut) after a marked discontinuity: the next sample
// then keeps only the 40 newest samples, once the ring holds more than 41.
#include <cstdint>

#include "station/model/processing_state.h"

namespace ostrel {

class Station;

// One sample (direction rounded to whole degrees, 0..360; speed in m/s,
// never -1000) into `stats`. `shownMeanSpeed` is the 2-minute mean speed the
// main window shows for the runway end (the gust is measured against it).
void UpdateReportWindStats(ReportWindStatistics& stats, int16_t direction, float speed, int magneticDeviation,
                           float shownMeanSpeed);

// The same for runway end `end` (1, 2) of the station, against the mean speed
// its L_Vsr2m shows (ShownNumbers::MeanSpeed; 0 while empty).
void UpdateReportWindStats(Station& station, int16_t end, int16_t direction, float speed);

}  // namespace ostrel
