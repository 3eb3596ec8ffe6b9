#pragma once
// A sliding time window of samples (`TimedSeries`) and its one operation,
// `AppendTimedSample`: the cloud-base processing keeps the last 10 minutes
// and the last 125 seconds of its samples in such series, the visibility
// driver the last 60 seconds.
#include "platform/clock.h"

#include <QDateTime>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <vector>

namespace ostrel {

// Count samples, oldest first, with the moment each was appended (ascending).
// A new series holds Count 0 and one element of value 0 and an invalid time
// (the "zero" time of an empty series); after the first append both arrays
// always hold exactly Count elements.
struct TimedSeries {
  int16_t Count = 0;
  std::vector<int32_t> Values{0};
  std::vector<QDateTime> Times{QDateTime()};
};

// Appends `value` at the clock's time and drops the samples older than
// `window`: afterwards the series holds the samples whose age is at most
// `window`, plus the new one. When every held sample is too old only the new
// one remains. A sample stamped later than the clock's time (the clock was
// set back) counts as outside the window, so the series never grows past
// its window.
void AppendTimedSample(const zv::Clock& clock, std::chrono::milliseconds window, int32_t value,
                       TimedSeries& series);

}  // namespace ostrel
