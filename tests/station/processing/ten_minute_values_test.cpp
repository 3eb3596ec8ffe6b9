// The minute update: the period search of the ten-minute wind, the
// ten-minute MOR of the points and the ten-minute RVR with its tendency, as
// tables of cases; then the queries and the whole update on a day database
// seeded with records.
#include "station/processing/ten_minute_values.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <utility>

#include "common/value_codes.h"
#include "platform/database.h"
#include "station/model/ten_minute_queries.h"
#include "tests/station/processing/day_station.h"
#include "tests/support/shown_numbers.h"
#include "tests/support/utf8.h"

namespace {

using ostrel::MinuteCodes;
using ostrel::MinuteSeries;
using testing_support::DayStation;
using zv::WallTime;

using zv::NoData;
using testing_support::Q;

// A series from its first elements; the rest no data.
MinuteSeries Series(std::initializer_list<float> values) {
  // Filling with NoData first makes every position past the given values read as no data. The
  // values are then copied from index 0, which the cases below treat as the current minute: "only
  // the current minute" is Series({6}).
  MinuteSeries s;
  s.fill(NoData);
  std::copy(values.begin(), values.end(), s.begin());
  return s;
}

// ---- Period search ----

TEST(WindPeriod, BreaksOnSpeedAndDirectionTwoMinutesApart) {
  // s and d are the speed and direction series and before is the period passed in. period is both
  // the expected return and the value the search must leave in its argument, and cut is the
  // expected ring-cut flag. For example, in "speed 4 to 9" three newer minutes of 9 after 4 give
  // period 3 and a cut. The same 60-degree turn breaks the period at 6 m/s but not at 3 m/s.
  struct Case {
    const char* what;
    MinuteSeries s, d;
    int16_t before;
    int period;
    bool cut;
  } cases[] = {
      {"steady", Series({6, 6, 6, 6, 6, 6, 6, 6, 6, 6}), Series({200, 200, 200, 200, 200, 200, 200, 200, 200, 200}), 10,
       10, false},
      {"speed 4 to 9", Series({9, 9, 9, 4, 4, 4, 4, 4, 4, 4}), Series({90, 90, 90, 90, 90, 90, 90, 90, 90, 90}), 10, 3,
       true},
      {"turn at 3 m/s", Series({3, 3, 3, 3, 3, 3, 3, 3, 3, 3}),
       Series({160, 160, 160, 160, 160, 100, 100, 100, 100, 100}), 10, 10, false},
      {"turn at 6 m/s", Series({6, 6, 6, 6, 6, 6, 6, 6, 6, 6}),
       Series({160, 160, 160, 160, 160, 100, 100, 100, 100, 100}), 10, 5, true},
      {"turn of 30 across north", Series({6, 6, 6, 6, 6, 6, 6, 6, 6, 6}), Series({350, 350, 20, 20, 20, 20, 20, 20, 20, 20}),
       4, 2, true},
      {"turn of 25 across north", Series({6, 6, 6, 6, 6, 6, 6, 6, 6, 6}), Series({355, 355, 20, 20, 20, 20, 20, 20, 20, 20}),
       10, 10, false},
      {"a minute missing", Series({6, 6, 6, 6, 6, 6, NoData, 6, 6, 6}), Series({90, 90, 90, 90, 90, 90, 0, 90, 90, 90}),
       3, 7, false},
      {"only the current minute", Series({6}), Series({90}), 10, 2, true},
      // No current 2-minute wind: period 0, a fall that cuts the report ring.
      {"no current wind", Series({}), Series({}), 8, 0, true},
      {"no current wind, period 0 already", Series({}), Series({}), 0, 0, false},
  };
  // period starts at the case's previous period because the search reads it and writes the new one
  // back, as the second check shows. cut starts false, so any true comes from the search itself.
  // In "a minute missing" the period rises from 3 to 7 without a cut, so only a fall cuts.
  for (const Case& c : cases) {
    int16_t period = c.before;
    bool cut = false;
    EXPECT_EQ(ostrel::SearchWindPeriod(c.s, c.d, period, cut), c.period) << c.what;
    EXPECT_EQ(period, c.period) << c.what;
    EXPECT_EQ(cut, c.cut) << c.what;
  }
}

// ---- MOR ----

TEST(MorSpeciBracket, FindsThePairAroundTheValue) {
  // The thresholds run from the 99999 sentinel down to the -1 sentinel. The pair has value <=
  // upper and lower <= value: 1500 gives 1500..3000 and 1499 gives 800..1500. A value under the
  // last real threshold, such as 100, gets lower -1.
  const std::vector<int32_t> list{99999, 5000, 3000, 1500, 800, -1};
  struct Case {
    std::vector<int32_t> list;
    int value;
    float lower, upper;
  } cases[] = {
      {list, 1500, 1500, 3000}, {list, 1499, 800, 1500}, {list, 6000, 5000, 99999}, {list, 100, -1, 800},
      {list, -5, -1, 99999},    // no pair: the sentinels
      {{}, 1500, -1, 99999},    // no list read: the sentinels
  };
  for (const Case& c : cases) {
    // Both bounds start at 0 that no case expects, so the sentinels in the last two cases must be
    // written by the bracket search itself.
    float lower = 0, upper = 0;
    ostrel::FindMorSpeciBracket(c.list, c.value, lower, upper);
    EXPECT_EQ(lower, c.lower) << c.value;
    EXPECT_EQ(upper, c.upper) << c.value;
  }
}

// Fills M from index 0 with the given MOR values, and K either with the given list or, when it is
// empty, with 1 for each MOR value given. Entries past them stay as a default MorPointMinutes
// holds them.
ostrel::MorPointMinutes Point(std::initializer_list<int> mor, std::initializer_list<int> meter = {}) {
  ostrel::MorPointMinutes p;
  std::copy(mor.begin(), mor.end(), p.M.begin());
  if (meter.size() == 0) {
    std::fill_n(p.K.begin(), mor.size(), 1);
  } else {
    std::copy(meter.begin(), meter.end(), p.K.begin());
  }
  return p;
}

// none is a point with no minutes. texts holds, per point, the period in minutes and the mean or
// "нет". For example, in "lowest point wins" point 1 averages (1900+1900+1850)/3 = 1883.3, shown
// 1883. Point 2 gives 790, the lowest, which the report steps round down to 750. In "no list"
// 1500, 1400 and 900 average 1266, rounded down to 1200 in steps of 100.
TEST(TenMinuteMor, AveragesEachPointUntilAThresholdAndTakesTheLowest) {
  const std::vector<int32_t> list{99999, 5000, 3000, 1500, 800, -1};
  const ostrel::MorPointMinutes none;
  struct Case {
    const char* what;
    std::array<ostrel::MorPointMinutes, 3> points;
    std::vector<int32_t> list;
    float result;
    std::array<const char*, 3> texts;
  } cases[] = {
      {"1400 ends the period of 1500", {none, Point({1500, 1500, 1400, 900}), none}, list, 1500,
       {"0 мин;нет;", "2 мин;1500;", "0 мин;нет;"}},
      {"a crossing upwards ends it too", {none, Point({1500, 1500, 3000, 3000}), none}, list, 1500,
       {"0 мин;нет;", "2 мин;1500;", "0 мин;нет;"}},
      {"another meter from minute 4", {Point({2000, 2000, 2000, 2000, 2000, 2000}, {1, 1, 1, 1, 2, 2}), none, none},
       list, 2000, {"4 мин;2000;", "0 мин;нет;", "0 мин;нет;"}},
      {"lowest point wins, rounded down", {Point({3500, 3500}), Point({1900, 1900, 1850}), Point({790, 790})}, list,
       750, {"2 мин;3500;", "3 мин;1883;", "2 мин;790;"}},
      {"no data now", {Point({-1000, 900}), none, none}, list, NoData, {"1 мин;нет;", "0 мин;нет;", "0 мин;нет;"}},
      // A point without a row of its meter in use takes no part: one point
      // configured still gives its MOR, not 0.
      {"one point configured", {none, none, Point({800, 800, 800})}, list, 800,
       {"0 мин;нет;", "0 мин;нет;", "3 мин;800;"}},
      {"rows in the past only", {Point({0, 800, 800}, {0, 1, 1}), none, none}, list, NoData,
       {"0 мин;нет;", "0 мин;нет;", "0 мин;нет;"}},
      {"above the maximum", {Point({-1004, -1004}), none, none}, list, zv::MorAboveMax,
       {"1 мин;> 6000", "0 мин;нет;", "0 мин;нет;"}},
      {"above the maximum beside a distance", {Point({-1004}), Point({3000}), none}, list, 3000,
       {"1 мин;> 6000", "1 мин;3000;", "0 мин;нет;"}},
      {"below the minimum", {Point({-1005, 900}), Point({3000}), none}, list, zv::MorBelowMinMor,
       {"1 мин;0;", "1 мин;3000;", "0 мин;нет;"}},
      {"reported zero", {Point({0}), none, Point({-1011})}, list, zv::MorReportedZero,
       {"1 мин;0;", "0 мин;нет;", "1 мин;0;"}},
      {"no list: no thresholds", {Point({1500, 1400, 900}), none, none}, {}, 1200,
       {"3 мин;1266;", "0 мин;нет;", "0 мин;нет;"}},
  };
  for (const Case& c : cases) {
    std::array<QString, 3> texts;
    // 6000 is the largest MOR that can be reported: the above-maximum code is shown as "> 6000".
    EXPECT_EQ(ostrel::TenMinuteMor(c.points, c.list, 6000, texts), c.result) << c.what;
    for (int p = 0; p < 3; ++p) EXPECT_EQ(texts[p], Q(c.texts[p])) << c.what << " point " << p;
  }
}

// Each recorded MOR is rounded down to its report step. 799 becomes 750 and 800 stays, 4999
// becomes 4900 and 5000 stays, and 9997 becomes 9000. From 9998 up, 12000 included, the result is
// 9999. The maximum of 20000 keeps 12000 from being read as above the maximum.
TEST(TenMinuteMor, RoundsDownByTheStepsOfTheReports) {
  const std::pair<int, float> cases[] = {{799, 750}, {800, 800}, {4999, 4900}, {5000, 5000},
                                         {9997, 9000}, {9998, 9999}, {12000, 9999}};
  for (const auto& [mor, want] : cases) {
    std::array<QString, 3> texts;
    // One point at index 0 and an empty list, so no threshold ends the mean and only the rounding
    // is seen.
    EXPECT_EQ(ostrel::TenMinuteMor({Point({mor}), {}, {}}, {}, 20000, texts), want) << mor;
  }
}

// ---- RVR ----

TEST(RvrSeries, RecordedRvrAsTheSeriesKeepsIt) {
  // A recorded RVR becomes the series value. Distances are rounded down: 370 to 350, 399 to 375,
  // 1150 to 1100 and 9997 to 9900. The above-range codes -2000 and -2200 become 2001 and 2201, and
  // the below-range codes from -1009 to -1012 are kept. No data, -1000, becomes 0, and 9998 takes
  // the second argument, here 77.
  const std::pair<int, int> cases[] = {{370, 350},     {1150, 1100},  {-2000, 2001},  {-2200, 2201},
                                       {-1009, -1009}, {-1010, -1010}, {-1012, -1012}, {-1000, 0},
                                       {399, 375},     {799, 750},    {9997, 9900},   {9998, 77}};
  for (const auto& [recorded, kept] : cases) EXPECT_EQ(ostrel::RvrSeriesValue(recorded, 77), kept) << recorded;
}

// Value-initialised, so minutes not listed are 0, the series value of no data according to the
// RvrSeries cases.
MinuteCodes Rvr(std::initializer_list<int> values) {
  MinuteCodes r{};
  std::copy(values.begin(), values.end(), r.begin());
  return r;
}

// rvrs, drvr and tosc are the expected value, tendency and period captions. rvr10m and range are
// the expected stored mean and range. For example, in "newer 740, older 700" the mean 720 shows
// 700 with no tendency, since 740 and 700 differ by less than 100. In "below the lowest RVR" 600
// is under 660: it is shown as M650, stored as 0 and put into the hour table as 649.
TEST(TenMinuteRvr, ShowsTheMeanOfThePeriodWithItsTendency) {
  const std::vector<int32_t> list{99999, 1500, 800, 550, 300, -1};
  struct Case {
    const char* what;
    MinuteCodes r;
    float lowest;  // the RVR of MinMor
    const char *rvrs, *drvr, *tosc;
    int rvr10m;
    std::array<int16_t, 2> range;
    int hour;  // -1: HourRvr untouched
  } cases[] = {
      {"above 2000", Rvr({2001, 2001}), 0, ">2000", " ", "RVR предш.минуты", -2000, {2001, 2001}, -1},
      {"above 2200", Rvr({2201}), 0, ">2200", " ", "RVR предш.минуты", -2200, {2201, 2201}, -1},
      {"below 200", Rvr({-1009, 600}), 0, "M200", " ", "RVR предш.минуты", -1009, {-1009, -1009}, 199},
      {"below 50", Rvr({-1010, 600}), 0, "M50", " ", "RVR предш.минуты", -1010, {-1010, -1010}, 49},
      {"below the range", Rvr({-1012}), 0, "M50", " ", "RVR предш.минуты", -1012, {-1012, -1012}, 49},
      {"no RVR", Rvr({}), 0, "", " ", "Нет данных RVR", -1000, {0, 0}, -1},
      {"ten minutes of 600", Rvr({600, 600, 600, 600, 600, 600, 600, 600, 600, 600}), 0, "600", " - нет",
       "RVR за 10 мин", 600, {600, 600}, -1},
      {"the current minute missing", Rvr({0, 600, 600, 600}), 0, "600", " - нет", "RVR за 3 мин", 600, {600, 600}, -1},
      {"350 a minute ago", Rvr({600, 350, 600, 600}), 0, "600", " ", "RVR предш.минуты", 600, {600, 600}, -1},
      {"a single minute", Rvr({675}), 0, "675", " ", "RVR предш.минуты", 675, {675, 675}, -1},
      {"newer 800, older 700", Rvr({800, 800, 800, 800, 800, 700, 700, 700, 700, 700}), 0, "750", "ув.100",
       "RVR за 10 мин", 750, {700, 800}, -1},
      {"newer 700, older 800", Rvr({700, 700, 700, 700, 700, 800, 800, 800, 800, 800}), 0, "750", "ум.100",
       "RVR за 10 мин", 750, {700, 800}, -1},
      {"newer 740, older 700", Rvr({700, 800, 700, 800, 700, 700, 700, 700, 700, 700}), 0, "700", " - нет",
       "RVR за 10 мин", 700, {700, 800}, -1},
      {"two minutes beyond 800", Rvr({600, 600, 900, 900, 900}), 0, "600", " - нет", "RVR за 2 мин", 600, {600, 600},
       -1},
      {"one minute beyond 800", Rvr({600, 600, 900, 600, 600}), 0, "650", "ув.100", "RVR за 5 мин", 650, {600, 900},
       -1},
      {"below the lowest RVR", Rvr({600, 600, 600}), 660, "M650", " - нет", "RVR за 3 мин", 0, {600, 600}, 649},
      {"1100 to 1150 and back", Rvr({1100, 1100, 1200, 1100}), 0, "1100", " - нет", "RVR за 4 мин", 1100, {1100, 1200},
       -1},
  };
  for (const Case& c : cases) {
    ostrel::TenMinuteValues ten;
    ostrel::MainWindowLabels labels;
    float asked = 0;
    // 250 is passed in and the callback records the MOR it is asked about. The check below
    // requires that a period mean asks with exactly 250.
    const std::optional<int16_t> hour = ostrel::ShowTenMinuteRvr(
        c.r, list, 250,
        [&](float mor) {
          asked = mor;
          return c.lowest;
        },
        ten, labels);
    SCOPED_TRACE(c.what);
    EXPECT_EQ(labels.L_RVRS.Caption, Q(c.rvrs));
    EXPECT_EQ(labels.L_DRVR.Caption, Q(c.drvr));
    EXPECT_EQ(labels.LabelToscRVR.Caption, Q(c.tosc));
    EXPECT_TRUE(testing_support::ShownMatchesCaptions(labels));
    EXPECT_EQ(ten.Rvr10m, c.rvr10m);
    EXPECT_EQ(ten.RvrRange10m, c.range);
    // No hour value returned maps to -1, the case marker for HourRvr left untouched.
    EXPECT_EQ(hour.value_or(-1), c.hour);
    if (labels.LabelToscRVR.Caption.startsWith(QStringLiteral("RVR за"))) {
      EXPECT_EQ(asked, 250);
    }
  }
}

// The return tells whether RVR goes with the MOR. In the cases it is true only below 1500 with a
// non-zero lights stage, and for the below-minimum and reported-zero codes; the above-maximum code
// and 9999 give false. The RVR captions are preset to "x" so a false must be seen to clear them.
TEST(TenMinuteMor, ShownWithoutRvrFrom1500OrWithTheLightsOff) {
  struct Case {
    float mor;
    int16_t lights;
    const char* mdvs;
    bool rvr;
  } cases[] = {{1500, 1, "1500", false}, {1400, 1, "1400", true},  {1400, 0, "1400", false},
               {-1004, 1, ">6000", false}, {-1000, 1, "", false}, {-1005, 1, " 0", true},
               {-1011, 1, " 0", true},     {9999, 1, "9999", false}};
  for (const Case& c : cases) {
    ostrel::TenMinuteValues ten;
    ostrel::MainWindowLabels labels;
    labels.L_RVRS.Caption = labels.L_DRVR.Caption = QStringLiteral("x");
    ostrel::VisibilityInputs in;
    in.LightsStage = c.lights;
    EXPECT_EQ(ostrel::ShowTenMinuteMor(c.mor, in, ten, labels), c.rvr) << c.mor;
    EXPECT_EQ(labels.L_MDVS.Caption, Q(c.mdvs)) << c.mor;
    EXPECT_TRUE(testing_support::ShownMatchesCaptions(labels)) << c.mor;
    // The MOR code is stored truncated to int16, codes and distances alike.
    EXPECT_EQ(ten.Mor10m, static_cast<int16_t>(c.mor));
    if (!c.rvr) {
      EXPECT_EQ(ten.Rvr10m, zv::NoData);
      EXPECT_TRUE(labels.L_RVRS.Caption.isEmpty());
      EXPECT_TRUE(labels.L_DRVR.Caption.isEmpty());
    }
  }
}

// A range of {7,7} that no case produces, and captions of "x", show which values the manual
// display leaves alone. With lights stage 0 the RVR captions and the range are kept, while -1015
// for MOR shows "////".
TEST(TenMinuteMor, ManualVisibilityIsShownAsEntered) {
  struct Case {
    int16_t mor, rvr, lights;
    const char *mdvs, *rvrs, *drvr;
    std::array<int16_t, 2> range;
  } cases[] = {
      {-1006, 150, 1, "M50", "M150", " - нет", {150, 150}},
      {-1006, -1009, 1, "M50", "M200", " - нет", {-1009, -1009}},
      {-1006, -1000, 0, "M50", "", "x", {7, 7}},
      {-1015, -1015, 2, "////", "", " - нет", {-1015, -1015}},
      {0, 0, 1, "0", "M50", " - нет", {0, 0}},
      {1600, -1007, 1, "1600", ">2000", " - нет", {-1007, -1007}},
      {800, 550, 1, "800", "550", " - нет", {550, 550}},
      {800, 550, 0, "800", "x", "x", {7, 7}},  // lights off: the RVR captions stay
      {-1000, -1000, 1, "", "", " - нет", {-1000, -1000}},
  };
  for (const Case& c : cases) {
    ostrel::TenMinuteValues ten;
    ten.RvrRange10m = {7, 7};
    ostrel::MainWindowLabels labels;
    labels.L_RVRS.Caption = labels.L_DRVR.Caption = QStringLiteral("x");
    // Fields by position: true for manual mode, then the case's MOR, RVR and lights stage, then
    // 250 and 50.
    ostrel::VisibilityInputs in{true, c.mor, c.rvr, c.lights, 250, 50};
    ostrel::ShowManualTenMinuteVisibility(in, ten, labels);
    SCOPED_TRACE(testing::Message() << c.mor << " " << c.rvr << " " << c.lights);
    EXPECT_EQ(ten.Mor10m, c.mor);
    EXPECT_EQ(ten.Rvr10m, c.rvr);
    EXPECT_EQ(labels.L_MDVS.Caption, Q(c.mdvs));
    EXPECT_EQ(labels.L_RVRS.Caption, Q(c.rvrs));
    EXPECT_EQ(labels.L_DRVR.Caption, Q(c.drvr));
    EXPECT_TRUE(testing_support::ShownMatchesCaptions(labels));
    EXPECT_EQ(ten.RvrRange10m, c.range);
  }
}

// ---- On a day database ----

// What one whole minute records: the 2-minute and 1-minute wind of both
// runway ends (main meters), its maximum, and the MOR and RVR of each point
// from `morMeter`.
struct Minute {
  // Defaults: 6 m/s from 200 with a maximum of 8, and -1000 (no data) for MOR and RVR at all three
  // points, from meter 1.
  float speed = 6;
  int dir = 200;
  float vmax = 8;
  std::array<int, 3> mor{-1000, -1000, -1000};
  std::array<int, 3> rvr{-1000, -1000, -1000};
  int morMeter = 1;
};

// Starts from the DayStation row template. Only wind rows with MainRes 1 get the minute's wind,
// and a no-data speed of -1000 gets a 1-minute direction of 0. At each point only the morMeter row
// is marked active and given values, with the point taken from Kurs as an index of 0 to 2.
bool SeedMinute(DayStation& d, const QDateTime& t, const Minute& m) {
  ostrel::FifteenSecondRows rows = DayStation::Rows();
  for (ostrel::VeterZnacheniyaRow& w : rows.Wind) {
    if (w.MainRes != 1) continue;
    w.Vsr2m = w.Vsr1m = m.speed;
    w.Fsr2m = m.dir;
    w.Fsr1m = m.speed == -1000 ? 0 : m.dir;
    w.Vmax2m = m.vmax;
  }
  for (ostrel::NgoMdvRvrRow& r : rows.CloudMorRvr) {
    r.IsActiveMDV = r.MainRes == m.morMeter ? 1 : 0;
    if (r.MainRes != m.morMeter) continue;
    r.MDV = m.mor[static_cast<size_t>(r.Kurs)];
    r.RVR = m.rvr[static_cast<size_t>(r.Kurs)];
  }
  return d.Seed(t, rows);
}

// Rows at 0, -1, -5 and -10 minutes carry speed 5.5+m and direction 200+m. Index i of the series
// is minute -i, so 5.5, 4.5 and 0.5 land at 0, 1 and 5. The row of -10 minutes falls outside the
// ten minutes, and the two rows seeded next are left out as well.
TEST(TenMinuteQueries, ReadOnlyWholeMinutesOfTheLastTenUpToTheUpdate) {
  DayStation d;
  ASSERT_TRUE(d.ok);
  const QDateTime at = WallTime(2026, 12, 10, 12, 0, 0);
  for (int m : {0, -1, -5, -10}) ASSERT_TRUE(SeedMinute(d, at.addSecs(60 * m), {5.5F + m, 200 + m}));
  ASSERT_TRUE(SeedMinute(d, at.addSecs(-105), {9, 9}));  // 11:58:15: not a whole minute
  ASSERT_TRUE(SeedMinute(d, at.addSecs(60), {9, 9}));    // after the update (the clock was put back)
  ostrel::TenMinuteReader reader(d.station->Database.get(), at);
  MinuteSeries s = Series({}), dir = Series({});
  ostrel::QueryWind10Min(reader, s, dir, 1);
  EXPECT_EQ(s, Series({5.5F, 4.5F, NoData, NoData, NoData, 0.5F}));
  EXPECT_EQ(dir, Series({200, 199, NoData, NoData, NoData, 195}));

  // A row without a 2-minute wind gives no data in both series.
  ASSERT_TRUE(SeedMinute(d, at.addSecs(-120), {-1000, -1000}));
  // The comma expression resets both series before the second query.
  s = Series({}), dir = Series({});
  ostrel::QueryWind10Min(reader, s, dir, 1);
  EXPECT_EQ(s[2], NoData);

  // The vector mean of the 1-minute winds of the last minutes, rows of no
  // data left out; no row gives 0 and 0.
  float speed = -1, direction = -1;
  // Minutes -1..0 hold 5.5 from 200 and 4.5 from 199, whose vector mean is about 5.0 from 199.5. A
  // reader at -6 minutes asking -2..0 covers minutes -8..-6, where no row was seeded, which gives
  // 0 and 0. A reader without a database gives 0 as well.
  ostrel::QueryWindVectorMean(reader, 1, -1, 0, speed, direction);
  EXPECT_NEAR(speed, 5.0F, 0.01F);
  EXPECT_NEAR(direction, 199.5F, 0.1F);
  ostrel::TenMinuteReader earlier(d.station->Database.get(), at.addSecs(-6 * 60));
  ostrel::QueryWindVectorMean(earlier, 1, -2, 0, speed, direction);
  EXPECT_EQ(speed, 0);
  EXPECT_EQ(direction, 0);
  ostrel::TenMinuteReader none(nullptr, at);
  ostrel::QueryWindVectorMean(none, 1, -9, 0, speed, direction);
  EXPECT_EQ(speed, 0);

  // Every seeded row has the default maximum of 8. A reader at -3 minutes finds no row at its
  // minute 0, so no value is given.
  EXPECT_EQ(reader.HighestVmax2m(1, -1).value_or(-1), 8);
  ostrel::TenMinuteReader before(d.station->Database.get(), at.addSecs(-3 * 60));
  EXPECT_FALSE(before.HighestVmax2m(1, 0).has_value());
}

// Point 1 changes meter: rows at -3 and -2 minutes come from meter 1, rows at -1 minute and -45 s
// from meter 2.
TEST(TenMinuteQueries, TheRvrOfTheMeterInUseInTheNewestRow) {
  DayStation d;
  ASSERT_TRUE(d.ok);
  const QDateTime at = WallTime(2026, 12, 10, 12, 0, 0);
  Minute m;
  m.rvr = {0, 370, 0};
  ASSERT_TRUE(SeedMinute(d, at.addSecs(-180), m));
  m.rvr = {0, 1150, 0};
  ASSERT_TRUE(SeedMinute(d, at.addSecs(-120), m));
  m.morMeter = 2;
  m.rvr = {0, 600, 0};
  ASSERT_TRUE(SeedMinute(d, at.addSecs(-60), m));
  ASSERT_TRUE(SeedMinute(d, at.addSecs(-45), m));
  MinuteCodes r{};
  ostrel::TenMinuteReader now(d.station->Database.get(), at);
  // Index 0, the current minute, has no whole-minute row and stays 0. The 600 at -1 minute comes
  // from meter 2, the meter in use in the newest row, and the row at -45 s is not a whole minute.
  ostrel::QueryMorRvr10Min(now, 1, r);
  EXPECT_EQ(r, Rvr({0, 600}));
  MinuteCodes before{};
  ostrel::TenMinuteReader earlier(d.station->Database.get(), at.addSecs(-120));
  // At -2 minutes the recorded 1150 and 370 come back rounded to the series steps, 1100 and 350.
  ostrel::QueryMorRvr10Min(earlier, 1, before);
  EXPECT_EQ(before, Rvr({1100, 350}));
  // A day without a file reads no rows and makes no file.
  MinuteCodes none{};
  ostrel::TenMinuteReader tomorrow(d.station->Database.get(), at.addDays(1));
  ostrel::QueryMorRvr10Min(tomorrow, 1, none);
  EXPECT_EQ(none, MinuteCodes{});
  EXPECT_FALSE(QFile::exists(d.station->Folders.FsPath(
      ostrel::DailyDatabasePath(d.station->Settings.ArchiveRoot, at.addDays(1)))));
}

// What the minute update reads of today's file is what the file holds: the
// rows the store keeps from one minute to the next (and adds as it writes)
// give every selection a reading of the file itself gives, through records
// every 15 s with changing values and meters in use, records missing, values
// the file cannot hold, a row written beside the store, a row written by
// another program (another connection to the file), the clock put back
// and the store started again on the same file.
TEST(TenMinuteQueries, WhatTheStoreKeepsIsWhatTheFileHolds) {
  // file is a second store on the same folders, so it answers every selection by reading the file.
  // The fixed seed makes the 400 passes repeat identically from run to run.
  DayStation d;
  ASSERT_TRUE(d.ok);
  // A store with no day open reads the file on a connection of its own.
  ostrel::DailyDatabaseStore file(d.station->Folders, d.station->Settings.ArchiveRoot, d.clock);
  std::mt19937 random(51);
  const auto pick = [&random](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  // One draw in 12 gives the no-data code, one gives NaN, a value the file cannot hold, and the
  // rest give 0..999 times scale/100.
  const auto value = [&](double scale) -> double {
    switch (pick(12)) {
      case 0: return -1000;
      case 1: return std::nan("");
      default: return pick(1000) * scale / 100.0;
    }
  };
  // The ten whole-minute time texts from -9 to 0 minutes, the ones KnownMinuteRows is asked about.
  const auto minutesOf = [](const QDateTime& at) {
    QStringList m;
    for (int i = -9; i <= 0; ++i) m << ostrel::DbTimeText(at.addSecs(60 * i));
    return m;
  };
  int compared = 0;
  int known = 0;
  // known counts the minutes the station's store already held. Then every selection is compared
  // between the store's kept rows and the file read directly, for both runway ends.
  const auto compare = [&](const QDateTime& at) {
    ostrel::DailyDatabaseStore& store = *d.station->Database;
    if (store.KnownMinuteRows(minutesOf(at), store.TodayChanges().value_or(-1))) ++known;
    ostrel::TenMinuteReader kept(&store, at);
    ostrel::TenMinuteReader read(&file, at);
    const std::string when = at.toString(Qt::ISODate).toStdString();
    for (int kurs = 1; kurs <= 2; ++kurs) {
      const auto a = kept.Wind2mMinutes(kurs), b = read.Wind2mMinutes(kurs);
      ASSERT_EQ(a.size(), b.size()) << when;
      for (size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].Age, b[i].Age) << when;
        EXPECT_EQ(a[i].Vsr2m, b[i].Vsr2m) << when;
        EXPECT_EQ(a[i].Fsr2m, b[i].Fsr2m) << when;
      }
      // The range -12..0 reaches past the ten minutes, checking that both sides clip it the same
      // way.
      for (const auto& [from, to] : {std::pair{-9, 0}, std::pair{-3, -1}, std::pair{-12, 0}}) {
        const auto c = kept.Wind1mMinutes(kurs, from, to), e = read.Wind1mMinutes(kurs, from, to);
        ASSERT_EQ(c.size(), e.size()) << when;
        for (size_t i = 0; i < c.size(); ++i) {
          EXPECT_EQ(c[i].Vsr1m, e[i].Vsr1m) << when;
          EXPECT_EQ(c[i].Fsr1m, e[i].Fsr1m) << when;
        }
      }
      // Starting minutes include 1, after the update, and -11, beyond the ten minutes.
      for (int from : {-8, -2, 0, 1, -11}) EXPECT_EQ(kept.HighestVmax2m(kurs, from), read.HighestVmax2m(kurs, from)) << when;
    }
    const auto m = kept.MorMinutes(), n = read.MorMinutes();
    ASSERT_EQ(m.size(), n.size()) << when;
    for (size_t i = 0; i < m.size(); ++i) {
      EXPECT_EQ(m[i].Point, n[i].Point) << when;
      EXPECT_EQ(m[i].Age, n[i].Age) << when;
      EXPECT_EQ(m[i].MDV, n[i].MDV) << when;
      EXPECT_EQ(m[i].MainRes, n[i].MainRes) << when;
    }
    for (int point = 0; point <= 2; ++point) {
      const auto r = kept.RvrMinutes(point), s = read.RvrMinutes(point);
      ASSERT_EQ(r.size(), s.size()) << when << " point " << point;
      for (size_t i = 0; i < r.size(); ++i) {
        EXPECT_EQ(r[i].Age, s[i].Age) << when;
        EXPECT_EQ(r[i].RVR, s[i].RVR) << when;
      }
    }
    ++compared;
  };

