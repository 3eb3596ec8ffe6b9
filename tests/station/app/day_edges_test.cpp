// The edges of the observer's day through the real cycle with the demo's
// meters, each on a span of minutes: the end of an hour (its record, the
// month file, the report term), midnight at a month's end, and a restart
// within the day. A whole simulated day runs as the benchmark
// BM_SimulatedDay. No meter's link is lost on any span.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QPlainTextEdit>

#include <functional>
#include <memory>

#include "platform/database.h"
#include "station/model/hour_store.h"
#include "tests/support/cycle_station.h"
#include "tests/support/utf8.h"

namespace {

using testing_support::CycleStation;
using testing_support::Q;
using zv::WallTime;

// The records of a journal without their times.
QStringList JournalRecordTexts(const QStringList& records) {
  QStringList out;
  for (const QString& r : records) out << r.mid(9).chopped(1);
  return out;
}

// What every span checks at its end: every file written, every hour saved,
// no meter's link lost on any of `days`.
void ExpectNothingLost(const CycleStation& w, std::initializer_list<QDateTime> days) {
  EXPECT_TRUE(w.station->Files.FailingFiles().empty());
  EXPECT_TRUE(w.station->HourRecords.UnsavedHours.empty());
  for (const QDateTime& day : days) EXPECT_TRUE(w.Journal(day).filter(Q("связь с измерителем")).isEmpty());
}

// The cycle run with the term sounds answered: counts the term windows (the
// report box locked) that begin.
struct TermCounter {
  explicit TermCounter(CycleStation& station) : w(station) {}
  void operator()() {
    if (w.player.playing) w.player.FinishPlay();
    const bool locked = w.station->Screen.Boxes.MetReport.Locked;
    if (locked && !wasLocked) ++windows;
    wasLocked = locked;
  }
  CycleStation& w;
  bool wasLocked = false;
  int windows = 0;
};

// The end of an hour, with the term at the full hour. The temperature is the
// simulated thermometer's (the demo scenario's profile, ±0.1 °C of noise);
// 0.1 of precipitation falls every minute on top of the gauge's.
TEST(DayEdges, AnHourEndKeepsTheHoursRecordInTheMonthFileAndTheTermComes) {
  CycleStation w(WallTime(2027, 1, 31, 14, 50, 30));
  ASSERT_TRUE(w.Start());
  ostrel::Station& s = *w.station;
  TermCounter terms(w);
  w.RunUntil(WallTime(2027, 1, 31, 15, 0, 30), [&] {
    if (w.clock.Now().time().second() == 30) s.HourRecords.HourPrecipitation += 0.1f;
    terms();
  });

  // The hour from the start on: -0.96 °C at 14:50 to -1.0 °C at 14:59
  // (13:00 -0.5, 17:00 -1.5); the precipitation of 14:51:30 to 14:59:30.
  const ostrel::HourRecord& h14 = s.HourTable.Slot(ostrel::HourSlotOf(31, 14));
  EXPECT_NEAR(h14.MinTemperature, -1.0f, 0.15f);
  EXPECT_NEAR(h14.MaxTemperature, -0.96f, 0.15f);
  EXPECT_NEAR(h14.Precipitation, 0.9f, 1e-3);
  EXPECT_EQ(s.HourTable.Slot(ostrel::HourSlotOf(31, 15)), ostrel::HourRecord{});  // under way
  auto onDisk = std::make_unique<ostrel::HourRecordTable>();
  ASSERT_TRUE(ostrel::ReadMonthFile(w.dir.filePath(QStringLiteral("BASE/2027_01/ALLmonth.TCH")), *onDisk));
  EXPECT_EQ(onDisk->Slot(ostrel::HourSlotOf(31, 14)), h14);

  // The term of 15:00: two warnings and one term sound.
  EXPECT_EQ(terms.windows, 1);
  const QStringList sounds = w.player.Names();
  EXPECT_EQ(sounds.count(QStringLiteral("formMetar.wav")), 2);
  EXPECT_EQ(sounds.count(QStringLiteral("sendMetar.wav")), 1);
  ExpectNothingLost(w, {WallTime(2027, 1, 31)});
}

// Midnight on the last day of a month: the day and the month change, the last
// hour of the month goes into the month's file and the new month begins
// empty.
TEST(DayEdges, MidnightAtAMonthsEndStartsTheNewDayAndMonth) {
  CycleStation w(WallTime(2027, 1, 31, 23, 50, 30));
  ASSERT_TRUE(w.Start());
  ostrel::Station& s = *w.station;
  TermCounter terms(w);
  w.RunUntil(WallTime(2027, 2, 1, 0, 0, 30), std::ref(terms));

  EXPECT_EQ(s.Times.PrevTime, WallTime(2027, 2, 1, 0, 0, 30));
  const QStringList january = w.Journal(WallTime(2027, 1, 31));
  EXPECT_EQ(JournalRecordTexts(january).filter(Q("Сутки окончились")).size(), 1);
  EXPECT_EQ(january.filter(Q("Потеряна связь")).size(), 1);  // the forecaster's
  EXPECT_EQ(JournalRecordTexts(w.Journal(WallTime(2027, 2, 1))).value(0),
            Q("Начат новый суточный журнал. Система продолжает работу"));
  EXPECT_TRUE(QFileInfo(w.DayFolder(WallTime(2027, 2, 1)) + QStringLiteral("/vekl2.mdb")).isFile());

  // January's last hour in the previous table and in January's file;
  // February has begun empty.
  EXPECT_EQ(s.HourRecords.HourSlot, 1);
  EXPECT_EQ(s.HourRecords.MonthFilePath, s.Settings.ArchiveRoot + QStringLiteral("2027_02\\ALLmonth.TCH"));
  const ostrel::HourRecord& h23 = s.PrevHourTable.Slot(744);
  EXPECT_NEAR(h23.MaxTemperature, -3.06f, 0.15f);  // 23:50 (21:00 -2.0, 01:00 -3.5)
  EXPECT_NEAR(h23.MinTemperature, -3.12f, 0.15f);  // 23:59
  EXPECT_EQ(s.HourTable.Slot(744), ostrel::HourRecord{});
  EXPECT_EQ(s.HourTable.Slot(1), ostrel::HourRecord{});
  auto onDisk = std::make_unique<ostrel::HourRecordTable>();
  ASSERT_TRUE(ostrel::ReadMonthFile(w.dir.filePath(QStringLiteral("BASE/2027_01/ALLmonth.TCH")), *onDisk));
  EXPECT_EQ(onDisk->Slot(744), h23);

  EXPECT_EQ(terms.windows, 1);  // midnight
  ExpectNothingLost(w, {WallTime(2027, 1, 31), WallTime(2027, 2, 1)});
}

// A restart within the day, an hour after the program stopped: the hours
// recorded before it stay, the hour it starts in is recorded from the start
// on, the day's journal and database go on.
TEST(DayEdges, ARestartWithinTheDayKeepsTheHoursBeforeIt) {
  CycleStation w(WallTime(2027, 1, 31, 14, 55, 30));
  ASSERT_TRUE(w.Start());
  TermCounter terms(w);
  w.RunUntil(WallTime(2027, 1, 31, 15, 0, 30), std::ref(terms));
  const ostrel::HourRecord h14 = w.station->HourTable.Slot(ostrel::HourSlotOf(31, 14));
  ASSERT_NE(h14, ostrel::HourRecord{});

  ASSERT_TRUE(w.Restart(3300));  // back at 15:55:30
  TermCounter after(w);
  w.RunUntil(WallTime(2027, 1, 31, 16, 0, 30), std::ref(after));
  ostrel::Station& s = *w.station;
  EXPECT_EQ(s.HourTable.Slot(ostrel::HourSlotOf(31, 14)), h14);
  // -1.23 °C at 15:55 to -1.25 °C at 16:00 (13:00 -0.5, 17:00 -1.5).
  const ostrel::HourRecord& h15 = s.HourTable.Slot(ostrel::HourSlotOf(31, 15));
  EXPECT_NEAR(h15.MaxTemperature, -1.23f, 0.15f);
  EXPECT_NEAR(h15.MinTemperature, -1.25f, 0.15f);

  const QStringList journal = JournalRecordTexts(w.Journal(WallTime(2027, 1, 31)));
  EXPECT_EQ(journal.filter(Q("Начали работу с системой")).size(), 2);
  // The day's database has the fifteen-second records of both runs.
  zv::Database db;
  ASSERT_TRUE(db.Open(w.DayFolder(WallTime(2027, 1, 31)) + QStringLiteral("/vekl2.mdb"),
                      zv::Database::OpenMode::ReadOnly));
  const auto rows = db.Query(QStringLiteral(
      "SELECT sum(Vremya < '2027-01-31 15:01'), sum(Vremya >= '2027-01-31 15:55') FROM OsnZnacheniya"));
  ASSERT_TRUE(rows.has_value());
  ASSERT_EQ(rows->rows.size(), 1U);
  EXPECT_EQ(rows->rows[0].at(0).toInt(), 20);  // 14:55:45 .. 15:00:30
  EXPECT_EQ(rows->rows[0].at(1).toInt(), 20);  // 15:55:45 .. 16:00:30
  ExpectNothingLost(w, {WallTime(2027, 1, 31)});
}

}  // namespace
