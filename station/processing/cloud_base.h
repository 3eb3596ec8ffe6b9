#pragma once
// The cloud base: every sample of the cloud-base meters becomes a height
// above the main observation point, rounded down to 10 m (or keeps its value
// code); the meter in use at each point feeds the 10-minute series of the
// cloud-base chart, and every meter of the two runway ends a window of the
// last 125 s, from which NGO2MinMain takes the 2-minute cloud base every
// 15 s: the second-lowest sample of the window.
//
// The sample intake ProcessCloudSample is declared with the other intakes in
// samples.h.
#include <QDateTime>

#include <chrono>
#include <cstdint>

#include "station/model/timed_series.h"

namespace ostrel {

class Station;

// The 2-minute window and the chart's window.
inline constexpr std::chrono::seconds kCloudWindow2Min{125};
inline constexpr std::chrono::minutes kCloudStatWindow{10};

// Every 15 s: the 2-minute cloud base of every runway end and slot with a
// meter, then the alerts of the runway end in use: a missing 2-minute cloud
// base after the grace time (status line every time, journal once at the
// start and once at the end of the outage), and the sky-clear alarm.
void NGO2MinMain(Station& station);

// One sample into the 2-minute window of runway end 1..2, slot 1..2.
void AddCloudSample2Min(Station& station, int16_t end, int16_t slot, int32_t value);
// The 2-minute cloud base of runway end 1..2, slot 1..2 into CurrentValues.
void EvaluateCloud2Min(Station& station, int16_t end, int16_t slot);

// The observer's first-layer height for the runway end in use: rounded down
// to whole metres (-1003 below MinCloudBase), shown in Ngo_Ruch of that end
// and kept in ManualCloudText and ManualCloudBase (the other end's becomes 0).
void ShowCloudBase(Station& station, float height);

// ---- Pure parts ----

// A reading of a sensor `sensorHeight` m above the main observation point:
// the codes -1000, -1001, -1002, -1003, -1008 as they are; a height is
// rounded down to 10 m and becomes -1003 below `minCloudBase`.
int16_t CloudSampleHeight(float reading, int16_t sensorHeight, float minCloudBase);

// The samples a 2-minute window needs at a poll period of `pollPeriod` s:
// 0.7 x 120 / period, halves to even, at least 2; 0 for a period of 0 or
// less (such a slot has no data).
int CloudSamplesNeeded(int16_t pollPeriod);

// The 2-minute cloud base of a window at `now`: the second-lowest of the
// samples the window holds (those no older than the window when its last
// sample came; duplicates count; the "above" codes above every height, -1003
// and -1000 below every height), or -1000 when fewer than `needed` samples
// are in the window (also for needed 0), or when its newest sample other
// than -1000 is older than the window at `now` (the meter has stopped).
int16_t CloudBase2MinOf(const TimedSeries& window, int needed, const QDateTime& now);

}  // namespace ostrel