  // 400 passes of 15 s each. The clock is put back by a whole 20 minutes, so seconds stay aligned
  // and each four passes meet second 0 exactly once, giving the 100 comparisons checked below.
  QDateTime t = WallTime(2026, 12, 10, 12, 0, 0);
  for (int step = 1; step <= 4 * 100; ++step) {
    t = t.addSecs(15);
    if (step == 4 * 40) t = t.addSecs(-20 * 60);  // the clock put back
    if (step == 4 * 70) {
      // The store started again on the same file.
      d.station->Database = std::make_unique<ostrel::DailyDatabaseStore>(d.station->Folders,
                                                                         d.station->Settings.ArchiveRoot, d.clock);
      // The new store must reopen the day before the next Seed, which writes through it.
      ASSERT_TRUE(d.station->Database->OpenDailyDatabase(t));
    }
    if (step == 4 * 85 + 1) {
      // A row written beside the store.
      ASSERT_TRUE(d.station->Database->DailyDatabase()->Exec(
          QStringLiteral("INSERT INTO NGO_MDV_RVR VALUES (?,1,2,0,777,555,0,1)"), {ostrel::DbTimeText(t.addSecs(-75))}));
    }
    if (step == 4 * 92 + 1) {
      // A row written by another program.
      zv::Database other;
      // A separate connection, so its row reaches the file without passing through the store.
      ASSERT_TRUE(other.Open(d.station->Database->DailyDatabase()->FilePath(), zv::Database::OpenMode::ReadWriteExisting));
      ASSERT_TRUE(other.Exec(QStringLiteral("INSERT INTO NGO_MDV_RVR VALUES (?,2,1,0,888,444,0,1)"),
                             {ostrel::DbTimeText(t.addSecs(-135))}));
    }
    // One pass in ten writes nothing, making a record missing.
    if (pick(10) != 0) {
      ostrel::FifteenSecondRows rows = DayStation::Rows();
      // The wind meter in use, 1 or 2, is drawn per pass.
      const int windMeter = 1 + pick(2);
      for (ostrel::VeterZnacheniyaRow& w : rows.Wind) {
        w.IsActive = w.MainRes == windMeter ? 1 : 0;
        w.Vsr1m = value(20);
        w.Fsr1m = value(360);
        w.Vsr2m = value(20);
        w.Fsr2m = pick(361);
        w.Vmax2m = value(30);
      }
      for (ostrel::NgoMdvRvrRow& r : rows.CloudMorRvr) {
        // The MOR and RVR values are drawn independently of the meter, so inactive rows also carry
        // values.
        const int meter = pick(3);  // 0: no meter in use at the point
        r.IsActiveMDV = r.MainRes == meter ? 1 : 0;
        r.MDV = pick(4) == 0 ? -1000 : 50 * pick(200);
        r.RVR = pick(4) == 0 ? -1000 : 25 * pick(80);
      }
      ASSERT_TRUE(d.Seed(t, rows));
    }
    if (t.time().second() == 0) compare(t);
  }
  EXPECT_EQ(compared, 100);
  // Most minutes came from what the store kept, not from the file.
  EXPECT_GT(known, 50);
}

