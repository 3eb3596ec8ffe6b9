#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <unistd.h>

#include "platform/database.h"

namespace {

using zv::Database;
using OpenMode = zv::Database::OpenMode;

class DatabaseTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
  QString P(const QString& name) const { return dir_.filePath(name); }

  // A file with table t(a TEXT, b INTEGER).
  void MakeTable(Database& db, const QString& file) {
    ASSERT_TRUE(db.Open(file, OpenMode::ReadWriteCreate)) << db.LastError().toStdString();
    ASSERT_TRUE(db.Exec(QStringLiteral("CREATE TABLE t (a TEXT, b INTEGER)"))) << db.LastError().toStdString();
  }

  QTemporaryDir dir_;
};

TEST_F(DatabaseTest, WritableConnectionKeepsEveryCommitInTheFileItself) {
  Database db;
  MakeTable(db, P(QStringLiteral("day.mdb")));
  const auto sync = db.Query(QStringLiteral("PRAGMA synchronous"));
  ASSERT_TRUE(sync);
  EXPECT_EQ(sync->rows.at(0).value(0).toInt(), 2);  // FULL
  const auto journal = db.Query(QStringLiteral("PRAGMA journal_mode"));
  ASSERT_TRUE(journal);
  EXPECT_EQ(journal->rows.at(0).value(0).toString(), QStringLiteral("delete"));

  {
    zv::DbTransaction t(db);
    ASSERT_TRUE(t.Active());
    ASSERT_TRUE(db.Exec(QStringLiteral("INSERT INTO t VALUES (?,?)"), {QStringLiteral("x"), 1}));
    ASSERT_TRUE(t.Commit());
  }
  // Committed data lives in the database file alone: no journal or WAL file
  // beside it that a copy of the file would miss.
  EXPECT_FALSE(QFileInfo::exists(P(QStringLiteral("day.mdb-journal"))));
  EXPECT_FALSE(QFileInfo::exists(P(QStringLiteral("day.mdb-wal"))));

  // Every connection keeps a small page cache, not SQLite's 2 MB: a day's
  // file grows all day, and the memory of its connection would with it.
  EXPECT_EQ(db.QueryNumber(QStringLiteral("PRAGMA cache_size")), -Database::kPageCacheKib);
  // A number read gives nothing when there is no row or the statement fails.
  EXPECT_EQ(db.QueryNumber(QStringLiteral("SELECT 1 WHERE 0")), std::nullopt);
  EXPECT_EQ(db.QueryNumber(QStringLiteral("SELECT nosuchcolumn FROM sqlite_master")), std::nullopt);

  // A second connection on the same file (another object, another name) sees it.
  Database reader;
  ASSERT_TRUE(reader.Open(P(QStringLiteral("day.mdb")), OpenMode::ReadOnly)) << reader.LastError().toStdString();
  const auto rows = reader.Query(QStringLiteral("SELECT a,b FROM t"));
  ASSERT_TRUE(rows);
  ASSERT_EQ(rows->rows.size(), 1u);
  EXPECT_EQ(rows->Value(0, QStringLiteral("A")).toString(), QStringLiteral("x"));
  EXPECT_EQ(rows->Value(0, QStringLiteral("b")).toInt(), 1);
}

