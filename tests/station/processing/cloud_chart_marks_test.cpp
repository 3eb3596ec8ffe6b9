// What the cloud-base chart changes in the station: the failure marks of its
// timer, the height limit, a height taken from the chart.
#include "station/processing/cloud_chart_marks.h"

#include <gtest/gtest.h>

#include "station/model/operator_journal.h"
#include "tests/support/station_fixture.h"

namespace {

using namespace ostrel;

// Every point's two meters start with their link up; point 2 uses its reserve (slot 2) and points
// 0 and 1 their main meter, so point 2's marks are decided by its reserve.
class CloudChartMarksTest : public ::testing::Test {
 protected:
  CloudChartMarksTest() {
    for (int p = 0; p <= 2; ++p) {
      S().Meters.CloudMeters[MorIndex(p, 1)].LinkOk = true;
      S().Meters.CloudMeters[MorIndex(p, 2)].LinkOk = true;
    }
    S().Meters.ActiveCloudMeter = {1, 1, 2};
    S().Journal.SetJournalPath(QStringLiteral("GUR.GUR"));
  }
  Station& S() { return *f.station; }
  // Ten seconds of the chart's timer.
  void Tick() {
    f.clock.AdvanceSeconds(10);
    MarkCloudMeterFailures(S());
  }
  // Point p's failure marks: -1 where a failure starts, 1 where it ends, as the tests below show.
  const std::vector<int32_t>& Marks(int p) { return S().Cloud.CloudFailSeries[static_cast<size_t>(p)].Values; }
  testing_support::StationFixture f;
};

TEST_F(CloudChartMarksTest, OneMarkAtTheFailureAndOneAtTheRecovery) {
  // With every link up, the first pass adds no mark to any point.
  Tick();
  for (int p = 0; p <= 2; ++p) EXPECT_EQ(S().Cloud.CloudFailSeries[static_cast<size_t>(p)].Count, 0) << p;
  // Point 1's meter in use loses its link; point 0's main meter is serviced.
  S().Meters.CloudMeters[MorIndex(1, 1)].LinkOk = false;
  S().Meters.CloudMeters[MorIndex(0, 1)].ServiceMode = true;
  // Three passes during the failure still leave a single -1, so a mark is added only when the
  // state changes.
  for (int i = 0; i < 3; ++i) Tick();
  EXPECT_EQ(Marks(1), std::vector<int32_t>{-1});
  EXPECT_EQ(Marks(0), std::vector<int32_t>{-1});
  EXPECT_EQ(S().Cloud.CloudStatSeries[1].Values, std::vector<int32_t>{-1001});  // the line breaks there
  // Point 2's meter in use is its reserve, whose link stays up.
  EXPECT_EQ(S().Cloud.CloudFailSeries[2].Count, 0);  // its reserve works
  S().Meters.CloudMeters[MorIndex(1, 1)].LinkOk = true;
  S().Meters.CloudMeters[MorIndex(0, 1)].ServiceMode = false;
  // Two passes after recovery give one 1 per point; the statistics series stays at one value, so a
  // recovery writes nothing there.
  Tick();
  Tick();
  EXPECT_EQ(Marks(1), (std::vector<int32_t>{-1, 1}));
  EXPECT_EQ(Marks(0), (std::vector<int32_t>{-1, 1}));
  EXPECT_EQ(S().Cloud.CloudStatSeries[1].Count, 1);
  // A point without a meter in use counts as not working.
  S().Meters.ActiveCloudMeter[2] = 0;
  Tick();
  // One -1 even though both of point 2's meters are linked.
  EXPECT_EQ(Marks(2), std::vector<int32_t>{-1});
}

// A number above 10000 is clamped to 10000 and accepted; below 100 (50, 99.4, -500), non-numeric
// or empty text falls back to 10000 and is flagged too low; 99.5 rounds to 100 and passes; text
// after the number (" 300м") is ignored.
TEST(ChartHeightLimit, TypedLimits) {
  struct Case {
    const char* text;
    int16_t limit;
    bool tooLow;
  };
  const Case cases[] = {{"20000", 10000, false}, {"50", 10000, true},  {"abc", 10000, true}, {"150", 150, false},
                        {" 300м", 300, false},   {"99.5", 100, false}, {"99.4", 10000, true}, {"10000", 10000, false},
                        {"-500", 10000, true},   {"", 10000, true}};
  for (const Case& c : cases) {
    const ChartHeightLimitChoice got = ChartHeightLimitOf(QString::fromUtf8(c.text));
    EXPECT_EQ(got.Limit, c.limit) << c.text;
    EXPECT_EQ(got.TooLow, c.tooLow) << c.text;
  }
}

// A refused entry sets 10000 rather than keeping the last good value, and shows one notice;
// accepted entries show none.
TEST_F(CloudChartMarksTest, TheLimitTooLowIsRefusedWithTheNotice) {
  EnterChartHeightLimit(S(), QStringLiteral("20000"));
  EXPECT_EQ(S().Cloud.ChartHeightLimit, 10000);
  EXPECT_TRUE(f.dialogs.shown.empty());
  EnterChartHeightLimit(S(), QStringLiteral("150"));
  EXPECT_EQ(S().Cloud.ChartHeightLimit, 150);
  EnterChartHeightLimit(S(), QStringLiteral("50"));
  EXPECT_EQ(S().Cloud.ChartHeightLimit, 10000);
  EXPECT_EQ(f.dialogs.Texts(), QStringList{"Необходимо ввести высоту облаков 100 метров или выше"});
  EnterChartHeightLimit(S(), QStringLiteral("150"));
  ClearChartHeightLimit(S());
  EXPECT_EQ(S().Cloud.ChartHeightLimit, 10000);
}

// Outside manual cloud mode the call returns false and leaves the journal and manual base
// untouched; inside it, the height goes to the first manual slot, runway end 1's caption and one
// journal line.
TEST_F(CloudChartMarksTest, AHeightTakenOnlyInManualCloudMode) {
  S().Settings.MinCloudBase = 10;
  EXPECT_FALSE(TakeChartCloudBase(S(), 450));
  EXPECT_TRUE(ReadJournal(f.Path(QStringLiteral("GUR.GUR"))).isEmpty());
  EXPECT_EQ(S().CurrentValues.ManualCloudBase[0], 0);
  S().RunwayEnd.ManualCloudMode = true;
  EXPECT_TRUE(TakeChartCloudBase(S(), 450));
  const QStringList journal = ReadJournal(f.Path(QStringLiteral("GUR.GUR")));
  ASSERT_EQ(journal.size(), 1);
  EXPECT_TRUE(journal[0].endsWith(QStringLiteral(" Оператор ввел высоту НГО 1-го слоя равной 450="))) << journal[0].toStdString();
  EXPECT_EQ(S().CurrentValues.ManualCloudBase[0], 450);
  EXPECT_EQ(S().Labels.Ngo_Ruch(1).Caption, QStringLiteral("450"));
}

}  // namespace
