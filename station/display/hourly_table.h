#pragma once
// The hourly values table of the main window ("Таблицы сут."): the 24 hours
// of one day, a row an hour, from the hour records of the current or the
// previous month (HourTable, PrevHourTable), as the texts of the grid Grid1.
//
// Grid1 has 25 rows and 17 columns; row 0 and column 0 are fixed. Row 0
// stays empty (the column headings exist only on the printout). Row r
// (1..24) is the hour that begins at r - 1 h of the day shown; its column 0
// names the hour at which it ends ("01 час" .. "23 час", "00 час"), columns
// 1..16 hold the record's values:
//   1 the synoptic runway end's course "000", 2 direction "##0", 3 mean wind
//   "##0.0", 4 maximum wind "##0.0", 5 MOR (M + MinMor for 1, M +
//   MinMorForRvr for -1, ">6000" for 6001, else "###0"), 6 "---", 7 weather
//   and 8 clouds (blanks trimmed), 9 "---", 10..12 temperature, lowest,
//   highest "##0.0", 13 humidity "##0", 14 QFE "###0.0", 15 QFF "##0.0"
//   (10 to 15 "---" for -1000, a missing value), 16 precipitation "##0.0"
//   (empty when negative).
// An hour without a record (Filled 0) and the hour now running show "---"
// in every value cell. The hours step by the decimal constant 0.0416666666667
// of a day, as the system's tables do.
//
// Which table: the current month's for a day of the month of NowTime, the
// previous month's for a day of the month before it. A day of any other
// month (a day left shown across a month change, whose table is gone) shows
// "---" in every row rather than another month's hours.
#include <QDateTime>
#include <QString>

#include <array>

#include "station/model/hour_records.h"

namespace ostrel {

class Station;

inline constexpr int kHourlyRows = 25;
inline constexpr int kHourlyColumns = 17;
// The hour step of the tables, in days.
inline constexpr double kHourStepDays = 0.0416666666667;
inline constexpr const char16_t* kNoValueText = u"---";

using HourlyCells = std::array<std::array<QString, kHourlyColumns>, kHourlyRows>;

struct HourlyTable {
  QString Title;  // "Значения метеорологических величин за DD.MM.YYYYг."
  HourlyCells Cells;
};

// What the table is made of.
struct HourlyTableInput {
  const HourRecordTable* Current = nullptr;   // HourTable
  const HourRecordTable* Previous = nullptr;  // PrevHourTable
  int HourSlot = 0;                           // the hour now running in HourTable
  QDateTime NowTime;
  QDateTime ViewTime;  // HourlyViewTime: midnight of the day shown
  int SynopCourse = 1;    // 1: the runway end of RunwayCourse, 2: the reciprocal end
  int RunwayCourse = 0;
  float MinMor = 0;
  float MinMorForRvr = 0;
};

// The input from the station, for the day HourlyViewTime.
HourlyTableInput HourlyTableInputOf(const Station& station);

// The table whose hours the day of `view` lies in, or nullptr when neither
// holds them.
const HourRecordTable* HourlySourceTable(const HourlyTableInput& in);

// "Значения метеорологических величин за " & (view + 0.01 day) as "DD.MM.YYYYг.".
QString HourlyTableTitle(const QDateTime& view);

// The title and all 25 rows.
HourlyTable HourlyValues(const HourlyTableInput& in);

// The MOR cell of an hour.
QString HourMorText(int16_t mor, float minMor, float minMorForRvr);

}  // namespace ostrel
