/*
 * Tests the calendar helpers: whether a year is a leap year, how long each month is, and which
 * cell of a Monday-first week grid holds a month's first day.
 */
#include "common/kalendar_days.h"

#include <gtest/gtest.h>

namespace {

TEST(KalendarDays, LeapYearsAndMonthLengths) {
  struct {
    int year;
    bool leap;
  } years[] = {{2024, true}, {2023, false}, {1900, false}, {2100, false}, {2000, true}, {1600, true}, {1996, true}};
  for (const auto& y : years) {
    EXPECT_EQ(zv::isYearVis(y.year), y.leap) << y.year;
    EXPECT_EQ(zv::DaysInMonth(2, y.year), y.leap ? 29 : 28) << y.year;
  }
  const int lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  for (int m = 1; m <= 12; ++m) EXPECT_EQ(zv::DaysInMonth(m, 2023), lengths[m - 1]) << m;
  // Month 13 lies outside 1..12, and DaysInMonth gives 0 for it instead of wrapping into the next
  // year.
  EXPECT_EQ(zv::DaysInMonth(13, 2023), 0);
}

TEST(KalendarDays, FirstCellIsTheWeekdayFromMonday) {
  // Cell 0 is Monday and cell 6 is Sunday, so the result is the first day's weekday counted from
  // Monday.
  EXPECT_EQ(zv::FirstCellOf(2, 2024), 3);   // Thursday
  EXPECT_EQ(zv::FirstCellOf(1, 2024), 0);   // Monday
  EXPECT_EQ(zv::FirstCellOf(12, 2024), 6);  // Sunday
  EXPECT_EQ(zv::FirstCellOf(9, 2024), 6);   // Sunday
  EXPECT_EQ(zv::FirstCellOf(1, 1500), 0);   // the proleptic calendar at the lower limit
}

}  // namespace
