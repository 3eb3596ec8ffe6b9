/*
 * Keeps, for each runway end, a ring of wind samples and recomputes the report extremes after
 * every sample. UpdateReportWindStats(Station&) picks the end's ring and passes the magnetic
 * deviation and the mean speed shown for that end. The core update applies any pending cut, writes
 * the sample into the next slot and takes the mean direction from the vector sum of all filled
 * slots. It then measures the direction span, the speed extremes and the gust against that mean.
 * ReportWindCount is the 1-based slot of the newest sample, and ReportWindFull says whether every
 * slot holds a sample.
 */
#include "station/processing/report_wind.h"

#include <algorithm>
#include <cmath>

#include "platform/numtext.h"
#include "station/model/station.h"
#include "station/model/value_helpers.h"
#include "station/processing/wind_averaging.h"

namespace ostrel {

namespace {

// Keeps the 40 newest samples, in the order they arrived, in slots 1..40.
void CutToNewest40(ReportWindStatistics& s) {
  constexpr int kKept = 40;
  std::array<ReportWindStatistics::Slot, kKept> newest{};
  for (int j = 0; j < kKept; ++j) {
    // Counts back 39 slots from the newest and wraps below 1. For example, with a full ring and
    // count 10, the kept slots are 171..200 followed by 1..10.
    int slot = s.ReportWindCount - (kKept - 1) + j;  // 1-based
    if (slot <= 0) slot += kReportWindSlots;
    newest[static_cast<size_t>(j)] = s.ReportWindRing[static_cast<size_t>(slot - 1)];
  }
  s.ReportWindRing.fill({});
  std::copy(newest.begin(), newest.end(), s.ReportWindRing.begin());
  s.ReportWindFull = false;
  s.ReportWindCount = kKept;
  s.ReportWindCut = false;
}

}  // namespace

void UpdateReportWindStats(ReportWindStatistics& s, int16_t direction, float speed, int magneticDeviation,
                           float shownMeanSpeed) {
  // A requested cut waits until the ring holds more than 41 samples.
  if (s.ReportWindCut && (s.ReportWindCount > 41 || s.ReportWindFull)) CutToNewest40(s);

  if (++s.ReportWindCount > kReportWindSlots) {
    s.ReportWindCount = 1;
    s.ReportWindFull = true;
  }
  // The speed is rounded half away from zero and clamped to the int16 range.
  s.ReportWindRing[static_cast<size_t>(s.ReportWindCount - 1)] = {
      direction, static_cast<int16_t>(std::clamp(zv::RoundHalfAway(speed), -32768.0, 32767.0))};

  // A lone sample gives no gust or range, and the other report fields keep their previous values.
  if (s.ReportWindCount < 2 && !s.ReportWindFull) {
    s.ReportGust = 0;
    s.ReportDirRange = 0;
    return;
  }
  const int n = s.ReportWindFull ? kReportWindSlots : s.ReportWindCount;

  s.ReportSpeedMin = s.ReportWindRing[0].Speed;
  s.ReportSpeedMax = s.ReportWindRing[0].Speed;
  double x = 0, y = 0;
  for (int k = 0; k < n; ++k) {
    const ReportWindStatistics::Slot& slot = s.ReportWindRing[static_cast<size_t>(k)];
    x += slot.Speed * std::cos(slot.Direction * kDegreesToRadians);
    y += slot.Speed * std::sin(slot.Direction * kDegreesToRadians);
    s.ReportSpeedMin = std::min<float>(s.ReportSpeedMin, slot.Speed);
    s.ReportSpeedMax = std::max<float>(s.ReportSpeedMax, slot.Speed);
  }
  // The mean direction is that of the speed-weighted vector mean, and % 360 folds 360 to 0.
  const int mean = zv::CLng(WindDirFromComponents(static_cast<float>(y / n), static_cast<float>(x / n))) % 360;

  int left = mean, right = mean;
  for (int k = 0; k < n; ++k) {
    const ReportWindStatistics::Slot& slot = s.ReportWindRing[static_cast<size_t>(k)];
    // Calm samples have no direction to count, although they still take part in the speed extremes
    // above.
    if (slot.Speed <= 0) continue;
    left = LeftDirection(mean, left, slot.Direction);
    right = RightDirection(mean, right, slot.Direction);
  }

  // The span runs clockwise from left to right. For example, left 350 and right 40 give 50, which
  // is reported as 0.
  s.ReportDirRange = static_cast<int16_t>((right - left + 360) % 360);
  if (s.ReportDirRange < 60) s.ReportDirRange = 0;

  s.ReportGust = std::fabs(s.ReportSpeedMax - shownMeanSpeed);
  // For example, a highest speed of 12 against a shown mean of 5 gives a gust of 7, which is kept.
  if (s.ReportGust < 5.6F) s.ReportGust = 0;

  s.ReportDirLeft = static_cast<int16_t>(left - magneticDeviation);
  s.ReportDirRight = static_cast<int16_t>(right - magneticDeviation);
  if (s.ReportDirLeft <= 0) s.ReportDirLeft = static_cast<int16_t>(s.ReportDirLeft + 360);
  if (s.ReportDirRight <= 0) s.ReportDirRight = static_cast<int16_t>(s.ReportDirRight + 360);
}

void UpdateReportWindStats(Station& station, int16_t end, int16_t direction, float speed) {
  if (end < 1 || end > 2) return;
  const auto e = static_cast<size_t>(end - 1);
  UpdateReportWindStats(station.Wind.ReportWind[e], direction, speed, station.Settings.MagneticDeviation,
                        zv::CSng(station.Labels.Shown.MeanSpeed[e].value_or(0)));
}

}  // namespace ostrel