// The whole update at 12:00:00 over records of the minutes before.
class MinuteUpdate : public ::testing::Test {
 protected:
  // Both runway ends use meter 1 with its link up, and both threshold lists have the sentinels at
  // each end. MinMor is 50 and the lights stage is 2, so RVR goes with a low MOR.
  void SetUp() override {
    ASSERT_TRUE(d.ok);
    ostrel::Station& s = *d.station;
    s.Meters.ActiveWindMeter = {1, 1};
    s.Meters.WindMeters[ostrel::WindIndex(1, 1)].LinkOk = true;
    s.Meters.WindMeters[ostrel::WindIndex(2, 1)].LinkOk = true;
    s.Reports.SpeciMorThresholds = {99999, 5000, 3000, 1500, 800, -1};
    s.Reports.SpeciRvrThresholds = {99999, 1500, 800, 550, 300, -1};
    s.Settings.MinMor = 50;
    s.Daylight.LightsStage = 2;
  }
  void Record(int minutesAgo, const Minute& m) {
    ASSERT_TRUE(SeedMinute(d, at.addSecs(-60 * minutesAgo), m));
  }
  // The update in the pass at `second` of the minute `at`.
  void Update(int second = 0, float lowestRvr = 0) {
    // The update reads NowTime, so the pass's second is set before the call. lowestRvr is what the
    // callback returns for any MOR.
    d.station->Times.NowTime = at.addSecs(second);
    ostrel::ObnovlTekLabel(*d.station, [lowestRvr](float) { return lowestRvr; });
    EXPECT_TRUE(testing_support::ShownMatchesCaptions(d.station->Labels));
  }
  const ostrel::MainWindowLabels& L() const { return d.station->Labels; }

