#pragma once
// The observer's daily database: one file "vekl2.mdb" in every day folder of
// the archive ("<ArchiveRoot>YYYY_MM\DD_MM\vekl2.mdb"), holding the
// fifteen-second records, the starts and stops of the workstation and the
// runway course in force.
//
// The file is an SQLite database (platform/database.h: synchronous=FULL,
// rollback journal). The five tables and their columns, in their order, are
// made by code here (DailyDatabaseTables) whenever a day's file is missing;
// the file has no password. Every row is written through statements with
// bound values.
//
// Times ("Vremya" in every table) are stored as the text "YYYY-MM-DD hh:mm:ss"
// (DbTimeText), to the second: it sorts as the times do, compares with "=",
// "<", ">=" and works with SQLite's date functions (date(), strftime()), so
// the readers select periods, whole minutes and equal record times directly.
//
// DailyDatabaseStore owns today's database (`DailyDatabase`) and, during a
// day change, the previous day's (`PreviousDailyDatabase`). Nothing throws:
// every operation returns false (or an empty result) on failure and
// LastError() tells why. Every operation that writes is reported to the
// station's FileHealth as "vekl2.mdb", a failure as one that loses records.
#include "platform/paths.h"
#include "platform/database.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace zv {
class Clock;
}

namespace ostrel {

class FileHealth;

// File name of the day database in a day folder.
inline constexpr char16_t kDailyDatabaseName[] = u"vekl2.mdb";

// ---- Layout of the five tables ----

struct DbColumn {
  std::string_view name;
  std::string_view type;  // SQL type as declared: DATETIME, SMALLINT, REAL, CHAR(n)
};

struct DbTable {
  std::string_view name;
  std::span<const DbColumn> columns;
  bool indexedByTime;  // the fifteen-second tables get an index on Vremya
};

// VeterZnacheniya, NGO_MDV_RVR, OsnZnacheniya, SystemWork, Kurs, each with its
// columns in their order.
std::span<const DbTable> DailyDatabaseTables();

// ---- Texts and paths ----

// A time as stored in the Vremya columns and bound to compare with them:
// "2026-12-10 21:05:07" (milliseconds dropped).
QString DbTimeText(const QDateTime& t);

// Windows path of the day database of date d:
// archiveRoot & Format(d, "YYYY_MM") & "\" & Format(d, "DD_MM") & "\vekl2.mdb".
// `archiveRoot` ends in "\".
QString DailyDatabasePath(const QString& archiveRoot, const QDateTime& d);

// The text that tells the observer the station cannot go on without its
// database: the error, a line break (CR LF) and "Продолжение программы невозможно".
QString DailyDatabaseFailureText(const QString& error);

// ---- Rows of the fifteen-second record, one struct per table ----
// Members carry the column names. Decimal values are stored as given: the
// writer rounds them to the decimals of their column beforehand.

struct VeterZnacheniyaRow {
  int Kurs = 0;      // runway end 1, 2
  int MainRes = 0;   // meter 1 main, 2 reserve
  double Vsr1m = 0;
  double Fsr1m = 0;
  double Vsr2m = 0;
  int Fsr2m = 0;
  double Vmax2m = 0;
  double vp2m = 0;
  double vpmax2m = 0;
  double vprod2m = 0;
  double vprodmax2m = 0;
  int IsActive = 0;
};

struct NgoMdvRvrRow {
  int Kurs = 0;      // point 0, 1, 2
  int MainRes = 0;   // meter 1 main, 2 reserve
  int NGO = 0;
  int MDV = 0;
  int RVR = 0;
  int IsActiveNGO = 0;
  int IsActiveMDV = 0;
};

struct OsnZnacheniyaRow {
  int NGO_Ruch = 0;
  int MDV_Ruch = 0;
  int RVR_Ruch = 0;
  double Tv = 0;
  int Vv = 0;
  double PAtm = 0;
  double QFE1 = 0;
  double QFE2 = 0;
  double QNH = 0;
  double DPC = 0;
  QString KodObl;   // 6 characters, trailing blanks kept
  QString yavl;     // 18 characters
  QString Obl2;     // 6 characters
  QString Obl3;     // 6 characters
  double NGO2 = 0;
  double NGO3 = 0;
  double V_Ruch = -1000;
  double F_Ruch = -1000;
  double Vmax_Ruch = -1000;
  double vp_Ruch = -1000;
  double vprod_Ruch = -1000;
};

// ---- Rows of whole minutes, as the minute update reads them ----
// The rows stamped at one whole minute, with the values as the file gives
// them back (NULL for a value it cannot hold): of VeterZnacheniya those of
// the meter in use (IsActive = 1), of NGO_MDV_RVR every row. Order: the rows'
// order in the file (rowid).
struct MinuteWindRow {
  qint64 Order = 0;
  int Kurs = 0;
  QVariant Vsr1m, Fsr1m, Vsr2m, Fsr2m, Vmax2m;
};
struct MinuteMorRvrRow {
  qint64 Order = 0;
  int Kurs = 0;
  QVariant MainRes, MDV, RVR;
  bool ActiveMdv = false;  // IsActiveMDV = 1
};
struct MinuteRows {
  std::vector<MinuteWindRow> Wind;
  std::vector<MinuteMorRvrRow> MorRvr;
};

// ---- The store ----

class DailyDatabaseStore {
 public:
  // `archiveRoot` is the Windows path of the archive folder, ending in "\",
  // mapped by `folders`; `clock` gives "now" for the start, stop and course
  // rows, the carry-over bound and the purge; `files` (the station's), when
  // given, are told how every write went.
  DailyDatabaseStore(zv::ProgramFolders folders, QString archiveRoot, const zv::Clock& clock, FileHealth* files = nullptr);
  ~DailyDatabaseStore();
  DailyDatabaseStore(const DailyDatabaseStore&) = delete;
  DailyDatabaseStore& operator=(const DailyDatabaseStore&) = delete;

