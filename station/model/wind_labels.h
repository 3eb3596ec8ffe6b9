#pragma once
// The looks of the wind labels of a runway end that the wind meters'
// restore and fault procedures give them (labels as data: Station::Labels).
#include "station/model/main_window_labels.h"

namespace ostrel {

// Empties the captions of the wind labels of `course` 1..2 (direction and
// speed of the last sample, the 2-minute mean, maximum, sector edges,
// crosswind and along-runway maxima): its meter in use was lost.
void ClearWindLabels(MainWindowLabels& labels, int course);

// Gives the wind labels of runway `end` 1..2 the sensor look again after a
// manual wind: the mean direction and speed transparent with light cyan
// text (palette colour 11), and the captions of the mean, maximum,
// crosswind and along-runway labels emptied.
void MarkWindSensor(MainWindowLabels& labels, int end);

}  // namespace ostrel
