#include "station/model/daily_database.h"

#include "station/model/archive_folders.h"
#include "station/model/file_health.h"

#include "platform/clock.h"
#include "platform/numtext.h"
#include "platform/paths.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <cmath>

namespace ostrel {

namespace {

// A value as the file gives it back: a number it cannot hold (NaN) is NULL.
QVariant Stored(double v) { return std::isnan(v) ? QVariant() : QVariant(v); }

// The end of the time text of a whole minute.
constexpr char16_t kWholeMinuteEnd[] = u":00";

// Types: DATETIME for the times, SMALLINT for whole numbers (metres, value
// codes, degrees, flags), REAL for numbers with decimals, CHAR(n) for the
// fixed-width texts, stored with their trailing blanks.
constexpr DbColumn kVeterZnacheniya[] = {
    {"Vremya", "DATETIME"}, {"Kurs", "SMALLINT"},  {"MainRes", "SMALLINT"},  {"Vsr1m", "REAL"},
    {"Fsr1m", "REAL"},      {"Vsr2m", "REAL"},     {"Fsr2m", "SMALLINT"},    {"Vmax2m", "REAL"},
    {"vp2m", "REAL"},       {"vpmax2m", "REAL"},   {"vprod2m", "REAL"},      {"vprodmax2m", "REAL"},
    {"IsActive", "SMALLINT"},
};

constexpr DbColumn kNgoMdvRvr[] = {
    {"Vremya", "DATETIME"}, {"Kurs", "SMALLINT"}, {"MainRes", "SMALLINT"},     {"NGO", "SMALLINT"},
    {"MDV", "SMALLINT"},    {"RVR", "SMALLINT"},  {"IsActiveNGO", "SMALLINT"}, {"IsActiveMDV", "SMALLINT"},
};

constexpr DbColumn kOsnZnacheniya[] = {
    {"Vremya", "DATETIME"},  {"NGO_Ruch", "SMALLINT"}, {"MDV_Ruch", "SMALLINT"}, {"RVR_Ruch", "SMALLINT"},
    {"Tv", "REAL"},          {"Vv", "SMALLINT"},       {"PAtm", "REAL"},         {"QFE1", "REAL"},
    {"QFE2", "REAL"},        {"QNH", "REAL"},          {"DPC", "REAL"},          {"KodObl", "CHAR(6)"},
    {"yavl", "CHAR(18)"},    {"Obl2", "CHAR(6)"},      {"Obl3", "CHAR(6)"},      {"NGO2", "REAL"},
    {"NGO3", "REAL"},        {"V_Ruch", "REAL"},       {"F_Ruch", "REAL"},       {"Vmax_Ruch", "REAL"},
    {"vp_Ruch", "REAL"},     {"vprod_Ruch", "REAL"},
};

constexpr DbColumn kSystemWork[] = {{"Vremya", "DATETIME"}, {"IsWorking", "SMALLINT"}};

constexpr DbColumn kKurs[] = {{"Vremya", "DATETIME"}, {"MagKurs", "SMALLINT"}};

constexpr DbTable kTables[] = {
    {"VeterZnacheniya", kVeterZnacheniya, true},
    {"NGO_MDV_RVR", kNgoMdvRvr, true},
    {"OsnZnacheniya", kOsnZnacheniya, true},
    {"SystemWork", kSystemWork, false},
    {"Kurs", kKurs, false},
};

// The tables that the day change carries over and that the purge empties of
// other days' rows.
constexpr std::string_view kCarriedTables[] = {"VeterZnacheniya", "NGO_MDV_RVR", "OsnZnacheniya", "SystemWork"};
constexpr std::string_view kPurgedTables[] = {"VeterZnacheniya", "OsnZnacheniya", "SystemWork"};

QString Name(std::string_view s) { return QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size())); }

const DbTable& TableNamed(std::string_view name) {
  for (const DbTable& t : kTables) {
    if (t.name == name) return t;
  }
  return kTables[0];  // not reached: every caller names a table of kTables
}