  // Opens the day database of `nowTime` (the main cycle's time, whose day
  // names the day folder), creating it with the five tables when it is
  // missing. The database open until now becomes PreviousDailyDatabase. The
  // day folder must exist. False when the file cannot be opened or made, or
  // is not a day database (its tables differ); the station cannot record
  // then (DailyDatabaseFailureText). A file that this call made and could not
  // make a day database (a full disk) is removed again.
  bool OpenDailyDatabase(const QDateTime& nowTime);

  // SystemWork rows: 1 at start, 0 at a confirmed exit; Vremya is the clock's
  // time now.
  bool WriteStartRow();
  bool WriteStopRow();
  // Kurs row: the clock's time and the magnetic course of runway end 1.
  bool WriteCourseRow(int runwayCourse);

  // The eleven rows of one fifteen-second record, all stamped `nowTime`, in
  // one transaction: the record is written whole or not at all. The rows go
  // in in the order given.
  bool InsertRecordRows(const QDateTime& nowTime, const std::array<VeterZnacheniyaRow, 4>& wind,
                        const std::array<NgoMdvRvrRow, 6>& cloudMorRvr, const OsnZnacheniyaRow& main);

  // At a day change, right after OpenDailyDatabase: releases
  // PreviousDailyDatabase (only its file's name is needed), then copies the
  // rows of VeterZnacheniya, NGO_MDV_RVR, OsnZnacheniya and SystemWork whose
  // time is not earlier than three hours before the clock's time from the
  // previous day's file into today's (Kurs is not carried), in one
  // transaction, reading that file with the connection's page cache bound
  // (zv::Database::kPageCacheKib). Nothing to do (true) when there is no
  // previous database or it is today's file itself.
  bool CarryOverLastHours();

  // At 03 h: deletes from VeterZnacheniya, OsnZnacheniya and SystemWork the
  // rows whose date is not the clock's date today. NGO_MDV_RVR keeps them.
  bool PurgeOldRows();

