#include "station/processing/rvr.h"

#include <gtest/gtest.h>

#include <cmath>

#include "common/value_codes.h"
#include "station/processing/rvr_new.h"
#include "tests/station/processing/lights_tables.h"

namespace {

using namespace ostrel;

using processing_testing::kLightsMor;
using processing_testing::kLightsRvr;
const std::array<double, 3> kEtOld = {0.001, 0.00005, std::pow(10.0, -6.1)};

// How far a visual range is from Allard's law Et = I exp(-ln 20 R / V) / R²,
// relative to Et.
double AllardResidual(double r, double v, double et, double intensity) {
  return std::abs(intensity * std::exp(-std::log(20.0) * r / v) / (r * r) - et) / et;
}

TEST(RvrByAllard, SolvesAllardsLawAndLeavesShortMorAlone) {
  struct Case {
    float v;
    double et;
    float intensity;
  };
  for (const Case c : {Case{100, 1e-3, 500}, Case{1000, 5e-5, 10000}, Case{1500, kEtOld[2], 1300},
                       Case{300, 1e-4, 1000}, Case{5000, 1e-6, 20000}}) {
    const float r = RvrByAllard(c.v, c.et, c.intensity);
    EXPECT_GT(r, 0);
    EXPECT_LT(AllardResidual(r, c.v, c.et, c.intensity), 2e-3) << c.v << " " << c.et << " " << c.intensity;
  }
  EXPECT_EQ(RvrByAllard(19.5F, 1e-3, 500), 19.5F);
  EXPECT_EQ(RvrByAllard(-1005, 1e-3, 500), -1005);
  // No light (a bad intensity in the settings) gives no RVR, never a code.
  EXPECT_EQ(RvrByAllard(500, 1e-3, 0), -1000);
  EXPECT_EQ(RvrByAllard(500, 1e-3, -5), -1000);
}

TEST(RvrByOldMethod, FollowsTheZonesOfEachTimeOfDayAndStage) {
  const auto old = [](float v, int16_t tod, int16_t stage) {
    return RvrByOldMethod(v, tod, stage, kEtOld, kLightsMor, kLightsRvr);
  };
  // Straight pieces and the "greater than" codes.
  EXPECT_FLOAT_EQ(old(175, 2, 2), 516.853F);
  EXPECT_EQ(old(2000, 2, 3), -4300);
  EXPECT_EQ(old(1961, 2, 1), -3200);
  EXPECT_FLOAT_EQ(old(145, 2, 3), 356.93F + 4.749F * 25);
  EXPECT_FLOAT_EQ(old(400, 1, 1), 370.846F + 1.771F * 90);
  EXPECT_EQ(old(1921, 1, 3), -2300);
  EXPECT_EQ(old(1881, 1, 6), -2000);
  EXPECT_FLOAT_EQ(old(300, 0, 3), 252.444F + 1.171F * 60);
  // C(V): the MOR itself below 6000 m, "greater than 6000" from there.
  EXPECT_EQ(old(90, 0, 1), 90);
  EXPECT_EQ(old(6000, 0, 1), -6000);
  EXPECT_EQ(old(1000, 1, 4), 1000);
  // Allard zones with the zone's intensity and the time of day's threshold.
  EXPECT_LT(AllardResidual(old(1000, 2, 1), 1000, kEtOld[2], 1300), 2e-3);
  EXPECT_LT(AllardResidual(old(150, 2, 2), 150, kEtOld[2], 500), 2e-3);
  EXPECT_LT(AllardResidual(old(600, 1, 5), 600, kEtOld[1], 1750), 2e-3);
  EXPECT_LT(AllardResidual(old(80, 0, 1), 80, kEtOld[0], 500), 2e-3);
  // Low-intensity lights without a step at night: the lights table.
  EXPECT_EQ(old(60, 2, 7), 220);
  // Lights off, bright day, stages without a rule.
  for (int16_t tod = 0; tod <= 2; ++tod) EXPECT_EQ(old(500, tod, 0), -1000);
  for (int16_t stage = 0; stage <= 7; ++stage) EXPECT_EQ(old(500, 3, stage), 0);
  EXPECT_EQ(old(500, 0, 7), 0);
  EXPECT_EQ(old(500, 1, 7), 0);
}

TEST(RvrFromMorByLights, InterpolatesTheLightsTable) {
  struct Case {
    float mor;
    int32_t rvr;
  };
  for (const Case c : {Case{40, -1009}, Case{60, 220}, Case{75, 250}, Case{110, 320}, Case{1000, 1400},
                       Case{1050, 1450}, Case{2000, 2200}, Case{2001, -2200}, Case{0, -1009}}) {
    EXPECT_EQ(RvrFromMorByLights(c.mor, kLightsMor, kLightsRvr), c.rvr) << c.mor;
  }
  EXPECT_EQ(InterpolateLinear(100, 125, 300, 350, 112.5F), 325);
  EXPECT_EQ(InterpolateLinear(0, 2, 0, 1, 1), 0);  // 0.5, halves to even
  EXPECT_EQ(InterpolateLinear(5, 5, 10, 20, 5), 20);
}

TEST(RvrFromTables, RoundsTheMorTo50AndReadsTheTable) {
  struct Case {
    float mor;
    int16_t tod, stage;
    std::optional<double> rvr;
    float morAfter;
  };
  const Case cases[] = {
      {430, 1, 1, 300, 400},   // twilight stage 1: T1(3)
      {450, 1, 1, 375, 450},   // half way to T1(4)
      {800, 1, 1, 900, 800},   // the last entry
      {900, 1, 1, 900, 900},   // beyond the table: the MOR itself
      {80, 2, 7, -1009, 50},   // below 100 m, stage 7
      {80, 2, 3, 0, 50},       // below 100 m, other stages
      {80, 0, 2, 0, 50},
      {300, 0, 1, std::nullopt, 300},  // day has no table
      {300, 0, 0, -1000, 300},         // lights off
      {300, 2, 0, -1000, 300},
      {300, 3, 1, std::nullopt, 300},  // bright day
      {300, 1, 7, std::nullopt, 300},  // twilight has no stage 7
      {1700, 2, 2, 2300, 1700},        // T5's entry for 1700 m stands lower than the one before
      {1650, 2, 2, 2450, 1650},
      {2199, 2, 4, 2850, 2150},        // T10 half way
  };
  for (const Case& c : cases) {
    float v = c.mor;
    EXPECT_EQ(RvrFromTables(v, c.tod, c.stage), c.rvr) << c.mor << " " << c.tod << " " << c.stage;
    EXPECT_EQ(v, c.morAfter);
  }
}

TEST(RoundRvrDown, StepsOf25And50And100UpToTheLimit) {
  struct Case {
    double in, out;
  };
  for (const Case c : {Case{399, 375}, Case{400, 400}, Case{799, 750}, Case{800, 800}, Case{1490, 1400},
                       Case{6000, 6000}, Case{6050, 6050}, Case{-2200, -2200}, Case{-3700, -3700}, Case{0, 0}}) {
    EXPECT_EQ(RoundRvrDown(c.in, 6000), c.out) << c.in;
  }
}

// ---- The new method ----

struct NewMethod : ::testing::Test {
  NewMethod() {
    FillRvrNewTables(tables, {10000, 10000}, {5000, 0});
    c.OldMethod = false;
    c.NewTables = &tables;
    c.EdgeLightIntensity = {10000, 10000};
    c.CentrelineLightIntensity = {5000, 0};
    c.TimeOfDay = 0;
    c.LightsStage = 3;
    c.CourseIndex = 0;
  }
  int Index() const { return RvrNewIndex(c.CourseIndex, c.TimeOfDay, c.LightsStage); }
  MorRvrProcessing tables;
  RvrConditions c;
};

TEST_F(NewMethod, TablesHoldTheMorOfRvr200And550) {
  EXPECT_EQ(tables.ThresholdIlluminance, (std::array<double, 4>{1e-4, 1e-5, 8e-7, 1e-3}));
  // Day, step 3: centre-line lights of 5000 cd at 200 m, edge lights of
  // 10000 cd at 550 m.
  EXPECT_EQ(tables.MorAtRvr200[Index()], 85);
  EXPECT_EQ(tables.MorAtRvr550[Index()], 285);
  EXPECT_EQ(MorForRvrPoint(200, 1e-4, 10000, 5000, 3), 85);
  // Without centre-line lights the edge lights at half intensity decide.
  EXPECT_EQ(MorForRvrPoint(200, 1e-4, 10000, 0, 3), MorForRvrPoint(200, 1e-4, 0, 5000, 3));
  // Step 0 gives 1 in both tables.
  for (int e = 0; e <= 1; ++e) {
    for (int t = 0; t <= 3; ++t) {
      EXPECT_EQ(tables.MorAtRvr200[RvrNewIndex(e, t, 0)], 1);
      EXPECT_EQ(tables.MorAtRvr550[RvrNewIndex(e, t, 0)], 1);
    }
  }
  // Weak lights add nothing: the point is reached at a MOR equal to it.
  EXPECT_EQ(MorForRvrPoint(550, 1e-3, 10, 0, 1), 550);
  EXPECT_EQ(IntensityAtStep(1000, 1), 100);
  EXPECT_EQ(IntensityAtStep(1000, 2), 300);
  EXPECT_EQ(IntensityAtStep(1000, 3), 1000);
  EXPECT_EQ(IntensityAtStep(1000, 0), 0);
  EXPECT_EQ(IntensityAtStep(1000, 4), 0);
}

TEST_F(NewMethod, JoinsTheTwoPointsByAStraightLine) {
  EXPECT_EQ(ComputeRvrNew(c, 85), 200);
  EXPECT_FLOAT_EQ(ComputeRvrNew(c, 86), 201.75F);
  EXPECT_FLOAT_EQ(ComputeRvrNew(c, 185), 375);
  // Beyond the 550 m point: Allard with the edge lights; below the 200 m
  // point with the centre-line lights.
  EXPECT_LT(AllardResidual(ComputeRvrNew(c, 1000), 1000, 1e-4, 10000), 2e-3);
  EXPECT_LT(AllardResidual(ComputeRvrNew(c, 60), 60, 1e-4, 5000), 2e-3);
  // Never below the MOR.
  EXPECT_EQ(ComputeRvrNew(c, 5000), 5000);
  // An end without centre-line lights reports below 200 m as -1009.
  c.CourseIndex = 1;
  EXPECT_EQ(ComputeRvrNew(c, 20), -1009);
}

TEST_F(NewMethod, PointsInTheWrongOrderUseNoStraightLine) {
  tables.MorAtRvr200[Index()] = 300;
  tables.MorAtRvr550[Index()] = 250;
  EXPECT_LT(AllardResidual(ComputeRvrNew(c, 280), 280, 1e-4, 5000), 2e-3);  // below the 200 m point
  EXPECT_EQ(ComputeRvrNew(c, 300), 300);  // 200 at the point, but never below the MOR
  EXPECT_LT(AllardResidual(ComputeRvrNew(c, 400), 400, 1e-4, 10000), 2e-3);
}

TEST_F(NewMethod, RvrFromMorTakesTheNewMethodWithLightsOn) {
  EXPECT_EQ(RvrFromMor(c, 185), 375);
  // Above 2000 m: greater than the RVR of 2000 m, rounded down to 100 m.
  const float at2000 = ComputeRvrNew(c, 2000);
  EXPECT_EQ(RvrFromMor(c, 2500), -static_cast<float>(RoundRvrDown(at2000, 6000)));
  EXPECT_LE(RvrFromMor(c, 2500), -2000);
  c.LightsStage = 0;
  EXPECT_EQ(RvrFromMor(c, 185), -1000);
  // A step or time of day outside the tables gives no RVR rather than a read
  // outside them.
  c.LightsStage = 4;
  EXPECT_EQ(ComputeRvrNew(c, 185), -1000);
  c.LightsStage = 1;
  c.TimeOfDay = -1;
  EXPECT_EQ(ComputeRvrNew(c, 185), -1000);
}

TEST(MorFromSingleLight, LimitsTheMorToTheDistance) {
  EXPECT_NEAR(MorFromSingleLight(200, 1e-4), 186.1, 0.05);
  EXPECT_EQ(MorFromSingleLight(500, 1e-4), 500);
  // Where the logarithm is 0 (1000 m by day, 3162 m at twilight ...) the
  // formula divides by zero: the MOR is then the distance itself.
  EXPECT_EQ(MorFromSingleLight(1000, 1e-4), 1000);
  EXPECT_EQ(MorFromSingleLight(std::sqrt(100 / 1e-3), 1e-3), std::sqrt(100 / 1e-3));
  EXPECT_EQ(MorFromSingleLight(0, 1e-4), 0);
  // The same zero in the table of the new method: the point itself.
  EXPECT_EQ(MorForRvrPoint(200, 1e-4, 0, 4, 3), 200);
}

TEST(RvrFromMor, OldMethodWithTheStationsTables) {
  RvrConditions c;
  c.OldMethod = true;
  c.TimeOfDay = 2;
  c.LightsStage = 7;
  c.ThresholdIlluminanceOld = kEtOld;
  c.LightsTableMor = &kLightsMor;
  c.LightsTableRvr = &kLightsRvr;
  EXPECT_EQ(RvrFromMor(c, 75), 250);
  EXPECT_EQ(RvrFromMor(c, 2500), -2200);
  c.LightsStage = 2;
  EXPECT_FLOAT_EQ(RvrFromMor(c, 175), 516.853F);
  c.LightsStage = 0;
  EXPECT_EQ(RvrFromMor(c, 175), -1000);
}

}  // namespace