  DayStation d;
  const QDateTime at = WallTime(2026, 12, 10, 12, 0, 0);
};

// The maxima of 8+m%3 give 10.0 over the ten minutes. The report sector 190..215 plus the magnetic
// deviation of 5 gives FMin 195, FMax 220 and a width of 25. Each point has one minute of no data,
// so its line reads "1 мин;нет;".
TEST_F(MinuteUpdate, TenMinutesOfSteadyWindWithItsDayFileLine) {
  ostrel::Station& s = *d.station;
  for (int m = 0; m <= 9; ++m) Record(m, {6, 200, 8.0F + m % 3});
  s.Wind.ReportWind[0].ReportDirLeft = 190;
  s.Wind.ReportWind[0].ReportDirRight = 215;
  s.Settings.MagneticDeviation = 5;
  // Fired in a late pass: everything is of the minute.
  Update(7);
  EXPECT_EQ(L().LabelToscWind.Caption, Q("10 мин"));
  EXPECT_EQ(L().L_Fsr10m.Caption, Q("200°"));
  EXPECT_EQ(L().L_Vsr10m.Caption, Q("6.0м/с"));
  EXPECT_EQ(L().L_VMax10m.Caption, Q("10.0м/с"));
  EXPECT_EQ(s.TenMinute.FMin10m, 195);
  EXPECT_EQ(s.TenMinute.FMax10m, 220);
  EXPECT_EQ(L().L_DFsr10m.Caption, Q("25°"));
  EXPECT_EQ(s.TenMinute.WindPeriod10m[0], 10);
  EXPECT_EQ(s.TenMinute.WindPeriod10m[1], 10);
  EXPECT_EQ(d.DayFileLines(QStringLiteral("Veter10Min.DAT")),
            QStringList{Q("12:00:00; 10 мин; 200°; 6.0м/с; 10.0м/с; 25°;220;195;")});
  // The MOR meters give no data: none shown, every point "нет".
  EXPECT_EQ(L().L_MDVS.Caption, QString());
  EXPECT_EQ(s.TenMinute.Mor10m, zv::NoData);
  EXPECT_EQ(d.DayFileLines(QStringLiteral("mdvSr10min.DAT")),
            QStringList{Q("12:00:00;1 мин;нет;1 мин;нет;1 мин;нет;")});
}