QString ColumnList(const DbTable& t) {
  QStringList names;
  for (const DbColumn& c : t.columns) names << Name(c.name);
  return names.join(QLatin1Char(','));
}

QString CreateTableSql(const DbTable& t) {
  QStringList columns;
  for (const DbColumn& c : t.columns) columns << Name(c.name) + QLatin1Char(' ') + Name(c.type);
  return QStringLiteral("CREATE TABLE %1 (%2)").arg(Name(t.name), columns.join(QStringLiteral(", ")));
}

// The insert of `rows` rows of table `t` in one statement.
QString InsertSql(const DbTable& t, int rows = 1) {
  QStringList marks;
  for (size_t i = 0; i < t.columns.size(); ++i) marks << QStringLiteral("?");
  const QString row = QLatin1Char('(') + marks.join(QLatin1Char(',')) + QLatin1Char(')');
  QStringList values;
  for (int i = 0; i < rows; ++i) values << row;
  return QStringLiteral("INSERT INTO %1 (%2) VALUES %3").arg(Name(t.name), ColumnList(t), values.join(QLatin1Char(',')));
}

// Makes every missing table (a new or empty file) and checks that the tables
// present have the columns of the layout in its order: the readers and the
// carry-over rely on it. A failure gives its text and system error number.
bool EnsureTables(zv::Database& db, QString& error, int& osError) {
  zv::DbTransaction transaction(db);
  if (!transaction.Active()) {
    error = db.LastError();
    osError = db.LastOsError();
    return false;
  }
  for (const DbTable& t : kTables) {
    const auto present =
        db.Query(QStringLiteral("SELECT name FROM pragma_table_info(?) ORDER BY cid"), {Name(t.name)});
    if (!present) {
      error = db.LastError();
      osError = db.LastOsError();
      return false;
    }
    if (present->rows.empty()) {
      if (!db.Exec(CreateTableSql(t))) {
        error = db.LastError();
        osError = db.LastOsError();
        return false;
      }
    } else {
      QStringList have;
      for (const QVariantList& row : present->rows) have << row.value(0).toString();
      const QString want = ColumnList(t);
      if (have.join(QLatin1Char(',')) != want) {
        error = db.FilePath() + QStringLiteral(": table %1 has the columns (%2), a day database has (%3)")
                                    .arg(Name(t.name), have.join(QLatin1Char(',')), want);
        return false;
      }
    }
    if (t.indexedByTime &&
        !db.Exec(QStringLiteral("CREATE INDEX IF NOT EXISTS %1_Vremya ON %1 (Vremya)").arg(Name(t.name)))) {
      error = db.LastError();
      osError = db.LastOsError();
      return false;
    }
  }
  if (!transaction.Commit()) {
    error = db.LastError();
    osError = db.LastOsError();
    return false;
  }
  return true;
}

}  // namespace

std::span<const DbTable> DailyDatabaseTables() { return kTables; }

QString DbTimeText(const QDateTime& t) {
  // Written digit by digit: the record and the minute's reads make this text
  // a few dozen times a minute, and a formatted toString costs far more.
  const QDate d = t.date();
  const QTime c = t.time();
  if (!t.isValid() || d.year() < 1000 || d.year() > 9999) return t.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
  char16_t text[19];
  const auto put = [&text](int at, int value, int digits) {
    for (int i = digits - 1; i >= 0; --i, value /= 10) text[at + i] = static_cast<char16_t>(u'0' + value % 10);
  };
  put(0, d.year(), 4);
  text[4] = u'-';
  put(5, d.month(), 2);
  text[7] = u'-';
  put(8, d.day(), 2);
  text[10] = u' ';
  put(11, c.hour(), 2);
  text[13] = u':';
  put(14, c.minute(), 2);
  text[16] = u':';
  put(17, c.second(), 2);
  return QString(reinterpret_cast<const QChar*>(text), 19);
}

