// The ten-minute cloud-base chart as data: the samples' heights and the
// breaks of the line, the failure bar, the header and the axes.
#include "station/display/cloud_chart.h"

#include <gtest/gtest.h>

#include "platform/clock.h"

namespace {

using namespace ostrel;

const QDateTime kNow = zv::WallTime(2026, 12, 10, 6, 0, 0);

// A series of (seconds before now, value), oldest first.
TimedSeries Series(std::initializer_list<std::pair<int, int32_t>> samples) {
  TimedSeries s;
  if (samples.size() == 0) return s;  // as created: one unwritten element
  s.Values.clear();
  s.Times.clear();
  for (const auto& [ago, value] : samples) {
    s.Values.push_back(value);
    s.Times.push_back(kNow.addSecs(-ago));
  }
  s.Count = static_cast<int16_t>(s.Values.size());
  return s;
}

std::vector<double> Heights(const CloudChartView& v) {
  std::vector<double> out;
  for (const auto& p : v.Points) out.push_back(p.Height);
  return out;
}

std::vector<bool> Shown(const CloudChartView& v) {
  std::vector<bool> out;
  for (const auto& p : v.Points) out.push_back(p.Shown);
  return out;
}

TEST(CloudChart, CodesGetTheirHeightAndTheSeriesKeepsThem) {
  const TimedSeries samples = Series({{500, 400}, {450, -1001}, {400, 380}, {350, 390}, {300, -1003}, {250, 0},
                                      {200, -1002}, {150, -1008}, {100, 420}, {50, 32000}});
  const TimedSeries before = samples;
  const CloudChartView v = CloudChartOf(samples, TimedSeries{}, true, QStringLiteral("ВНГО"), {}, kNow);
  EXPECT_EQ(Heights(v), (std::vector<double>{400, 32000, 380, 390, 0, 0, 32000, 32000, 420, 32000}));
  // The line breaks at an "above" sample and at the sample after it.
  EXPECT_EQ(Shown(v), (std::vector<bool>{true, false, false, true, true, true, false, false, false, false}));
  // The codes stay in the series as the poll wrote them (drawn again later
  // they give the same chart).
  EXPECT_EQ(samples.Values, before.Values);
  EXPECT_EQ(samples.Count, before.Count);
  // A series as created draws nothing.
  EXPECT_TRUE(CloudChartOf(TimedSeries{}, TimedSeries{}, true, {}, {}, kNow).Points.empty());
}

TEST(CloudChart, TheLineIsAStepLineInPieces) {
  const TimedSeries samples = Series({{300, 400}, {240, 500}, {180, -1001}, {120, 600}, {60, 700}, {0, 650}});
  const CloudChartView v = CloudChartOf(samples, TimedSeries{}, true, {}, {}, kNow);
  const auto pieces = CloudLinePieces(v.Points);
  ASSERT_EQ(pieces.size(), 2U);
  // 400 level to 500's time, then up to 500.
  ASSERT_EQ(pieces[0].size(), 3U);
  EXPECT_EQ(pieces[0][0].Time, kNow.addSecs(-300));
  EXPECT_EQ(pieces[0][1].Time, kNow.addSecs(-240));
  EXPECT_EQ(pieces[0][1].Height, 400);
  EXPECT_EQ(pieces[0][2].Height, 500);
  // After the break, from 600 on.
  ASSERT_EQ(pieces[1].size(), 5U);
  EXPECT_EQ(pieces[1][0].Time, kNow.addSecs(-120));
  EXPECT_EQ(pieces[1][0].Height, 600);
  EXPECT_EQ(pieces[1].back().Height, 650);
}

TEST(CloudChart, FailureBarFromTheMarks) {
  struct Case {
    const char* what;
    TimedSeries marks;
    std::vector<std::pair<int, int>> red;  // pieces, seconds before now
  };
  const Case cases[] = {
      {"no failure", Series({}), {}},
      {"failed and recovered inside the window", Series({{400, -1}, {200, 1}}), {{400, 200}}},
      {"recovery mark first: down at the window's start", Series({{300, 1}}), {{600, 300}}},
      {"a failure still running", Series({{100, -1}}), {{100, 0}}},
      {"recovered, failed again and still down", Series({{500, 1}, {300, -1}}), {{600, 500}, {300, 0}}},
  };
  for (const Case& c : cases) {
    const CloudChartView v = CloudChartOf(TimedSeries{}, c.marks, true, {}, {}, kNow);
    for (const auto& b : v.Bar) EXPECT_TRUE(b.Time.isValid()) << c.what;
    const auto pieces = CloudBarPieces(v.Bar);
    ASSERT_EQ(pieces.size(), c.red.size()) << c.what;
    for (size_t i = 0; i < pieces.size(); ++i) {
      EXPECT_EQ(pieces[i].first, kNow.addSecs(-c.red[i].first)) << c.what;
      EXPECT_EQ(pieces[i].second, kNow.addSecs(-c.red[i].second)) << c.what;
    }
  }
}

TEST(CloudChart, HeaderAxesAndMarks) {
  const CloudChartView works = CloudChartOf(TimedSeries{}, TimedSeries{}, true, QStringLiteral("ВНГО курс"), {}, kNow);
  EXPECT_EQ(works.Header, QStringLiteral("ВНГО курс"));
  EXPECT_FALSE(works.HeaderRed);
  EXPECT_EQ(works.TimeMin, kNow.addSecs(-600));
  EXPECT_EQ(works.TimeMax, kNow);
  EXPECT_EQ(works.HeightMin, 10);
  EXPECT_EQ(works.HeightMax, 10000);
  const CloudChartView down = CloudChartOf(TimedSeries{}, TimedSeries{}, false, QStringLiteral("ВНГО курс"), {}, kNow);
  EXPECT_EQ(down.Header, QStringLiteral("Измеритель не работает"));
  EXPECT_TRUE(down.HeaderRed);
  // The limit (above 10) is the top of the axis; 0, before any limit, keeps 10000.
  struct Case {
    CloudChartChoice choice;
    double top;
    bool marks;
    int every;
  };
  const Case cases[] = {{{0, true, 0}, 10000, false, 1},  {{150, false, 1}, 150, true, 1},
                        {{10, true, 2}, 10000, true, 2}, {{10000, true, 3}, 10000, true, 4}};
  for (const Case& c : cases) {
    const CloudChartView v = CloudChartOf(TimedSeries{}, TimedSeries{}, true, {}, c.choice, kNow);
    EXPECT_EQ(v.HeightMax, c.top);
    EXPECT_EQ(v.LogScale, c.choice.LogScale);
    EXPECT_EQ(v.MarksVisible, c.marks);
    EXPECT_EQ(v.MarksEvery, c.every);
  }
}

}  // namespace