  // Readers. Each opens its own read-only connection, reads every row and
  // closes it again; nothing is cached. Values bind by name: key "DT" binds
  // ":DT".
  // A SELECT on today's database; empty when none is open or on error.
  std::optional<zv::DbRows> OpenRecordset(const QString& sql, const QVariantMap& values = {});
  // A SELECT on the day database of date d with d bound to ":DT" (as
  // DbTimeText) besides `values`. Empty (an unopened result) when that day
  // has no database, which is then not created, or on error.
  std::optional<zv::DbRows> OpenParamRecordset(const QString& sql, const QDateTime& d, QVariantMap values = {});

  // A read-only connection to the day database of date d, for a reader
  // that runs several queries together (the minute update) and closes it
  // when done; null when that day has no database (which is then not
  // created) or it cannot be opened.
  std::unique_ptr<zv::Database> OpenDayReader(const QDateTime& d);
  // The connection to read the day database of date d with: today's open
  // one when d is its day (no second connection made every minute), else a
  // read-only one put into `opened`; null as for OpenDayReader.
  zv::Database* DayReader(const QDateTime& d, std::unique_ptr<zv::Database>& opened);
  // The file-system path of the day database of date d, whether or not it
  // exists (readers tell a day without a file from a file they cannot read).
  QString DayDatabaseFile(const QDateTime& d) const;

  // Releases DailyDatabase and PreviousDailyDatabase (the exit, after the
  // stop row).
  void ReleaseDailyDatabase();

  // The rows of whole minutes of today's database that the store knows
  // without reading the file (TenMinuteReader): the minute update reads the
  // last ten minutes every minute, and nine of them are those it read the
  // minute before. The store keeps what a read gave (KeepMinuteRows) and adds
  // the rows of every record it writes itself; what it keeps holds while the
  // file has been written by nothing else (SQLite's total_changes() of the
  // connection is what the store has counted, and its data_version tells no
  // other connection wrote) and held no row later than the minutes read. `minutes` are DbTimeText of whole minutes, oldest first;
  // nothing when they are not all known.
  // `changes`: the connection's count of rows written (TodayChanges) now.
  std::optional<std::vector<MinuteRows>> KnownMinuteRows(const QStringList& minutes, qint64 changes);
  // Keeps the rows read for `minutes` (DbTimeText of whole minutes, oldest
  // first, the last the newest time read) at the count of rows written
  // `changes` taken before the read; kept only when today's file holds no
  // row after the last of them.
  void KeepMinuteRows(const QStringList& minutes, const std::vector<MinuteRows>& rows, qint64 changes);
  // The connection's count of rows written since it was opened (SQLite's
  // total_changes()); nothing without today's database.
  std::optional<qint64> TodayChanges();
  // PRAGMA data_version of today's connection: changes when another
  // connection (another program) has written the file.
  std::optional<qint64> TodayDataVersion();

  // The open databases; null when none is open.
  zv::Database* DailyDatabase() { return daily_.get(); }
  zv::Database* PreviousDailyDatabase() { return previous_.get(); }

  const QString& LastError() const { return error_; }
  // The last failure as a system error number (zv::Database::LastOsError);
  // 0 when not known.
  int LastOsError() const { return osError_; }

 private:
  bool WriteDatedRow(const QString& sql, int value);
  bool Fail(const QString& error, int osError = 0);
  bool FailFrom(const zv::Database& db);
  // Tells the station's FileHealth how a write went; returns `ok`.
  bool Reported(bool ok);

  const zv::ProgramFolders folders_;
  QString archiveRoot_;
  const zv::Clock& clock_;
  FileHealth* const files_;
  std::unique_ptr<zv::Database> daily_;
  std::unique_ptr<zv::Database> previous_;
  QString error_;
  int osError_ = 0;
  // The rows of whole minutes known of today's file (KnownMinuteRows): by
  // time text, from `Since` on (every row of those minutes), valid while the
  // connection's count of rows written is `Changes`.
  struct KnownRows {
    QString Since;
    qint64 Changes = 0;
    qint64 DataVersion = 0;  // PRAGMA data_version when kept: another connection's commit changes it
    qint64 NextOrder = 0;  // the order of the next row written (after every row of the file)
    std::map<QString, MinuteRows> Minutes;
  };
  std::optional<KnownRows> known_;
};

}  // namespace ostrel
