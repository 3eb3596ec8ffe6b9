#include "station/processing/cloud_base.h"

#include <gtest/gtest.h>

#include "platform/numtext.h"
#include "station/model/operator_journal.h"
#include "station/model/value_label_looks.h"
#include "station/processing/samples.h"
#include "tests/support/station_fixture.h"

namespace {

using namespace ostrel;

TEST(CloudSampleHeight, HeightAboveTheObservationPointRoundedDownTo10) {
  struct Case {
    float reading;
    int16_t sensor;
    float min;
    int16_t out;
  };
  const Case cases[] = {
      {153, 0, 10, 150},  {153, 0, 160, -1003}, {153, -2, 10, 150}, {153, 8, 10, 160},
      {5, -10, 10, -1003}, {-1000, 30, 10, -1000}, {-1001, 30, 10, -1001}, {-1002, 30, 10, -1002},
      {-1003, 30, 10, -1003}, {-1008, 30, 10, -1008}, {2999.9F, 0, 10, 2990},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CloudSampleHeight(c.reading, c.sensor, c.min), c.out) << c.reading << " " << c.sensor;
  }
}

TEST(CloudSamplesNeeded, SeventyPercentOfTheWindowAtLeastTwo) {
  const std::pair<int16_t, int> cases[] = {{10, 8}, {11, 8}, {12, 7}, {13, 6}, {15, 6}, {16, 5}, {18, 5},
                                           {19, 4}, {24, 4}, {25, 3}, {33, 3}, {34, 2}, {60, 2}, {0, 0},
                                           {-5, 0}};
  for (const auto& [period, need] : cases) EXPECT_EQ(CloudSamplesNeeded(period), need) << period;
}

// A station with a cloud-base meter in both slots of both runway ends, the
// main ones in use, runway end 1 in use, SKC entered.
class CloudBaseTest : public ::testing::Test {
 protected:
  CloudBaseTest() {
    Station& s = S();
    ResetCurrentValues(s.CurrentValues);
    s.Settings.MinCloudBase = 10;
    s.Settings.CloudSensorHeights = {0, 0, 0};
    for (int point = 0; point <= 2; ++point) {
      for (int slot = 1; slot <= 2; ++slot) {
        MeterRecord& m = s.Meters.CloudMeters[MorIndex(point, slot)];
        m.MeterType = kDvo;
        m.PollPeriod = 30;
        m.MeterName = QStringLiteral("ДВО-%1%2").arg(point).arg(slot);
      }
    }
    s.Meters.ActiveCloudMeter = {1, 1, 1};
    s.Cloud.CloudMeterChangeTime = f.clock.Now();
    s.Reports.SkyClearEntered = false;
    s.Journal.SetJournalPath(QStringLiteral("GUR.GUR"));
    Tick(0);
  }
  Station& S() { return *f.station; }
  // The main cycle's second moves on.
  void Tick(int seconds) {
    f.clock.AdvanceSeconds(seconds);
    S().Times.NowTime = f.clock.Now();
  }
  // Samples of one meter at its poll period.
  void Feed(int16_t point, int16_t slot, std::initializer_list<float> readings, int period = 30) {
    for (float r : readings) {
      ProcessCloudSample(S(), point, slot, r, 0);
      Tick(period);
    }
  }
  int16_t Base2Min(int end, int slot) { return S().CurrentValues.CloudBase[EndMeterIndex(end, slot)]; }
  QStringList Journal() { return ReadJournal(f.Path(QStringLiteral("GUR.GUR"))); }

  testing_support::StationFixture f;
};

TEST_F(CloudBaseTest, SecondLowestSampleOfTheWindow) {
  struct Case {
    std::initializer_list<float> samples;
    int16_t period;
    int16_t base;
  };
  const Case cases[] = {
      {{650, 640, 660}, 30, 650},       {{650, -1000, 660}, 30, 650},  {{-1000, -1000, 660}, 30, -1000},
      {{-1001, -1001, 800}, 30, -1001}, {{-1008, 1200}, 40, -1008},    {{-1003, 300, 310}, 30, 300},
      {{-1003, -1003, 300}, 30, -1003}, {{650, 640}, 30, -1000},       {{700, 700, 900}, 30, 700},
      {{-1002, -1001, -1008}, 30, -1002},
  };
  for (const Case& c : cases) {
    S().Cloud.CloudBaseWindows = {};
    S().Meters.CloudMeters[MorIndex(1, 1)].PollPeriod = c.period;
    Feed(1, 1, c.samples, c.period);
    NGO2MinMain(S());
    EXPECT_EQ(Base2Min(1, 1), c.base) << c.samples.size() << " samples, first " << *c.samples.begin();
  }
}

