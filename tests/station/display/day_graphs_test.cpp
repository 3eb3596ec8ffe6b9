// The graphs of the day database: the values each quantity plots, the rows
// taken, the interval, the legend and the largest/smallest value frame.
#include "station/display/day_graphs.h"

#include <gtest/gtest.h>

#include "platform/clock.h"
#include "tests/support/day_database_seed.h"
#include "tests/support/station_fixture.h"

namespace {

using namespace ostrel;
using testing_support::NoDataRecord;
using testing_support::PointRow;
using testing_support::WindRow;

TEST(GraphValue, CodesGetAHeight) {
  struct Case {
    DayQuantity q;
    double stored;
    float maxMor;
    double plotted;
  };
  const Case cases[] = {
      {DayQuantity::Mor, -1004, 6000, 6000}, {DayQuantity::Mor, -1004, 4500, 4500}, {DayQuantity::Mor, -1005, 6000, 0},
      {DayQuantity::Mor, -1006, 6000, 0},    {DayQuantity::Mor, -1011, 6000, -1011}, {DayQuantity::Mor, 850, 6000, 850},
      {DayQuantity::Rvr, -2200, 6000, 2200}, {DayQuantity::Rvr, -2000, 6000, 2000}, {DayQuantity::Rvr, -1009, 6000, -1009},
      {DayQuantity::Rvr, 550, 6000, 550},
      {DayQuantity::CloudBase, -1001, 6000, 7500}, {DayQuantity::CloudBase, -1002, 6000, 2000},
      {DayQuantity::CloudBase, -1008, 6000, 1000}, {DayQuantity::CloudBase, -1003, 6000, 0},
      {DayQuantity::CloudBase, 320, 6000, 320},
      {DayQuantity::WindSpeed, -1004, 6000, -1004}, {DayQuantity::Temperature, -1003, 6000, -1003},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GraphValue(c.q, c.stored, c.maxMor), c.plotted) << static_cast<int>(c.q) << " " << c.stored;
  }
}

TEST(GraphLists, QuantitiesAndPoints) {
  EXPECT_EQ(GraphQuantityItems().at(2), QStringLiteral("Высота  Н Г О"));
  EXPECT_EQ(GraphEndCaption(5), QStringLiteral("МК 005"));
  const QString e1 = GraphEndCaption(125);
  const QString e2 = GraphEndCaption(305);
  EXPECT_EQ(GraphPointItems(0, e1, e2), (QStringList{"МК 125", "Середина ВПП", "МК 305"}));
  EXPECT_EQ(GraphPointItems(4, e1, e2), (QStringList{"МК 125", "МК 305"}));
  EXPECT_EQ(GraphPointItems(6, e1, e2), QStringList{"Температура воздуха"});
  EXPECT_TRUE(GraphPointItems(8, e1, e2).isEmpty());
}

// Today's database at 12:00, with records every 15 s from 11:49:30 to
// 12:00:15.
class DayGraphTest : public ::testing::Test {
 protected:
  static inline const QDateTime kNow = zv::WallTime(2026, 12, 10, 12, 0, 0);
  DayGraphTest() : day(f, kNow) {}
  Station& S() { return *f.station; }
  GraphRequest Request(int quantity, std::array<bool, 3> selected, int interval = 0) {
    GraphRequest r;
    r.Quantity = quantity;
    r.Selected = selected;
    r.PointItems = {QStringLiteral("МК 125"), QStringLiteral("Середина ВПП"), QStringLiteral("МК 305")};
    r.Interval = interval;
    r.Now = kNow;
    r.MaxMor = 6000;
    return r;
  }
  // One record a 15 s from `from` to `to` (included), `fill` sets its values
  // from its second of the day.
  template <typename F>
  void Records(const QDateTime& from, const QDateTime& to, F fill) {
    for (QDateTime t = from; t <= to; t = t.addSecs(15)) {
      auto r = NoDataRecord();
      fill(r, t);
      ASSERT_TRUE(day.Add(t, r));
    }
  }
  static std::vector<double> Values(const std::vector<DayValue>& series) {
    std::vector<double> out;
    for (const DayValue& v : series) out.push_back(v.Value);
    return out;
  }
  testing_support::StationFixture f;
  testing_support::SeededDay day;
};

