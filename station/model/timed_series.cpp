#include "station/model/timed_series.h"

namespace ostrel {

void AppendTimedSample(const zv::Clock& clock, std::chrono::milliseconds window, int32_t value,
                       TimedSeries& series) {
  const QDateTime now = clock.Now();
  const auto inWindow = [&](const QDateTime& t) {
    const qint64 age = t.msecsTo(now);
    return age >= 0 && age <= window.count();
  };
  auto& values = series.Values;
  auto& times = series.Times;
  if (times.empty() || !times.front().isValid() || inWindow(times.front())) {
    // The oldest sample is inside the window, or the series is empty.
    const auto count = static_cast<size_t>(std::max<int16_t>(series.Count, 0));
    if (count >= values.size() || count >= times.size()) {
      values.resize(count + 1);
      times.resize(count + 1);
    }
    values[count] = value;
    times[count] = clock.Now();
    series.Count = static_cast<int16_t>(count + 1);
    return;
  }
  // The oldest sample is too old: drop it and every one up to the first
  // sample inside the window, then append.
  size_t k = 1;
  while (k < times.size() && !inWindow(times[k])) ++k;
  values.erase(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(k));
  times.erase(times.begin(), times.begin() + static_cast<std::ptrdiff_t>(k));
  values.push_back(value);
  times.push_back(clock.Now());
  series.Count = static_cast<int16_t>(values.size());
}

}  // namespace ostrel
