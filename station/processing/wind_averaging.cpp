/*
 * Keeps, for each runway end and meter pair, two rings of timestamped wind samples and recomputes
 * that pair's 2-minute and 1-minute vector means after every sample. ProcessWindSample drives the
 * sequence: StoreWindSample writes the sample, then AverageWind2Min and AverageWind1Min read the
 * rings and write into CurrentValuesRecord. The 2-minute pass also keeps the maximum speed, the
 * crosswind and along-runway extremes, and the direction sector around the mean. ClearWindValues
 * blanks those values when too few recent samples remain. Only a good sample from the end's active
 * meter goes on to the report statistics, the captions and the wind rose.
 */
#include "station/processing/wind_averaging.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "common/value_codes.h"
#include "platform/numtext.h"
#include "station/model/main_settings.h"
#include "station/model/station.h"
#include "station/model/value_helpers.h"
#include "station/model/value_label_looks.h"
#include "station/model/value_texts.h"
#include "station/processing/report_wind.h"
#include "station/processing/samples.h"

namespace ostrel {

namespace {

using zv::NoData;

// The time the 2-minute window spans: 120 s and one poll period of slack
// (a window of n samples is 120 s over the poll period).
qint64 SpanMs(int samples, int seconds) { return seconds * 1000LL + 120000LL / samples; }

// A sample received within the span before `now`.
bool InWindow(const WindSample& s, qint64 now, qint64 spanMs) {
  // A NoData speed marks a slot that is empty or that holds a missing sample.
  if (s.Speed == NoData) return false;
  // With 40 samples the 2-minute span is 120000 + 3000 = 123000 ms, so a sample aged 123001 ms is
  // left out.
  const qint64 age = now - s.At;
  // A negative age, a sample stamped after `now` as after the clock is put back, is outside the
  // window too.
  return age >= 0 && age <= spanMs;
}

// Offset of direction x from the reference r, -180..179, clockwise positive.
int Offset(int reference, int x) { return ((x - reference + 900) % 360) - 180; }

// Degrees are converted with the system's own pi, so results match its rounding.
double Sin(double degrees) { return std::sin(degrees * kDegreesToRadians); }
double Cos(double degrees) { return std::cos(degrees * kDegreesToRadians); }

// A Single variable receiving a Double expression.
void AddTo(float& sum, double term) { sum = zv::CSng(static_cast<double>(sum) + term); }

// The 1-minute ring length is never below 1: 41 samples give 20, and 1 would give 1.
int HalfWindow(int samples) { return std::max(1, samples / 2); }

}  // namespace

int16_t LeftDirection(int reference, int a, int b) {
  // Example with reference 350, a 340, b 10: Offset gives -10 for 340 and 20 for 10, so
  // LeftDirection keeps 340 and RightDirection takes 10.
  return static_cast<int16_t>(Offset(reference, b) < Offset(reference, a) ? b : a);
}

int16_t RightDirection(int reference, int a, int b) {
  return static_cast<int16_t>(Offset(reference, b) > Offset(reference, a) ? b : a);
}

int RunwayTrueCourse(int end, int runwayCourse, int magneticDeviation) {
  // End 1 with course 75 and deviation 10 gives 85; end 2 adds 180 and gives 265.
  return ((end - 1) * 180 + runwayCourse + magneticDeviation) % 360;
}

int WindWindowSamples(const WindProcessing& wind, int end) {
  const int n = wind.WindWindowLength.at(static_cast<size_t>(end - 1));
  // Zero or a negative length means the length was never set, so the default applies.
  if (n <= 0) return kDefaultWindWindowLength;
  // Example: 1 becomes 2, and anything above the ring size becomes the ring size.
  return std::clamp(n, 2, kWindRing2mSlots);
}

// 40 samples need 20, 41 need 21, and 2 need 1.
int WindSamplesNeeded(int window) { return std::max(1, (window + 1) / 2); }

void AverageWind2Min(const WindProcessing& wind, CurrentValuesRecord& values, const MainSettings& settings, int end,
                     int meter, qint64 now) {
  const int i = EndMeterIndex(end, meter);
  const auto& ring = wind.WindRing2m[static_cast<size_t>(i)];
  const int n = WindWindowSamples(wind, end);
  const qint64 span = SpanMs(n, 120);
  std::array<bool, kWindRing2mSlots> in{};
  int received = 0;
  // Only the first n slots are read, because StoreWindSample wraps the 2-minute position at n.
  for (int k = 0; k < n; ++k) {
    in[static_cast<size_t>(k)] = InWindow(ring[static_cast<size_t>(k)], now, span);
    received += in[static_cast<size_t>(k)] ? 1 : 0;
  }
  // Too few samples in the window: no 2-minute wind rather than one made up
  // of a few (or of a start that never measured).
  if (received < WindSamplesNeeded(n)) {
    // Only the 2-minute values are cleared; the 1-minute mean is judged separately.
    ClearWindValues(values, end, meter);
    return;
  }
  const int r = RunwayTrueCourse(end, settings.RunwayCourse, settings.MagneticDeviation);
  const float minSpeed = settings.MinWindSpeed;

  // These are references into the record, so the extremes are updated in place during the scan.
  float& vmax = values.WindMax2m[i];
  float& crossMax = values.CrossMax2m[i];
  float& alongMax = values.AlongMax2m[i];
  bool first = true;
  float sumV = 0, sumVcos = 0, sumVsin = 0, sumCos = 0, sumSin = 0;
  for (int k = 0; k < n; ++k) {
    if (!in[static_cast<size_t>(k)]) continue;  // a sample that did not come, or one from before a gap
    const float v = ring[static_cast<size_t>(k)].Speed;
    const float d = ring[static_cast<size_t>(k)].Direction;
    // The crosswind and along-runway components are taken against the runway's true course r,
    // sample by sample, for the extremes.
    const float cross = zv::CSng(v * Sin(r - static_cast<double>(d)));
    const float along = zv::CSng(-v * Cos(r - static_cast<double>(d)));
    if (first) {
      // The extremes start from the first sample the window holds.
      vmax = v;
      crossMax = cross;
      alongMax = along;
      first = false;
    }
    // Every received sample adds to the scalar sum, calm ones included.
    sumV += v;
    if (std::fabs(crossMax) < std::fabs(cross)) crossMax = cross;
    if (std::fabs(alongMax) < std::fabs(along)) alongMax = along;
    if (v > vmax) vmax = v;
    // Samples below the minimum speed are left out of the vector sums but still count in
    // `received`, so they act as zero vectors in the means.
    if (v >= minSpeed) {
      AddTo(sumVcos, v * Cos(d));
      AddTo(sumVsin, v * Sin(d));
      AddTo(sumCos, Cos(d));
      AddTo(sumSin, Sin(d));
    }
  }
  // The means are over the samples received.
  const float count = static_cast<float>(received);
  // The unit-vector mean uses directions only, and speeds play no part in it. The modulo folds 360
  // to 0 before the later 0 to 360 step.
  int16_t unitDir = static_cast<int16_t>(zv::CLng(WindDirFromComponents(sumSin / count, sumCos / count)) % 360);
  float scalar = sumV / count;
  values.WindNorth2m[i] = sumVcos / count;
  values.WindEast2m[i] = sumVsin / count;
  // The vector-mean direction comes from the mean east and north components, weighted by speed.
  int16_t dir = static_cast<int16_t>(zv::CLng(WindDirFromComponents(values.WindEast2m[i], values.WindNorth2m[i])) % 360);
  float speed = zv::CSng(std::sqrt(static_cast<double>(values.WindNorth2m[i]) * values.WindNorth2m[i] +
                                   static_cast<double>(values.WindEast2m[i]) * values.WindEast2m[i]));
  // The mean crosswind and along-runway components come from the vector-mean speed and direction,
  // not from averaging the per-sample components.
  values.CrossMean2m[i] = zv::CSng(speed * Sin(r - dir));
  values.AlongMean2m[i] = zv::CSng(-speed * Cos(r - dir));

  // The sector starts at the mean direction and widens only for samples at or above the minimum
  // speed.
  int16_t dirMin = dir;
  int16_t dirMax = dir;
  for (int k = 0; k < n; ++k) {
    const WindSample& s = ring[static_cast<size_t>(k)];
    if (!in[static_cast<size_t>(k)] || s.Speed < minSpeed) continue;
    // Fractional directions are cut down to whole degrees before the comparison.
    const int t = static_cast<int>(std::floor(s.Direction)) % 360;
    dirMin = LeftDirection(dir, dirMin, t);
    dirMax = RightDirection(dir, dirMax, t);
  }
  // The modulo maps 360 to 0, so the step below stores north as 360 in every case.
  dirMin = static_cast<int16_t>(dirMin % 360);
  dirMax = static_cast<int16_t>(dirMax % 360);

  // A mean vector under 0.1 counts as calm: the speeds and every direction become 0.
  if (speed < 0.1F) {
    dir = 0;
    speed = 0;
    dirMin = 0;
    dirMax = 0;
    unitDir = 0;
    scalar = 0;
  } else {
    // Otherwise 0 is reserved for calm, and a direction of 0 is stored as 360.
    for (int16_t* d : {&dir, &dirMin, &dirMax, &unitDir}) {
      if (*d == 0) *d = 360;
    }
  }
  values.WindDir2m[i] = dir;
  values.WindSpeed2m[i] = speed;
  values.WindDirMin2m[i] = dirMin;
  values.WindDirMax2m[i] = dirMax;
  values.WindUnitDir2m[i] = unitDir;
  values.WindScalarSpeed2m[i] = scalar;
}

void AverageWind1Min(const WindProcessing& wind, CurrentValuesRecord& values, const MainSettings& settings, int end,
                     int meter, qint64 now) {
  const int i = EndMeterIndex(end, meter);
  const auto& ring = wind.WindRing1m[static_cast<size_t>(i)];
  const int n = WindWindowSamples(wind, end);
  const int h = HalfWindow(n);
  // With 40 samples the 1-minute span is 60000 + 3000 = 63000 ms.
  const qint64 span = SpanMs(n, 60);
  int received = 0;
  float x = 0, y = 0;
  // Only the first h slots are read, matching the 1-minute position's wrap at h.
  for (int k = 0; k < h; ++k) {
    const WindSample& s = ring[static_cast<size_t>(k)];
    if (!InWindow(s, now, span)) continue;
    ++received;
    // A calm sample counts as received but adds nothing to the sums.
    if (s.Speed < settings.MinWindSpeed) continue;
    AddTo(x, s.Speed * Cos(s.Direction));
    AddTo(y, s.Speed * Sin(s.Direction));
  }
  if (received < WindSamplesNeeded(h)) {
    values.WindSpeed1m[i] = NoData;
    values.WindDir1m[i] = NoData;
    return;
  }
  // Both sums are divided by all the samples received, not only those summed.
  x /= static_cast<float>(received);
  y /= static_cast<float>(received);
  float dir = static_cast<float>(zv::CLng(WindDirFromComponents(y, x)) % 360);
  float speed = zv::CSng(std::sqrt(static_cast<double>(x) * x + static_cast<double>(y) * y));
  if (speed < 0.1F) {
    speed = 0;
    dir = 0;
  } else if (dir == 0) {
    dir = 360;
  }
  values.WindSpeed1m[i] = speed;
  values.WindDir1m[i] = dir;
}

void ClearWindValues(CurrentValuesRecord& values, int end, int meter) {
  const int i = EndMeterIndex(end, meter);
  // The direction fields are Integer, so they take the no-data code as int16.
  constexpr int16_t kNoDataInt = zv::NoData;
  values.WindNorth2m[i] = NoData;
  values.WindEast2m[i] = NoData;
  values.WindDir2m[i] = kNoDataInt;
  values.WindSpeed2m[i] = NoData;
  values.CrossMean2m[i] = NoData;
  values.WindDirMin2m[i] = kNoDataInt;
  values.WindDirMax2m[i] = kNoDataInt;
  values.WindMax2m[i] = NoData;
  values.CrossMax2m[i] = NoData;
  values.AlongMean2m[i] = NoData;
  values.AlongMax2m[i] = NoData;
}

void StoreWindSample(WindProcessing& wind, int end, int meter, float speed, float direction, qint64 now) {
  const size_t i = static_cast<size_t>(EndMeterIndex(end, meter));
  const int n = WindWindowSamples(wind, end);
  const int h = HalfWindow(n);
  int16_t& pos2 = wind.WindRingPos2m[i];
  int16_t& pos1 = wind.WindRingPos1m[i];
  // A missing sample takes its slot as missing: the window's means count
  // only the samples received.
  const WindSample sample = speed == NoData ? WindSample{NoData, NoData, now} : WindSample{speed, direction, now};
  // The positions are 1-based and wrap at the current window lengths: position 40 with n = 40
  // becomes 1 and writes slot 0.
  if (++pos2 > n) pos2 = 1;
  if (++pos1 > h) pos1 = 1;
  wind.WindRing2m[i][static_cast<size_t>(pos2 - 1)] = sample;
  wind.WindRing1m[i][static_cast<size_t>(pos1 - 1)] = sample;
}

void ProcessWindSample(Station& station, int16_t course, int16_t slot, float speed, float direction) {
  // A course or slot outside 1..2 is dropped before anything is marked or stored.
  if (course < 1 || course > 2 || slot < 1 || slot > 2) return;
  // Freshness is marked and the stale marks are removed even for a missing sample.
  MarkFresh(station.FreshnessCounters, FreshWind);
  UnmarkStaleWind(station.Labels);
  WindProcessing& wind = station.Wind;
  CurrentValuesRecord& values = station.CurrentValues;
  const qint64 now = station.Clock.Now().toMSecsSinceEpoch();
  StoreWindSample(wind, course, slot, speed, direction, now);
  AverageWind2Min(wind, values, station.Settings, course, slot, now);
  AverageWind1Min(wind, values, station.Settings, course, slot, now);
  // A missing sample, and any sample from a meter not in use, stops here after the averaging.
  if (speed == NoData) return;
  if (station.Meters.ActiveWindMeter[static_cast<size_t>(course - 1)] != slot) return;

  UpdateReportWindStats(station, course, zv::CInt(direction), speed);
  station.Labels.L_Vmgn(course).Caption = WindSpeedCaption(speed);
  station.Labels.L_Fmgn(course).Caption = DirectionCaption(direction);
  // The rose of the end: the 2-minute mean direction, the sector widened by
  // one degree each side, the last sample's direction; without a 2-minute
  // wind only the last sample's.
  const int i = EndMeterIndex(course, slot);
  WinderState& rose = station.Roses.Winder1(course);
  // Without a 2-minute direction only the rose's pointer moves.
  if (values.WindDir2m[i] == zv::NoData) {
    rose.PoinDir = direction;
    return;
  }
  // Example: a sector of 350..10 is drawn as 349..11.
  rose.SetWind(values.WindDir2m[i], static_cast<float>(values.WindDirMin2m[i] - 1),
               static_cast<float>(values.WindDirMax2m[i] + 1), direction);
}

}  // namespace ostrel