// Eight older minutes of 4 m/s and two newer of 9 m/s break the period to 2 and cut the report
// ring. Each further minute of 9 m/s then adds one minute, until the period stays at 10.
TEST_F(MinuteUpdate, AfterADiscontinuityThePeriodGrowsAMinuteAMinute) {
  ostrel::Station& s = *d.station;
  for (int m = 2; m <= 9; ++m) Record(m, {4, 90});
  Record(1, {9, 90});
  Record(0, {9, 90});
  s.TenMinute.WindPeriod10m[0] = 10;
  Update();
  EXPECT_EQ(L().LabelToscWind.Caption, Q("2 мин"));
  EXPECT_TRUE(s.Wind.ReportWind[0].ReportWindCut);
  QStringList periods;
  for (int minute = 1; minute <= 9; ++minute) {
    ASSERT_TRUE(SeedMinute(d, at.addSecs(60 * minute), {9, 90}));
    d.station->Times.NowTime = at.addSecs(60 * minute);
    ostrel::ObnovlTekLabel(s, [](float) { return 0.0F; });
    periods << L().LabelToscWind.Caption;
  }
  EXPECT_EQ(periods, (QStringList{Q("3 мин"), Q("4 мин"), Q("5 мин"), Q("6 мин"), Q("7 мин"), Q("8 мин"),
                                  Q("9 мин"), Q("10 мин"), Q("10 мин")}));
}

