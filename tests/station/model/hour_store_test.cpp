// The hour and minute stores: the temperature extremes over the ring, the
// hour's precipitation, the month change, and the month file that carries
// the hour records over a restart without losing what others wrote into it.
#include "station/model/hour_store.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

#include "platform/clock.h"

namespace {

using ostrel::HourRecord;
using ostrel::HourRecordsState;
using ostrel::HourRecordTable;
using ostrel::HourTables;
using ostrel::MinuteRingRecords;

// Tables as a station holds them.
struct Tables {
  // The current month, the previous month and the minute ring are separate objects; refs() bundles
  // references to them so the store functions write into these very objects.
  std::unique_ptr<HourRecordTable> current = std::make_unique<HourRecordTable>();
  std::unique_ptr<HourRecordTable> previous = std::make_unique<HourRecordTable>();
  std::unique_ptr<MinuteRingRecords> ring = std::make_unique<MinuteRingRecords>();
  HourTables refs() { return {*current, *previous, *ring}; }
};

class HourStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    // The root ends in a backslash like an archive path from the settings, while MonthFile builds
    // the same place with slashes. The tests rely on the store, through folders, reaching the same
    // files as MonthFile.
    root = dir.path() + QStringLiteral("/BASE\\");
  }
  // Stores one minute with `temperature` at `t`.
  void Minute(const QDateTime& t, float temperature) {
    // Every other current value is zero-initialised; only the air temperature matters to these
    // tests.
    ostrel::CurrentValuesRecord v{};
    v.AirTemperature = temperature;
    // Each stored minute moves state.MinuteSlot to that minute's place in the ring, for example
    // 02:59 gives 2·60 + 59 = 179.
    ostrel::StoreMinute(tables.refs(), state, t, v);
  }
  ostrel::TraceSink Sink() {
    // Collects every trace line, so a test can expect none on success and some on a failed open.
    return [this](const QString& t) { traced << t; };
  }
  QString MonthFile(const char* month) const {
    return dir.path() + QStringLiteral("/BASE/") + QLatin1String(month) + QStringLiteral("/ALLmonth.TCH");
  }

  QTemporaryDir dir;
  QString root;
  // Program folders rooted at the temporary directory, so every file the store makes is removed
  // with it.
  const zv::ProgramFolders folders = zv::FoldersIn(dir.path());
  Tables tables;
  HourRecordsState state;
  QStringList traced;
};

TEST_F(HourStoreTest, ExtremesTakeOnlyTheMinutesStoredInTheEndedHour) {
  // Started at 10:25:30: minutes 10:26 .. 10:59 are stored, 10:00 .. 10:25
  // never were and must not count as 0 °C.
  for (int m = 26; m < 60; ++m) Minute(zv::WallTime(2026, 12, 10, 10, m), m == 40 ? 3.5f : 5.0f + m / 100.0f);
  HourRecord r;
  // The end time 10:59:59 names hour 10. The minimum 3.5 comes from 10:40, and the maximum 5 +
  // 59/100 = 5.59 comes from 10:59.
  ostrel::StoreHourTemperatureExtremes(*tables.ring, state, zv::WallTime(2026, 12, 10, 10, 59, 59), r);
  EXPECT_FLOAT_EQ(r.MinTemperature, 3.5f);
  EXPECT_FLOAT_EQ(r.MaxTemperature, 5.59f);
}

TEST_F(HourStoreTest, ExtremesSkipMissingTemperatures) {
  // -1000 marks a missing temperature; with all 60 missing, both extremes stay -1000 rather than
  // taking a made-up value.
  for (int m = 0; m < 60; ++m) Minute(zv::WallTime(2026, 12, 10, 2, m), -1000.0f);
  HourRecord none;
  // 02:00 also names hour 2: only the hour of the end time matters.
  ostrel::StoreHourTemperatureExtremes(*tables.ring, state, zv::WallTime(2026, 12, 10, 2, 0), none);
  EXPECT_EQ(none.MinTemperature, -1000.0f);
  EXPECT_EQ(none.MaxTemperature, -1000.0f);

  // The last minute (02:59, slot 179) without a value, the others with.
  for (int m = 0; m < 59; ++m) Minute(zv::WallTime(2026, 12, 10, 2, m), -2.0f - m);
  Minute(zv::WallTime(2026, 12, 10, 2, 59), -1000.0f);
  EXPECT_EQ(state.MinuteSlot, 179);
  HourRecord r;
  ostrel::StoreHourTemperatureExtremes(*tables.ring, state, zv::WallTime(2026, 12, 10, 2, 0), r);
  // The extremes are −60 at 02:58 and −2 at 02:00. The −1000 at 02:59 is skipped, though it is the
  // last minute stored.
  EXPECT_FLOAT_EQ(r.MinTemperature, -60.0f);
  EXPECT_FLOAT_EQ(r.MaxTemperature, -2.0f);
}