QString DailyDatabasePath(const QString& archiveRoot, const QDateTime& d) {
  return DayFolder(archiveRoot, d.date()) + QString::fromUtf16(kDailyDatabaseName);
}

QString DailyDatabaseFailureText(const QString& error) {
  return error + QStringLiteral("\r\n") + QStringLiteral("Продолжение программы невозможно");
}

DailyDatabaseStore::DailyDatabaseStore(zv::ProgramFolders folders, QString archiveRoot, const zv::Clock& clock,
                                       FileHealth* files)
    : folders_(std::move(folders)), archiveRoot_(std::move(archiveRoot)), clock_(clock), files_(files) {}

DailyDatabaseStore::~DailyDatabaseStore() { ReleaseDailyDatabase(); }

bool DailyDatabaseStore::Fail(const QString& error, int osError) {
  error_ = error;
  osError_ = osError;
  return false;
}

bool DailyDatabaseStore::FailFrom(const zv::Database& db) { return Fail(db.LastError(), db.LastOsError()); }

bool DailyDatabaseStore::Reported(bool ok) {
  if (ok) osError_ = 0;
  if (!files_) return ok;
  const QString name = QString::fromUtf16(kDailyDatabaseName);
  // A failure whose cause is not known (0) is a failure all the same.
  if (ok) files_->Written(name);
  else files_->Failed(name, osError_, true);
  return ok;
}

bool DailyDatabaseStore::OpenDailyDatabase(const QDateTime& nowTime) {
  // The Windows path finds an existing file whatever the case of its name.
  const QString file = folders_.FsPath(DailyDatabasePath(archiveRoot_, nowTime));
  // The day's database becomes the previous one; after a failed open the
  // previous one stays (the carry-over still needs it).
  if (daily_) previous_ = std::move(daily_);
  known_.reset();
  const bool existed = QFileInfo::exists(file);
  auto db = std::make_unique<zv::Database>();
  QString error;
  int osError = 0;
  if (!db->Open(file, zv::Database::OpenMode::ReadWriteCreate)) {
    error = db->LastError();
    osError = db->LastOsError();
  } else if (!EnsureTables(*db, error, osError)) {
    // error and osError as the failing step left them (before the rollback)
  } else {
    daily_ = std::move(db);
    error_.clear();
    return Reported(true);
  }
  db.reset();
  // An empty file left by a create that could not go on (a full disk) would
  // pass for the day's database with an outside reader or backup.
  if (!existed && QFileInfo(file).size() == 0) QFile::remove(file);
  Fail(error, osError);
  return Reported(false);
}

bool DailyDatabaseStore::WriteDatedRow(const QString& sql, int value) {
  if (!daily_) return Reported(Fail(QStringLiteral("the daily database is not open")));
  if (!daily_->Exec(sql, {DbTimeText(clock_.Now()), value})) return Reported(FailFrom(*daily_));
  error_.clear();
  return Reported(true);
}

bool DailyDatabaseStore::WriteStartRow() {
  return WriteDatedRow(QStringLiteral("INSERT INTO SystemWork (Vremya,IsWorking) VALUES (?,?)"), 1);
}

bool DailyDatabaseStore::WriteStopRow() {
  return WriteDatedRow(QStringLiteral("INSERT INTO SystemWork (Vremya,IsWorking) VALUES (?,?)"), 0);
}

bool DailyDatabaseStore::WriteCourseRow(int runwayCourse) {
  return WriteDatedRow(QStringLiteral("INSERT INTO Kurs (Vremya,MagKurs) VALUES (?,?)"), runwayCourse);
}

