// Wind averaging: the 2-minute and 1-minute means of each runway end and
// meter, the sector edges, the handling of no-data samples, and what a
// sample of the meter in use shows (captions, report statistics, wind rose).
#include "station/processing/wind_averaging.h"

#include <gtest/gtest.h>

#include "common/value_codes.h"
#include "station/processing/samples.h"
#include "tests/support/station_fixture.h"

namespace {

using ostrel::EndMeterIndex;
using testing_support::StationFixture;

using zv::NoData;

TEST(WindSectorEdges, FoldFromTheReferenceAcrossNorth) {
  struct Case {
    int reference, a, b;
    int left, right;
  } cases[] = {
      {5, 5, 350, 350, 5},     // 350 lies 15 degrees counter-clockwise of 5
      {5, 5, 10, 5, 10},       // 10 lies clockwise
      {5, 350, 340, 340, 350}, // further counter-clockwise
      {5, 20, 10, 10, 20},
      {0, 90, 270, 270, 90},   // 270 is -90, 90 is +90
      {0, 180, 180, 180, 180}, // a tie keeps a
      {0, 100, 280, 280, 100}, // 280 is -80, 100 is +100
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.reference << " " << c.a << " " << c.b);
    EXPECT_EQ(ostrel::LeftDirection(c.reference, c.a, c.b), c.left);
    EXPECT_EQ(ostrel::RightDirection(c.reference, c.a, c.b), c.right);
  }
}

// A station with a main meter in use at both runway ends, runway course 125.
class WindAveraging : public ::testing::Test {
 protected:
  void SetUp() override {
    ostrel::Station& s = *f.station;
    ostrel::ResetCurrentValues(s.CurrentValues);
    s.Wind.WindWindowLength = {40, 40};
    s.Settings.RunwayCourse = 125;
    s.Settings.MagneticDeviation = 0;
    s.Settings.MinWindSpeed = 1.0F;
    s.Meters.ActiveWindMeter = {1, 1};
  }
  void Sample(int end, int meter, float speed, float direction, int times = 1) {
    for (int i = 0; i < times; ++i) {
      ostrel::ProcessWindSample(*f.station, static_cast<int16_t>(end), static_cast<int16_t>(meter), speed, direction);
    }
  }
  const ostrel::CurrentValuesRecord& V() const { return f.station->CurrentValues; }

  StationFixture f;
};

// A window of 40 samples has a mean from its 20th sample on (the 1-minute
// window of 20 from its 10th); before, the wind is missing, never a mean of
// the few samples there are.
TEST_F(WindAveraging, AMeanNeedsHalfTheWindow) {
  const int i = EndMeterIndex(1, 1);
  Sample(1, 1, 7.3F, 123.6F, 9);
  EXPECT_EQ(V().WindDir2m[i], zv::NoData);
  EXPECT_FLOAT_EQ(V().WindSpeed2m[i], NoData);
  EXPECT_FLOAT_EQ(V().WindSpeed1m[i], NoData);
  EXPECT_FLOAT_EQ(V().WindDir1m[i], NoData);
  Sample(1, 1, 7.3F, 123.6F);
  EXPECT_NEAR(V().WindSpeed1m[i], 7.3F, 1e-5);
  EXPECT_FLOAT_EQ(V().WindDir1m[i], 124);
  Sample(1, 1, 7.3F, 123.6F, 9);
  EXPECT_EQ(V().WindDir2m[i], zv::NoData);
  EXPECT_FLOAT_EQ(V().CrossMax2m[i], NoData);
  EXPECT_FLOAT_EQ(V().AlongMean2m[i], NoData);
  Sample(1, 1, 7.3F, 123.6F);
  EXPECT_NEAR(V().WindSpeed2m[i], 7.3F, 1e-5);
  EXPECT_EQ(V().WindDir2m[i], 124);
  EXPECT_FLOAT_EQ(V().WindMax2m[i], 7.3F);
  EXPECT_EQ(V().WindDirMin2m[i], 123);
  EXPECT_EQ(V().WindDirMax2m[i], 124);
  // Wind along the runway (course 125) from ahead: no crosswind, headwind.
  EXPECT_NEAR(V().CrossMean2m[i], 7.3F * std::sin(1 * 3.14159265 / 180), 1e-4);
  EXPECT_NEAR(V().AlongMean2m[i], -7.3F * std::cos(1 * 3.14159265 / 180), 1e-4);
}

TEST_F(WindAveraging, MixOfThreeFiftyAndTenCrossesNorth) {
  Sample(1, 1, 4, 350);
  Sample(1, 1, 4, 350, 9);
  Sample(1, 1, 4, 10, 30);
  const int i = EndMeterIndex(1, 1);
  EXPECT_EQ(V().WindDir2m[i], 5);
  EXPECT_NEAR(V().WindSpeed2m[i], 3.95F, 0.005F);
  EXPECT_EQ(V().WindDirMin2m[i], 350);
  EXPECT_EQ(V().WindDirMax2m[i], 10);
  EXPECT_FLOAT_EQ(V().WindScalarSpeed2m[i], 4);
  // The 1-minute window holds the last 20 samples, all from 010.
  EXPECT_FLOAT_EQ(V().WindDir1m[i], 10);
  EXPECT_NEAR(V().WindSpeed1m[i], 4, 1e-5);
}