TEST_F(HourStoreTest, HourEndStoresPrecipitationAndExtremesAndSavesThem) {
  // Starting at 14:20 on the 10th sets HourSlot to 9·24 + 14 + 1 = 231.
  ostrel::StartHourRecords(tables.refs(), state, folders, root, zv::WallTime(2026, 12, 10, 14, 20), Sink());
  EXPECT_EQ(state.HourSlot, ostrel::HourSlotOf(10, 14));
  for (int m = 20; m < 60; ++m) Minute(zv::WallTime(2026, 12, 10, 14, m), 1.0f);
  state.HourPrecipitation = 1.2f;
  // The earlier time picks the hour to close and the later one the hour to open. The record goes
  // into the slot of 14:00, the hour's precipitation is reset to 0, and HourSlot moves to 15:00.
  ostrel::StoreEndedHour(tables.refs(), state, folders, root, zv::WallTime(2026, 12, 10, 14, 59, 59),
                         zv::WallTime(2026, 12, 10, 15, 0, 0), Sink());
  const HourRecord& r = tables.current->Slot(ostrel::HourSlotOf(10, 14));
  EXPECT_FLOAT_EQ(r.Precipitation, 1.2f);
  EXPECT_FLOAT_EQ(r.MinTemperature, 1.0f);
  EXPECT_EQ(state.HourPrecipitation, 0.0f);
  EXPECT_EQ(state.HourSlot, ostrel::HourSlotOf(10, 15));

  // A restart within the month reads the hour back.
  Tables again;
  // New tables and a new state stand for a restart, so the record can only come back from the
  // month file that the hour end saved.
  HourRecordsState fresh;
  ostrel::StartHourRecords(again.refs(), fresh, folders, root, zv::WallTime(2026, 12, 10, 15, 3), Sink());
  EXPECT_EQ(again.current->Slot(ostrel::HourSlotOf(10, 14)), r);
  EXPECT_TRUE(traced.isEmpty()) << traced.join(QLatin1Char('|')).toStdString();
}

TEST_F(HourStoreTest, AStartReadsTheMonthAndTheMonthBefore) {
  // A restart on the first of a month still shows the hours of the month before.
  for (const char* month : {"2026_12", "2027_01", "2027_02"}) {
    ASSERT_TRUE(QDir().mkpath(dir.path() + QStringLiteral("/BASE/") + QLatin1String(month)));
  }
  auto table = std::make_unique<HourRecordTable>();
  table->Slot(744).Qfe = 1012.5f;
  ASSERT_TRUE(ostrel::WriteMonthFile(MonthFile("2027_01"), *table));
  table->Clear();
  table->Slot(3).Qfe = 998.0f;
  ASSERT_TRUE(ostrel::WriteMonthFile(MonthFile("2027_02"), *table));
  table->Clear();
  table->Slot(700).Qfe = 1030.0f;
  ASSERT_TRUE(ostrel::WriteMonthFile(MonthFile("2026_12"), *table));

  // 1 February 00:30: the current table takes February's file and the previous table January's,
  // and HourSlot is 1 for day 1, hour 0.
  ostrel::StartHourRecords(tables.refs(), state, folders, root, zv::WallTime(2027, 2, 1, 0, 30), Sink());
  EXPECT_EQ(tables.current->Slot(3).Qfe, 998.0f);
  EXPECT_EQ(tables.previous->Slot(744).Qfe, 1012.5f);
  EXPECT_EQ(state.HourSlot, 1);

  // Across the turn of the year.
  Tables january;
  // In January the previous month is December of the year before, found in the 2026_12 folder.
  ostrel::StartHourRecords(january.refs(), state, folders, root, zv::WallTime(2027, 1, 5, 8, 0), Sink());
  EXPECT_EQ(january.current->Slot(744).Qfe, 1012.5f);
  EXPECT_EQ(january.previous->Slot(700).Qfe, 1030.0f);
  EXPECT_TRUE(traced.isEmpty());
}