TEST_F(DatabaseTest, ValuesAreBoundNeverPartOfTheStatement) {
  Database db;
  MakeTable(db, P(QStringLiteral("day.mdb")));
  const QString hostile = QStringLiteral("x',0); DROP TABLE t; --");
  ASSERT_TRUE(db.Exec(QStringLiteral("INSERT INTO t VALUES (?,?)"), {hostile, 5}));
  ASSERT_TRUE(db.ExecNamed(QStringLiteral("INSERT INTO t VALUES (:A,:B)"),
                           {{QStringLiteral("A"), QStringLiteral("'; DELETE FROM t; --")}, {QStringLiteral("B"), 6}}));

  const auto all = db.Query(QStringLiteral("SELECT a FROM t ORDER BY b"));
  ASSERT_TRUE(all) << db.LastError().toStdString();
  ASSERT_EQ(all->rows.size(), 2u);
  EXPECT_EQ(all->rows[0].value(0).toString(), hostile);
  EXPECT_EQ(all->rows[1].value(0).toString(), QStringLiteral("'; DELETE FROM t; --"));

  // A value compared with a column matches only itself.
  const auto none = db.QueryNamed(QStringLiteral("SELECT a FROM t WHERE b=:B"), {{QStringLiteral("B"), QStringLiteral("5 or 1=1")}});
  ASSERT_TRUE(none);
  EXPECT_TRUE(none->rows.empty());

  // A text of two statements is refused whole: the second never runs.
  EXPECT_FALSE(db.Exec(QStringLiteral("INSERT INTO t VALUES ('y',7); DROP TABLE t")));
  EXPECT_FALSE(db.LastError().isEmpty());
  const auto count = db.Query(QStringLiteral("SELECT count(*) FROM t"));
  ASSERT_TRUE(count);
  EXPECT_EQ(count->rows[0].value(0).toInt(), 2);
}

TEST_F(DatabaseTest, AStatementKeptPreparedRunsAgainWithNewValuesAndAfterAFailure) {
  Database db;
  MakeTable(db, P(QStringLiteral("day.mdb")));
  ASSERT_TRUE(db.Exec(QStringLiteral("CREATE UNIQUE INDEX t_b ON t (b)")));
  const QString insert = QStringLiteral("INSERT INTO t VALUES (?,?)");
  const QString select = QStringLiteral("SELECT a FROM t WHERE b>=:B ORDER BY b");
  for (int b = 1; b <= 3; ++b) ASSERT_TRUE(db.Exec(insert, {QString::number(b * 10), b}));
  EXPECT_FALSE(db.Exec(insert, {QStringLiteral("twice"), 2}));  // the unique index refuses it
  ASSERT_TRUE(db.Exec(insert, {QStringLiteral("40"), 4})) << db.LastError().toStdString();
  for (int from : {3, 1}) {
    const auto rows = db.QueryNamed(select, {{QStringLiteral("B"), from}});
    ASSERT_TRUE(rows);
    EXPECT_EQ(rows->rows.size(), static_cast<size_t>(5 - from));
    EXPECT_EQ(rows->rows.back().value(0).toString(), QStringLiteral("40"));
  }
  // A statement kept while a transaction runs leaves no lock behind it.
  ASSERT_TRUE(db.Begin());
  ASSERT_TRUE(db.Exec(insert, {QStringLiteral("50"), 5}));
  ASSERT_TRUE(db.Commit());
  Database other;
  ASSERT_TRUE(other.Open(P(QStringLiteral("day.mdb")), OpenMode::ReadWriteExisting));
  EXPECT_TRUE(other.Exec(insert, {QStringLiteral("60"), 6})) << other.LastError().toStdString();
  // Closed and opened again, it is prepared anew on the new connection.
  db.Close();
  ASSERT_TRUE(db.Open(P(QStringLiteral("day.mdb")), OpenMode::ReadOnly));
  const auto all = db.Query(QStringLiteral("SELECT count(*) FROM t"));
  ASSERT_TRUE(all);
  EXPECT_EQ(all->rows[0].value(0).toInt(), 6);
}

TEST_F(DatabaseTest, TransactionsCommitWholeOrRollBackWhole) {
  const QString file = P(QStringLiteral("day.mdb"));
  {
    Database db;
    MakeTable(db, file);
    {
      zv::DbTransaction t(db);
      ASSERT_TRUE(db.Exec(QStringLiteral("INSERT INTO t VALUES ('lost',1)")));
      // Leaving without Commit rolls back (a later step of the group failed).
    }
    EXPECT_FALSE(db.InTransaction());
    zv::DbTransaction t(db);
    ASSERT_TRUE(db.Exec(QStringLiteral("INSERT INTO t VALUES ('kept',2)")));
    ASSERT_TRUE(t.Commit());
    EXPECT_FALSE(db.Commit());  // nothing open any more
  }
  // The file survives the object and a reopen.
  Database again;
  ASSERT_TRUE(again.Open(file, OpenMode::ReadWriteExisting)) << again.LastError().toStdString();
  const auto rows = again.Query(QStringLiteral("SELECT a FROM t"));
  ASSERT_TRUE(rows);
  ASSERT_EQ(rows->rows.size(), 1u);
  EXPECT_EQ(rows->rows[0].value(0).toString(), QStringLiteral("kept"));
}

