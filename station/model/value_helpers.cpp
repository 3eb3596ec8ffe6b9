/*
 * Reads the current values record together with the meter chosen for each point or runway end, and
 * reduces them to the MOR and cloud-base numbers that the reports and the display checks compare.
 * Each function takes the record and an ActiveMeters array by const reference and returns a value,
 * or a value code when nothing can be read. In the functions given a manual-input flag, a set flag
 * returns the manual value before any meter is read. The last two functions are plain numeric
 * helpers: a root solver for ln(x) + x + c = 0 and a conversion from a vector to a direction.
 */
#include "station/model/value_helpers.h"

#include "common/value_codes.h"

#include <cmath>

namespace ostrel {

namespace {

// Only 1 and 2 select a meter; 0, negatives and any larger number leave the point or end without a
// meter, and it is skipped.
bool IsMeterInUse(int16_t meter) { return meter == 1 || meter == 2; }

}  // namespace

float LowestMorForReport(const CurrentValuesRecord& values, const ActiveMeters& activeMorMeter,
                         bool manualMorInput, float maxMor) {
  // The manual value is returned as stored, codes included, without the mapping below.
  if (manualMorInput) return static_cast<float>(values.ManualMor);
  // kNone is a sentinel above any real distance, so a point without data never becomes the
  // minimum; if it survives the loop, no point had data.
  constexpr float kNone = 150000.0f;
  float m = kNone;
  for (int point = 0; point < 3; ++point) {
    const int16_t meter = activeMorMeter[point];
    if (!IsMeterInUse(meter)) continue;
    const int16_t v = values.Mor[PointMeterIndex(point, meter)];
    float mapped;
    // The codes are mapped to distances so that one comparison orders them: below-minimum sorts
    // lowest as 0, above-maximum sorts just past maxMor. Any other code passes as its own negative
    // value and so beats every distance.
    if (v == zv::MorBelowMinMor) {
      mapped = 0;
    } else if (v == zv::MorAboveMax) {
      mapped = maxMor + 1;
    } else if (v == zv::NoData) {
      mapped = kNone;
    } else {
      mapped = v;
    }
    if (mapped < m) m = mapped;
  }
  // The minimum is mapped back to codes. Example: points 0 and 2 read 800 and MorBelowMinMor,
  // which map to 800 and 0; the minimum 0 returns as MorBelowMinMor.
  if (m == kNone) return zv::NoData;
  if (m == 0) return zv::MorBelowMinMor;
  if (m == zv::LowestMorAbove6000) return zv::MorAboveMax;
  return m;
}

int16_t LowestPointMor(const CurrentValuesRecord& values, const ActiveMeters& activeMorMeter) {
  // Mor10KmOrMore is returned unchanged when no point in use has a usable value.
  int min = zv::Mor10KmOrMore;
  for (int point = 0; point <= 2; ++point) {
    const int16_t m = activeMorMeter[static_cast<std::size_t>(point)];
    if (!IsMeterInUse(m)) continue;
    const int v = values.Mor[static_cast<std::size_t>(PointMeterIndex(point, m))];
    // Either below-minimum code ends the search at once, since nothing can be lower, and both
    // report as MorBelowMinMor.
    if (v == zv::ManualMorBelowRvrMin || v == zv::MorBelowMinMor) return zv::MorBelowMinMor;
    if (v == zv::MorAboveMax) {
      // Above-maximum counts as LowestMorAbove6000 and only lowers a minimum that is still above
      // it; a smaller distance found earlier stays.
      if (min >= zv::LowestMorAbove6000 + 1) min = zv::LowestMorAbove6000;
    } else if (v != zv::NoData && v < min) {
      min = v;
    }
  }
  return static_cast<int16_t>(min);
}

int16_t RunwayVisibilityInUse(const CurrentValuesRecord& values, const ActiveMeters& activeMorMeter,
                              bool manualMorInput, int courseIndex) {
  // Q_ASSERT checks the range only in debug builds.
  Q_ASSERT(courseIndex == 0 || courseIndex == 1);
  if (manualMorInput) return values.ManualMor;
  // Course indexes 0 and 1 map to points 1 and 2; point 0 is never read here.
  const int point = courseIndex + 1;
  const int16_t meter = activeMorMeter[static_cast<std::size_t>(point)];
  if (!IsMeterInUse(meter)) return zv::NoData;
  return values.Mor[static_cast<std::size_t>(PointMeterIndex(point, meter))];
}

int16_t CloudBaseCodeInUse(const CurrentValuesRecord& values, const ActiveMeters& activeCloudMeter,
                           bool manualCloudInput, int courseIndex) {
  Q_ASSERT(courseIndex == 0 || courseIndex == 1);
  // The manual array is indexed by courseIndex, the meter arrays by the end number courseIndex +
  // 1.
  if (manualCloudInput) return values.ManualCloudBase[courseIndex];
  const int end = courseIndex + 1;
  const int16_t meter = activeCloudMeter[end];
  if (!IsMeterInUse(meter)) return zv::NoData;
  return values.CloudBase[EndMeterIndex(end, meter)];
}

bool IsCloudAboveRange(int code) {
  return code == zv::CloudAbove1000 || code == zv::CloudAbove2000 || code == zv::CloudAbove7500;
}

float CloudBaseInUse(const CurrentValuesRecord& values, const ActiveMeters& activeCloudMeter,
                     bool manualCloudInput, int courseIndex) {
  Q_ASSERT(courseIndex == 0 || courseIndex == 1);
  if (manualCloudInput) {
    const int16_t v = values.ManualCloudBase[courseIndex];
    // Only CloudBelowMin is translated in the manual branch; any other code is returned as its own
    // number.
    return v == zv::CloudBelowMin ? 0.0f : v;
  }
  const int end = courseIndex + 1;
  const int16_t meter = activeCloudMeter[end];
  // 1 stands for no cloud base, both here and when the meter reports NoData.
  if (!IsMeterInUse(meter)) return 1;
  const int16_t v = values.CloudBase[EndMeterIndex(end, meter)];
  // Each above-range code becomes the top of its range and CloudBelowMin becomes 0; a plain height
  // passes through.
  switch (v) {
    case zv::CloudAbove1000: return 1000;
    case zv::CloudAbove2000: return 2000;
    case zv::CloudAbove7500: return 7500;
    case zv::CloudBelowMin: return 0;
    case zv::NoData: return 1;
    default: return v;
  }
}

double SolveLnEquation(double c) {
  if (!std::isfinite(c)) return zv::NoData;
  // ln(x) + x is strictly increasing for x > 0, so f has at most one root, and the sign of f(x)
  // tells on which side of the root x lies.
  const auto f = [c](double x) { return std::log(x) + x + c; };
  // The decade search stays within 1e-300 .. 1e300: 298 decades up from 100,
  // 302 down. A root beyond them is not searched for.
  constexpr int kDecadesUp = 298;
  constexpr int kDecadesDown = 302;
  double lo;
  double hi;
  // f(100) < 0 puts the root above 100, so hi steps up by tens with lo one decade behind. Example
  // c = -200: f(100) ≈ -95.4 and f(1000) ≈ 806.9, giving the bracket 100..1000.
  if (f(100) < 0) {
    hi = 100;
    int decades = 0;
    do {
      if (++decades > kDecadesUp) return zv::NoData;
      lo = hi;
      hi = hi * 10;
    } while (f(hi) <= 0);
  } else {
    // Otherwise the root is at or below 100, so lo steps down by tens until f(lo) < 0, with hi one
    // decade above.
    lo = 100;
    int decades = 0;
    do {
      if (++decades > kDecadesDown) return zv::NoData;
      hi = lo;
      lo = lo / 10;
    } while (f(lo) >= 0);
  }
  // The bracket is one decade of normal doubles wide, so the width halves
  // down to 1e-4 of hi within about 17 steps.
  do {
    const double mid = (lo + hi) / 2;
    // Bisection keeps f(lo) < 0 <= f(hi), so the root stays inside the bracket.
    if (f(mid) < 0) {
      lo = mid;
    } else {
      hi = mid;
    }
  } while (hi - lo >= 0.0001 * hi);
  return (lo + hi) / 2;
}

float WindDirFromComponents(float x, float y) {
  // The zero vector has no direction and is given 0.
  if (x == 0 && y == 0) return 0;
  constexpr double P = 3.14159265;
  double base;
  float n;
  float d;
  // Each quadrant has a base angle clockwise from north (0, π/2, π, 3π/2), and the arc tangent of
  // n/d measures the angle on from that base. Example (1, 1): n = d = 1, so the result is π/2 -
  // atan(1) = π/4, which is 45°.
  if (x >= 0 && y >= 0) {
    base = 0;
    n = x;
    d = y;
  } else if (x >= 0) {  // y < 0
    base = P / 2;
    n = -y;
    d = x;
  } else if (y < 0) {  // x < 0
    base = 3.1415927f;
    n = -x;
    d = -y;
  } else {  // x < 0, y >= 0
    // 9.42477795 / 2 is 3π/2, the base at west for the north-west quadrant.
    base = 9.42477795 / 2;
    n = y;
    d = -x;
  }
  // The quotients are Single, as the components are; the arc tangent and the
  // angles are Double (std::atan of a float would work in single precision).
  const double a = n < d ? base + std::atan(static_cast<double>(n / d))
                         : base + P / 2 - std::atan(static_cast<double>(d / n));
  // The arc tangent always takes the smaller component over the larger, so its argument is at most
  // 1. On an axis the zero component is the numerator, so no division by zero occurs.
  const float degrees = static_cast<float>(a / P * 180);
  // Just west of north the sum can round up to a full turn: that is north, 0.
  return degrees >= 360.0f ? degrees - 360.0f : degrees;
}

}  // namespace ostrel
