// The data table of the day database: the records of an hour read back and
// their texts.
#include "station/display/data_table.h"

#include <gtest/gtest.h>

#include <QFileInfo>

#include "platform/clock.h"
#include "station/model/runway_end.h"
#include "tests/support/day_database_seed.h"
#include "tests/support/station_fixture.h"

namespace {

using namespace ostrel;
using testing_support::NoDataRecord;
using testing_support::PointRow;
using testing_support::WindRow;

// Lists every item index from 0 to kDataTableQuantities - 1, so every column is ticked.
std::vector<int> AllItems() {
  std::vector<int> all(kDataTableQuantities);
  for (int i = 0; i < kDataTableQuantities; ++i) all[static_cast<size_t>(i)] = i;
  return all;
}

TEST(DataTableTexts, EveryCodeOfTheTable) {
  // The second, third and fourth fields appear literally in the ">", "M" and "<" texts, as the
  // checks with the other settings below confirm.
  const DataTableSettings s{125, 6000, 50, 10};
  struct Case {
    QString got;
    const char* want;
  };
  // The RVR texts depend on both arguments: -1009 gives BLW200 whatever the second, 300 with -1006
  // gives M300, and -1012 with -1005 gives "////M".
  const Case cases[] = {
      // MOR of a point.
      {DataTableMorText(-1004, s), ">6000"}, {DataTableMorText(-1005, s), "////M"},
      {DataTableMorText(-1011, s), "0"}, {DataTableMorText(-1006, s), "M50"}, {DataTableMorText(1500, s), "1500"},
      // RVR of a point (the code -1007 has no text here).
      {DataTableRvrText(-1000, 800), " "}, {DataTableRvrText(-2200, 3000), ">2200"},
      {DataTableRvrText(-2000, 3000), ">2000"}, {DataTableRvrText(-1009, 150), "BLW200"},
      {DataTableRvrText(-1012, -1005), "////M"}, {DataTableRvrText(-1010, -1011), "BLW50"},
      {DataTableRvrText(300, -1006), "M300"}, {DataTableRvrText(-1009, -1006), "BLW200"},
      {DataTableRvrText(-1007, 2500), "-1007"}, {DataTableRvrText(550, 400), "550"},
      // The manual MOR and its RVR.
      {DataTableManualMorText(0, s), "0"}, {DataTableManualMorText(-1000, s), ""},
      {DataTableManualMorText(-1006, s), "M50"}, {DataTableManualMorText(-1015, s), "////"},
      {DataTableManualMorText(800, s), "800"},
      {DataTableManualRvrText(-1015, -1015), "////"}, {DataTableManualRvrText(0, 40), "BLW50"},
      {DataTableManualRvrText(-1000, 800), ""}, {DataTableManualRvrText(-1009, 150), "BLW200"},
      {DataTableManualRvrText(200, -1006), "M200"}, {DataTableManualRvrText(600, 500), "600"},
      // Cloud base of a point and the manual one.
      {DataTableCloudBaseText(-1001, s), ">7500"}, {DataTableCloudBaseText(-1002, s), ">2000"},
      {DataTableCloudBaseText(-1008, s), ">1000"}, {DataTableCloudBaseText(-1003, s), "<10 "},
      {DataTableCloudBaseText(450, s), "450"},
      {DataTableManualCloudBaseText(0, s), ""}, {DataTableManualCloudBaseText(-1000, s), ""},
      {DataTableManualCloudBaseText(-1003, s), "<10 "}, {DataTableManualCloudBaseText(300, s), "300"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, QString::fromUtf8(c.want));
  // The settings' limits as plain numbers.
  const DataTableSettings other{125, 5000, 30, 30};
  EXPECT_EQ(DataTableMorText(-1004, other), QStringLiteral(">5000"));
  EXPECT_EQ(DataTableManualMorText(-1006, other), QStringLiteral("M30"));
  EXPECT_EQ(DataTableCloudBaseText(-1003, other), QStringLiteral("<30 "));
}

// The cases fit the course being rounded to tens, with 0 shown as 36 and the opposite end 18
// higher: 125 gives 13 and 31, 2 gives 36 and 18.
TEST(DataTableColumns, RunwayDesignatorsInListAndColumns) {
  struct Case {
    int course;
    const char* d1;
    const char* d2;
  };
  for (const Case& c : {Case{2, "36", "18"}, Case{90, "09", "27"}, Case{125, "13", "31"}}) {
    const QString d1 = QString::fromUtf8(c.d1);
    const QString d2 = QString::fromUtf8(c.d2);
    const QStringList items = DataTableItems(c.course);
    ASSERT_EQ(items.size(), kDataTableQuantities);
    EXPECT_EQ(items[0], QStringLiteral("ddd ") + d1);
    EXPECT_EQ(items[31], QStringLiteral("QFE ") + d2);
    const QStringList columns = DataTableColumns(AllItems(), c.course);
    // There is one more column than items besides Время, because item 10 alone gives both the МДВр
    // and RVRр columns.
    EXPECT_EQ(columns,
              (QStringList{"Время", "ddd" + d1, "ff" + d1, "ffm" + d1, "cvm" + d1, "lvm" + d1, "ddd" + d2, "ff" + d2,
                           "ffm" + d2, "cvm" + d2, "lvm" + d2, "МДВр", "RVRр", "МДВ" + d1, "МДВсер", "МДВ" + d2,
                           "RVR" + d1, "RVRсер", "RVR" + d2, "Явления", "Обл", "НГО_Руч", "НГО" + d1, "НГО" + d2,
                           "Обл2", "НГО2", "Обл3", "НГО3", "Т_Воз", "Т_Рос", "Влажность", "QNH", "QFE" + d1,
                           "QFE" + d2}))
        << c.course;
  }
  // Ticks in any order give the columns in the list's order, each once.
  EXPECT_EQ(DataTableColumns({29, 10, 0, 29, 40, -1}, 90), (QStringList{"Время", "ddd09", "МДВр", "RVRр", "QNH"}));
}

// A day database with records of 09:59:45, 10:00:00 and 10:00:15.
class HourRecordsTest : public ::testing::Test {
 protected:
  // f is declared before day, so the fixture exists when SeededDay is built from it.
  HourRecordsTest() : day(f, kDay) {}
  static inline const QDateTime kDay = zv::WallTime(2026, 12, 10, 10, 0, 0);
  Station& S() { return *f.station; }
  DataTable Table(const QDateTime& hour, const std::vector<int>& ticked) {
    const DayRecords read = ReadHourRecords(*S().Database, hour);
    EXPECT_EQ(read.Status, DayReadStatus::Ok) << read.Error.toStdString();
    // Course 2 gives the designators 36 and 18, which name the cells in the tests below.
    return DataTableOf(read.Records, ticked, DataTableSettings{2, 6000, 50, 10});
  }
  testing_support::StationFixture f;
  testing_support::SeededDay day;
};

// 10:00:00 opens the ten o'clock hour and 09:59:45 stays in nine; the eleven o'clock hour is empty
// even with all columns ticked.
TEST_F(HourRecordsTest, TheHourIsHalfOpen) {
  ASSERT_TRUE(day.ok);
  for (int s : {-15, 0, 15}) ASSERT_TRUE(day.Add(kDay.addSecs(s), NoDataRecord()));
  // Nothing ticked: the times of the hour's records only.
  DataTable nine = Table(kDay.addSecs(-3600), {});
  EXPECT_EQ(nine.Columns, QStringList{"Время"});
  ASSERT_EQ(nine.Rows.size(), 1U);
  EXPECT_EQ(nine.Rows[0], QStringList{"09:59:45"});
  DataTable ten = Table(kDay, {});
  ASSERT_EQ(ten.Rows.size(), 2U);
  EXPECT_EQ(ten.Rows[0], QStringList{"10:00:00"});
  EXPECT_EQ(ten.Rows[1], QStringList{"10:00:15"});
  EXPECT_TRUE(Table(kDay.addSecs(3600), AllItems()).Rows.empty());
}

// The point rows end in two in-use flags: the MOR and RVR cells follow the last flag, and the
// cloud-base cell follows the one before it. So МДВ36 1200 comes from the reserve row and НГО36
// 300 from the main row.
TEST_F(HourRecordsTest, CellsOfTheMetersInUseWithTheirPatterns) {
  ASSERT_TRUE(day.ok);
  auto r = NoDataRecord();
  // Runway end 1: the main wind meter in use; the reserve's values are not shown.
  WindRow(r, 1, 1) = {1, 1, 4.0, 270, 5.25, 7, 9.15, 1.0, -2.34, 0.5, -0.05, 1};
  WindRow(r, 1, 2) = {1, 2, 1.0, 90, 1.0, 90, 1.0, 1.0, 1.0, 1.0, 1.0, 0};
  // Runway end 2: the reserve in use, its 2-minute wind of no data.
  WindRow(r, 2, 2) = {2, 2, 3.0, 100, -1000, 100, 3.0, 1.0, 1.0, 1.0, 1.0, 1};
  WindRow(r, 2, 1).IsActive = 0;
  // Point 1: the reserve MOR meter in use; point 0 main with no MOR; point 2 above the maximum.
  PointRow(r, 1, 1) = {1, 1, 300, 999, 999, 1, 0};
  PointRow(r, 1, 2) = {1, 2, -1000, 1200, -1009, 0, 1};
  PointRow(r, 0, 1) = {0, 1, -1000, -1000, 700, 1, 1};
  PointRow(r, 2, 1) = {2, 1, -1003, -1004, -2200, 1, 1};
  r.Main = {-1003, -1006, 200, 12.35, 87, 995.15, 1001.25, -1000, 1013.25, -1000,
            QStringLiteral("BKN010"), QStringLiteral("BR                "), QStringLiteral("OVC020"),
            QStringLiteral("      "), 600, 0};
  ASSERT_TRUE(day.Add(kDay.addSecs(30), r));
  const DataTable t = Table(kDay, AllItems());
  ASSERT_EQ(t.Rows.size(), 1U);
  const QStringList& row = t.Rows[0];
  ASSERT_EQ(row.size(), t.Columns.size());
  auto cell = [&](const char* column) { return row.at(t.Columns.indexOf(QString::fromUtf8(column))); };
  EXPECT_EQ(cell("Время"), "10:00:30");
  // The direction 7 is padded to three digits. The speeds round halves away from zero: 5.25 gives
  // 5.3 and -0.05 gives -0.1.
  EXPECT_EQ(cell("ddd36"), "007");
  EXPECT_EQ(cell("ff36"), "5.3");  // halves away from zero, as the captions
  EXPECT_EQ(cell("ffm36"), "9.2");
  EXPECT_EQ(cell("cvm36"), "-2.3");
  EXPECT_EQ(cell("lvm36"), "-0.1");
  for (const char* end2 : {"ddd18", "ff18", "ffm18", "cvm18", "lvm18"}) EXPECT_EQ(cell(end2), "") << end2;
  EXPECT_EQ(cell("МДВр"), "M50");
  EXPECT_EQ(cell("RVRр"), "M200");
  EXPECT_EQ(cell("МДВ36"), "1200");
  EXPECT_EQ(cell("RVR36"), "BLW200");
  // Point 2's codes -1004, -2200 and -1003 give >6000, >2200 and "<10 " with these settings.
  EXPECT_EQ(cell("МДВсер"), "");  // its MOR holds -1000: an empty cell, not -1000
  EXPECT_EQ(cell("RVRсер"), "");
  EXPECT_EQ(cell("МДВ18"), ">6000");
  EXPECT_EQ(cell("RVR18"), ">2200");
  EXPECT_EQ(cell("НГО36"), "300");
  EXPECT_EQ(cell("НГО18"), "<10 ");
  EXPECT_EQ(cell("НГО_Руч"), "<10 ");
  // Weather and cloud texts keep their trailing spaces; an all-space group stays as it is.
  EXPECT_EQ(cell("Явления"), "BR                ");
  EXPECT_EQ(cell("Обл"), "BKN010");
  EXPECT_EQ(cell("Обл2"), "OVC020");
  EXPECT_EQ(cell("НГО2"), "600");
  EXPECT_EQ(cell("Обл3"), "      ");
  // The manual cloud-base text gives an empty string for 0, and -1000 values leave Т_Рос and QFE18
  // empty.
  EXPECT_EQ(cell("НГО3"), "");
  EXPECT_EQ(cell("Т_Воз"), "12.4");
  EXPECT_EQ(cell("Т_Рос"), "");
  EXPECT_EQ(cell("Влажность"), "87");
  EXPECT_EQ(cell("QNH"), "1013.3");
  EXPECT_EQ(cell("QFE36"), "1001.3");
  EXPECT_EQ(cell("QFE18"), "");
}

// Reading a day that has no file reports NoFile and does not create the file.
TEST_F(HourRecordsTest, ADayWithoutADatabaseIsNotCreated) {
  ASSERT_TRUE(day.ok);
  const QDateTime yesterday = kDay.addDays(-1);
  const DayRecords read = ReadHourRecords(*S().Database, yesterday);
  EXPECT_EQ(read.Status, DayReadStatus::NoFile);
  EXPECT_FALSE(QFileInfo::exists(day.FileOf(yesterday)));
}

// A file that is not a database gives Failed and names its path in both File and Error; its bytes
// are left unchanged, and an empty file is treated the same way.
TEST_F(HourRecordsTest, ADamagedDayFileIsNamedAndLeftAsItIs) {
  ASSERT_TRUE(day.ok);
  const QDateTime yesterday = kDay.addDays(-1);
  const QByteArray junk("this is not a day database, it only carries its name", 52);
  ASSERT_TRUE(day.PutFile(yesterday, junk));
  const DayRecords read = ReadHourRecords(*S().Database, yesterday);
  EXPECT_EQ(read.Status, DayReadStatus::Failed);
  EXPECT_EQ(read.File, day.FileOf(yesterday));
  EXPECT_TRUE(read.Error.contains(day.FileOf(yesterday))) << read.Error.toStdString();
  QFile file(day.FileOf(yesterday));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), junk);
  // An empty file (a crash while it was made) holds no tables: named too.
  ASSERT_TRUE(day.PutFile(yesterday, QByteArray()));
  EXPECT_EQ(ReadHourRecords(*S().Database, yesterday).Status, DayReadStatus::Failed);
  EXPECT_EQ(QFileInfo(day.FileOf(yesterday)).size(), 0);
}

}  // namespace
