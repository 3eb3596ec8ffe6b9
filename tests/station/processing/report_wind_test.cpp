// The report wind statistics: the 200-sample ring of a runway end, its
// extremes, range and gust, the magnetic conversion and the cut.
#include "station/processing/report_wind.h"

#include <gtest/gtest.h>

#include "station/model/value_label_looks.h"

#include "tests/support/station_fixture.h"

namespace {

using ostrel::ReportWindStatistics;

// Sends one identical sample `times` times; a deviation of 0 leaves directions unconverted, and a
// shown mean of 0 measures gusts against 0.
void Feed(ReportWindStatistics& s, int direction, float speed, int times = 1, int deviation = 0, float shown = 0) {
  for (int i = 0; i < times; ++i) {
    ostrel::UpdateReportWindStats(s, static_cast<int16_t>(direction), speed, deviation, shown);
  }
}

TEST(ReportWind, TheFirstSampleOnlyZeroesGustAndRangeTheSecondGivesEverything) {
  // These preset values show that the first sample clears the gust and the range but leaves
  // ReportDirLeft as it was.
  ReportWindStatistics s;
  s.ReportGust = 7;
  s.ReportDirRange = 90;
  s.ReportDirLeft = 11;
  Feed(s, 100, 6);
  EXPECT_EQ(s.ReportGust, 0);
  EXPECT_EQ(s.ReportDirRange, 0);
  EXPECT_EQ(s.ReportDirLeft, 11);
  Feed(s, 120, 12.5F);  // 12.5 rounds away from zero
  EXPECT_EQ(s.ReportWindRing[1].Speed, 13);
  EXPECT_EQ(s.ReportDirLeft, 100);
  EXPECT_EQ(s.ReportDirRight, 120);
  EXPECT_FLOAT_EQ(s.ReportSpeedMin, 6);
  EXPECT_FLOAT_EQ(s.ReportSpeedMax, 13);
  EXPECT_FLOAT_EQ(s.ReportGust, 13);  // against an empty caption (0)
}

TEST(ReportWind, RangeOfTheExtremesFromSixtyDegreesOn) {
  struct Case {
    int second;
    // 170 is 70° from 100, so the range is 70; 150 is only 50° away, so the range is 0 although
    // both extremes are kept; 160 is exactly 60° away, so the limit counts as inclusive.
    int range;
  } cases[] = {{170, 70}, {150, 0}, {160, 60}};
  for (const Case& c : cases) {
    ReportWindStatistics s;
    Feed(s, 100, 6, 40);
    Feed(s, c.second, 6, 40);
    EXPECT_EQ(s.ReportDirRange, c.range) << c.second;
    EXPECT_EQ(s.ReportDirLeft, 100);
    EXPECT_EQ(s.ReportDirRight, c.second);
  }
}

TEST(ReportWind, CalmSamplesCountInTheMeanAndTheMinimumNotInTheExtremes) {
  ReportWindStatistics s;
  Feed(s, 100, 5);
  // The calm sample pulls the minimum to 0, but its direction of 300 never becomes the right
  // extreme.
  Feed(s, 300, 0.4F);  // rounds to 0
  Feed(s, 110, 5);
  EXPECT_FLOAT_EQ(s.ReportSpeedMin, 0);
  EXPECT_FLOAT_EQ(s.ReportSpeedMax, 5);
  EXPECT_EQ(s.ReportDirLeft, 100);
  EXPECT_EQ(s.ReportDirRight, 110);
}

TEST(ReportWind, MagneticConversionWrapsBelowOneButNotAbove360) {
  ReportWindStatistics s;
  // The deviation is subtracted: 5 - 10 = -5 wraps to 355, while 355 - (-10) = 365 stays above
  // 360.
  Feed(s, 5, 6, 2, 10);
  EXPECT_EQ(s.ReportDirLeft, 355);
  ReportWindStatistics t;
  Feed(t, 355, 6, 2, -10);
  EXPECT_EQ(t.ReportDirRight, 365);
}

TEST(ReportWind, GustAgainstTheShownTwoMinuteMean) {
  ReportWindStatistics s;
  Feed(s, 100, 4, 1, 0, 4.0F);
  Feed(s, 100, 10, 1, 0, 4.0F);
  EXPECT_FLOAT_EQ(s.ReportGust, 6);
  ReportWindStatistics t;
  Feed(t, 100, 4, 1, 0, 4.0F);
  // 10 - 4 = 6 gives a gust of 6, but 9 - 4 = 5 gives none.
  Feed(t, 100, 9, 1, 0, 4.0F);
  EXPECT_FLOAT_EQ(t.ReportGust, 0);

  // The station measures against the mean its L_Vsr2m shows (4.04 shows 4.0).
  testing_support::StationFixture f;
  ostrel::ShowMeanSpeed(f.station->Labels, 2, 4.04F);
  EXPECT_EQ(f.station->Labels.L_Vsr2m(2).Caption, QStringLiteral("4.0 м/с"));
  // Runway end index 2 fills ReportWind[1], and ReportWind[0] stays empty.
  ostrel::UpdateReportWindStats(*f.station, 2, 100, 4);
  ostrel::UpdateReportWindStats(*f.station, 2, 100, 10);
  EXPECT_FLOAT_EQ(f.station->Wind.ReportWind[1].ReportGust, 6);
  EXPECT_EQ(f.station->Wind.ReportWind[0].ReportWindCount, 0);
}

TEST(ReportWind, ACutWaitsForMoreThan41SamplesThenKeepsTheNewest40) {
  ReportWindStatistics s;
  for (int i = 1; i <= 30; ++i) Feed(s, i, 5);
  s.ReportWindCut = true;
  // Samples 31 to 42 arrive with the cut flag set, yet no cut happens while 42 or fewer samples
  // are stored.
  for (int i = 31; i <= 42; ++i) Feed(s, i, 5);
  EXPECT_TRUE(s.ReportWindCut);
  EXPECT_EQ(s.ReportWindCount, 42);
  Feed(s, 43, 5);  // finds 42 samples: cut to 3..42, then stored as the 41st
  EXPECT_FALSE(s.ReportWindCut);
  EXPECT_FALSE(s.ReportWindFull);
  EXPECT_EQ(s.ReportWindCount, 41);
  EXPECT_EQ(s.ReportWindRing[0].Direction, 3);
  EXPECT_EQ(s.ReportWindRing[39].Direction, 42);
  EXPECT_EQ(s.ReportWindRing[40].Direction, 43);
  // The slot after the newest sample is zeroed, not left holding the old sample 42.
  EXPECT_EQ(s.ReportWindRing[41].Direction, 0);
  EXPECT_EQ(s.ReportWindRing[41].Speed, 0);
}

TEST(ReportWind, ACutOfAWrappedRingKeepsTheNewestInArrivalOrder) {
  ReportWindStatistics s;
  // Directions equal i here because i never reaches 360; 210 samples in 200 slots leave the count
  // at 210 - 200 = 10 after wrapping.
  for (int i = 1; i <= 210; ++i) Feed(s, i % 360, 5);  // count 10, wrapped
  ASSERT_TRUE(s.ReportWindFull);
  ASSERT_EQ(s.ReportWindCount, 10);
  s.ReportWindCut = true;
  // This sample triggers the cut on a wrapped ring, which must unroll the slots into arrival order
  // before keeping the newest 40.
  Feed(s, 300, 5);
  // Slots 171..200 held samples 171..200, slots 1..10 samples 201..210.
  EXPECT_EQ(s.ReportWindRing[0].Direction, 171);
  EXPECT_EQ(s.ReportWindRing[29].Direction, 200);
  EXPECT_EQ(s.ReportWindRing[30].Direction, 201);
  EXPECT_EQ(s.ReportWindRing[39].Direction, 210);
  EXPECT_EQ(s.ReportWindRing[40].Direction, 300);
  EXPECT_EQ(s.ReportWindCount, 41);
  EXPECT_FALSE(s.ReportWindFull);
}

}  // namespace
