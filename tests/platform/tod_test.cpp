/*
 * Tests the time-of-day code. TimeOfDayLibrary loads a yearly table file into a handle with
 * CreateTimeOfDayCalc and reports the day and month of a bad line. CalcTimeOfDay then maps a date
 * and time to night, morning twilight, day or evening twilight from the line for that day and
 * month. The generator tests build tables from latitude, longitude and a time offset and check the
 * times against known sun positions and polar cases. They also require that the text form parses
 * back to the same table and matches the committed demo file.
 */
#include "platform/clock.h"
#include "platform/tod.h"
#include "platform/tod_table.h"

#include <QDate>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A leap-year table in which every day has the same line, with chosen lines
// put in place of some days.
QByteArray TableText(const QMap<QDate, QByteArray>& special = {},
                     const QByteArray& ordinary = "06:00 06:30 12:00 18:00 18:30") {
  // Comment lines and a blank line come before the data, and each data line has a trailing comment
  // and a CRLF ending, so the parser must accept all of these.
  QByteArray text = "# test table\n\n# DD.MM dawn sunrise noon sunset dusk\n";
  // 2024 is a leap year, so there are 366 lines including 29.02. The tests query 2026 dates, which
  // use the line for the same day and month.
  for (QDate d(2024, 1, 1); d.year() == 2024; d = d.addDays(1)) {
    // special.value falls back to the ordinary line for any date not in the map.
    text += d.toString("dd.MM").toLatin1() + "  " + special.value(d, ordinary) + "   # comment\r\n";
  }
  return text;
}

class TodLibrary : public ::testing::Test {
 protected:
  QString Write(const QByteArray& text) {
    // Always the same path, truncated on open, so each Create replaces the file.
    const QString path = dir_.filePath("TOD.TXT");
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text);
    return path;
  }
  int32_t Create(const QByteArray& text) {
    // Reset first so a stale position from an earlier call cannot make a row pass.
    day_ = month_ = 0;
    return lib_.CreateTimeOfDayCalc(Write(text), day_, month_);
  }
  int32_t At(int32_t handle, int y, int mo, int d, int h, int mi, int s = 0) {
    // The wall time is converted to an OLE date, the form CalcTimeOfDay takes.
    return lib_.CalcTimeOfDay(handle, zv::ToOleDate(zv::WallTime(y, mo, d, h, mi, s)));
  }

  QTemporaryDir dir_;
  zv::TimeOfDayLibrary lib_;
  int32_t day_ = 0;
  int32_t month_ = 0;
};

TEST_F(TodLibrary, MissingFileIsMinus7) {
  int32_t day = 0;
  int32_t month = 0;
  EXPECT_EQ(lib_.CreateTimeOfDayCalc(dir_.filePath("NONE.TXT"), day, month), zv::TodTableNotFound);
}

TEST_F(TodLibrary, AnswersDayTwilightAndNightOfTheDate) {
  const int32_t h = Create(TableText({{QDate(2024, 12, 21), "08:10 09:00 12:05 15:10 16:00"}}));
  ASSERT_GT(h, 0);
  // With the ordinary line, night ends at dawn 06:00, twilight lasts until sunrise 06:30, and
  // evening twilight runs from sunset 18:00 to dusk 18:30. Each boundary belongs to the later
  // period, so 06:00:00 is twilight and 18:30:00 is night.
  struct Case {
    int month, day, hour, minute, second;
    int32_t code;
  } cases[] = {
      {3, 1, 0, 0, 0, zv::TodNight},           {3, 1, 5, 59, 59, zv::TodNight},
      {3, 1, 6, 0, 0, zv::TodMorningTwilight}, {3, 1, 6, 29, 0, zv::TodMorningTwilight},
      {3, 1, 6, 30, 0, zv::TodDay},            {3, 1, 12, 0, 0, zv::TodDay},
      {3, 1, 18, 0, 0, zv::TodEveningTwilight}, {3, 1, 18, 30, 0, zv::TodNight},
      {3, 1, 23, 59, 59, zv::TodNight},
      // The line of the date is used.
      {12, 21, 8, 30, 0, zv::TodMorningTwilight}, {12, 21, 15, 30, 0, zv::TodEveningTwilight},
      {12, 21, 16, 30, 0, zv::TodNight},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(At(h, 2026, c.month, c.day, c.hour, c.minute, c.second), c.code)
        << c.day << "." << c.month << " " << c.hour << ":" << c.minute;
  }
  EXPECT_EQ(At(h, 2024, 2, 29, 12, 0), zv::TodDay);  // 29 February has its line
}

