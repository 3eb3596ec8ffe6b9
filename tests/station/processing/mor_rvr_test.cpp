#include "station/processing/mor_rvr.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/palette.h"
#include "station/processing/rvr.h"
#include "station/processing/samples.h"
#include "tests/support/shown_numbers.h"
#include "tests/support/station_fixture.h"
#include "tests/station/processing/lights_tables.h"

namespace {

using namespace ostrel;

using processing_testing::kLightsMor;
using processing_testing::kLightsRvr;

// A station as start-up leaves it, under the old RVR method, by day with the
// lights at stage 1 (ОВИ ступень 4), where the RVR of a MOR above 80 m is the
// MOR itself: the rounding shows plainly.
class MorRvrTest : public ::testing::Test {
 protected:
  MorRvrTest() {
    Station& s = *f.station;
    ResetCurrentValues(s.CurrentValues);
    s.RunwayEnd.MorSamples.fill(-1000);
    s.Settings.RvrOldMethod = true;
    s.Settings.MinMor = 250;
    s.Settings.MaxMor = 6000;
    s.Settings.MinMorForRvr = 50;
    s.Daylight.LightsTableMor = kLightsMor;
    s.Daylight.LightsTableRvr = kLightsRvr;
    s.Daylight.ThresholdIlluminanceOld = {0.001, 0.00005, std::pow(10.0, -6.1)};
    s.Daylight.TimeOfDay = 0;
    s.Daylight.LightsStage = 1;
    s.Meters.ActiveMorMeter = {1, 1, 1};
    for (auto& m : s.Meters.MorMeters) m.MeterType = kVv1;
  }
  Station& S() { return *f.station; }
  int16_t Mor(int point, int slot) { return S().CurrentValues.Mor[PointMeterIndex(point, slot)]; }
  int16_t Rvr(int point, int slot) { return S().CurrentValues.Rvr[PointMeterIndex(point, slot)]; }

