#pragma once
// The calendar arithmetic of the date picker (Kalendar): leap years, month
// lengths and where a month's first day stands in a grid of weeks that
// start on Monday.
namespace zv {

// Gregorian leap year: divisible by 4 and not by 100, or by 400
// (1900 and 2100 are not, 2000 is).
bool isYearVis(int year);
// Days of `month` 1..12 in `year`; 0 for a month outside 1..12.
int DaysInMonth(int month, int year);
// Grid column of the first day of `month` in `year`: 0 Monday .. 6 Sunday
// (1 February 2024, a Thursday, gives 3).
int FirstCellOf(int month, int year);

}  // namespace zv
