// The hourly values table as texts: rows, codes, the table a day is read
// from, the running hour.
#include "station/display/hourly_table.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/clock.h"

namespace {

using ostrel::HourlyTableInput;
using ostrel::HourRecord;
using ostrel::HourRecordTable;

HourRecord FilledHour() {
  HourRecord r;
  r.Filled = 1;
  r.Temperature = -3.25F;
  r.RelativeHumidity = 87.4F;
  r.LowestMor = 1500;
  r.Qfe = 1001.26F;
  r.MeanWind = 4.0F;
  r.MaxWind = 9.55F;
  r.WindDirection = 250;
  r.ShortText = QStringLiteral(" BKN ");
  r.WeatherText = QStringLiteral("  SN BR");
  r.Column15Value = 1012.3F;
  r.Precipitation = 0.4F;
  r.MinTemperature = -4.0F;
  r.MaxTemperature = -2.5F;
  return r;
}

struct Tables {
  std::unique_ptr<HourRecordTable> current = std::make_unique<HourRecordTable>();
  std::unique_ptr<HourRecordTable> previous = std::make_unique<HourRecordTable>();
  HourlyTableInput In(const QDateTime& now, const QDateTime& view) const {
    HourlyTableInput in;
    in.Current = current.get();
    in.Previous = previous.get();
    in.HourSlot = ostrel::HourSlotOf(now);
    in.NowTime = now;
    in.ViewTime = view;
    in.SynopCourse = 1;
    in.RunwayCourse = 125;
    in.MinMor = 250;
    in.MinMorForRvr = 50;
    return in;
  }
};

TEST(HourlyTable, RowLabelsTitleAndAFilledHour) {
  Tables t;
  const QDateTime now = zv::WallTime(2024, 2, 5, 14, 35, 0);
  const QDateTime today = zv::WallTime(2024, 2, 5);
  t.current->Slot(ostrel::HourSlotOf(5, 9)) = FilledHour();
  const ostrel::HourlyTable table = ostrel::HourlyValues(t.In(now, today));
  EXPECT_EQ(table.Title, QStringLiteral("Значения метеорологических величин за 05.02.2024г."));
  for (int r = 1; r <= 24; ++r) {
    EXPECT_EQ(table.Cells[r][0], QStringLiteral("%1 час").arg(r % 24, 2, 10, QLatin1Char('0'))) << r;
  }
  for (const QString& c : table.Cells[0]) EXPECT_TRUE(c.isEmpty());  // the heading row stays empty
  // The hour 09..10 is row 10.
  const auto& row = table.Cells[10];
  const QStringList expected = {"10 час", "125",  "250",  "4.0",   "9.6",    "1500",  "---",    "SN BR", "BKN",
                                "---",    "-3.3", "-4.0", "-2.5",  "87",     "1001.3", "1012.3", "0.4"};
  for (int c = 0; c < ostrel::kHourlyColumns; ++c) EXPECT_EQ(row[c], expected[c]) << c;
  // The reciprocal end as the synoptic one.
  HourlyTableInput in = t.In(now, today);
  in.SynopCourse = 2;
  EXPECT_EQ(ostrel::HourlyValues(in).Cells[10][1], QStringLiteral("305"));
}

TEST(HourlyTable, HoursWithoutValuesAndTheRunningHourShowDashes) {
  Tables t;
  const QDateTime now = zv::WallTime(2024, 2, 5, 14, 35, 0);
  for (int h = 0; h < 24; ++h) t.current->Slot(ostrel::HourSlotOf(5, h)) = FilledHour();
  t.current->Slot(ostrel::HourSlotOf(5, 3)).Filled = 0;
  const ostrel::HourlyTable table = ostrel::HourlyValues(t.In(now, zv::WallTime(2024, 2, 5)));
  for (int r : {4, 15}) {  // 03 h has no record, 14 h is running: rows "04 час" and "15 час"
    for (int c = 1; c < ostrel::kHourlyColumns; ++c) EXPECT_EQ(table.Cells[r][c], QStringLiteral("---")) << r << c;
  }
  EXPECT_EQ(table.Cells[15][0], QStringLiteral("15 час"));
  EXPECT_EQ(table.Cells[14][2], QStringLiteral("250"));  // 13 h is done
  EXPECT_EQ(table.Cells[16][2], QStringLiteral("250"));  // later rows: what the month table holds
}

TEST(HourlyTable, MorCodes) {
  struct Case {
    int16_t mor;
    const char* text;
  };
  for (const Case& c : {Case{1, "M250"}, Case{-1, "M50"}, Case{6001, ">6000"}, Case{0, "0"}, Case{800, "800"}}) {
    EXPECT_EQ(ostrel::HourMorText(c.mor, 250, 50), QString::fromUtf8(c.text)) << c.mor;
  }
}

TEST(HourlyTable, MissingValues) {
  Tables t;
  const QDateTime now = zv::WallTime(2024, 2, 5, 14, 35, 0);
  const int slot = ostrel::HourSlotOf(5, 1);
  // Any of the wind values missing: all three wind cells.
  for (int which = 0; which < 3; ++which) {
    HourRecord r = FilledHour();
    if (which == 0) r.WindDirection = -99;
    if (which == 1) r.MeanWind = -1000;
    if (which == 2) r.MaxWind = -1000;
    t.current->Slot(slot) = r;
    const auto row = ostrel::HourlyValues(t.In(now, zv::WallTime(2024, 2, 5))).Cells[2];
    for (int c = 2; c <= 4; ++c) EXPECT_EQ(row[c], QStringLiteral("---")) << which << c;
  }
  HourRecord r = FilledHour();
  r.Temperature = r.MinTemperature = r.MaxTemperature = -1000;
  r.RelativeHumidity = r.Qfe = r.Column15Value = -1000;
  r.Precipitation = -1000;
  r.ShortText = QString(6, QChar(0));  // bytes never written
  t.current->Slot(slot) = r;
  const auto row = ostrel::HourlyValues(t.In(now, zv::WallTime(2024, 2, 5))).Cells[2];
  EXPECT_EQ(row[8], QString());
  // Temperatures, humidity, QFE and QFF missing: "---", never "-1000".
  for (int c = 10; c <= 15; ++c) EXPECT_EQ(row[c], QStringLiteral("---")) << c;
  // A negative precipitation leaves its cell empty (never another day's text).
  EXPECT_EQ(row[16], QString());
}

TEST(HourlyTable, TheTableADayIsReadFrom) {
  Tables t;
  const QDateTime now = zv::WallTime(2024, 3, 2, 10, 0, 0);
  HourRecord march = FilledHour();
  march.WindDirection = 90;
  HourRecord february = FilledHour();
  february.WindDirection = 180;
  t.current->Slot(ostrel::HourSlotOf(20, 5)) = march;
  t.previous->Slot(ostrel::HourSlotOf(20, 5)) = february;
  // The running hour's slot of March does not blank a February hour.
  t.previous->Slot(ostrel::HourSlotOf(2, 10)) = february;
  EXPECT_EQ(ostrel::HourlyValues(t.In(now, zv::WallTime(2024, 2, 20))).Cells[6][2], QStringLiteral("180"));
  EXPECT_EQ(ostrel::HourlyValues(t.In(now, zv::WallTime(2024, 2, 2))).Cells[11][2], QStringLiteral("180"));
  // A March day shown after the month has changed to April: its table is gone.
  const QDateTime april = zv::WallTime(2024, 4, 1, 0, 30, 0);
  EXPECT_EQ(ostrel::HourlyValues(t.In(april, zv::WallTime(2024, 3, 20))).Cells[6][2], QStringLiteral("180"));
  const ostrel::HourlyTable gone = ostrel::HourlyValues(t.In(april, zv::WallTime(2024, 2, 20)));
  for (int c = 1; c < ostrel::kHourlyColumns; ++c) EXPECT_EQ(gone.Cells[6][c], QStringLiteral("---")) << c;
  // January of the next year counts December as the month before.
  const QDateTime january = zv::WallTime(2025, 1, 10, 12, 0, 0);
  EXPECT_EQ(ostrel::HourlySourceTable(t.In(january, zv::WallTime(2024, 12, 31))), t.previous.get());
  EXPECT_EQ(ostrel::HourlySourceTable(t.In(january, zv::WallTime(2024, 1, 31))), nullptr);
}

}  // namespace
