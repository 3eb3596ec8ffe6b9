/*
 * Tests the store that keeps one SQLite day database in each day folder under a root. Opening
 * makes the five tables with fixed column names and declared types; start, stop and course rows
 * take the clock's time to the second; a record's rows go in as one unit or not at all. At a day
 * change the previous day's rows from 21:00 on are copied into the new file, and a purge at 03:00
 * later drops the older rows. Each test makes the day folder, opens the store on a manual clock,
 * writes through the store and reads back through a separate read-only connection.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <set>

#include "platform/clock.h"
#include "platform/database.h"
#include "platform/paths.h"
#include "station/model/archive_folders.h"
#include "station/model/daily_database.h"

namespace {

using ostrel::DailyDatabaseStore;
using zv::WallTime;

// FsPath turns this root-relative form into the BASE folder under the test's temporary home.
const QString kRoot = QStringLiteral("BASE\\");

// The tables of a day database with their columns in order, as the system's
// readers know them.
const std::vector<std::pair<QString, QStringList>> kLayout = {
    {QStringLiteral("VeterZnacheniya"),
     {"Vremya", "Kurs", "MainRes", "Vsr1m", "Fsr1m", "Vsr2m", "Fsr2m", "Vmax2m", "vp2m", "vpmax2m", "vprod2m",
      "vprodmax2m", "IsActive"}},
    {QStringLiteral("NGO_MDV_RVR"), {"Vremya", "Kurs", "MainRes", "NGO", "MDV", "RVR", "IsActiveNGO", "IsActiveMDV"}},
    {QStringLiteral("OsnZnacheniya"),
     {"Vremya", "NGO_Ruch", "MDV_Ruch", "RVR_Ruch", "Tv", "Vv", "PAtm", "QFE1", "QFE2", "QNH", "DPC", "KodObl", "yavl",
      "Obl2", "Obl3", "NGO2", "NGO3", "V_Ruch", "F_Ruch", "Vmax_Ruch", "vp_Ruch", "vprod_Ruch"}},
    {QStringLiteral("SystemWork"), {"Vremya", "IsWorking"}},
    {QStringLiteral("Kurs"), {"Vremya", "MagKurs"}},
};

// Each test gets a fresh temporary home, so no day file survives from one test into the next.
class DailyDatabaseTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(home_.isValid()); }

  // Makes the day folder of `d`, as the station core does before the database opens.
  void MakeDayFolder(const QDateTime& d) {
    // The folder must exist first: OpenDailyDatabase fails when it is missing, as the open-failure
    // test shows.
    ASSERT_TRUE(ostrel::MakeDayDir(folders_, kRoot, d));
  }
  // Maps the store's path for day `d` to the real file, so tests can read or rename the very file
  // the store writes.
  QString DayFile(const QDateTime& d) const { return folders_.FsPath(ostrel::DailyDatabasePath(kRoot, d)); }

  // Every row of a table, read through a separate connection, as "a|b|c" texts.
  static QStringList Rows(const QString& file, const QString& table, const QString& columns = QStringLiteral("*")) {
    zv::Database db;
    // A missing file gives the one row "<no file>" and a failed query "<error>", so an expectation
    // fails visibly instead of matching an empty list.
    if (!db.Open(file, zv::Database::OpenMode::ReadOnly)) return {QStringLiteral("<no file>")};
    // Ordering by rowid returns rows in insert order, which the expected sequences of times rely
    // on.
    const auto rows = db.Query(QStringLiteral("SELECT %1 FROM %2 ORDER BY rowid").arg(columns, table));
    if (!rows) return {QStringLiteral("<error>")};
    QStringList out;
    for (const auto& r : rows->rows) {
      QStringList cells;
      // Cells pass through QVariant::toString, so a REAL 5.68 prints as "5.68" and -1000 as
      // "-1000".
      for (const auto& v : r) cells << v.toString();
      out << cells.join(QLatin1Char('|'));
    }
    return out;
  }

  // One record's rows with distinguishable values.
  static bool WriteRecord(DailyDatabaseStore& store, const QDateTime& t) {
    // Four wind rows, end by end with meter inside, and six cloud rows, point by point with meter
    // inside; the read-back expects this order.
    std::array<ostrel::VeterZnacheniyaRow, 4> wind{};
    std::array<ostrel::NgoMdvRvrRow, 6> cloud{};
    int i = 0;
    for (int e = 1; e <= 2; ++e) {
      for (int m = 1; m <= 2; ++m, ++i) {
        // Every column gets a different value, so two swapped columns show in the read-back; only
        // meter 1 is active.
        wind[i] = {e, m, 4.5, 270, 5.68, 271, 9.1, -1.5, -2.25, 3.5, 4.75, m == 1 ? 1 : 0};
      }
    }
    i = 0;
    for (int p = 0; p <= 2; ++p) {
      // Point 0 gets -1000 for NGO, points 1 and 2 get 301 and 302; meter 1 is active for both NGO
      // and MDV.
      for (int m = 1; m <= 2; ++m, ++i) cloud[i] = {p, m, p == 0 ? -1000 : 300 + p, 6001, -1007, m == 1, m == 1};
    }
    // Fields left unset here read back as -1000 for V_Ruch and F_Ruch, as the record test shows.
    ostrel::OsnZnacheniyaRow main;
    main.NGO_Ruch = -1000;
    main.MDV_Ruch = -1015;
    main.RVR_Ruch = -1000;
    main.Tv = 12.3;
    main.Vv = 87;
    main.PAtm = -1000.0;
    main.QFE1 = 1001.5;
    main.QFE2 = 1001.2;
    main.QNH = 1013.2;
    main.DPC = 10.1;
    // Fixed-width texts are given at full width: six characters for KodObl, Obl2 and Obl3,
    // eighteen for yavl.
    main.KodObl = QStringLiteral("SKC   ");
    main.yavl = QString(18, QLatin1Char(' '));
    main.Obl2 = QStringLiteral("      ");
    main.Obl3 = QStringLiteral("      ");
    main.NGO2 = 513;
    main.NGO3 = 0;
    // One call takes the record's time and all its rows; false means the store rejected the
    // record.
    return store.InsertRecordRows(t, wind, cloud, main);
  }

  // Declared before folders_ so the temporary directory exists when FoldersIn builds paths from
  // it.
  QTemporaryDir home_;
  const zv::ProgramFolders folders_ = zv::FoldersIn(home_.path());
};

TEST_F(DailyDatabaseTest, NewDayFolderGetsEveryTableWithItsColumnsInOrder) {
  const QDateTime now = WallTime(2026, 12, 10, 21, 5, 7);
  zv::ManualClock clock(now);
  MakeDayFolder(now);
  DailyDatabaseStore store(folders_, kRoot, clock);
  ASSERT_TRUE(store.OpenDailyDatabase(now)) << store.LastError().toStdString();
  // The file lies in a year_month folder, then a day_month folder, under BASE.
  EXPECT_TRUE(QFileInfo::exists(home_.filePath(QStringLiteral("BASE/2026_12/10_12/vekl2.mdb"))));

  // Declared types keep what the columns hold: whole numbers, numbers with
  // decimals, fixed-width texts, times.
  const std::set<QString> wholeNumbers = {"Kurs",     "MainRes",  "Fsr2m",    "IsActive", "NGO",       "MDV",
                                          "RVR",      "IsActiveNGO", "IsActiveMDV", "NGO_Ruch", "MDV_Ruch", "RVR_Ruch",
                                          "Vv",       "IsWorking", "MagKurs"};
  const std::map<QString, QString> texts = {
      {"KodObl", "CHAR(6)"}, {"yavl", "CHAR(18)"}, {"Obl2", "CHAR(6)"}, {"Obl3", "CHAR(6)"}};

  zv::Database db;
  ASSERT_TRUE(db.Open(DayFile(now), zv::Database::OpenMode::ReadOnly));
  // Counting the tables checks that none exists beyond the five of kLayout.
  const auto tables = db.Query(QStringLiteral("SELECT name FROM sqlite_master WHERE type='table' ORDER BY name"));
  ASSERT_TRUE(tables);
  EXPECT_EQ(tables->rows.size(), kLayout.size());
  for (const auto& [table, columns] : kLayout) {
    // Ordering by cid lists columns in declaration order, so they compare with kLayout as a whole
    // list.
    const auto info = db.Query(QStringLiteral("SELECT name, type FROM pragma_table_info(?) ORDER BY cid"), {table});
    ASSERT_TRUE(info);
    QStringList names;
    for (const auto& r : info->rows) {
      const QString name = r.value(0).toString();
      const QString type = r.value(1).toString();
      names << name;
      // Any column not named Vremya, in the whole-number set or among the four codes must be
      // declared REAL.
      QString want = QStringLiteral("REAL");
      if (name == QLatin1String("Vremya")) want = QStringLiteral("DATETIME");
      else if (wholeNumbers.count(name)) want = QStringLiteral("SMALLINT");
      else if (texts.count(name)) want = texts.at(name);
      EXPECT_EQ(type, want) << table.toStdString() << "." << name.toStdString();
    }
    EXPECT_EQ(names, columns) << table.toStdString();
    // A new file starts with no rows in any table.
    const auto empty = db.Query(QStringLiteral("SELECT count(*) FROM ") + table);
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->rows[0].value(0).toInt(), 0) << table.toStdString();
  }
}

TEST_F(DailyDatabaseTest, StartStopAndCourseRowsCarryTheClockTime) {
  // The 640 ms must not appear in the rows, which carry the time to the second.
  const QDateTime start = WallTime(2026, 12, 10, 21, 5, 7).addMSecs(640);
  zv::ManualClock clock(start);
  MakeDayFolder(start);
  DailyDatabaseStore store(folders_, kRoot, clock);
  ASSERT_TRUE(store.OpenDailyDatabase(start));
  ASSERT_TRUE(store.WriteStartRow()) << store.LastError().toStdString();
  ASSERT_TRUE(store.WriteCourseRow(95));
  clock.SetTo(WallTime(2026, 12, 10, 23, 59, 59));
  ASSERT_TRUE(store.WriteStopRow());
  // After release the store holds no connection, so DailyDatabase() gives null.
  store.ReleaseDailyDatabase();
  EXPECT_EQ(store.DailyDatabase(), nullptr);

  // A start at exactly midnight keeps its time (the date alone meant 00:00:00).
  const QDateTime midnight = WallTime(2026, 12, 11);
  clock.SetTo(midnight);
  MakeDayFolder(midnight);
  ASSERT_TRUE(store.OpenDailyDatabase(midnight));
  ASSERT_TRUE(store.WriteStartRow());

  // Each file holds only the rows written while it was open: the first its start and the stop at
  // 23:59:59, the midnight one its own start.
  EXPECT_EQ(Rows(DayFile(start), QStringLiteral("SystemWork")),
            QStringList({"2026-12-10 21:05:07|1", "2026-12-10 23:59:59|0"}));
  EXPECT_EQ(Rows(DayFile(start), QStringLiteral("Kurs")), QStringList({"2026-12-10 21:05:07|95"}));
  EXPECT_EQ(Rows(DayFile(midnight), QStringLiteral("SystemWork")), QStringList({"2026-12-11 00:00:00|1"}));
}

TEST_F(DailyDatabaseTest, RestartOnTheSameDayKeepsTheRowsAlreadyWritten) {
  const QDateTime t = WallTime(2026, 12, 10, 8, 0, 0);
  zv::ManualClock clock(t);
  MakeDayFolder(t);
  {
    DailyDatabaseStore first(folders_, kRoot, clock);
    ASSERT_TRUE(first.OpenDailyDatabase(t));
    ASSERT_TRUE(first.WriteStartRow());
    ASSERT_TRUE(WriteRecord(first, t));
    ASSERT_TRUE(first.WriteStopRow());
  }
  // A day folder copied from the old system may spell the name in capitals:
  // the file is found, not made anew beside it.
  ASSERT_TRUE(QFile::rename(DayFile(t), QFileInfo(DayFile(t)).path() + QStringLiteral("/VEKL2.MDB")));
  // A minute later a second store reopens the renamed file and appends its start row after the
  // first store's two.
  clock.AdvanceSeconds(60);
  DailyDatabaseStore second(folders_, kRoot, clock);
  ASSERT_TRUE(second.OpenDailyDatabase(clock.Now())) << second.LastError().toStdString();
  ASSERT_TRUE(second.WriteStartRow());
  // Only the capitalised file exists: no lower-case file was made beside it.
  EXPECT_EQ(QDir(QFileInfo(DayFile(t)).path()).entryList(QDir::Files), QStringList({"VEKL2.MDB"}));
  // The first start and the stop share 08:00:00 because the clock did not move between them.
  EXPECT_EQ(Rows(DayFile(t), QStringLiteral("SystemWork")),
            QStringList({"2026-12-10 08:00:00|1", "2026-12-10 08:00:00|0", "2026-12-10 08:01:00|1"}));
  // Four wind rows: the one record of the first store.
  EXPECT_EQ(Rows(DayFile(t), QStringLiteral("VeterZnacheniya")).size(), 4);
}

TEST(DbTimeText, IsTheTimeToTheSecondAsSqliteCompares) {
  // The .999 case shows milliseconds are dropped, not rounded up to the next second.
  for (const QDateTime& t : {zv::WallTime(2026, 12, 10, 21, 5, 7), zv::WallTime(2027, 1, 1, 0, 0, 0),
                             zv::WallTime(1999, 9, 9, 9, 9, 9).addMSecs(999), zv::WallTime(2026, 12, 31, 23, 59, 59)}) {
    EXPECT_EQ(ostrel::DbTimeText(t), t.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
  }
  EXPECT_EQ(ostrel::DbTimeText(zv::WallTime(2026, 3, 4, 5, 6, 7)), QStringLiteral("2026-03-04 05:06:07"));
  // An invalid time gives an empty text.
  EXPECT_EQ(ostrel::DbTimeText(QDateTime()), QString());
}

TEST_F(DailyDatabaseTest, RecordRowsKeepTheirValuesAndOneTime) {
  const QDateTime t = WallTime(2026, 12, 10, 14, 30, 15);
  zv::ManualClock clock(t);
  MakeDayFolder(t);
  DailyDatabaseStore store(folders_, kRoot, clock);
  ASSERT_TRUE(store.OpenDailyDatabase(t));
  ASSERT_TRUE(WriteRecord(store, t)) << store.LastError().toStdString();

  const QString file = DayFile(t);
  // All four wind rows carry the one time given with the record and keep WriteRecord's
  // end-by-meter order.
  EXPECT_EQ(Rows(file, QStringLiteral("VeterZnacheniya"), QStringLiteral("Vremya,Kurs,MainRes,Vsr2m,Fsr2m,IsActive")),
            QStringList({"2026-12-10 14:30:15|1|1|5.68|271|1", "2026-12-10 14:30:15|1|2|5.68|271|0",
                         "2026-12-10 14:30:15|2|1|5.68|271|1", "2026-12-10 14:30:15|2|2|5.68|271|0"}));
  // NGO_MDV_RVR keeps point 0's -1000 and the MDV 6001 and RVR -1007 exactly as written; the
  // active flag reads as 1 or 0.
  EXPECT_EQ(Rows(file, QStringLiteral("NGO_MDV_RVR"), QStringLiteral("Kurs,MainRes,NGO,MDV,RVR,IsActiveNGO")),
            QStringList({"0|1|-1000|6001|-1007|1", "0|2|-1000|6001|-1007|0", "1|1|301|6001|-1007|1",
                         "1|2|301|6001|-1007|0", "2|1|302|6001|-1007|1", "2|2|302|6001|-1007|0"}));
  // Fixed-width texts keep their trailing blanks; -1000 stays a number.
  EXPECT_EQ(Rows(file, QStringLiteral("OsnZnacheniya"),
                 QStringLiteral("Vremya,MDV_Ruch,Tv,Vv,PAtm,QNH,'['||KodObl||']',length(yavl),NGO2,V_Ruch,F_Ruch,"
                                "typeof(PAtm)")),
            QStringList({"2026-12-10 14:30:15|-1015|12.3|87|-1000|1013.2|[SKC   ]|18|513|-1000|-1000|real"}));
}

// Texts holding quotes and SQL words are stored exactly as given and run nothing.
TEST_F(DailyDatabaseTest, HostileTextsStayValues) {
  const QDateTime t = WallTime(2026, 12, 10, 14, 30, 0);
  zv::ManualClock clock(t);
  MakeDayFolder(t);
  DailyDatabaseStore store(folders_, kRoot, clock);
  ASSERT_TRUE(store.OpenDailyDatabase(t));

  // Default rows are enough here: only the two texts matter.
  std::array<ostrel::VeterZnacheniyaRow, 4> wind{};
  std::array<ostrel::NgoMdvRvrRow, 6> cloud{};
  ostrel::OsnZnacheniyaRow main;
  main.KodObl = QStringLiteral("x');DROP TABLE Kurs;--");
  main.yavl = QStringLiteral("' OR '1'='1");
  ASSERT_TRUE(store.InsertRecordRows(t, wind, cloud, main)) << store.LastError().toStdString();
  EXPECT_EQ(Rows(DayFile(t), QStringLiteral("OsnZnacheniya"), QStringLiteral("KodObl,yavl")),
            QStringList({"x');DROP TABLE Kurs;--|' OR '1'='1"}));
  // Writing to Kurs succeeds, so the DROP in KodObl never ran.
  ASSERT_TRUE(store.WriteCourseRow(95));  // the table is still there

  // A reader's value is bound too: it matches only itself.
  const auto rows = store.OpenParamRecordset(
      QStringLiteral("SELECT KodObl FROM OsnZnacheniya WHERE Vremya=:DT AND yavl=:W"), t,
      {{QStringLiteral("W"), QStringLiteral("x' OR 1=1 OR yavl='")}});
  ASSERT_TRUE(rows) << store.LastError().toStdString();
  // No row has that yavl, so the bound parameter matched nothing.
  EXPECT_TRUE(rows->rows.empty());
}

TEST_F(DailyDatabaseTest, ARecordIsWrittenWholeOrNotAtAll) {
  const QDateTime t = WallTime(2026, 12, 10, 14, 30, 0);
  zv::ManualClock clock(t);
  MakeDayFolder(t);
  DailyDatabaseStore store(folders_, kRoot, clock);
  ASSERT_TRUE(store.OpenDailyDatabase(t));
  // The last of the eleven statements fails: none of the ten before it stays.
  ASSERT_TRUE(store.DailyDatabase()->Exec(QStringLiteral("DROP TABLE OsnZnacheniya")));
  EXPECT_FALSE(WriteRecord(store, t));
  // The error names the table whose insert failed.
  EXPECT_TRUE(store.LastError().contains(QStringLiteral("OsnZnacheniya")));
  EXPECT_TRUE(Rows(DayFile(t), QStringLiteral("VeterZnacheniya")).isEmpty());
  EXPECT_TRUE(Rows(DayFile(t), QStringLiteral("NGO_MDV_RVR")).isEmpty());
  // The next record goes on normally once the fault is gone.
  store.ReleaseDailyDatabase();
  ASSERT_TRUE(store.OpenDailyDatabase(t));  // the missing table is made again
  // A record 15 s later goes in whole.
  EXPECT_TRUE(WriteRecord(store, t.addSecs(15)));
}

TEST_F(DailyDatabaseTest, OpenFailuresAreReportedForAnOrderlyStop) {
  const QDateTime t = WallTime(2026, 12, 10, 14, 30, 0);
  zv::ManualClock clock(t);
  DailyDatabaseStore store(folders_, kRoot, clock);

  // The day folder is missing.
  EXPECT_FALSE(store.OpenDailyDatabase(t));
  EXPECT_EQ(store.DailyDatabase(), nullptr);
  EXPECT_FALSE(store.LastError().isEmpty());
  // The stop text ends with the line saying the program cannot go on.
  EXPECT_TRUE(ostrel::DailyDatabaseFailureText(store.LastError())
                  .endsWith(QStringLiteral("\r\nПродолжение программы невозможно")));
  // With no database open, every writer and reader returns false or an empty result.
  EXPECT_FALSE(store.WriteStartRow());
  EXPECT_FALSE(store.CarryOverLastHours());
  EXPECT_FALSE(store.PurgeOldRows());
  EXPECT_FALSE(store.OpenRecordset(QStringLiteral("SELECT 1")).has_value());

  // A file that is not a day database is refused and left untouched.
  MakeDayFolder(t);
  {
    QFile f(DayFile(t));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Twenty bytes that are not an SQLite file lie where the day file goes; the size check after
    // the failed open shows they were not rewritten.
    f.write("Standard Jet DB\0\0\0\0", 20);
  }
  EXPECT_FALSE(store.OpenDailyDatabase(t));
  EXPECT_EQ(QFileInfo(DayFile(t)).size(), 20);

  // An SQLite file whose table has other columns is refused by name.
  QFile::remove(DayFile(t));
  {
    zv::Database other;
    ASSERT_TRUE(other.Open(DayFile(t), zv::Database::OpenMode::ReadWriteCreate));
    // Kurs gets a column Course where MagKurs is expected, and an extra column.
    ASSERT_TRUE(other.Exec(QStringLiteral("CREATE TABLE Kurs (Vremya DATETIME, Course SMALLINT, Extra REAL)")));
  }
  EXPECT_FALSE(store.OpenDailyDatabase(t));
  // The error names the table whose columns differ.
  EXPECT_TRUE(store.LastError().contains(QStringLiteral("Kurs"))) << store.LastError().toStdString();
}

TEST_F(DailyDatabaseTest, DayChangeCarriesTheLastThreeHoursThenThePurgeKeepsOnlyToday) {
  // 20:59:45 lies 15 s before the carry window of the next day, which opens at 21:00:00 (midnight
  // minus 3 h).
  const QDateTime day1 = WallTime(2026, 12, 10, 20, 59, 45);
  zv::ManualClock clock(day1);
  MakeDayFolder(day1);
  DailyDatabaseStore store(folders_, kRoot, clock);
  ASSERT_TRUE(store.OpenDailyDatabase(day1));
  ASSERT_TRUE(store.WriteStartRow());
  ASSERT_TRUE(store.WriteCourseRow(95));
  // Of these three records only the 21:00:00 and 23:59:45 ones fall in the window; 21:00:00 itself
  // counts.
  for (const QDateTime& t : {day1, WallTime(2026, 12, 10, 21, 0, 0), WallTime(2026, 12, 10, 23, 59, 45)}) {
    ASSERT_TRUE(WriteRecord(store, t));
  }
  // A start row at 22:00 lies in the window; the earlier start and course rows at 20:59:45 do not.
  clock.SetTo(WallTime(2026, 12, 10, 22, 0, 0));
  ASSERT_TRUE(store.WriteStartRow());

  // The day change at 00:00:00.
  const QDateTime day2 = WallTime(2026, 12, 11);
  clock.SetTo(day2);
  MakeDayFolder(day2);
  ASSERT_TRUE(store.OpenDailyDatabase(day2));
  // Opening the next day keeps the previous file open until CarryOverLastHours, which then lets it
  // go.
  ASSERT_NE(store.PreviousDailyDatabase(), nullptr);
  EXPECT_EQ(store.PreviousDailyDatabase()->FilePath(), DayFile(day1));
  ASSERT_TRUE(store.CarryOverLastHours()) << store.LastError().toStdString();
  EXPECT_EQ(store.PreviousDailyDatabase(), nullptr);
  ASSERT_TRUE(store.WriteCourseRow(95));
  ASSERT_TRUE(WriteRecord(store, WallTime(2026, 12, 11, 0, 0, 0)));

  const QString file2 = DayFile(day2);
  const QStringList carriedAndNew = {"2026-12-10 21:00:00", "2026-12-10 23:59:45", "2026-12-11 00:00:00"};
  auto times = [&](const QString& table) {
    QStringList out = Rows(file2, table, QStringLiteral("Vremya"));
    out.removeDuplicates();
    return out;
  };
  EXPECT_EQ(times(QStringLiteral("VeterZnacheniya")), carriedAndNew);
  EXPECT_EQ(times(QStringLiteral("NGO_MDV_RVR")), carriedAndNew);
  EXPECT_EQ(times(QStringLiteral("OsnZnacheniya")), carriedAndNew);
  // Three records of four rows each: two carried and the new one.
  EXPECT_EQ(Rows(file2, QStringLiteral("VeterZnacheniya")).size(), 12);  // every row of each record came
  // Only the 22:00 start came across; the 20:59:45 one stayed behind.
  EXPECT_EQ(Rows(file2, QStringLiteral("SystemWork")), QStringList({"2026-12-10 22:00:00|1"}));
  // The 20:59:45 course row was not carried, so only the new day's is here.
  EXPECT_EQ(Rows(file2, QStringLiteral("Kurs")), QStringList({"2026-12-11 00:00:00|95"}));
  // The previous day's file is no longer linked.
  const auto linked = store.DailyDatabase()->Query(QStringLiteral("SELECT name FROM pragma_database_list"));
  ASSERT_TRUE(linked);
  // One entry means only the main file is attached.
  EXPECT_EQ(linked->rows.size(), 1u);
  // The previous day's file is unchanged.
  EXPECT_EQ(Rows(DayFile(day1), QStringLiteral("OsnZnacheniya")).size(), 3);

  // At 03 h the previous day's rows go, except from NGO_MDV_RVR.
  clock.SetTo(WallTime(2026, 12, 11, 3, 0, 0));
  // At 03:00 the rows from before today go from every table except NGO_MDV_RVR, which keeps its
  // carried rows.
  ASSERT_TRUE(store.PurgeOldRows()) << store.LastError().toStdString();
  EXPECT_EQ(times(QStringLiteral("VeterZnacheniya")), QStringList({"2026-12-11 00:00:00"}));
  EXPECT_EQ(times(QStringLiteral("OsnZnacheniya")), QStringList({"2026-12-11 00:00:00"}));
  EXPECT_TRUE(Rows(file2, QStringLiteral("SystemWork")).isEmpty());
  EXPECT_EQ(times(QStringLiteral("NGO_MDV_RVR")), carriedAndNew);
  // Kurs keeps its one row, which is today's.
  EXPECT_EQ(Rows(file2, QStringLiteral("Kurs")).size(), 1);
}

TEST_F(DailyDatabaseTest, CarryOverNeedsAPreviousDayOfAnotherFile) {
  const QDateTime t = WallTime(2026, 12, 10, 23, 0, 0);
  zv::ManualClock clock(t);
  MakeDayFolder(t);
  DailyDatabaseStore store(folders_, kRoot, clock);
  ASSERT_TRUE(store.OpenDailyDatabase(t));
  EXPECT_TRUE(store.CarryOverLastHours());  // at start: nothing to carry
  ASSERT_TRUE(WriteRecord(store, t));
  // The same day opened again (the clock put back): its rows are not doubled.
  ASSERT_TRUE(store.OpenDailyDatabase(t));
  EXPECT_TRUE(store.CarryOverLastHours());
  // Still four rows: the one record written before.
  EXPECT_EQ(Rows(DayFile(t), QStringLiteral("VeterZnacheniya")).size(), 4);
}

TEST_F(DailyDatabaseTest, ReadersOpenTheirOwnReadOnlyConnection) {
  const QDateTime t = WallTime(2026, 12, 10, 14, 31, 0);
  zv::ManualClock clock(t);
  MakeDayFolder(t);
  DailyDatabaseStore store(folders_, kRoot, clock);
  ASSERT_TRUE(store.OpenDailyDatabase(t));
  ASSERT_TRUE(WriteRecord(store, t.addSecs(-15)));
  ASSERT_TRUE(WriteRecord(store, t));

  // :K is bound to 1 and :DT to `t`; of the two records 15 s apart, only the one at `t` matches.
  const auto at = store.OpenParamRecordset(
      QStringLiteral("SELECT Vremya,MDV FROM NGO_MDV_RVR WHERE Kurs=:K AND IsActiveMDV=1 AND Vremya=:DT"), t,
      {{QStringLiteral("K"), 1}});
  ASSERT_TRUE(at) << store.LastError().toStdString();
  ASSERT_EQ(at->rows.size(), 1u);
  // Vremya reads back as the time text to the second.
  EXPECT_EQ(at->Value(0, QStringLiteral("Vremya")).toString(), QStringLiteral("2026-12-10 14:31:00"));

  // The records fall at 14:30:45 and 14:31:00, so only the second one's four rows end in second
  // 00.
  const auto today = store.OpenRecordset(
      QStringLiteral("SELECT count(*) AS n FROM VeterZnacheniya WHERE strftime('%S',Vremya)='00'"));
  ASSERT_TRUE(today) << store.LastError().toStdString();
  EXPECT_EQ(today->Value(0, QStringLiteral("n")).toInt(), 4);

  // DT is there for the texts that use it; a text without it runs as well.
  const auto plain = store.OpenParamRecordset(QStringLiteral("SELECT count(*) FROM Kurs"), t);
  ASSERT_TRUE(plain) << store.LastError().toStdString();
  EXPECT_EQ(plain->rows.size(), 1u);

  // A reader cannot change the day's data.
  EXPECT_FALSE(store.OpenRecordset(QStringLiteral("DELETE FROM Kurs")).has_value());

  // A day without a database gives an unopened result and stays without one.
  const QDateTime other = WallTime(2026, 12, 9, 12, 0, 0);
  MakeDayFolder(other);
  // A day whose folder exists but holds no file gives no result, and no file is made there.
  EXPECT_FALSE(store.OpenParamRecordset(QStringLiteral("SELECT 1"), other).has_value());
  EXPECT_FALSE(QFileInfo::exists(DayFile(other)));
  // A day with no folder at all gives no result either.
  EXPECT_FALSE(store.OpenParamRecordset(QStringLiteral("SELECT 1"), WallTime(2025, 1, 1)).has_value());
}

}  // namespace
