#pragma once
// A small database engine for the day files: SQLite through Qt Sql.
//
// One Database object is one connection to one file. Every statement takes
// its values as bound parameters ("?" in order, or ":NAME" by name); no value
// is ever pasted into the SQL text, so a value can never change a statement.
//
// Safety of stored data:
// - synchronous=FULL: a commit returns only when the data and the rollback
//   journal are on the disk, so a power cut loses nothing that was committed.
// - journal_mode=DELETE (the classic rollback journal): once a transaction has
//   committed, the database file alone holds every committed row. No "-wal" or
//   "-shm" companion files accumulate data beside it, so a plain copy of the
//   file (the outside backup program copies day files) is always complete.
//   WAL's gain, readers running while a writer writes, is of no use here: the
//   workstation has one thread and finishes every statement before the next.
// - A busy timeout waits out a lock held for a moment by another process
//   instead of failing at once.
//
// Nothing here throws. Every operation reports failure by its result, and
// LastError() tells what went wrong, with the file's path.
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

class QSqlDatabase;
class QSqlError;
class QSqlQuery;

namespace zv {

// The rows of a finished query, read completely into memory: the connection
// holds no lock once the query returns.
struct DbRows {
  QStringList columns;
  std::vector<QVariantList> rows;

  // Index of a column by name (case-insensitive, as SQL names are), -1 when
  // absent.
  int ColumnIndex(const QString& name) const;
  // The value of row `row`, column `name`; an invalid QVariant when absent.
  QVariant Value(size_t row, const QString& name) const;
};

class Database {
 public:
  enum class OpenMode {
    // Read and write; the file is created when it does not exist.
    ReadWriteCreate,
    // Read and write; the file must exist already.
    ReadWriteExisting,
    // Read only; the file must exist. Nothing is ever written to it.
    ReadOnly,
  };

  // Milliseconds a statement waits for a lock held by another connection.
  static constexpr int kBusyTimeoutMs = 1000;
  // The pages of the file a connection keeps in memory, in KiB (SQLite's
  // default is 2000: a day's file would grow the program by that much).
  static constexpr int kPageCacheKib = 256;

  Database();
  ~Database();
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  // Opens `filePath` (a path of this file system). Closes what was open
  // before. On a writable connection sets synchronous=FULL and
  // journal_mode=DELETE. Checks that the file really is a database, so a
  // foreign or damaged file fails here and not at the first insert.
  bool Open(const QString& filePath, OpenMode mode);
  // Closes the connection and releases it. Safe to call twice.
  void Close();

  bool IsOpen() const;
  bool IsReadOnly() const { return readOnly_; }
  // The path given to Open (empty when closed).
  const QString& FilePath() const { return path_; }
  // What the last failed operation reported; empty after a success.
  const QString& LastError() const { return error_; }
  // The last failure as a system error number, for the file's health: ENOSPC
  // (the disk or the database is full), EACCES (write-protected or read-only),
  // ENOENT (folder missing), EBUSY (locked), EIO (any other fault of the file
  // or the disk); 0 after a success and for a fault of the statement itself.
  int LastOsError() const { return osError_; }

  // Runs one statement that returns no rows, with positional ("?") values.
  bool Exec(const QString& sql, const QVariantList& values = {});
  // The same with named values: key "DT" binds the placeholder ":DT".
  bool ExecNamed(const QString& sql, const QVariantMap& values);

  // Runs one SELECT (or PRAGMA) and returns all its rows; empty on failure.
  std::optional<DbRows> Query(const QString& sql, const QVariantList& values = {});
  std::optional<DbRows> QueryNamed(const QString& sql, const QVariantMap& values);
  // The whole number in the first column of the first row of a statement
  // with no values (a count, "SELECT total_changes()", "PRAGMA data_version");
  // nothing when it fails or gives no row.
  std::optional<qint64> QueryNumber(const QString& sql);

  // Transactions. Commit failing leaves the transaction rolled back.
  bool Begin();
  bool Commit();
  bool Rollback();
  bool InTransaction() const { return inTransaction_; }

 private:
  // Most statements kept prepared.
  static constexpr int kPreparedKept = 64;

  // A statement prepared on this database, forward only; null (with the
  // error kept) when the database is closed or the text does not prepare.
  // The statements of each text are prepared once and kept (the station runs
  // the same few texts every 15 s): preparing costs more than running.
  QSqlQuery* Prepare(const QString& sql);
  bool Run(QSqlQuery& query, const QString& sql);
  // Runs a statement whose values are bound, resets it for its next run and
  // clears the kept error when it ran.
  bool RunBound(QSqlQuery& query, const QString& sql);
  std::optional<DbRows> Fetch(QSqlQuery& query, const QString& sql);
  bool Fail(const QString& what, int osError = 0);
  bool FailOn(const QSqlError& error, const QString& what);

  QString connection_;
  std::unordered_map<QString, std::unique_ptr<QSqlQuery>> prepared_;
  QString path_;
  QString error_;
  int osError_ = 0;
  bool readOnly_ = false;
  bool inTransaction_ = false;
};

// Rolls back on destruction unless committed: a failed step in the middle of
// a group of statements leaves none of them written.
class DbTransaction {
 public:
  explicit DbTransaction(Database& db) : db_(db), active_(db.Begin()) {}
  ~DbTransaction() {
    if (active_) db_.Rollback();
  }
  DbTransaction(const DbTransaction&) = delete;
  DbTransaction& operator=(const DbTransaction&) = delete;

  // False when the transaction could not begin.
  bool Active() const { return active_; }
  bool Commit() {
    if (!active_) return false;
    active_ = false;
    return db_.Commit();
  }

 private:
  Database& db_;
  bool active_;
};

}  // namespace zv