bool DailyDatabaseStore::InsertRecordRows(const QDateTime& nowTime, const std::array<VeterZnacheniyaRow, 4>& wind,
                                          const std::array<NgoMdvRvrRow, 6>& cloudMorRvr,
                                          const OsnZnacheniyaRow& main) {
  if (!daily_) return Reported(Fail(QStringLiteral("the daily database is not open")));
  zv::Database& db = *daily_;
  const QString time = DbTimeText(nowTime);
  // The rows of each table in one statement, in the order given; the texts
  // are made once.
  static const QString windSql = InsertSql(TableNamed("VeterZnacheniya"), 4);
  static const QString cloudSql = InsertSql(TableNamed("NGO_MDV_RVR"), 6);
  static const QString mainSql = InsertSql(TableNamed("OsnZnacheniya"));

  zv::DbTransaction transaction(db);
  if (!transaction.Active()) {
    known_.reset();
    return Reported(FailFrom(db));
  }
  QVariantList values;
  values.reserve(4 * 13);
  for (const VeterZnacheniyaRow& r : wind) {
    values << time << r.Kurs << r.MainRes << r.Vsr1m << r.Fsr1m << r.Vsr2m << r.Fsr2m << r.Vmax2m << r.vp2m << r.vpmax2m
           << r.vprod2m << r.vprodmax2m << r.IsActive;
  }
  const auto failed = [this, &db] {
    known_.reset();
    return Reported(FailFrom(db));
  };
  if (!db.Exec(windSql, values)) return failed();
  values.clear();
  for (const NgoMdvRvrRow& r : cloudMorRvr) {
    values << time << r.Kurs << r.MainRes << r.NGO << r.MDV << r.RVR << r.IsActiveNGO << r.IsActiveMDV;
  }
  if (!db.Exec(cloudSql, values)) return failed();
  const OsnZnacheniyaRow& m = main;
  if (!db.Exec(mainSql, {time,   m.NGO_Ruch, m.MDV_Ruch, m.RVR_Ruch, m.Tv,     m.Vv,        m.PAtm,    m.QFE1,
                         m.QFE2, m.QNH,      m.DPC,      m.KodObl,   m.yavl,   m.Obl2,      m.Obl3,    m.NGO2,
                         m.NGO3, m.V_Ruch,   m.F_Ruch,   m.Vmax_Ruch, m.vp_Ruch, m.vprod_Ruch})) {
    return failed();
  }
  if (!transaction.Commit()) return failed();
  if (known_) {
    // The record's eleven rows, in the file's order after every row before.
    // The rows of whole minutes the store knows stay known as long as the
    // count of rows written is only ever this store's (KnownMinuteRows).
    known_->Changes += static_cast<qint64>(wind.size() + cloudMorRvr.size() + 1);
    if (time >= known_->Since && time.endsWith(QStringView(kWholeMinuteEnd))) {
      MinuteRows& kept = known_->Minutes[time];
      for (const VeterZnacheniyaRow& r : wind) {
        const qint64 order = known_->NextOrder++;
        if (r.IsActive != 1) continue;
        kept.Wind.push_back({order, r.Kurs, Stored(r.Vsr1m), Stored(r.Fsr1m), Stored(r.Vsr2m), QVariant(r.Fsr2m),
                             Stored(r.Vmax2m)});
      }
      for (const NgoMdvRvrRow& r : cloudMorRvr) {
        kept.MorRvr.push_back(
            {known_->NextOrder++, r.Kurs, QVariant(r.MainRes), QVariant(r.MDV), QVariant(r.RVR), r.IsActiveMDV == 1});
      }
    } else {
      known_->NextOrder += static_cast<qint64>(wind.size() + cloudMorRvr.size());
    }
  }
  error_.clear();
  return Reported(true);
}

