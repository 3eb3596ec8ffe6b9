// The records of the demo workstation through the real main cycle: the
// fifteen-second records in the day database and the minute update's day
// files; a missed pass of second 0 leaves its record missing.
#include <gtest/gtest.h>

#include <QFile>

#include "platform/codepage.h"
#include "platform/database.h"
#include "tests/support/cycle_station.h"

namespace {

using testing_support::CycleStation;
using zv::WallTime;

QStringList DayFile(const CycleStation& w, const QDateTime& day, const char* name) {
  QFile f(w.DayFolder(day) + QLatin1Char('/') + QLatin1String(name));
  if (!f.open(QIODevice::ReadOnly)) return {};
  QStringList lines = zv::FromCp1251(f.readAll()).split(QStringLiteral("\r\n"));
  if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
  return lines;
}

// Single values of a query on the day database, as texts.
QStringList Column(const CycleStation& w, const QDateTime& day, const QString& sql) {
  zv::Database db;
  if (!db.Open(w.DayFolder(day) + QStringLiteral("/vekl2.mdb"), zv::Database::OpenMode::ReadOnly)) return {"<no file>"};
  const auto rows = db.Query(sql);
  if (!rows) return {db.LastError()};
  QStringList out;
  for (const auto& r : rows->rows) out << r.value(0).toString();
  return out;
}

TEST(DayRecords, AQuarterHourOfTheDemoGivesARecordEvery15SecondsAndALineAMinute) {
  const QDateTime start = WallTime(2026, 12, 10, 9, 0, 0);
  CycleStation w(start);
  ASSERT_TRUE(w.Start());
  w.RunSeconds(900);
  const auto count = [&](const char* sql) { return Column(w, start, QLatin1String(sql)).value(0).toInt(); };
  EXPECT_EQ(count("SELECT count(DISTINCT Vremya) FROM VeterZnacheniya"), 60);
  EXPECT_EQ(count("SELECT count(DISTINCT Vremya) FROM NGO_MDV_RVR"), 60);
  EXPECT_EQ(count("SELECT count(DISTINCT Vremya) FROM OsnZnacheniya"), 60);
  EXPECT_EQ(count("SELECT count(*) FROM VeterZnacheniya"), 60 * 4);
  EXPECT_EQ(count("SELECT count(*) FROM NGO_MDV_RVR"), 60 * 6);
  EXPECT_EQ(count("SELECT count(*) FROM OsnZnacheniya"), 60);
  EXPECT_EQ(Column(w, start, QStringLiteral("SELECT DISTINCT strftime('%S',Vremya) FROM OsnZnacheniya ORDER BY 1")),
            (QStringList{"00", "15", "30", "45"}));
  EXPECT_EQ(Column(w, start, QStringLiteral("SELECT min(Vremya) FROM OsnZnacheniya")).value(0),
            QStringLiteral("2026-12-10 09:00:15"));
  EXPECT_EQ(Column(w, start, QStringLiteral("SELECT max(Vremya) FROM OsnZnacheniya")).value(0),
            QStringLiteral("2026-12-10 09:15:00"));

  const QStringList wind = DayFile(w, start, "Veter10Min.DAT");
  ASSERT_EQ(wind.size(), 15);
  EXPECT_TRUE(wind.first().startsWith(QStringLiteral("09:01:00; ")));
  EXPECT_TRUE(wind.last().startsWith(QStringLiteral("09:15:00; ")));
  EXPECT_EQ(DayFile(w, start, "mdvSr10min.DAT").size(), 15);
}

TEST(DayRecords, AMissedSecondZeroLeavesItsRecordMissingAndTheMinuteUpdateStillRuns) {
  CycleStation w(WallTime(2026, 12, 10, 9, 15, 0));
  ASSERT_TRUE(w.Start());
  w.RunUntil(WallTime(2026, 12, 10, 9, 16, 58));
  // The cycle stands still from 09:16:58 to 09:17:04: no record of 09:17:00
  // is made up with the values of 09:17:04.
  w.clock.SetTo(WallTime(2026, 12, 10, 9, 17, 4));
  w.Tick();
  const QDateTime day = w.clock.Now();
  EXPECT_EQ(Column(w, day, QStringLiteral("SELECT Vremya FROM OsnZnacheniya ORDER BY rowid DESC LIMIT 2")),
            (QStringList{"2026-12-10 09:16:45", "2026-12-10 09:16:30"}));
  // The minute's ten-minute values still come, from the records there are.
  EXPECT_TRUE(DayFile(w, day, "Veter10Min.DAT").last().startsWith(QStringLiteral("09:17:00; ")));
  EXPECT_TRUE(DayFile(w, day, "mdvSr10min.DAT").last().startsWith(QStringLiteral("09:17:00;")));
  // The 15-second mark that follows is written as usual.
  w.RunUntil(WallTime(2026, 12, 10, 9, 17, 15));
  EXPECT_EQ(Column(w, day, QStringLiteral("SELECT Vremya FROM OsnZnacheniya ORDER BY rowid DESC LIMIT 1")),
            QStringList{"2026-12-10 09:17:15"});
}

}  // namespace