// With no rows at all, the end in use keeps its period of 6 and its caption, but the direction
// caption is emptied. The day file line keeps the period with empty fields.
TEST_F(MinuteUpdate, AnEndWithoutRowsShowsNothingAndTheOtherEndsRingIsCut) {
  ostrel::Station& s = *d.station;
  s.TenMinute.WindPeriod10m = {6, 6};
  s.Labels.L_Fsr10m.Caption = QStringLiteral("x");
  s.Labels.LabelToscWind.Caption = Q("6 мин");
  Update();
  // The end in use keeps its period and its ring; the other end's period
  // falls to 0, which cuts its report ring.
  EXPECT_TRUE(L().L_Fsr10m.Caption.isEmpty());
  EXPECT_EQ(L().LabelToscWind.Caption, Q("6 мин"));
  EXPECT_EQ(s.TenMinute.WindPeriod10m[0], 6);
  EXPECT_EQ(s.TenMinute.WindPeriod10m[1], 0);
  EXPECT_FALSE(s.Wind.ReportWind[0].ReportWindCut);
  EXPECT_TRUE(s.Wind.ReportWind[1].ReportWindCut);
  EXPECT_EQ(d.DayFileLines(QStringLiteral("Veter10Min.DAT")), QStringList{Q("12:00:00; 6 мин; ; ; ; ;;;")});
}