bool DailyDatabaseStore::CarryOverLastHours() {
  if (!daily_) return Reported(Fail(QStringLiteral("the daily database is not open")));
  if (!previous_) {
    error_.clear();
    return true;
  }
  const QString previousFile = previous_->FilePath();
  // Only the previous day's file name is needed from here on: its connection
  // (and the pages it keeps) is released first, whatever happens below.
  previous_.reset();

  const QFileInfo previousInfo(previousFile);
  const QFileInfo todayInfo(daily_->FilePath());
  if (previousInfo.canonicalFilePath() == todayInfo.canonicalFilePath()) {
    // The same file (the clock was put back to the same day): copying its
    // rows into itself would only double them.
    error_.clear();
    return true;
  }

  zv::Database& db = *daily_;
  if (!db.Exec(QStringLiteral("ATTACH DATABASE ? AS previous_day"), {previousFile})) return Reported(FailFrom(db));
  const QString from = DbTimeText(clock_.Now().addSecs(-3 * 3600));
  // An attached file gets SQLite's default page cache (2000 KiB), not the
  // connection's: the carry-over reads the day before within the same bound,
  // so the day change does not leave the program that much larger.
  bool ok = db.Exec(QStringLiteral("PRAGMA previous_day.cache_size=-%1").arg(zv::Database::kPageCacheKib));
  if (ok) {
    zv::DbTransaction transaction(db);
    ok = transaction.Active();
    for (std::string_view name : kCarriedTables) {
      if (!ok) break;
      const DbTable& t = TableNamed(name);
      const QString columns = ColumnList(t);
      ok = db.Exec(QStringLiteral("INSERT INTO main.%1 (%2) SELECT %2 FROM previous_day.%1 WHERE Vremya>=?")
                       .arg(Name(t.name), columns),
                   {from});
    }
    if (ok) ok = transaction.Commit();
  }
  const QString error = db.LastError();
  const int osError = db.LastOsError();
  // The link to the previous file never stays behind.
  const bool detached = db.Exec(QStringLiteral("DETACH DATABASE previous_day"));
  if (!ok) return Reported(Fail(error, osError));
  if (!detached) return Reported(FailFrom(db));
  error_.clear();
  return Reported(true);
}

bool DailyDatabaseStore::PurgeOldRows() {
  if (!daily_) return Reported(Fail(QStringLiteral("the daily database is not open")));
  zv::Database& db = *daily_;
  const QString today = clock_.Now().toString(QStringLiteral("yyyy-MM-dd"));
  zv::DbTransaction transaction(db);
  if (!transaction.Active()) return Reported(FailFrom(db));
  for (std::string_view name : kPurgedTables) {
    if (!db.Exec(QStringLiteral("DELETE FROM %1 WHERE date(Vremya)<>?").arg(Name(name)), {today})) {
      return Reported(FailFrom(db));
    }
  }
  if (!transaction.Commit()) return Reported(FailFrom(db));
  error_.clear();
  return Reported(true);
}

std::optional<zv::DbRows> DailyDatabaseStore::OpenRecordset(const QString& sql, const QVariantMap& values) {
  if (!daily_) {
    Fail(QStringLiteral("the daily database is not open"));
    return std::nullopt;
  }
  zv::Database reader;
  if (!reader.Open(daily_->FilePath(), zv::Database::OpenMode::ReadOnly)) {
    FailFrom(reader);
    return std::nullopt;
  }
  auto rows = reader.QueryNamed(sql, values);
  if (!rows) FailFrom(reader);
  else error_.clear();
  return rows;
}

std::optional<zv::DbRows> DailyDatabaseStore::OpenParamRecordset(const QString& sql, const QDateTime& d,
                                                                 QVariantMap values) {
  const QString file = folders_.FsPath(DailyDatabasePath(archiveRoot_, d));
  if (!QFileInfo(file).isFile()) {
    Fail(file + QStringLiteral(": no day database"));
    return std::nullopt;
  }
  zv::Database reader;
  if (!reader.Open(file, zv::Database::OpenMode::ReadOnly)) {
    FailFrom(reader);
    return std::nullopt;
  }
  values.insert(QStringLiteral("DT"), DbTimeText(d));
  auto rows = reader.QueryNamed(sql, values);
  if (!rows) FailFrom(reader);
  else error_.clear();
  return rows;
}

QString DailyDatabaseStore::DayDatabaseFile(const QDateTime& d) const {
  return folders_.FsPath(DailyDatabasePath(archiveRoot_, d));
}