TEST_F(TodLibrary, EventsAcrossMidnightAndPolarMarkers) {
  const int32_t h = Create(TableText({
      {QDate(2024, 6, 1), "23:10 00:40 09:30 18:20 19:50"},  // dawn of the day falls before midnight
      {QDate(2024, 6, 2), "UP    01:00 09:30 18:00 UP"},    // twilight all night: split at 21:30
      {QDate(2024, 6, 3), "UP    UP    09:30 UP    UP"},    // polar day
      {QDate(2024, 6, 4), "06:00 DOWN  09:30 DOWN  13:00"}, // no sunrise: split at noon
      {QDate(2024, 6, 5), "DOWN  DOWN  09:30 DOWN  DOWN"},  // polar night
      {QDate(2024, 6, 6), "UP    DOWN  09:30 DOWN  UP"},    // twilight all day
  }));
  ASSERT_GT(h, 0);
  // Dawn 23:10 comes after sunrise 00:40 on the clock, so morning twilight wraps over midnight
  // within the same date: 00:20 and 23:30 on 1 June are both twilight, and 21:00 lies between dusk
  // and dawn.
  EXPECT_EQ(At(h, 2026, 6, 1, 0, 20), zv::TodMorningTwilight);
  EXPECT_EQ(At(h, 2026, 6, 1, 12, 0), zv::TodDay);
  EXPECT_EQ(At(h, 2026, 6, 1, 19, 0), zv::TodEveningTwilight);
  EXPECT_EQ(At(h, 2026, 6, 1, 21, 0), zv::TodNight);
  EXPECT_EQ(At(h, 2026, 6, 1, 23, 30), zv::TodMorningTwilight);
  // On 2 June there is no dusk and no dawn, so the night between sunset 18:00 and sunrise 01:00 is
  // split halfway, at 21:30, into evening and morning twilight.
  EXPECT_EQ(At(h, 2026, 6, 2, 21, 0), zv::TodEveningTwilight);
  EXPECT_EQ(At(h, 2026, 6, 2, 22, 0), zv::TodMorningTwilight);
  EXPECT_EQ(At(h, 2026, 6, 2, 0, 30), zv::TodMorningTwilight);
  EXPECT_EQ(At(h, 2026, 6, 3, 0, 0), zv::TodDay);
  // On 4 June the sun never rises, so the twilight from 06:00 to 13:00 is split at noon 09:30; on
  // 6 June the all-day twilight splits there too.
  EXPECT_EQ(At(h, 2026, 6, 4, 7, 0), zv::TodMorningTwilight);
  EXPECT_EQ(At(h, 2026, 6, 4, 10, 0), zv::TodEveningTwilight);
  EXPECT_EQ(At(h, 2026, 6, 4, 14, 0), zv::TodNight);
  EXPECT_EQ(At(h, 2026, 6, 5, 12, 0), zv::TodNight);
  EXPECT_EQ(At(h, 2026, 6, 6, 9, 0), zv::TodMorningTwilight);
  EXPECT_EQ(At(h, 2026, 6, 6, 12, 0), zv::TodEveningTwilight);
}