// Only end 1's meter loses its link: its captions are emptied and its period falls to 0.
TEST_F(MinuteUpdate, AWindMeterWithoutLinkEmptiesTheWindCaptions) {
  ostrel::Station& s = *d.station;
  for (int m = 0; m <= 9; ++m) Record(m, {6, 200});
  s.Meters.WindMeters[ostrel::WindIndex(1, 1)].LinkOk = false;
  s.Labels.L_Vsr10m.Caption = QStringLiteral("x");
  Update();
  EXPECT_TRUE(L().L_Vsr10m.Caption.isEmpty());
  EXPECT_EQ(s.TenMinute.WindPeriod10m[0], 0);
  // The other runway end is searched all the same.
  EXPECT_EQ(s.TenMinute.WindPeriod10m[1], 10);
}

// A speed of 0.004 is calm: the direction is shown as 000° and the speed as 0.0.
TEST_F(MinuteUpdate, CalmIsShownAsZero) {
  for (int m = 0; m <= 9; ++m) Record(m, {0.004F, 90, 0.5F});
  Update();
  EXPECT_EQ(L().L_Fsr10m.Caption, Q("000°"));
  EXPECT_EQ(L().L_Vsr10m.Caption, Q("0.0м/с"));
}

// With course index 0, point 1 is used: MOR 900 and RVR 700, at or below the 800 threshold for ten
// minutes. Point 0 has no data and its line reads "1 мин;нет;", while point 2 keeps 1300.
TEST_F(MinuteUpdate, TenMinuteMorAndRvrOfTheRunwayEndInUse) {
  ostrel::Station& s = *d.station;
  Minute m;
  m.mor = {-1000, 900, 1300};
  m.rvr = {-1000, 700, 800};
  for (int age = 0; age <= 9; ++age) Record(age, m);
  s.HourRecords.HourSlot = ostrel::HourSlotOf(10, 12);
  Update();
  EXPECT_EQ(L().L_MDVS.Caption, Q("900"));
  EXPECT_EQ(s.TenMinute.Mor10m, 900);
  EXPECT_EQ(L().L_RVRS.Caption, Q("700"));
  EXPECT_EQ(L().LabelToscRVR.Caption, Q("RVR за 10 мин"));
  EXPECT_EQ(s.TenMinute.Rvr10m, 700);
  EXPECT_EQ(s.HourTable.Slot(s.HourRecords.HourSlot).HourRvr, 0);
  EXPECT_EQ(d.DayFileLines(QStringLiteral("mdvSr10min.DAT")),
            QStringList{Q("12:00:00;10 мин;900;1 мин;нет;10 мин;1300;")});

  // Runway end 2 in use: point 2's RVR; an RVR below the lowest that can be
  // given goes into the hour table as that lowest less 1.
  s.RunwayEnd.CourseIndex = 1;
  Update(0, 900);
  EXPECT_EQ(L().L_RVRS.Caption, Q("M900"));
  EXPECT_EQ(s.TenMinute.Rvr10m, 0);
  EXPECT_EQ(s.HourTable.Slot(s.HourRecords.HourSlot).HourRvr, 899);

  // Manual visibility in force: the manual values, no MOR query.
  s.RunwayEnd.ManualMorMode = true;
  s.CurrentValues.ManualMor = 600;
  s.CurrentValues.ManualRvr = 550;
  Update();
  EXPECT_EQ(L().L_MDVS.Caption, Q("600"));
  EXPECT_EQ(L().L_RVRS.Caption, Q("550"));
  EXPECT_EQ(s.TenMinute.Mor10m, 600);
  EXPECT_EQ(d.DayFileLines(QStringLiteral("mdvSr10min.DAT")).size(), 2);
}

// Without the store, no value is found, yet each day file still gets its one line of the minute.
TEST_F(MinuteUpdate, NoDayDatabaseGivesNoValuesAndStillTheDayFileLines) {
  ostrel::Station& s = *d.station;
  s.Database.reset();
  Update();
  EXPECT_TRUE(L().L_Fsr10m.Caption.isEmpty());
  EXPECT_EQ(s.TenMinute.Mor10m, zv::NoData);
  EXPECT_EQ(d.DayFileLines(QStringLiteral("Veter10Min.DAT")).size(), 1);
  EXPECT_EQ(d.DayFileLines(QStringLiteral("mdvSr10min.DAT")).size(), 1);
}

}  // namespace