TEST_F(DayGraphTest, OnlyTheMeterInUseInsideTheIntervalBothEndsIncluded) {
  ASSERT_TRUE(day.ok);
  Records(kNow.addSecs(-630), kNow.addSecs(15), [](auto& r, const QDateTime& t) {
    PointRow(r, 1, 1).MDV = 800;                 // main, in use
    PointRow(r, 1, 2).MDV = 3000;                // reserve, not in use
    PointRow(r, 0, 1).MDV = t.time().second() == 30 ? -1000 : -1004;  // no data left out
    PointRow(r, 2, 1).MDV = -1005;
  });
  const DayGraph g = BuildDayGraph(S().Database.get(), Request(0, {true, true, true}));
  EXPECT_TRUE(g.Error.isEmpty()) << g.Error.toStdString();
  EXPECT_EQ(g.TimeMin, kNow.addSecs(-600));
  EXPECT_EQ(g.TimeMax, kNow);
  // 11:50:00 .. 12:00:00: 41 records; 11:49:45 and 12:00:15 lie outside.
  ASSERT_EQ(g.Series[0].size(), 41U);
  EXPECT_EQ(g.Series[0].front().Time, kNow.addSecs(-600));
  EXPECT_EQ(g.Series[0].back().Time, kNow);
  EXPECT_EQ(Values(g.Series[0]), std::vector<double>(41, 800));
  EXPECT_EQ(g.Series[1].size(), 41U - 10U);  // the rows at second 30 hold no data
  EXPECT_EQ(Values(g.Series[1]).front(), 6000);
  EXPECT_EQ(Values(g.Series[2]), std::vector<double>(41, 0));
  EXPECT_TRUE(g.LegendVisible);
  EXPECT_EQ(g.Title, QStringLiteral("МДВ"));
  EXPECT_EQ(g.SeriesTitles[0], QStringLiteral("МК 125"));
  EXPECT_EQ(g.SeriesTitles[1], QStringLiteral("Середина ВПП"));
  EXPECT_EQ(g.SeriesTitles[2], QStringLiteral("МК 305"));
  EXPECT_TRUE(g.ValueAutoScale);
  EXPECT_FALSE(g.MinMaxVisible);
  EXPECT_EQ(GraphValueRange(g), std::make_pair(0.0, 6000.0));
  // Only the points chosen are read; the hour takes the rows before 11:50 too.
  const DayGraph middle = BuildDayGraph(S().Database.get(), Request(0, {false, true, false}, 1));
  EXPECT_TRUE(middle.Series[0].empty());
  EXPECT_EQ(middle.Series[1].size(), 43U - 11U);  // 11:49:30 .. 12:00:00
  EXPECT_TRUE(middle.Series[2].empty());
}

TEST_F(DayGraphTest, RvrCloudBaseAndWindOfTheirPoints) {
  ASSERT_TRUE(day.ok);
  Records(kNow.addSecs(-60), kNow, [](auto& r, const QDateTime&) {
    PointRow(r, 1, 1).RVR = -2200;
    PointRow(r, 0, 1).RVR = -1009;
    PointRow(r, 1, 1).NGO = -1001;
    PointRow(r, 2, 1).NGO = 450;
    WindRow(r, 2, 1).Vsr2m = 6.5;
    WindRow(r, 2, 1).Vmax2m = 9.5;
    WindRow(r, 1, 1).Vmax2m = 3.0;  // its 2-minute mean is no data: the maximum is plotted all the same
  });
  const DayGraph rvr = BuildDayGraph(S().Database.get(), Request(1, {true, true, false}));
  EXPECT_EQ(Values(rvr.Series[0]), std::vector<double>(5, 2200));
  EXPECT_EQ(Values(rvr.Series[1]), std::vector<double>(5, -1009));
  const DayGraph cloud = BuildDayGraph(S().Database.get(), Request(2, {true, true, false}));
  EXPECT_EQ(Values(cloud.Series[0]), std::vector<double>(5, 7500));
  EXPECT_EQ(Values(cloud.Series[1]), std::vector<double>(5, 450));  // runway end 2 in series 1
  EXPECT_EQ(cloud.SeriesTitles[1], QStringLiteral("Середина ВПП"));  // the title of List2 item 1
  EXPECT_EQ(cloud.SeriesTitles[2], QStringLiteral("Не используется"));
  EXPECT_TRUE(cloud.Series[2].empty());
  const DayGraph wind = BuildDayGraph(S().Database.get(), Request(3, {false, true, false}));
  EXPECT_EQ(Values(wind.Series[1]), std::vector<double>(5, 6.5));
  EXPECT_EQ(wind.Title, QStringLiteral("Скорость ветра"));
  EXPECT_FALSE(wind.MinMaxVisible);
  const DayGraph max = BuildDayGraph(S().Database.get(), Request(4, {true, true, false}));
  EXPECT_EQ(Values(max.Series[0]), std::vector<double>(5, 3.0));
  EXPECT_EQ(Values(max.Series[1]), std::vector<double>(5, 9.5));
}