std::unique_ptr<zv::Database> DailyDatabaseStore::OpenDayReader(const QDateTime& d) {
  const QString file = DayDatabaseFile(d);
  if (!QFileInfo(file).isFile()) {
    Fail(file + QStringLiteral(": no day database"));
    return nullptr;
  }
  auto reader = std::make_unique<zv::Database>();
  if (!reader->Open(file, zv::Database::OpenMode::ReadOnly)) {
    FailFrom(*reader);
    return nullptr;
  }
  error_.clear();
  return reader;
}

zv::Database* DailyDatabaseStore::DayReader(const QDateTime& d, std::unique_ptr<zv::Database>& opened) {
  if (daily_ && daily_->FilePath() == folders_.FsPath(DailyDatabasePath(archiveRoot_, d))) {
    error_.clear();
    return daily_.get();
  }
  opened = OpenDayReader(d);
  return opened.get();
}

void DailyDatabaseStore::ReleaseDailyDatabase() {
  known_.reset();
  previous_.reset();
  daily_.reset();
}

std::optional<qint64> DailyDatabaseStore::TodayChanges() {
  if (!daily_) return std::nullopt;
  return daily_->QueryNumber(QStringLiteral("SELECT total_changes()"));
}

std::optional<qint64> DailyDatabaseStore::TodayDataVersion() {
  if (!daily_) return std::nullopt;
  return daily_->QueryNumber(QStringLiteral("PRAGMA data_version"));
}

std::optional<std::vector<MinuteRows>> DailyDatabaseStore::KnownMinuteRows(const QStringList& minutes, qint64 changes) {
  if (!known_ || minutes.isEmpty() || minutes.front() < known_->Since) return std::nullopt;
  if (changes != known_->Changes || TodayDataVersion() != known_->DataVersion) {
    // Written by something else (a carry-over, a purge, a start or stop
    // row, a failed record, another program): read the file again.
    known_.reset();
    return std::nullopt;
  }
  // What is older than the minutes asked for is no longer needed.
  known_->Since = minutes.front();
  known_->Minutes.erase(known_->Minutes.begin(), known_->Minutes.lower_bound(known_->Since));
  std::vector<MinuteRows> out;
  out.reserve(static_cast<size_t>(minutes.size()));
  for (const QString& m : minutes) {
    const auto kept = known_->Minutes.find(m);
    out.push_back(kept == known_->Minutes.end() ? MinuteRows{} : kept->second);
  }
  return out;
}

void DailyDatabaseStore::KeepMinuteRows(const QStringList& minutes, const std::vector<MinuteRows>& rows, qint64 changes) {
  known_.reset();
  if (!daily_ || minutes.isEmpty() || static_cast<size_t>(minutes.size()) != rows.size()) return;
  // Rows later than the minutes read (the clock was put back) would be
  // minutes the store does not know: nothing is kept then.
  const auto later = daily_->QueryNamed(
      QStringLiteral("SELECT EXISTS(SELECT 1 FROM VeterZnacheniya WHERE Vremya>:T) OR "
                     "EXISTS(SELECT 1 FROM NGO_MDV_RVR WHERE Vremya>:T)"),
      {{QStringLiteral("T"), minutes.back()}});
  if (!later || later->rows.empty() || later->rows.front().value(0).toInt() != 0) return;
  const auto maxOrder = daily_->Query(
      QStringLiteral("SELECT max((SELECT ifnull(max(rowid),0) FROM VeterZnacheniya),"
                     "(SELECT ifnull(max(rowid),0) FROM NGO_MDV_RVR))"));
  const std::optional<qint64> now = TodayChanges();
  const std::optional<qint64> version = TodayDataVersion();
  if (!maxOrder || maxOrder->rows.empty() || !now || *now != changes || !version) return;
  KnownRows known;
  known.Since = minutes.front();
  known.Changes = changes;
  known.DataVersion = *version;
  known.NextOrder = maxOrder->rows.front().value(0).toLongLong() + 1;
  for (qsizetype i = 0; i < minutes.size(); ++i) known.Minutes[minutes[i]] = rows[static_cast<size_t>(i)];
  known_ = std::move(known);
}

}  // namespace ostrel