TEST_F(TodLibrary, FaultyEntryGivesMinus1WithItsDayAndMonth) {
  struct Case {
    const char* what;
    QByteArray text;
    int32_t day, month;
  } cases[] = {
      {"bad time", TableText({{QDate(2024, 3, 14), "06:00 06:30 12:00 18:61 18:30"}}), 14, 3},
      {"hour 24", TableText({{QDate(2024, 7, 2), "06:00 06:30 24:00 18:00 18:30"}}), 2, 7},
      {"field missing", TableText({{QDate(2024, 5, 9), "06:00 06:30 12:00 18:00"}}), 9, 5},
      {"out of order", TableText({{QDate(2024, 8, 20), "06:30 06:00 12:00 18:00 18:30"}}), 20, 8},
      {"pair of one time and a marker", TableText({{QDate(2024, 1, 5), "UP 06:30 12:00 18:00 18:30"}}), 5, 1},
      {"sun up all day but twilight ends", TableText({{QDate(2024, 6, 21), "02:00 UP 12:00 UP 23:00"}}), 21, 6},
      {"noon as a marker", TableText({{QDate(2024, 2, 1), "06:00 06:30 UP 18:00 18:30"}}), 1, 2},
      {"empty file", QByteArray(), 1, 1},
      {"last line missing", TableText().left(TableText().lastIndexOf("31.12")), 31, 12},
      {"surplus line", TableText() + "01.01 06:00 06:30 12:00 18:00 18:30\n", 1, 1},
      {"surplus garbage", TableText() + "xyz\n", 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Create(c.text), zv::TodTableFaulty) << c.what;
    EXPECT_EQ(day_, c.day) << c.what;
    EXPECT_EQ(month_, c.month) << c.what;
  }
  // A line for the wrong day (28 February twice, no 29 February).
  QByteArray text = TableText();
  // The 29.02 line is relabelled 28.02, so the 60th line carries the wrong date, and the expected
  // 29.02 is reported.
  text.replace("29.02", "28.02");
  EXPECT_EQ(Create(text), zv::TodTableFaulty);
  EXPECT_EQ(day_, 29);
  EXPECT_EQ(month_, 2);
}

TEST_F(TodLibrary, HandlesAreSeparateAndUnknownOnesChangeNothing) {
  const int32_t a = Create(TableText());
  // Every line has sun and twilight DOWN, which is polar night all year, so noon reads as night.
  const int32_t b = Create(TableText({}, "DOWN DOWN 12:00 DOWN DOWN"));
  ASSERT_GT(a, 0);
  ASSERT_GT(b, 0);
  EXPECT_NE(a, b);
  EXPECT_EQ(At(a, 2026, 1, 10, 12, 0), zv::TodDay);
  EXPECT_EQ(At(b, 2026, 1, 10, 12, 0), zv::TodNight);
  // Handle 0, a NaN date and a date far out of range all give no answer rather than a period.
  EXPECT_EQ(At(0, 2026, 1, 10, 12, 0), zv::TodNoAnswer);
  EXPECT_EQ(lib_.CalcTimeOfDay(a, std::nan("")), zv::TodNoAnswer);
  EXPECT_EQ(lib_.CalcTimeOfDay(a, 1e300), zv::TodNoAnswer);
  // After destroy the handle no longer answers, and the other handle is unaffected.
  lib_.DestroyTimeOfDayCalc(a);
  EXPECT_EQ(At(a, 2026, 1, 10, 12, 0), zv::TodNoAnswer);
  EXPECT_EQ(At(b, 2026, 1, 10, 12, 0), zv::TodNight);
}

// Minutes of a "HH:MM" text.
int Minute(int h, int m) { return h * 60 + m; }

TEST(TodGenerator, EquatorTimesAreSensibleAllYear) {
  // At 0° latitude, 0° longitude and offset 0, every day has a sunrise and a twilight crossing;
  // the tolerances cover the equation of time over the year.
  const zv::TimeOfDayTable t = zv::MakeTimeOfDayTable(0, 0, 0);
  for (const zv::TimeOfDayEntry& e : t) {
    ASSERT_EQ(e.sun, zv::TimeOfDayEntry::Pass::Crosses);
    ASSERT_EQ(e.twilight, zv::TimeOfDayEntry::Pass::Crosses);
    // Noon within the equation of time of 12:00, a day of about 12 h 7 min,
    // civil twilight of 20 to 27 minutes.
    EXPECT_NEAR(e.noon, Minute(12, 0), 17) << e.day << "." << e.month;
    EXPECT_NEAR(e.sunset - e.sunrise, 727, 4) << e.day << "." << e.month;
    EXPECT_GE(e.sunrise - e.dawn, 20);
    EXPECT_LE(e.sunrise - e.dawn, 27);
  }
  // 20 March: sunrise about 06:04, sunset about 18:12.
  const auto& march20 = t[static_cast<size_t>(zv::TimeOfDayTableIndex(3, 20))];
  // Minute(6, 4) is 364 and Minute(18, 12) is 1092, each checked to within 3 minutes.
  EXPECT_NEAR(march20.sunrise, Minute(6, 4), 3);
  EXPECT_NEAR(march20.sunset, Minute(18, 12), 3);
}