TEST_F(DatabaseTest, FailuresAreReportedNotThrown) {
  QFile garbage(P(QStringLiteral("garbage.mdb")));
  ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
  garbage.write(QByteArray(4096, 'J'));  // e.g. a Jet file where a day database belongs
  garbage.close();
  ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("folder.mdb")));

  struct Case {
    const char* what;
    QString file;
    OpenMode mode;
  } cases[] = {
      {"folder missing", P(QStringLiteral("no/such/day.mdb")), OpenMode::ReadWriteCreate},
      {"path is a folder", P(QStringLiteral("folder.mdb")), OpenMode::ReadWriteCreate},
      {"not a database", P(QStringLiteral("garbage.mdb")), OpenMode::ReadWriteCreate},
      {"not a database, read only", P(QStringLiteral("garbage.mdb")), OpenMode::ReadOnly},
      {"missing file, read only", P(QStringLiteral("absent.mdb")), OpenMode::ReadOnly},
      {"missing file, existing wanted", P(QStringLiteral("absent.mdb")), OpenMode::ReadWriteExisting},
      {"no name", QString(), OpenMode::ReadWriteCreate},
  };
  for (const Case& c : cases) {
    Database db;
    EXPECT_FALSE(db.Open(c.file, c.mode)) << c.what;
    EXPECT_FALSE(db.IsOpen()) << c.what;
    EXPECT_FALSE(db.LastError().isEmpty()) << c.what;
    EXPECT_FALSE(db.Exec(QStringLiteral("SELECT 1"))) << c.what;
    db.Close();
  }
  // Reading never creates a file, and a foreign file is left as it was.
  EXPECT_FALSE(QFileInfo::exists(P(QStringLiteral("absent.mdb"))));
  EXPECT_EQ(QFileInfo(P(QStringLiteral("garbage.mdb"))).size(), 4096);
}

TEST_F(DatabaseTest, ReadOnlyConnectionNeverWrites) {
  const QString file = P(QStringLiteral("day.mdb"));
  {
    Database db;
    MakeTable(db, file);
  }
  Database reader;
  ASSERT_TRUE(reader.Open(file, OpenMode::ReadOnly));
  EXPECT_TRUE(reader.IsReadOnly());
  EXPECT_FALSE(reader.Exec(QStringLiteral("INSERT INTO t VALUES ('x',1)")));
  EXPECT_FALSE(reader.LastError().isEmpty());
}

TEST_F(DatabaseTest, UnwritableFolderFailsAtOpen) {
  if (geteuid() == 0) GTEST_SKIP() << "root writes everywhere";
  const QString folder = P(QStringLiteral("locked"));
  ASSERT_TRUE(QDir().mkpath(folder));
  QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
  Database db;
  EXPECT_FALSE(db.Open(folder + QStringLiteral("/day.mdb"), OpenMode::ReadWriteCreate));
  EXPECT_FALSE(db.LastError().isEmpty());
  QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

  // A write-protected file does not quietly open read-only for writing.
  const QString file = P(QStringLiteral("protected.mdb"));
  {
    Database maker;
    MakeTable(maker, file);
  }
  QFile::setPermissions(file, QFile::ReadOwner);
  EXPECT_FALSE(db.Open(file, OpenMode::ReadWriteExisting));
  EXPECT_FALSE(db.LastError().isEmpty());
}

}  // namespace
