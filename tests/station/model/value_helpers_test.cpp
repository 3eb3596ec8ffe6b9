#include "station/model/value_helpers.h"

#include "common/value_codes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using ostrel::ActiveMeters;
using ostrel::CurrentValuesRecord;
using ostrel::EndMeterIndex;
using ostrel::PointMeterIndex;

// Mor of the main meter of each point, every point using its main meter.
CurrentValuesRecord MorAt(int16_t p0, int16_t p1, int16_t p2) {
  CurrentValuesRecord v{};
  v.Mor[PointMeterIndex(0, 1)] = p0;
  v.Mor[PointMeterIndex(1, 1)] = p1;
  v.Mor[PointMeterIndex(2, 1)] = p2;
  return v;
}

TEST(LowestMorForReport, TakesTheLowestPointOfTheMetersInUse) {
  const ActiveMeters main{1, 1, 1};
  struct Case {
    int16_t p0, p1, p2;
    float maxMor;
    float expected;
  } cases[] = {
      {800, -1000, 1200, 6000, 800},
      {-1000, -1000, -1000, 6000, zv::NoData},
      {800, -1005, 1200, 6000, zv::MorBelowMinMor},
      {-1004, 7000, -1000, 6000, zv::MorAboveMax},    // above the default maximum
      {-1004, -1000, -1000, 10000, 10001},            // another maximum comes back as MaxMor + 1
      {800, -1006, 1200, 6000, -1006},                // an other code is lower than any distance
      {-1011, 300, 1200, 6000, -1011},
      {9999, 6001, 7000, 6000, zv::MorAboveMax},      // a real 6001 reads like "above 6000"
      {9999, -1000, -1000, 6000, 9999},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ostrel::LowestMorForReport(MorAt(c.p0, c.p1, c.p2), main, false, c.maxMor), c.expected)
        << c.p0 << " " << c.p1 << " " << c.p2;
  }
}

TEST(LowestMorForReport, ReadsTheMeterInUseAndTheManualValue) {
  CurrentValuesRecord v{};
  v.Mor[PointMeterIndex(1, 1)] = 300;   // main meter of point 1
  v.Mor[PointMeterIndex(1, 2)] = 2500;  // reserve meter of point 1
  v.Mor[PointMeterIndex(0, 1)] = 100;   // point 0 has no meter in use
  EXPECT_EQ(ostrel::LowestMorForReport(v, {0, 2, 0}, false, 6000), 2500);
  EXPECT_EQ(ostrel::LowestMorForReport(v, {0, 1, 0}, false, 6000), 300);
  EXPECT_EQ(ostrel::LowestMorForReport(v, {0, 0, 0}, false, 6000), zv::NoData);
  EXPECT_EQ(ostrel::LowestMorForReport(v, {7, -1, 3}, false, 6000), zv::NoData);  // no such meters
  v.ManualMor = -1015;
  EXPECT_EQ(ostrel::LowestMorForReport(v, {0, 1, 0}, true, 6000), -1015);
}

TEST(RunwayVisibilityInUse, TheTouchdownPointOfTheEndInUse) {
  CurrentValuesRecord v = MorAt(500, 600, 700);
  v.Mor[PointMeterIndex(2, 2)] = 750;
  v.ManualMor = zv::ManualNotAvailable;
  EXPECT_EQ(ostrel::RunwayVisibilityInUse(v, {1, 1, 1}, false, 0), 600);
  EXPECT_EQ(ostrel::RunwayVisibilityInUse(v, {1, 1, 2}, false, 1), 750);  // the reserve meter of point 2
  EXPECT_EQ(ostrel::RunwayVisibilityInUse(v, {1, 0, 1}, false, 0), zv::NoData);  // no meter at the touchdown point
  EXPECT_EQ(ostrel::RunwayVisibilityInUse(v, {1, 1, 3}, false, 1), zv::NoData);  // no such meter
  // The manual MOR whatever the meters show, its codes included.
  EXPECT_EQ(ostrel::RunwayVisibilityInUse(v, {1, 1, 1}, true, 0), zv::ManualNotAvailable);
  v.ManualMor = 400;
  EXPECT_EQ(ostrel::RunwayVisibilityInUse(v, {0, 0, 0}, true, 1), 400);
}