TEST_F(HourStoreTest, SavingKeepsWhatOthersWroteIntoTheMonthFile) {
  ASSERT_TRUE(QDir().mkpath(dir.path() + QStringLiteral("/BASE/2026_12")));
  auto table = std::make_unique<HourRecordTable>();
  HourRecord& theirs = table->Slot(ostrel::HourSlotOf(10, 14));
  theirs.Temperature = -3.5f;
  theirs.Filled = 1;
  theirs.WeatherText = QStringLiteral("SN");
  table->Slot(5).Qfe = 990.0f;
  ASSERT_TRUE(ostrel::WriteMonthFile(MonthFile("2026_12"), *table));

  // Only the fields the hour store owns are set here.
  HourRecord ours;
  ours.Precipitation = 0.4f;
  ours.MinTemperature = -4.0f;
  ours.MaxTemperature = -3.0f;
  ours.HourRvr = 174;
  ours.Temperature = 99.0f;  // not ours to write
  // The save keeps the file's record in that slot and takes from ours only precipitation, the two
  // extremes and the hour RVR. It also keeps other slots such as 5, so values written by others
  // survive.
  ASSERT_TRUE(ostrel::SaveHourToMonthFile(folders, MonthFile("2026_12"), ostrel::HourSlotOf(10, 14), ours, Sink()));

  auto back = std::make_unique<HourRecordTable>();
  ASSERT_TRUE(ostrel::ReadMonthFile(MonthFile("2026_12"), *back));
  const HourRecord& r = back->Slot(ostrel::HourSlotOf(10, 14));
  EXPECT_EQ(r.Temperature, -3.5f);
  EXPECT_EQ(r.Filled, 1);
  // Trimmed because texts come back padded to their field width.
  EXPECT_EQ(r.WeatherText.ToString().trimmed(), QStringLiteral("SN"));
  EXPECT_EQ(r.Precipitation, 0.4f);
  EXPECT_EQ(r.MinTemperature, -4.0f);
  EXPECT_EQ(r.MaxTemperature, -3.0f);
  EXPECT_EQ(r.HourRvr, 174);
  EXPECT_EQ(back->Slot(5).Qfe, 990.0f);
}

TEST_F(HourStoreTest, TheLastHourOfAMonthGoesIntoTheClosingMonth) {
  ostrel::StartHourRecords(tables.refs(), state, folders, root, zv::WallTime(2027, 1, 31, 23, 10), Sink());
  for (int m = 10; m < 60; ++m) Minute(zv::WallTime(2027, 1, 31, 23, m), 7.0f);
  state.HourPrecipitation = 0.8f;
  const QDateTime prev = zv::WallTime(2027, 1, 31, 23, 59, 59);
  const QDateTime now = zv::WallTime(2027, 2, 1, 0, 0, 0);
  // The order of the pass: month change, then the hour store.
  ostrel::ChangeMonth(tables.refs(), state, folders, root, now, Sink());
  EXPECT_EQ(state.HourSlot, 1);
  EXPECT_EQ(state.MonthFilePath, root + QStringLiteral("2027_02\\ALLmonth.TCH"));
  // The ended hour is 31 January 23:00, so it goes into slot 744 of the previous table and
  // January's file, not into the new month. HourSlot stays 1, since the new hour is 1 February
  // 00:00.
  ostrel::StoreEndedHour(tables.refs(), state, folders, root, prev, now, Sink());
  EXPECT_EQ(state.HourSlot, 1);
  EXPECT_FLOAT_EQ(tables.previous->Slot(744).Precipitation, 0.8f);
  EXPECT_FLOAT_EQ(tables.previous->Slot(744).MaxTemperature, 7.0f);
  EXPECT_EQ(tables.current->Slot(744), HourRecord{});
  EXPECT_EQ(tables.current->Slot(1), HourRecord{});

  auto january = std::make_unique<HourRecordTable>();
  ASSERT_TRUE(ostrel::ReadMonthFile(MonthFile("2027_01"), *january));
  EXPECT_FLOAT_EQ(january->Slot(744).Precipitation, 0.8f);
  // Closing January's last hour leaves February's file unmade.
  EXPECT_FALSE(QFile::exists(MonthFile("2027_02")));
}

TEST_F(HourStoreTest, AnUnreadableMonthFileLeavesAnEmptyNewMonthAndIsNotWrittenOver) {
  // A folder in the month file's place cannot be read.
  ASSERT_TRUE(QDir().mkpath(MonthFile("2027_02")));
  tables.current->Slot(3).Qfe = 1001.0f;  // January's
  // The month still turns: January's value moves to the previous table and the new month starts
  // empty instead of being left unchanged.
  ostrel::ChangeMonth(tables.refs(), state, folders, root, zv::WallTime(2027, 2, 1, 0, 0, 0), Sink());
  EXPECT_EQ(tables.previous->Slot(3).Qfe, 1001.0f);
  EXPECT_EQ(tables.current->Slot(3), HourRecord{});
  EXPECT_FALSE(traced.isEmpty());
  // No more trace lines than guarded open attempts: the failing open is retried a bounded number
  // of times, not forever.
  EXPECT_LE(traced.size(), ostrel::kGuardedOpenAttempts);

  traced.clear();
  // The save refuses, and the folder in the file's place stays a folder rather than being
  // replaced.
  EXPECT_FALSE(ostrel::SaveHourToMonthFile(folders, MonthFile("2027_02"), 1, HourRecord{}, Sink()));
  EXPECT_TRUE(QFileInfo(MonthFile("2027_02")).isDir());
}

}  // namespace