TEST(TodGenerator, DemoAerodromeAndPolarLatitudes) {
  // 55.60 N 37.27 E on UTC: winter solstice sunrise about 05:58, sunset about 12:59.
  const zv::TimeOfDayTable demo = zv::MakeTimeOfDayTable(55.60, 37.27, 0);
  const auto& dec21 = demo[static_cast<size_t>(zv::TimeOfDayTableIndex(12, 21))];
  EXPECT_NEAR(dec21.sunrise, Minute(5, 58), 4);
  EXPECT_NEAR(dec21.sunset, Minute(12, 59), 4);
  // Longitude 37.27° E moves solar noon about 149 minutes (4 minutes per degree) ahead of 12:00
  // UTC, to about 09:31; the tolerance around 09:28 covers the equation of time then.
  EXPECT_NEAR(dec21.noon, Minute(9, 28), 3);
  EXPECT_EQ(zv::TimeOfDayCode(dec21, Minute(12, 0)), zv::TodDay);
  EXPECT_EQ(zv::TimeOfDayCode(dec21, 0), zv::TodNight);
  // Summer solstice: sunrise about 00:44 UTC, the dawn on the clock before midnight.
  const auto& jun21 = demo[static_cast<size_t>(zv::TimeOfDayTableIndex(6, 21))];
  EXPECT_NEAR(jun21.sunrise, Minute(0, 44), 4);
  // Dawn is later than 22:00 on the clock, so morning twilight starts the evening before and 23:59
  // reads as morning twilight.
  EXPECT_GT(jun21.dawn, Minute(22, 0));
  EXPECT_EQ(zv::TimeOfDayCode(jun21, Minute(12, 0)), zv::TodDay);
  EXPECT_EQ(zv::TimeOfDayCode(jun21, Minute(23, 59)), zv::TodMorningTwilight);

  // At 78° N with offset 1 there is polar night at the winter solstice and polar day at the summer
  // one.
  const zv::TimeOfDayTable svalbard = zv::MakeTimeOfDayTable(78.0, 15.0, 1);
  const auto& night = svalbard[static_cast<size_t>(zv::TimeOfDayTableIndex(12, 21))];
  EXPECT_EQ(night.sun, zv::TimeOfDayEntry::Pass::AlwaysBelow);
  EXPECT_EQ(night.twilight, zv::TimeOfDayEntry::Pass::AlwaysBelow);
  EXPECT_EQ(zv::TimeOfDayCode(night, Minute(12, 0)), zv::TodNight);
  const auto& day = svalbard[static_cast<size_t>(zv::TimeOfDayTableIndex(6, 21))];
  EXPECT_EQ(day.sun, zv::TimeOfDayEntry::Pass::AlwaysAbove);
  EXPECT_EQ(zv::TimeOfDayCode(day, 0), zv::TodDay);
}

TEST(TodGenerator, EveryGeneratedTableReadsBackUnchanged) {
  // 52 latitudes from -89.5 to 89.0 in 3.5° steps, each with five longitudes. The offset is 10
  // east of 100°, -12 west of -100° and 0 otherwise.
  for (double lat = -89.5; lat <= 89.5; lat += 3.5) {
    for (double lon : {-179.0, -60.0, 0.0, 37.27, 150.0}) {
      const double offset = lon > 100 ? 10 : lon < -100 ? -12 : 0;
      const QString text = zv::MakeTimeOfDayTableText(lat, lon, offset);
      int32_t day = 0;
      int32_t month = 0;
      // The text form must parse without fault and give the same entries as direct generation, so
      // nothing is lost in the text.
      const auto table = zv::ParseTimeOfDayTable(text.toUtf8(), day, month);
      ASSERT_TRUE(table.has_value()) << lat << " " << lon << ": " << day << "." << month;
      EXPECT_EQ(*table, zv::MakeTimeOfDayTable(lat, lon, offset));
    }
  }
}

TEST(TodGenerator, CommittedDemoTableIsTheGeneratedOne) {
  // The demo table in the source tree must equal the text generated for the demo aerodrome
  // position with offset 0, so any change to the generator also changes that file.
  QFile f(QStringLiteral(ZORVEK_SOURCE_DIR "/demo/TOD.TXT"));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(QString::fromUtf8(f.readAll()), zv::MakeTimeOfDayTableText(55.60, 37.27, 0));
}

}  // namespace
