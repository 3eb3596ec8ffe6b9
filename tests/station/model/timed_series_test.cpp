/*
 * Checks AppendTimedSample, which stamps a value with the clock's current time, adds it to a
 * TimedSeries and drops the samples whose age is beyond the window. Values and Times run in
 * parallel, and Count follows the samples kept. Each test drives a ManualClock set from kStart, so
 * every age is exact.
 */
#include "station/model/timed_series.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

using namespace std::chrono_literals;
using ostrel::AppendTimedSample;
using ostrel::TimedSeries;

const QDateTime kStart = zv::WallTime(2026, 12, 10, 9, 0, 0);

// A new series already holds one slot with an invalid time and Count 0. The first append writes
// into that slot instead of growing the vectors.
TEST(TimedSeries, FirstAppendFillsTheOneElement) {
  zv::ManualClock clock(kStart);
  TimedSeries s;
  ASSERT_EQ(s.Count, 0);
  ASSERT_EQ(s.Values.size(), 1u);
  ASSERT_FALSE(s.Times[0].isValid());

  AppendTimedSample(clock, 10min, 450, s);
  EXPECT_EQ(s.Count, 1);
  ASSERT_EQ(s.Values.size(), 1u);
  ASSERT_EQ(s.Times.size(), 1u);
  EXPECT_EQ(s.Values[0], 450);
  EXPECT_EQ(s.Times[0], kStart);
}

TEST(TimedSeries, DropsTheSamplesOlderThanTheWindow) {
  zv::ManualClock clock(kStart);
  TimedSeries s;
  // Samples at 0, 2, 4, 6 and 8 minutes; the new one at 11 minutes finds the
  // first one 11 minutes old, the others younger than 10.
  for (int i = 0; i < 5; ++i) {
    clock.SetTo(kStart.addSecs(120 * i));
    AppendTimedSample(clock, 10min, 100 + i, s);
  }
  ASSERT_EQ(s.Count, 5);
  clock.SetTo(kStart.addSecs(11 * 60));
  AppendTimedSample(clock, 10min, 999, s);
  // One sample goes in and one goes out, so Count stays 5 and the kept times run from 2 to 11
  // minutes.
  EXPECT_EQ(s.Count, 5);
  EXPECT_EQ(s.Values, (std::vector<int32_t>{101, 102, 103, 104, 999}));
  ASSERT_EQ(s.Times.size(), 5u);
  EXPECT_EQ(s.Times.front(), kStart.addSecs(120));
  EXPECT_EQ(s.Times.back(), kStart.addSecs(11 * 60));

  // A sample exactly as old as the window stays; a millisecond later it goes.
  clock.SetTo(kStart.addSecs(12 * 60));
  AppendTimedSample(clock, 10min, 1000, s);
  EXPECT_EQ(s.Values, (std::vector<int32_t>{101, 102, 103, 104, 999, 1000}));
  clock.Advance(1);
  AppendTimedSample(clock, 10min, 1001, s);
  EXPECT_EQ(s.Values, (std::vector<int32_t>{102, 103, 104, 999, 1000, 1001}));
  EXPECT_EQ(s.Count, 6);
}

// With a 125 s window, the newest old sample, at 60 s, is 600 s old at 660 s, so all four go.
TEST(TimedSeries, AfterALongPauseOnlyTheNewSampleRemains) {
  zv::ManualClock clock(kStart);
  TimedSeries s;
  for (int i = 0; i < 4; ++i) {
    clock.AdvanceSeconds(15);
    AppendTimedSample(clock, 125s, i, s);
  }
  ASSERT_EQ(s.Count, 4);
  clock.AdvanceSeconds(600);
  AppendTimedSample(clock, 125s, 77, s);
  EXPECT_EQ(s.Count, 1);
  EXPECT_EQ(s.Values, std::vector<int32_t>{77});
  ASSERT_EQ(s.Times.size(), 1u);
  EXPECT_EQ(s.Times[0], clock.Now());
}

// The three samples lie 20 to 60 s after kStart, which is later than the new time. They are
// dropped as well, leaving only the new sample.
TEST(TimedSeries, ClockSetBackDoesNotKeepFutureSamples) {
  zv::ManualClock clock(kStart);
  TimedSeries s;
  for (int i = 0; i < 3; ++i) {
    clock.AdvanceSeconds(20);
    AppendTimedSample(clock, 60s, i, s);
  }
  clock.SetTo(kStart.addSecs(-3600));  // an hour back
  AppendTimedSample(clock, 60s, 5, s);
  EXPECT_EQ(s.Count, 1);
  EXPECT_EQ(s.Values, std::vector<int32_t>{5});
}

}  // namespace