TEST(CloudBaseInUse, TurnsTheCodesOfTheEndInUseIntoHeights) {
  CurrentValuesRecord v{};
  const ActiveMeters reserveAtEnd2{0, 1, 2};
  struct Case {
    int16_t value;
    float expected;
  } cases[] = {{-1002, 2000}, {-1001, 7500}, {-1008, 1000}, {-1003, 0}, {-1000, 1}, {450, 450}, {0, 0}};
  for (const Case& c : cases) {
    v.CloudBase[EndMeterIndex(2, 2)] = c.value;  // CourseIndex 1 is end 2
    EXPECT_EQ(ostrel::CloudBaseInUse(v, reserveAtEnd2, false, 1), c.expected) << c.value;
  }
  v.CloudBase[EndMeterIndex(1, 1)] = 300;
  EXPECT_EQ(ostrel::CloudBaseInUse(v, reserveAtEnd2, false, 0), 300);
  EXPECT_EQ(ostrel::CloudBaseInUse(v, {1, 0, 2}, false, 0), 1);  // no meter in use at end 1

  v.ManualCloudBase = {450, -1003};
  EXPECT_EQ(ostrel::CloudBaseInUse(v, {0, 0, 0}, true, 0), 450);
  EXPECT_EQ(ostrel::CloudBaseInUse(v, {0, 0, 0}, true, 1), 0);
  v.ManualCloudBase[0] = -1000;
  EXPECT_EQ(ostrel::CloudBaseInUse(v, {0, 0, 0}, true, 0), -1000);
}

TEST(SolveLnEquation, BracketsByDecadesAndBisects) {
  struct Case {
    double c;
    double expected;
    double tolerance;
  } cases[] = {
      {-(50 + std::log(50.0)), 49.9998, 0.00005},     // down from 100: 10 .. 100, 15 halvings
      {-(500 + std::log(500.0)), 499.998, 0.0005},    // up from 100: 100 .. 1000
      {0, 0.56717, 0.000005},                         // 0.1 .. 1, 14 halvings
  };
  for (const Case& c : cases) EXPECT_NEAR(ostrel::SolveLnEquation(c.c), c.expected, c.tolerance) << c.c;
  // The exact midpoints of the last brackets.
  EXPECT_DOUBLE_EQ(ostrel::SolveLnEquation(-(50 + std::log(50.0))), 49.999847412109375);
  EXPECT_DOUBLE_EQ(ostrel::SolveLnEquation(0), 0.5671661376953125);
}

TEST(SolveLnEquation, EndsForEveryInput) {
  const double inf = std::numeric_limits<double>::infinity();
  for (double c : {inf, -inf, std::nan(""), 1e308, -1e308, -std::numeric_limits<double>::max(), 800.0}) {
    EXPECT_EQ(ostrel::SolveLnEquation(c), zv::NoData) << c;
  }
  // Large but within the search: roots near 1e-300 and 1e299 are still found.
  const double small = ostrel::SolveLnEquation(690.0);
  EXPECT_GT(small, 0);
  EXPECT_NEAR(std::log(small) + small + 690.0, 0, 1e-3);
  const double large = ostrel::SolveLnEquation(-1e299);
  EXPECT_NEAR(large / 1e299, 1.0, 1e-4);
}

TEST(WindDirFromComponents, DirectionClockwiseFromNorth) {
  struct Case {
    float x, y, expected;
  } cases[] = {
      {0, 0, 0},    {1, 0, 90},   {0, -1, 180}, {-1, 0, 270}, {1, 1, 45},
      {-1, 1, 315}, {-1, -1, 225}, {1, -1, 135}, {0, 1, 0},   {3, 4, 36.869896f},
      {-3, -4, 216.8699f}, {4, -3, 126.8699f},
  };
  for (const Case& c : cases) EXPECT_FLOAT_EQ(ostrel::WindDirFromComponents(c.x, c.y), c.expected) << c.x << "," << c.y;
  // The arc tangent of the Single quotient is taken in Double: exact to the
  // last bit of the Single result (a single-precision arc tangent gives
  // 304.992004 and 244.798889).
  EXPECT_EQ(ostrel::WindDirFromComponents(-10, 7), 304.992035f);
  EXPECT_EQ(ostrel::WindDirFromComponents(-8.5f, -4), 244.798874f);
  // Just west of north rounds to a full turn, which is north.
  const float d = ostrel::WindDirFromComponents(-1e-7f, 1);
  EXPECT_GE(d, 0.0f);
  EXPECT_LT(d, 360.0f);
}

}  // namespace