TEST_F(WindAveraging, NorthIsStoredAs360AndCalmAs0) {
  Sample(1, 1, 5, 360, 20);
  const int i = EndMeterIndex(1, 1);
  EXPECT_EQ(V().WindDir2m[i], 360);
  EXPECT_EQ(V().WindDirMin2m[i], 360);
  EXPECT_EQ(V().WindDirMax2m[i], 360);
  EXPECT_FLOAT_EQ(V().WindUnitDir2m[i], 360);
  EXPECT_FLOAT_EQ(V().WindDir1m[i], 360);

  // A window of samples below the minimum speed is calm, its maximum stays.
  Sample(2, 1, 0.9F, 200);
  Sample(2, 1, 0.5F, 210, 39);
  const int j = EndMeterIndex(2, 1);
  EXPECT_EQ(V().WindDir2m[j], 0);
  EXPECT_FLOAT_EQ(V().WindSpeed2m[j], 0);
  EXPECT_EQ(V().WindDirMin2m[j], 0);
  EXPECT_EQ(V().WindDirMax2m[j], 0);
  EXPECT_FLOAT_EQ(V().WindScalarSpeed2m[j], 0);
  EXPECT_FLOAT_EQ(V().WindMax2m[j], 0.9F);
  EXPECT_FLOAT_EQ(V().WindDir1m[j], 0);
  EXPECT_FLOAT_EQ(V().WindSpeed1m[j], 0);
}

TEST_F(WindAveraging, ACrosswindTieKeepsTheFirstInSlotOrder) {
  // Course 125: wind from 215 blows from the right (crosswind -V), from 035
  // from the left (+V).
  Sample(1, 1, 6, 215, 19);
  Sample(1, 1, 6, 35);
  EXPECT_NEAR(V().CrossMax2m[EndMeterIndex(1, 1)], -6, 1e-4);
  Sample(2, 1, 6, 35, 19);  // runway end 2 has course 305: 035 is from the right there
  Sample(2, 1, 6, 215);
  EXPECT_NEAR(V().CrossMax2m[EndMeterIndex(2, 1)], -6, 1e-4);
}

// A missing sample takes no part in the means: they are over the samples
// received. With fewer than half the window received the wind is missing,
// every 2-minute value and the 1-minute mean; it comes back only with
// enough new samples, and no sample of before the gap makes up for them.
TEST_F(WindAveraging, MissingSamplesTakeNoPartAndTooManyMakeTheWindMissing) {
  const int i = EndMeterIndex(1, 1);
  Sample(1, 1, 6, 100, 40);
  Sample(1, 1, NoData, NoData);
  EXPECT_EQ(V().WindDir2m[i], 100);
  EXPECT_NEAR(V().WindSpeed2m[i], 6, 1e-5);
  EXPECT_NEAR(V().WindScalarSpeed2m[i], 6, 1e-5);  // 39 x 6 over 39
  EXPECT_NEAR(V().WindSpeed1m[i], 6, 1e-5);
  Sample(1, 1, NoData, NoData, 10);  // the 1-minute window: 9 of 20 received
  EXPECT_FLOAT_EQ(V().WindSpeed1m[i], NoData);
  EXPECT_FLOAT_EQ(V().WindDir1m[i], NoData);
  EXPECT_EQ(V().WindDir2m[i], 100);  // 29 of 40
  Sample(1, 1, NoData, NoData, 10);  // 19 of 40
  for (const float v : {V().WindNorth2m[i], V().WindSpeed2m[i], V().WindMax2m[i], V().CrossMean2m[i],
                        V().CrossMax2m[i], V().AlongMean2m[i], V().AlongMax2m[i]}) {
    EXPECT_FLOAT_EQ(v, NoData);
  }
  EXPECT_EQ(V().WindDir2m[i], zv::NoData);
  EXPECT_EQ(V().WindDirMin2m[i], zv::NoData);
  // New samples replace the oldest slots first: 19 new ones and the 21
  // missing are no mean yet; the 20th new one makes it, of new ones only.
  Sample(1, 1, 3, 270, 19);
  EXPECT_EQ(V().WindDir2m[i], zv::NoData);
  EXPECT_FLOAT_EQ(V().WindSpeed1m[i], 3);
  Sample(1, 1, 3, 270);
  EXPECT_EQ(V().WindDir2m[i], 270);
  EXPECT_NEAR(V().WindSpeed2m[i], 3, 1e-5);
  EXPECT_FLOAT_EQ(V().WindMax2m[i], 3);
}

