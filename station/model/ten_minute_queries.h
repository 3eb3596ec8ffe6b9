#pragma once
// What the minute update reads back from the day database: the rows that the
// fifteen-second record stamped at a whole minute (second 0), of the meter in
// use (IsActive, IsActiveMDV), up to the minute `at` of the update (a whole
// minute; later rows, after the clock was put back, are not read). Every
// value is bound; `at` is bound as :DT. The queries run on the day file of
// `at` through OpenParamRecordset: a day without a file, or a failed read,
// gives no rows.
//
// Age: the minutes from the row's time to `at` (0 the current minute).
// Indexes: each query selects a time range through the index on Vremya that
// every record table has; the meter of the newest row is found by walking
// that index backwards from `at`.
#include <QDateTime>

#include <optional>
#include <vector>

namespace ostrel {

class DailyDatabaseStore;

// VeterZnacheniya: the 2-minute wind of runway end `kurs` at the whole
// minutes of ages 0..9.
struct Wind2mMinute {
  int Age = 0;
  float Vsr2m = 0;
  int Fsr2m = 0;
};
std::vector<Wind2mMinute> ReadWind2mMinutes(DailyDatabaseStore& db, const QDateTime& at, int kurs);

// VeterZnacheniya: the 1-minute winds of runway end `kurs` at the whole
// minutes from `fromMinutes` to `toMinutes` (offsets from `at`, not positive,
// both included), rows of no data (Vsr1m -1000) left out.
struct Wind1mMinute {
  double Vsr1m = 0;
  double Fsr1m = 0;
};
std::vector<Wind1mMinute> ReadWind1mMinutes(DailyDatabaseStore& db, const QDateTime& at, int kurs, int fromMinutes,
                                            int toMinutes);

// VeterZnacheniya: the highest Vmax2m of runway end `kurs` at the whole
// minutes from `fromMinutes` (an offset from `at`, not positive) to `at`,
// rows without a 2-minute wind (Vsr2m -1000) left out; nothing when no row.
std::optional<float> ReadHighestVmax2m(DailyDatabaseStore& db, const QDateTime& at, int kurs, int fromMinutes);

// NGO_MDV_RVR: the MOR of the meter in use of every point at the whole
// minutes of ages 0..9, in the order written.
struct MorMinute {
  int Point = 0;
  int Age = 0;
  int MDV = 0;
  int MainRes = 0;
};
std::vector<MorMinute> ReadMorMinutes(DailyDatabaseStore& db, const QDateTime& at);

// NGO_MDV_RVR: the RVR of point `point` at the whole minutes of ages 0..9,
// of the meter that is in use there in the newest row up to `at`.
struct RvrMinute {
  int Age = 0;
  int RVR = 0;
};
std::vector<RvrMinute> ReadRvrMinutes(DailyDatabaseStore& db, const QDateTime& at, int point);

}  // namespace ostrel