  testing_support::StationFixture f;
};

TEST(RoundMorForReport, StepsOf50And100And1000Then9999) {
  struct Case {
    double in, out;
  };
  for (const Case c : {Case{799, 750}, Case{800, 800}, Case{4999, 4900}, Case{5000, 5000}, Case{9997, 9000},
                       Case{9998, 9999}, Case{12000, 9999}, Case{49, 0}}) {
    EXPECT_EQ(RoundMorForReport(c.in), c.out) << c.in;
  }
}

TEST_F(MorRvrTest, SamplesAreRoundedForTheReportsWithTheirRvr) {
  struct Case {
    float mor;
    int16_t mor2, rvr;
  };
  // By day at stage 1 the RVR is the MOR before rounding.
  for (const Case c : {Case{399, 350, 375}, Case{400, 400, 400}, Case{799, 750, 750}, Case{800, 800, 800},
                       Case{1490, 1400, 1400}, Case{4999, 4900, 4900}, Case{5000, 5000, 5000},
                       Case{5999, 5000, 5900}}) {
    ProcessMorSample(S(), 1, 2, c.mor, 0);
    EXPECT_EQ(Mor(1, 2), c.mor2) << c.mor;
    EXPECT_EQ(Rvr(1, 2), c.rvr) << c.mor;
    EXPECT_EQ(S().RunwayEnd.MorSamples[1 + 3 * 2], c.mor);  // the raw sample, column = slot
  }
  // Up to 10 km the MOR steps by 1000 m; from 9998 m it is 9999. Above
  // 6000 m the old method's RVR is "greater than 6000".
  for (const Case c : {Case{9997, 9000, -6000}, Case{9998, 9999, -6000}, Case{12000, 9999, -6000}}) {
    StoreMorAndRvr(S(), 0, 1, c.mor);
    EXPECT_EQ(Mor(0, 1), c.mor2) << c.mor;
    EXPECT_EQ(Rvr(0, 1), c.rvr) << c.mor;
  }
}

TEST_F(MorRvrTest, MorBeyondTheLimitsGivesItsCodes) {
  // Above MaxMor: -1004 with the RVR of 6000 m.
  ProcessMorSample(S(), 0, 1, 7000, 0);
  EXPECT_EQ(Mor(0, 1), -1004);
  EXPECT_EQ(Rvr(0, 1), -6000);
  EXPECT_EQ(S().RunwayEnd.MorSamples[3], 7000);
  StoreMorAndRvr(S(), 0, 1, 6001);  // as the time-of-day handlers pass it
  EXPECT_EQ(Mor(0, 1), -1004);

  // Below the meter's limit of 250 m: "////M" and no determinable RVR, or
  // no RVR at all with the lights off.
  ProcessMorSample(S(), 2, 1, 180, 0);
  EXPECT_EQ(Mor(2, 1), -1005);
  EXPECT_EQ(Rvr(2, 1), -1012);
  S().Daylight.LightsStage = 0;
  ProcessMorSample(S(), 2, 1, 180, 0);
  EXPECT_EQ(Mor(2, 1), -1005);
  EXPECT_EQ(Rvr(2, 1), -1000);

  // A limit of 50 (or 20) m: reported as 0 with RVR below 50 m.
  S().Daylight.LightsStage = 1;
  S().Settings.MinMor = 50;
  ProcessMorSample(S(), 2, 1, 30, 0);
  EXPECT_EQ(Mor(2, 1), -1011);
  EXPECT_EQ(Rvr(2, 1), -1010);

  // No data clears the slot and keeps the last raw sample.
  ProcessMorSample(S(), 2, 1, -1000, 0);
  EXPECT_EQ(Mor(2, 1), -1000);
  EXPECT_EQ(Rvr(2, 1), -1000);
  EXPECT_EQ(S().RunwayEnd.MorSamples[2 + 3], 30);
}

TEST_F(MorRvrTest, RawCaptionOfEveryMeterButTheFi1) {
  ProcessMorSample(S(), 1, 1, 1234.4F, 0);
  ProcessMorSample(S(), 1, 2, 50, 0);
  EXPECT_EQ(S().Labels.L_MDV_Dop(1).Caption, QStringLiteral("1234"));
  EXPECT_EQ(S().Labels.L_MDV_Dop(4).Caption, QStringLiteral("0050"));
  ProcessMorSample(S(), 1, 2, -1004, 0);
  EXPECT_EQ(S().Labels.L_MDV_Dop(4).Caption, QString());
  S().Meters.MorMeters[MorIndex(2, 1)].MeterType = kFi1;
  ProcessMorSample(S(), 2, 1, 900, 0);
  EXPECT_EQ(S().Labels.L_MDV_Dop(2).Caption, QString());
  EXPECT_EQ(Mor(2, 1), 900);
}

TEST_F(MorRvrTest, ManualMorTakesOverFromTheMeters) {
  ProcessMorSample(S(), 1, 1, 900, 0);
  ShowRvr(S(), 1234);
  const Station& s = S();
  EXPECT_TRUE(s.RunwayEnd.ManualMorMode);
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(s.CurrentValues.Mor[i], -1000);
    EXPECT_EQ(s.CurrentValues.Rvr[i], -1000);
  }
  // MOR rounded to 1200; the RVR from the unrounded MOR + 1 m (1235),
  // rounded down to 1200.
  EXPECT_EQ(s.CurrentValues.ManualMor, 1200);
  EXPECT_EQ(s.CurrentValues.ManualRvr, 1200);
  EXPECT_EQ(s.RunwayEnd.MorSamples[1], 1234);
  EXPECT_EQ(s.RunwayEnd.MorSamples[2], 1234);
  EXPECT_EQ(s.Labels.L_MDV(1).Caption, QStringLiteral("1200"));
  EXPECT_EQ(s.Labels.L_RVR(1).Caption, QStringLiteral("1200"));
  EXPECT_EQ(s.RunwayEnd.ManualMorText.ToString(), QStringLiteral("1200 "));
  EXPECT_EQ(s.RunwayEnd.ManualRvrText, QStringLiteral("1200"));
  EXPECT_EQ(s.Labels.L_MDV(1).Back, zv::PaletteColour(11));
  EXPECT_EQ(s.FreshnessCounters[FreshMor], 30);
  EXPECT_EQ(s.TenMinute.Mor10m, 1200);
  EXPECT_EQ(s.TenMinute.Rvr10m, 1200);
  EXPECT_EQ(s.TenMinute.RvrRange10m, (std::array<int16_t, 2>{1200, 1200}));
  EXPECT_EQ(s.Labels.L_MDVS.Caption, QStringLiteral("1200"));
  EXPECT_EQ(s.Labels.L_RVRS.Caption, QStringLiteral("1200"));
  EXPECT_EQ(s.Labels.L_DRVR.Caption, QStringLiteral(" - нет"));
  EXPECT_TRUE(testing_support::ShownMatchesCaptions(s.Labels));

  // The meters' samples no longer reach Mor and Rvr.
  ProcessMorSample(S(), 1, 1, 700, 0);
  EXPECT_EQ(Mor(1, 1), -1000);
  EXPECT_EQ(S().RunwayEnd.MorSamples[1 + 3], 700);

  // The other runway end in use gets the manual values.
  S().RunwayEnd.CourseIndex = 1;
  ShowRvr(S(), 650);
  EXPECT_EQ(S().Labels.L_MDV(2).Caption, QStringLiteral("650"));
  EXPECT_EQ(S().Labels.L_RVR(2).Caption, QStringLiteral("650"));
}