TEST_F(CloudBaseTest, SamplesFeedTheirWindowsAndTheChartOfTheMeterInUse) {
  Feed(1, 1, {-1003, 450, -1000}, 10);
  const TimedSeries& stat = S().Cloud.CloudStatSeries[1];
  // Below the minimum enters twice (-1003, then 0); no data not at all.
  ASSERT_EQ(stat.Count, 3);
  EXPECT_EQ(stat.Values, (std::vector<int32_t>{-1003, 0, 450}));
  // The 2-minute window takes every value.
  EXPECT_EQ(S().Cloud.CloudBaseWindows[EndMeterIndex(1, 1)].Values, (std::vector<int32_t>{-1003, 450, -1000}));
  EXPECT_EQ(S().CurrentValues.CloudSample[PointMeterIndex(1, 1)], -1000);
  EXPECT_EQ(S().Cloud.ActiveEndCloudBase, -1000);
  EXPECT_EQ(S().FreshnessCounters[FreshCloudBase], 30);

  // The reserve meter (not in use) and the other runway end: their own
  // windows only; point 0 has no 2-minute window.
  Feed(1, 2, {700});
  Feed(2, 1, {800});
  Feed(0, 1, {900});
  EXPECT_EQ(S().Cloud.CloudStatSeries[1].Count, 3);
  EXPECT_EQ(S().Cloud.CloudBaseWindows[EndMeterIndex(1, 2)].Values, (std::vector<int32_t>{700}));
  EXPECT_EQ(S().Cloud.CloudBaseWindows[EndMeterIndex(2, 1)].Values, (std::vector<int32_t>{800}));
  EXPECT_EQ(S().Cloud.CloudStatSeries[0].Values, (std::vector<int32_t>{900}));
  EXPECT_EQ(S().Cloud.ActiveEndCloudBase, -1000);  // end 2 is not in use
  Feed(1, 1, {550});
  EXPECT_EQ(S().Cloud.ActiveEndCloudBase, 550);
}

TEST_F(CloudBaseTest, AStoppedMetersWindowStandsUntilItsNewestSampleIsTooOld) {
  // Two samples needed at 40 s. The window holds all four samples: the
  // oldest was 120 s old when the last came.
  S().Meters.CloudMeters[MorIndex(1, 1)].PollPeriod = 40;
  Feed(1, 1, {400, 500, 600, 900}, 40);
  NGO2MinMain(S());
  EXPECT_EQ(Base2Min(1, 1), 500);
  // The meter stops. Its samples do not age out one by one (that would
  // raise the base to 600, then 900): the window stands as it was...
  Tick(10);
  NGO2MinMain(S());
  EXPECT_EQ(Base2Min(1, 1), 500);
  Tick(75);  // the newest sample 125 s old
  NGO2MinMain(S());
  EXPECT_EQ(Base2Min(1, 1), 500);
  // ... until its newest sample is older than the window: no data.
  Tick(1);
  NGO2MinMain(S());
  EXPECT_EQ(Base2Min(1, 1), -1000);
  // A lost link's single -1000 is no good sample: it does not bring the
  // window back.
  Feed(1, 1, {-1000});
  NGO2MinMain(S());
  EXPECT_EQ(Base2Min(1, 1), -1000);
  Tick(600);
  NGO2MinMain(S());
  EXPECT_EQ(Base2Min(1, 1), -1000);
}

TEST_F(CloudBaseTest, SlotsWithoutAMeterOrPollPeriodHaveNoCloudBase) {
  S().Meters.CloudMeters[MorIndex(2, 2)] = MeterRecord{};  // no reserve meter at end 2
  S().Meters.CloudMeters[MorIndex(1, 2)].PollPeriod = 0;   // a reserve without its period setting
  S().CurrentValues.CloudBase[EndMeterIndex(2, 2)] = 0;
  Feed(1, 2, {500, 500, 500, 500});
  NGO2MinMain(S());
  EXPECT_EQ(Base2Min(2, 2), -1000);
  EXPECT_EQ(Base2Min(1, 2), -1000);
}

