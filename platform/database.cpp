#include "platform/database.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <cerrno>

namespace zv {

namespace {

const QString kDriver = QStringLiteral("QSQLITE");

QString DriverText(const QSqlError& e) {
  QString text = e.text().trimmed();
  return text.isEmpty() ? QStringLiteral("unknown database error") : text;
}

// A SQLite result code (its primary part) as a system error number; 0 for
// a code that is no fault of the file or the disk.
int OsErrorOfCode(int code) {
  switch (code & 0xFF) {
    case 13:  // SQLITE_FULL
      return ENOSPC;
    case 3:   // SQLITE_PERM
    case 8:   // SQLITE_READONLY
    case 23:  // SQLITE_AUTH
      return EACCES;
    case 5:  // SQLITE_BUSY
    case 6:  // SQLITE_LOCKED
      return EBUSY;
    case 10:  // SQLITE_IOERR
    case 11:  // SQLITE_CORRUPT
    case 14:  // SQLITE_CANTOPEN
    case 26:  // SQLITE_NOTADB
      return EIO;
    default:
      return 0;
  }
}

// A driver error as a system error number: from its SQLite code, or, where
// the driver gives none or a general one (a failed step), from the fixed
// SQLite message of the code the error carries.
int OsErrorOf(const QSqlError& e) {
  bool ok = false;
  const int code = e.nativeErrorCode().toInt(&ok);
  if (ok && OsErrorOfCode(code) != 0) return OsErrorOfCode(code);
  static const struct {
    const char* message;
    int code;
  } kMessages[] = {
      {"database or disk is full", 13},      {"attempt to write a readonly database", 8},
      {"access permission denied", 3},       {"authorization denied", 23},
      {"database is locked", 5},             {"database table is locked", 6},
      {"disk I/O error", 10},                {"database disk image is malformed", 11},
      {"unable to open database file", 14},  {"file is not a database", 26},
  };
  const QString text = e.databaseText() + QLatin1Char(' ') + e.driverText();
  for (const auto& m : kMessages) {
    if (text.contains(QLatin1String(m.message), Qt::CaseInsensitive)) return OsErrorOfCode(m.code);
  }
  return 0;
}

}  // namespace

int DbRows::ColumnIndex(const QString& name) const {
  for (int i = 0; i < columns.size(); ++i) {
    if (columns[i].compare(name, Qt::CaseInsensitive) == 0) return i;
  }
  return -1;
}

QVariant DbRows::Value(size_t row, const QString& name) const {
  const int c = ColumnIndex(name);
  if (c < 0 || row >= rows.size() || c >= rows[row].size()) return {};
  return rows[row][c];
}

Database::Database() = default;

Database::~Database() { Close(); }

bool Database::IsOpen() const { return !connection_.isEmpty(); }

bool Database::Fail(const QString& what, int osError) {
  error_ = (path_.isEmpty() ? QString() : path_ + QStringLiteral(": ")) + what;
  osError_ = osError;
  return false;
}

bool Database::FailOn(const QSqlError& error, const QString& what) { return Fail(what, OsErrorOf(error)); }

bool Database::Open(const QString& filePath, OpenMode mode) {
  Close();
  error_.clear();
  osError_ = 0;
  path_ = filePath;

  // Failures before the connection exists: the text names the file, then
  // nothing stays open.
  auto refuse = [this](const QString& what, int osError) {
    Fail(what, osError);
    path_.clear();
    return false;
  };
  const QFileInfo info(filePath);
  if (filePath.isEmpty()) return refuse(QStringLiteral("no file name"), ENOENT);
  if (info.isDir()) return refuse(QStringLiteral("is a folder, not a database file"), EISDIR);
  if (!info.absoluteDir().exists()) return refuse(QStringLiteral("folder does not exist"), ENOENT);
  if (mode != OpenMode::ReadWriteCreate && !info.isFile()) return refuse(QStringLiteral("file does not exist"), ENOENT);
  if (mode != OpenMode::ReadOnly) {
    // SQLite opens a write-protected file read-only without a word, and a
    // commit needs its journal file beside the database: tell both now and
    // not at the first insert.
    if (info.exists() && !info.isWritable()) return refuse(QStringLiteral("file is write-protected"), EACCES);
    if (!QFileInfo(info.absolutePath()).isWritable()) return refuse(QStringLiteral("folder is write-protected"), EACCES);
  }
  if (!QSqlDatabase::isDriverAvailable(kDriver)) {
    return refuse(QStringLiteral("the Qt SQLite driver (QSQLITE) is not installed"), 0);
  }

  // A name unique among the live objects: this object's address.
  connection_ = QString::asprintf("zv-db-%p", static_cast<const void*>(this));
  readOnly_ = mode == OpenMode::ReadOnly;
  {
    QSqlDatabase db = QSqlDatabase::addDatabase(kDriver, connection_);
    db.setDatabaseName(filePath);
    QString options = QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(kBusyTimeoutMs);
    if (readOnly_) options += QStringLiteral(";QSQLITE_OPEN_READONLY");
    db.setConnectOptions(options);
    if (!db.open()) {
      const QSqlError error = db.lastError();
      db = QSqlDatabase();
      QSqlDatabase::removeDatabase(connection_);
      connection_.clear();
      return refuse(DriverText(error), OsErrorOf(error));
    }
  }

  // SQLite opens lazily: the first read tells whether this is a database.
  bool ok = Query(QStringLiteral("SELECT count(*) FROM sqlite_master")).has_value();
  // SQLite keeps up to 2 MB of a file's pages per connection by default:
  // the day's file grows all day, and its connection's memory with it. The
  // pages a record and the minute's reads touch (the last pages of each
  // table and index) fit in a small cache; the rest come from the system's.
  ok = ok && Exec(QStringLiteral("PRAGMA cache_size=-%1").arg(kPageCacheKib));
  if (ok && !readOnly_) {
    // Both settings hold for this connection only, so every open sets them.
    const auto journal = Query(QStringLiteral("PRAGMA journal_mode=DELETE"));
    ok = journal && !journal->rows.empty() &&
         journal->rows[0].value(0).toString().compare(QStringLiteral("delete"), Qt::CaseInsensitive) == 0;
    if (journal && !ok) Fail(QStringLiteral("cannot use the rollback journal"));
    ok = ok && Exec(QStringLiteral("PRAGMA synchronous=FULL"));
    if (ok) {
      const auto sync = Query(QStringLiteral("PRAGMA synchronous"));
      ok = sync && !sync->rows.empty() && sync->rows[0].value(0).toInt() == 2;
      if (sync && !ok) Fail(QStringLiteral("cannot set synchronous=FULL"));
    }
  }
  if (!ok) {
    const QString error = error_;
    const int osError = osError_;
    Close();
    error_ = error;
    osError_ = osError;
    return false;
  }
  return true;
}

void Database::Close() {
  if (connection_.isEmpty()) {
    path_.clear();
    return;
  }
  prepared_.clear();  // the statements go before their connection
  {
    QSqlDatabase db = QSqlDatabase::database(connection_, false);
    if (inTransaction_) db.rollback();
    db.close();
  }  // the last handle of the connection goes here, before it is removed
  QSqlDatabase::removeDatabase(connection_);
  connection_.clear();
  path_.clear();
  inTransaction_ = false;
  readOnly_ = false;
}

bool Database::Run(QSqlQuery& query, const QString& sql) {
  if (!query.exec()) return FailOn(query.lastError(), DriverText(query.lastError()) + QStringLiteral(" [") + sql + QLatin1Char(']'));
  return true;
}

QSqlQuery* Database::Prepare(const QString& sql) {
  if (!IsOpen()) {
    Fail(QStringLiteral("database is not open"));
    return nullptr;
  }
  if (const auto kept = prepared_.find(sql); kept != prepared_.end()) return kept->second.get();
  auto query = std::make_unique<QSqlQuery>(QSqlDatabase::database(connection_, false));
  query->setForwardOnly(true);
  if (!query->prepare(sql)) {
    FailOn(query->lastError(), DriverText(query->lastError()) + QStringLiteral(" [") + sql + QLatin1Char(']'));
    return nullptr;
  }
  if (prepared_.size() >= kPreparedKept) prepared_.clear();
  return prepared_.emplace(sql, std::move(query)).first->second.get();
}

namespace {

void Bind(QSqlQuery& query, const QVariantList& values) {
  for (const QVariant& v : values) query.addBindValue(v);
}

void Bind(QSqlQuery& query, const QVariantMap& values) {
  for (auto it = values.cbegin(); it != values.cend(); ++it) query.bindValue(QLatin1Char(':') + it.key(), it.value());
}

}  // namespace

bool Database::RunBound(QSqlQuery& query, const QString& sql) {
  const bool ran = Run(query, sql);
  query.finish();  // the statement is reset for its next run
  if (!ran) return false;
  error_.clear();
  osError_ = 0;
  return true;
}

bool Database::Exec(const QString& sql, const QVariantList& values) {
  QSqlQuery* query = Prepare(sql);
  if (!query) return false;
  Bind(*query, values);
  return RunBound(*query, sql);
}

bool Database::ExecNamed(const QString& sql, const QVariantMap& values) {
  QSqlQuery* query = Prepare(sql);
  if (!query) return false;
  Bind(*query, values);
  return RunBound(*query, sql);
}

std::optional<DbRows> Database::Fetch(QSqlQuery& query, const QString& sql) {
  if (!Run(query, sql)) {
    query.finish();
    return std::nullopt;
  }
  DbRows out;
  const QSqlRecord record = query.record();
  for (int i = 0; i < record.count(); ++i) out.columns << record.fieldName(i);
  while (query.next()) {
    QVariantList row;
    row.reserve(record.count());
    for (int i = 0; i < record.count(); ++i) row << query.value(i);
    out.rows.push_back(std::move(row));
  }
  if (query.lastError().isValid()) {
    FailOn(query.lastError(), DriverText(query.lastError()) + QStringLiteral(" [") + sql + QLatin1Char(']'));
    query.finish();
    return std::nullopt;
  }
  query.finish();  // releases the read lock now
  error_.clear();
  osError_ = 0;
  return out;
}

std::optional<DbRows> Database::Query(const QString& sql, const QVariantList& values) {
  QSqlQuery* query = Prepare(sql);
  if (!query) return std::nullopt;
  Bind(*query, values);
  return Fetch(*query, sql);
}

std::optional<DbRows> Database::QueryNamed(const QString& sql, const QVariantMap& values) {
  QSqlQuery* query = Prepare(sql);
  if (!query) return std::nullopt;
  Bind(*query, values);
  return Fetch(*query, sql);
}

std::optional<qint64> Database::QueryNumber(const QString& sql) {
  const auto rows = Query(sql);
  if (!rows || rows->rows.empty() || rows->rows.front().isEmpty()) return std::nullopt;
  return rows->rows.front().value(0).toLongLong();
}

bool Database::Begin() {
  if (!IsOpen()) return Fail(QStringLiteral("database is not open"));
  if (inTransaction_) return Fail(QStringLiteral("a transaction is already open"));
  QSqlDatabase db = QSqlDatabase::database(connection_, false);
  if (!db.transaction()) return FailOn(db.lastError(), DriverText(db.lastError()));
  inTransaction_ = true;
  error_.clear();
  osError_ = 0;
  return true;
}

bool Database::Commit() {
  if (!IsOpen()) return Fail(QStringLiteral("database is not open"));
  if (!inTransaction_) return Fail(QStringLiteral("no transaction is open"));
  QSqlDatabase db = QSqlDatabase::database(connection_, false);
  if (!db.commit()) {
    const QSqlError error = db.lastError();
    db.rollback();
    inTransaction_ = false;
    return FailOn(error, DriverText(error));
  }
  inTransaction_ = false;
  error_.clear();
  osError_ = 0;
  return true;
}

bool Database::Rollback() {
  if (!IsOpen()) return Fail(QStringLiteral("database is not open"));
  if (!inTransaction_) return Fail(QStringLiteral("no transaction is open"));
  QSqlDatabase db = QSqlDatabase::database(connection_, false);
  inTransaction_ = false;
  if (!db.rollback()) return FailOn(db.lastError(), DriverText(db.lastError()));
  error_.clear();
  osError_ = 0;
  return true;
}

}  // namespace zv