TEST_F(MorRvrTest, ManualEntriesZeroNotObservableAnd1500) {
  struct Case {
    float v;
    int16_t lights;
    QString mdv, rvr, rvrs;
    int16_t manualMor, manualRvr;
  };
  const Case cases[] = {
      {0, 1, "0", "BLW 50", "M50", 0, 0},
      {0, 0, "0", "", "", 0, -1000},
      {-1015, 1, "////", "////", "", -1015, -1015},
      {-1015, 0, "////", "", "", -1015, -1015},
      {1500, 1, "1500", "", "", 1500, -1000},
      {1499, 1, "1400", "1500", "1500", 1400, 1500},  // RVR of 1499 + 1 m, MOR rounded to 1400
  };
  for (const Case& c : cases) {
    S().Daylight.LightsStage = c.lights;
    S().Labels = {};
    ShowRvr(S(), c.v);
    const Station& s = S();
    EXPECT_EQ(s.Labels.L_MDV(1).Caption, c.mdv) << c.v << " " << c.lights;
    EXPECT_EQ(s.Labels.L_RVR(1).Caption, c.rvr) << c.v << " " << c.lights;
    EXPECT_EQ(s.Labels.L_RVRS.Caption, c.rvrs) << c.v << " " << c.lights;
    EXPECT_TRUE(testing_support::ShownMatchesCaptions(s.Labels)) << c.v << " " << c.lights;
    EXPECT_EQ(s.CurrentValues.ManualMor, c.manualMor) << c.v;
    EXPECT_EQ(s.CurrentValues.ManualRvr, c.manualRvr) << c.v;
    EXPECT_EQ(s.RunwayEnd.ManualRvrText, c.rvr);
    EXPECT_EQ(s.Labels.L_MDVS.Caption, c.v == -1015 ? QStringLiteral("////") : QString::number(c.manualMor));
  }
}

TEST_F(MorRvrTest, ManualRvrTextKeepsTheWholeCaption) {
  // Night, low-intensity lights: nothing seen gives an RVR below 200 m.
  S().Daylight.TimeOfDay = 2;
  S().Daylight.LightsStage = 7;
  ShowRvr(S(), 0);
  EXPECT_EQ(S().Labels.L_RVR(1).Caption, QStringLiteral("BLW 200"));
  EXPECT_EQ(S().RunwayEnd.ManualRvrText, QStringLiteral("BLW 200"));
  EXPECT_EQ(S().CurrentValues.ManualRvr, -1009);
  EXPECT_EQ(S().Labels.L_RVRS.Caption, QStringLiteral("M200"));
  EXPECT_EQ(S().Labels.Shown.RvrBelow10m, 200);
  // A MOR whose RVR is below 200 m.
  ShowRvr(S(), 40);
  EXPECT_EQ(S().Labels.L_MDV(1).Caption, QStringLiteral("0"));
  EXPECT_EQ(S().RunwayEnd.ManualRvrText, QStringLiteral("BLW 200"));
}

TEST_F(MorRvrTest, SingleLightDistanceByTheTableMethod) {
  // Twilight, stage 1: a light seen at 430 m is an RVR of 300 m (T1 at
  // 400 m); the distance is shown and kept as the manual MOR.
  S().Daylight.TimeOfDay = 1;
  S().Manual.ManualSingleLight = true;
  S().CurrentValues.SingleLightDistance = 430;
  ShowRvr(S(), 430);
  EXPECT_EQ(S().Labels.L_MDV(1).Caption, QStringLiteral("430"));
  EXPECT_EQ(S().CurrentValues.ManualMor, 430);
  EXPECT_EQ(S().Labels.L_RVR(1).Caption, QStringLiteral("300"));
  EXPECT_EQ(S().CurrentValues.ManualRvr, 300);
  // By day there is no table: RVR 0.
  S().Daylight.TimeOfDay = 0;
  ShowRvr(S(), 430);
  EXPECT_EQ(S().CurrentValues.ManualRvr, 0);
}

TEST_F(MorRvrTest, ManualModeLimitForTheLightsHandlers) {
  // With a manual MOR the handlers still store the meters in use, against
  // MinMorForRvr.
  S().RunwayEnd.ManualMorMode = true;
  StoreMorAndRvr(S(), 0, 1, 30);
  EXPECT_EQ(Mor(0, 1), -1006);
  // The RVR of 50 m (Allard at 500 cd by day).
  EXPECT_EQ(Rvr(0, 1), static_cast<int16_t>(std::lround(RvrFromMor(S(), 50))));
  EXPECT_GT(Rvr(0, 1), 50);
  StoreMorAndRvr(S(), 0, 1, 100);
  EXPECT_EQ(Mor(0, 1), 100);
  EXPECT_EQ(Rvr(0, 1), 100);
}

}  // namespace
