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
// Indexes: each query looks its whole minutes up by time in the index on
// Vremya that every record table has; the meter of the newest row is found by
// walking that index backwards from `at`.
//
// The minute update asks for several selections of the same ten minutes: the
// reader reads the rows of the ten minutes of each table once (one query per
// table instead of one per selection) and selects from them, in the order
// each selection's own query would give. The rows read are kept while the
// connection has written nothing since (SQLite's total_changes()); a span
// reaching beyond the ten minutes is queried on its own. On today's file the
// rows come from the store when it knows them (nine of the ten minutes were
// read the minute before, the tenth it wrote itself:
// DailyDatabaseStore::KnownMinuteRows), so most minutes read nothing.
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

#include <memory>
#include <optional>
#include <vector>

#include "platform/database.h"
#include "station/model/daily_database.h"

namespace ostrel {

// VeterZnacheniya: the 2-minute wind of runway end `kurs` at the whole
// minutes of ages 0..9.
struct Wind2mMinute {
  int Age = 0;
  float Vsr2m = 0;
  int Fsr2m = 0;
};

// VeterZnacheniya: a 1-minute wind.
struct Wind1mMinute {
  double Vsr1m = 0;
  double Fsr1m = 0;
};

// NGO_MDV_RVR: the MOR of the meter in use of a point at a whole minute.
struct MorMinute {
  int Point = 0;
  int Age = 0;
  int MDV = 0;
  int MainRes = 0;
};

// NGO_MDV_RVR: the RVR of a point at a whole minute.
struct RvrMinute {
  int Age = 0;
  int RVR = 0;
};

class TenMinuteReader {
 public:
  // Reads the day database of `at` (a whole minute): through today's open
  // connection when `at` is today, else a read-only one of its own; without
  // a store or a file every read gives no rows.
  TenMinuteReader(DailyDatabaseStore* store, const QDateTime& at);
  ~TenMinuteReader();
  TenMinuteReader(const TenMinuteReader&) = delete;
  TenMinuteReader& operator=(const TenMinuteReader&) = delete;

  const QDateTime& At() const { return at_; }

  // The 2-minute wind of runway end `kurs` at ages 0..9.
  std::vector<Wind2mMinute> Wind2mMinutes(int kurs);
  // The 1-minute winds of runway end `kurs` at the whole minutes from
  // `fromMinutes` to `toMinutes` (offsets from `at`, not positive, both
  // included), rows of no data (Vsr1m -1000) left out.
  std::vector<Wind1mMinute> Wind1mMinutes(int kurs, int fromMinutes, int toMinutes);
  // The highest Vmax2m of runway end `kurs` at the whole minutes from
  // `fromMinutes` (an offset from `at`, not positive) to `at`, rows without a
  // 2-minute wind (Vsr2m -1000) left out; nothing when no row.
  std::optional<float> HighestVmax2m(int kurs, int fromMinutes);
  // The MOR of the meter in use of every point at ages 0..9, in the order
  // written.
  std::vector<MorMinute> MorMinutes();
  // The RVR of point `point` at ages 0..9, of the meter that is in use there
  // in the newest row up to `at`.
  std::vector<RvrMinute> RvrMinutes(int point);

 private:
  std::optional<zv::DbRows> Query(const QString& sql, QVariantMap values = {});
  // The connection's count of rows written, to know whether rows read are
  // still those of the file; nothing without a connection.
  std::optional<qint64> Changes();
  // The rows of the ten minutes, oldest first (age 9 .. 0): known by today's
  // store, kept from this reader's last read, or read now (and given to the
  // store to keep); nothing when the read fails.
  const std::vector<MinuteRows>* Rows();
  // Every row of the ten minutes read from the file.
  std::optional<std::vector<MinuteRows>> ReadRows();

  std::unique_ptr<zv::Database> opened_;  // a connection of its own, when today's is not the day's
  zv::Database* db_ = nullptr;
  DailyDatabaseStore* today_ = nullptr;  // the store, when db_ is its connection of today
  QDateTime at_;
  QStringList minutes_;  // the time texts of the ten minutes, oldest first
  std::optional<std::vector<MinuteRows>> rows_;
  qint64 rowsChanges_ = -1;
};

}  // namespace ostrel