TEST_F(DayGraphTest, LargestAndSmallestValueFrame) {
  ASSERT_TRUE(day.ok);
  Records(kNow.addSecs(-60), kNow, [](auto& r, const QDateTime& t) {
    WindRow(r, 1, 1).Vmax2m = 7.25 + t.time().second() / 15;  // 7.25, 8.25, 9.25, 10.25
    r.Main.Tv = 0.0;
    r.Main.PAtm = 990.04 + t.time().second() / 15;
  });
  // Maximum wind, one end: its extremes with one decimal.
  const DayGraph one = BuildDayGraph(S().Database.get(), Request(4, {true, false, false}));
  EXPECT_TRUE(one.MinMaxVisible);
  EXPECT_EQ(one.MaxText, QStringLiteral("10.3"));
  EXPECT_EQ(one.MinText, QStringLiteral("7.3"));
  // Both ends: no frame. One end without rows: no frame either (no "0.0"
  // for values that are not there).
  EXPECT_FALSE(BuildDayGraph(S().Database.get(), Request(4, {true, true, false})).MinMaxVisible);
  const DayGraph none = BuildDayGraph(S().Database.get(), Request(4, {false, true, false}));
  EXPECT_TRUE(none.Series[1].empty());
  EXPECT_FALSE(none.MinMaxVisible);
  // Temperature: a fixed axis, no legend; a largest value of exactly 0.0 is
  // a value: the frame shows it.
  const DayGraph t = BuildDayGraph(S().Database.get(), Request(6, {true, false, false}));
  EXPECT_EQ(t.Series[0].size(), 5U);
  EXPECT_TRUE(t.MinMaxVisible);
  EXPECT_EQ(t.MaxText, QStringLiteral("0.0"));
  EXPECT_EQ(t.MinText, QStringLiteral("0.0"));
  EXPECT_FALSE(t.LegendVisible);
  EXPECT_FALSE(t.ValueAutoScale);
  EXPECT_EQ(t.ValueMin, -45);
  EXPECT_EQ(t.ValueMax, 50.0);
  EXPECT_FALSE(t.SeriesTitles[0].has_value());  // the series titles stay as they were
  EXPECT_EQ(t.Title, QStringLiteral("Температура воздуха"));
  // Pressure follows its values; humidity without rows: hidden frame, fixed axis.
  const DayGraph p = BuildDayGraph(S().Database.get(), Request(5, {true, false, false}));
  EXPECT_TRUE(p.ValueAutoScale);
  EXPECT_TRUE(p.MinMaxVisible);
  EXPECT_EQ(p.MaxText, QStringLiteral("993.0"));
  EXPECT_EQ(p.MinText, QStringLiteral("990.0"));
  const DayGraph h = BuildDayGraph(S().Database.get(), Request(7, {true, false, false}));
  EXPECT_TRUE(h.Series[0].empty());
  EXPECT_FALSE(h.MinMaxVisible);
  EXPECT_EQ(h.ValueMin, 5);
  EXPECT_EQ(h.ValueMax, 105.0);
  EXPECT_EQ(h.Title, QStringLiteral("Относительная влажность воздуха"));
}

TEST_F(DayGraphTest, NothingChosenResetsAndPlotsNothing) {
  ASSERT_TRUE(day.ok);
  Records(kNow.addSecs(-60), kNow, [](auto& r, const QDateTime&) { PointRow(r, 1, 1).MDV = 800; });
  const DayGraph none = BuildDayGraph(S().Database.get(), Request(-1, {true, true, true}, 2));
  EXPECT_FALSE(none.Title.has_value());
  EXPECT_FALSE(none.LegendVisible);
  EXPECT_EQ(none.TimeMin, kNow.addSecs(-3 * 3600));
  EXPECT_EQ(none.ValueMin, 0);
  EXPECT_FALSE(none.ValueAutoScale);
  for (const auto& s : none.Series) EXPECT_TRUE(s.empty());
  // A point quantity without a point: titles and legend, no points.
  const DayGraph noPoint = BuildDayGraph(S().Database.get(), Request(0, {false, false, false}));
  EXPECT_TRUE(noPoint.LegendVisible);
  EXPECT_EQ(noPoint.SeriesTitles[0], QStringLiteral("МК 125"));
  for (const auto& s : noPoint.Series) EXPECT_TRUE(s.empty());
}

TEST_F(DayGraphTest, ADatabaseThatCannotBeReadGivesANoticeAndAResetChart) {
  // No day database open at all.
  const DayGraph closed = BuildDayGraph(nullptr, Request(0, {true, false, false}));
  EXPECT_FALSE(closed.Error.isEmpty());
  EXPECT_FALSE(closed.LegendVisible);
  // Today's file is replaced by one that is not a database (damaged): the
  // notice names it, and nothing is written to it.
  ASSERT_TRUE(day.ok);
  const QString file = S().Database->DailyDatabase()->FilePath();
  ASSERT_TRUE(QFile::remove(file));
  ASSERT_TRUE(day.PutFile(kNow, QByteArray("garbage, not a database")));
  const DayGraph damaged = BuildDayGraph(S().Database.get(), Request(0, {true, false, false}));
  EXPECT_TRUE(damaged.Error.startsWith(QStringLiteral("Не удалось прочитать суточную базу данных ") + file))
      << damaged.Error.toStdString();
  EXPECT_FALSE(damaged.Title.has_value());
  EXPECT_TRUE(damaged.Series[0].empty());
  QFile f2(file);
  ASSERT_TRUE(f2.open(QIODevice::ReadOnly));
  EXPECT_EQ(f2.readAll(), QByteArray("garbage, not a database"));
}

}  // namespace
