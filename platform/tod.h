#pragma once
// The time-of-day calculator: tells from a table file and a moment whether
// it is day, morning or evening twilight, or night at the aerodrome.
// docs/time-of-day-table.md describes the table file; platform/tod_table.h
// makes one from the aerodrome's position.
//
// `TimeOfDayLibrary` keeps the calculators a program creates, each behind a
// handle greater than 0; the station owns one library.
#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <map>
#include <optional>

namespace zv {

// Answers of CalcTimeOfDay.
inline constexpr int32_t TodMorningTwilight = 0;
inline constexpr int32_t TodDay = 1;
inline constexpr int32_t TodEveningTwilight = 2;
inline constexpr int32_t TodNight = 3;
inline constexpr int32_t TodNoAnswer = -1;  // unknown handle or moment: changes nothing
// Results of CreateTimeOfDayCalc other than a handle.
inline constexpr int32_t TodTableFaulty = -1;
inline constexpr int32_t TodTableNotFound = -7;

// One day of the table: the sun against -6 degrees (dawn: the start of
// morning civil twilight, dusk: the end of evening civil twilight) and
// against the horizon (sunrise, sunset), and the sun's highest point (noon).
// Times are minutes of the local day, 0..1439; an event may fall on the
// clock before midnight (a dawn at 23:40 belongs to the next day's line).
struct TimeOfDayEntry {
  // Whether the sun crosses the height that day or stays above or below it.
  enum class Pass { Crosses, AlwaysAbove, AlwaysBelow };
  int day = 0;
  int month = 0;
  Pass twilight = Pass::Crosses;  // -6 degrees: dawn, dusk
  Pass sun = Pass::Crosses;       // the horizon: sunrise, sunset
  int dawn = 0;
  int sunrise = 0;
  int noon = 0;
  int sunset = 0;
  int dusk = 0;

  friend bool operator==(const TimeOfDayEntry&, const TimeOfDayEntry&) = default;
};

// One entry per day of a leap year, 1 January to 31 December.
inline constexpr int TimeOfDayTableDays = 366;
using TimeOfDayTable = std::array<TimeOfDayEntry, TimeOfDayTableDays>;

// The entry of a date: 0 for 1 January, 59 for 29 February, 365 for 31
// December; -1 for no date.
int TimeOfDayTableIndex(int month, int day);

// The answer for a minute of the local day (0..1439) by the entry of that day.
int32_t TimeOfDayCode(const TimeOfDayEntry& entry, int minuteOfDay);

// Reads the table text. On a fault returns nothing and sets `day` and
// `month` to the date of the faulty entry: the date the entry at that place
// should describe, or for a surplus entry after 31 December the date written
// on it (0 and 0 when none can be read).
std::optional<TimeOfDayTable> ParseTimeOfDayTable(QByteArrayView text, int32_t& day, int32_t& month);

// The table text; `comment` lines are written first, each behind "# ".
QString FormatTimeOfDayTable(const TimeOfDayTable& table, const QStringList& comment);

class TimeOfDayLibrary {
 public:
  // Reads the table file (a path of this file system). Returns a handle
  // greater than 0; TodTableNotFound when the file cannot be read;
  // TodTableFaulty with `day` and `month` of the faulty entry.
  int32_t CreateTimeOfDayCalc(const QString& tableFile, int32_t& day, int32_t& month);
  // `moment`: days since 30 December 1899 in local time, the fraction being
  // the time of day. TodDay, TodMorningTwilight, TodEveningTwilight or
  // TodNight; TodNoAnswer for an unknown handle or a moment that is no date.
  int32_t CalcTimeOfDay(int32_t handle, double moment) const;
  void DestroyTimeOfDayCalc(int32_t handle);

 private:
  std::map<int32_t, TimeOfDayTable> calcs_;
  int32_t nextHandle_ = 1;
};

}  // namespace zv