// A gap in which no sample came at all (a meter not polled, a program held
// up): the samples of before it are out of the window's time, so the first
// samples after it make no mean, and they are never made calm or slow by
// what the window held.
TEST_F(WindAveraging, SamplesOfBeforeAGapAreOutOfTheWindow) {
  const int i = EndMeterIndex(1, 1);
  Sample(1, 1, 1.5F, 200, 40);
  EXPECT_NEAR(V().WindSpeed2m[i], 1.5F, 1e-5);
  f.clock.AdvanceSeconds(124);
  Sample(1, 1, 1.5F, 200);
  EXPECT_EQ(V().WindDir2m[i], zv::NoData);
  EXPECT_FLOAT_EQ(V().WindSpeed1m[i], NoData);
  // The samples come again every 3 s: a mean after a minute, of them alone.
  for (int k = 1; k < 20; ++k) {
    EXPECT_EQ(V().WindDir2m[i], zv::NoData) << k;
    f.clock.AdvanceSeconds(3);
    Sample(1, 1, 1.5F, 200);
  }
  EXPECT_NEAR(V().WindSpeed2m[i], 1.5F, 1e-5);
  EXPECT_EQ(V().WindDir2m[i], 200);
}

TEST_F(WindAveraging, TheSampleOfTheMeterInUseIsShownTheOtherOnlyAveraged) {
  ostrel::Station& s = *f.station;
  s.FreshnessCounters[ostrel::FreshWind] = 0;
  Sample(1, 2, 8, 45, 20);  // reserve while the main meter is in use
  EXPECT_EQ(s.FreshnessCounters[ostrel::FreshWind], 30);
  EXPECT_EQ(V().WindDir2m[EndMeterIndex(1, 2)], 45);
  EXPECT_TRUE(s.Labels.L_Vmgn(1).Caption.isEmpty());
  EXPECT_EQ(s.Wind.ReportWind[0].ReportWindCount, 0);
  const ostrel::WinderState untouched;
  EXPECT_EQ(s.Roses.Winder1(1), untouched);

  Sample(1, 1, 4.96F, 4.6F, 20);
  EXPECT_EQ(s.Labels.L_Vmgn(1).Caption, QStringLiteral("5.0 м/с"));
  EXPECT_EQ(s.Labels.L_Fmgn(1).Caption, QStringLiteral("005°"));
  EXPECT_EQ(s.Wind.ReportWind[0].ReportWindCount, 20);
  EXPECT_EQ(s.Wind.ReportWind[0].ReportWindRing[0].Direction, 5);
  EXPECT_EQ(s.Wind.ReportWind[0].ReportWindRing[0].Speed, 5);
  const ostrel::WinderState& rose = s.Roses.Winder1(1);
  EXPECT_FLOAT_EQ(rose.WindDir, 5);
  EXPECT_FLOAT_EQ(rose.WindMin, 3);  // sector 4..5 widened by one degree
  EXPECT_FLOAT_EQ(rose.WindMax, 6);
  EXPECT_FLOAT_EQ(rose.PoinDir, 4.6F);

  // A no-data sample is counted as fresh but shows nothing.
  s.FreshnessCounters[ostrel::FreshWind] = 0;
  Sample(1, 1, NoData, NoData);
  EXPECT_EQ(s.FreshnessCounters[ostrel::FreshWind], 30);
  EXPECT_EQ(s.Wind.ReportWind[0].ReportWindCount, 20);
  EXPECT_FLOAT_EQ(rose.PoinDir, 4.6F);
}

// A 2-s poll period gives a 60-sample window: the ring holds it whole, and a
// length beyond the ring is taken as the ring's size.
TEST_F(WindAveraging, ASixtySampleWindowIsHeldWhole) {
  ostrel::Station& s = *f.station;
  s.Wind.WindWindowLength = {60, 200};
  for (int end = 1; end <= 2; ++end) {
    const int i = EndMeterIndex(end, 1);
    Sample(end, 1, 10, 90);
    Sample(end, 1, 10, 270, 59);
    // One sample of 090 is still in the window: 59 x 10 from 270 against
    // 10 from 090, over 60.
    EXPECT_NEAR(V().WindSpeed2m[i], 580.0F / 60, 1e-3) << end;
    EXPECT_EQ(V().WindDirMin2m[i], 90) << end;
    Sample(end, 1, 10, 270);
    EXPECT_NEAR(V().WindSpeed2m[i], 10, 1e-4) << end;
    EXPECT_EQ(V().WindDirMin2m[i], 270) << end;
    // The 1-minute window is the last 30 samples.
    EXPECT_NEAR(V().WindSpeed1m[i], 10, 1e-4) << end;
  }
  EXPECT_EQ(ostrel::WindWindowSamples(s.Wind, 2), ostrel::kWindRing2mSlots);
  s.Wind.WindWindowLength = {0, 1};
  EXPECT_EQ(ostrel::WindWindowSamples(s.Wind, 1), 40);
  EXPECT_EQ(ostrel::WindWindowSamples(s.Wind, 2), 2);
}

TEST_F(WindAveraging, APlaceOutsideTheTablesIsIgnored) {
  const ostrel::CurrentValuesRecord before = V();
  Sample(0, 1, 5, 100);
  Sample(3, 1, 5, 100);
  Sample(1, 3, 5, 100);
  EXPECT_EQ(V(), before);
}

}  // namespace