TEST_F(CloudBaseTest, AnOutageIsJournalledOnceAtItsStartAndOnceAtItsEnd) {
  // Within the grace time after the meter change nothing is reported.
  Tick(120);
  NGO2MinMain(S());
  EXPECT_EQ(S().Services.StatusText(), QString());
  EXPECT_TRUE(Journal().isEmpty());
  // After it: the status line at every evaluation, the journal once.
  for (int i = 0; i < 4; ++i) {
    Tick(15);
    NGO2MinMain(S());
    EXPECT_EQ(S().Services.StatusColour(), 10);
    EXPECT_EQ(S().Services.StatusText(),
              zv::FormatTime(S().Times.NowTime, u"hh:nn:ss ") +
                  QStringLiteral("ДВО-11 Измеритель не исправен. Недостаточно данных для определения ВНГО"));
  }
  EXPECT_EQ(f.beeper.beeps, 0);
  ASSERT_EQ(Journal().size(), 1);
  EXPECT_TRUE(Journal()[0].endsWith(
      QStringLiteral(" Измеритель ДВО-11 не исправен. Недостаточно данных для определения ВНГО.=")));
  // Data again: the end, once.
  Feed(1, 1, {650, 640, 660});
  NGO2MinMain(S());
  Tick(15);
  NGO2MinMain(S());
  ASSERT_EQ(Journal().size(), 2);
  EXPECT_TRUE(Journal()[1].endsWith(QStringLiteral(" Измеритель ДВО-11 исправен. Данные для определения ВНГО поступают.=")));
  // Only the runway end in use is reported: end 2 has no data either.
  EXPECT_EQ(Base2Min(2, 1), -1000);
}

TEST_F(CloudBaseTest, SkyClearAlarmWhileSkcIsEntered) {
  Feed(1, 1, {650, 640, 660});
  NGO2MinMain(S());
  EXPECT_FALSE(S().Cloud.SkyClearAlarm);  // SKC not entered
  S().Reports.SkyClearEntered = true;
  S().Cloud.SkyClearAlarmAckTime = S().Times.NowTime.addSecs(-100);  // acknowledged 100 s ago
  NGO2MinMain(S());
  EXPECT_FALSE(S().Cloud.SkyClearAlarm);
  S().Labels.L_HNDL(0).Caption = QStringLiteral("SKC   ");
  S().Labels.L_HNDL(0).Fore = ostrel::StaleText();  // the group marked stale
  Tick(30);
  NGO2MinMain(S());
  EXPECT_TRUE(S().Cloud.SkyClearAlarm);
  EXPECT_EQ(S().Labels.L_HNDL(0).Back, QColor(255, 0, 0));
  // The SKC it shows stays readable on the alarm's red.
  EXPECT_EQ(S().Labels.L_HNDL(0).Fore, QColor(255, 255, 255));
  // An "above" code raises nothing.
  S().Cloud.SkyClearAlarm = false;
  S().Cloud.CloudBaseWindows = {};
  Feed(1, 1, {-1001, -1001, -1001});
  NGO2MinMain(S());
  EXPECT_EQ(Base2Min(1, 1), -1001);
  EXPECT_FALSE(S().Cloud.SkyClearAlarm);
}

TEST_F(CloudBaseTest, ManualCloudBaseOfTheRunwayEndInUse) {
  S().Settings.MinCloudBase = 100;
  S().CurrentValues.ManualCloudBase = {300, 300};
  ShowCloudBase(S(), 95.9F);
  EXPECT_EQ(S().CurrentValues.ManualCloudBase, (std::array<int16_t, 2>{-1003, 0}));
  EXPECT_EQ(S().Labels.Ngo_Ruch(1).Caption, QStringLiteral("<100"));
  EXPECT_EQ(S().RunwayEnd.ManualCloudText.ToString(), QStringLiteral("<100 "));
  S().RunwayEnd.CourseIndex = 1;
  ShowCloudBase(S(), 345.7F);
  EXPECT_EQ(S().CurrentValues.ManualCloudBase, (std::array<int16_t, 2>{0, 345}));
  EXPECT_EQ(S().Labels.Ngo_Ruch(2).Caption, QStringLiteral("345"));
}

}  // namespace
