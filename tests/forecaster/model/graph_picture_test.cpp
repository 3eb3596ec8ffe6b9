// The graphs as display lists: frame, hour lines and labels, value scale,
// curve colours and gaps, live and archive points, the navigation.
#include "forecaster/model/graph_picture.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace prenta {
namespace {

// Builds the time in UTC, so the hour lines and labels checked below do not move with the local
// zone or a daylight-saving change.
QDateTime MinuteAt(int year, int month, int day, int hour, int minute) {
  return QDateTime(QDate(year, month, day), QTime(hour, minute), Qt::UTC);
}

// Keeps the picture's lines of one colour in drawing order. The hour grid is green, so the 14:37
// test reads its vertical lines from here.
std::vector<GraphLine> LinesOf(const GraphPicture& p, unsigned rgb) {
  std::vector<GraphLine> out;
  for (const GraphLine& l : p.Lines) {
    if (l.Rgb == rgb) out.push_back(l);
  }
  return out;
}

// In these tests only the curve is drawn 2 wide. Filtering by width therefore separates it from
// the frame and grid, whatever colour each segment has.
std::vector<GraphLine> CurveOf(const GraphPicture& p, int width) {
  std::vector<GraphLine> out;
  for (const GraphLine& l : p.Lines) {
    if (l.Width == width) out.push_back(l);
  }
  return out;
}

const GraphText* TextOf(const GraphPicture& p, const QString& text) {
  for (const GraphText& t : p.Texts) {
    if (t.Text == text) return &t;
  }
  return nullptr;
}

// Every minute holds kNoPoint, so a picture drawn from this has no curve and no value scale.
std::array<float, kTermMinutes> NoPoints() {
  std::array<float, kTermMinutes> v;
  v.fill(kNoPoint);
  return v;
}

TEST(TermGraphTest, LiveAtFourteenThirtySeven) {
  const GraphPicture p = DrawTermGraph(NoPoints(), MinuteAt(2026, 3, 25, 14, 37), false);
  const auto green = LinesOf(p, kGraphGreen);
  std::vector<double> hourLines;
  for (const GraphLine& l : green) {
    if (l.X1 == l.X2) {
      hourLines.push_back(l.X1);
      EXPECT_EQ(l.Y1, 20);
      EXPECT_EQ(l.Y2, 123);
    }
  }
  // At 14:37 the running minute sits at x 410, at 2 px a minute. So 14:00 is 74 px left at 336,
  // 13:00 is at 216 and 12:00 at 96. 11:00 would fall left of the frame at x 50 and gets no line.
  EXPECT_EQ(hourLines, (std::vector<double>{96, 216, 336}));
  // The first hour label carries the date and stands 35 px left of its line (96 − 35 = 61). Later
  // labels stand 10 px left (216 − 10 = 206).
  const GraphText* first = TextOf(p, QStringLiteral("25.03-12час"));
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->X, 61);
  EXPECT_EQ(first->Y, 121);
  ASSERT_NE(TextOf(p, QStringLiteral("13час")), nullptr);
  EXPECT_EQ(TextOf(p, QStringLiteral("13час"))->X, 206);
  EXPECT_EQ(TextOf(p, QStringLiteral("14час"))->X, 326);
  // No value: frame and hour labels only, no scale.
  EXPECT_EQ(p.Texts.size(), 3U);
  EXPECT_TRUE(CurveOf(p, 2).empty());
}

TEST(TermGraphTest, MidnightLabelCarriesTheDate) {
  const GraphPicture p = DrawTermGraph(NoPoints(), MinuteAt(2026, 3, 25, 1, 0), false);
  EXPECT_NE(TextOf(p, QStringLiteral("24.03-23час")), nullptr);
  const GraphText* midnight = TextOf(p, QStringLiteral("25.03-00час"));
  ASSERT_NE(midnight, nullptr);
  // At 01:00, midnight lies 60 minutes back, at x 410 − 120 = 290. Its label carries the date and
  // stands 35 px left of the line, like the first label.
  EXPECT_EQ(midnight->X, 280 - 25);
  EXPECT_NE(TextOf(p, QStringLiteral("01час")), nullptr);
}

TEST(TermGraphTest, ScaleBandsAndLabels) {
  struct Case {
    std::vector<float> values;
    QStringList labels;
  };
  const Case cases[] = {
      {{5, 5, 5}, {"5", "5.1", "5.2", "5.3", "5.4"}},
      {{990, 1013}, {"990", "1000", "1010", "1020", "1030"}},
      {{3.2F, 4.4F}, {"3", "3.5", "4", "4.5", "5"}},
      {{-2.5F, 4}, {"-3", "-1", "1", "3", "5"}},
      {{100, 450}, {"100", "190", "280", "370", "460"}},
      {{200, 1500}, {"200", "550", "900", "1250", "1600"}},
  };
  for (const Case& c : cases) {
    auto values = NoPoints();
    // Writes the values into the newest minutes at the end of the array; every earlier minute
    // stays kNoPoint.
    std::copy(c.values.begin(), c.values.end(), values.end() - c.values.size());
    const GraphPicture p = DrawTermGraph(values, MinuteAt(2026, 3, 25, 14, 37), false);
    QStringList labels;
    // The first three texts are the hour labels for 14:37, so the five scale labels start at index
    // 3 and run from the bottom up.
    for (std::size_t i = 3; i < p.Texts.size(); ++i) labels << p.Texts[i].Text;
    EXPECT_EQ(labels, c.labels) << c.labels.join(' ').toStdString();
    ASSERT_EQ(p.Texts.size(), 8U);
    EXPECT_EQ(p.Texts[3].Y, 110);
    EXPECT_EQ(p.Texts[4].Y, 90);
    // Scale labels are right-aligned against the frame at x 50, at 8 px per character, so "1000"
    // starts at x 18. Each label stands 20 px above the one before.
    EXPECT_EQ(p.Texts[3].X, 50 - 8 * p.Texts[3].Text.size());
  }
}

TEST(TermGraphTest, FlatLineColoursAndGaps) {
  auto values = NoPoints();
  values[175] = 5;
  values[176] = 5;
  values[178] = 5;  // 177 missing: bridged in grey
  values[179] = 5;
  const GraphPicture p = DrawTermGraph(values, MinuteAt(2026, 3, 25, 14, 37), false);
  const auto curve = CurveOf(p, 2);
  ASSERT_EQ(curve.size(), 3U);
  EXPECT_EQ(curve[0].Rgb, kGraphBlack);
  // Minute index i lies at x 50 + 2·(i + 1). So the segment from 175 to 176 starts at 402, and
  // index 179, the running minute, ends at 410.
  EXPECT_EQ(curve[0].X1, 50 + 2 * 176);
  EXPECT_EQ(curve[1].Rgb, kGraphLightGrey);
  // The segment into the running minute is purple. The grey one joins 176 to 178 across the
  // missing 177, so four points give three segments.
  EXPECT_EQ(curve[2].Rgb, kGraphPurple);
  EXPECT_EQ(curve[2].X2, 410);
  for (const GraphLine& l : curve) EXPECT_EQ(l.Y1, 120);
}

TEST(TermGraphTest, MorOf9999RaisesNoMaximumAndMarksAreRed) {
  auto values = NoPoints();
  values[177] = 800;
  values[178] = 1000;
  values[179] = 9999;
  GraphPicture p = DrawTermGraph(values, MinuteAt(2026, 3, 25, 14, 37), false);
  // Span 200: minimum 800, step 60; 9999 stands far above the top.
  EXPECT_NE(TextOf(p, QStringLiteral("1040")), nullptr);
  auto curve = CurveOf(p, 2);
  ASSERT_EQ(curve.size(), 2U);
  // y grows downward, so a point above the top of the frame gets a negative y.
  EXPECT_LT(curve[1].Y2, 0);

  values[179] = 2001;  // "more than 2000": one lower, red
  p = DrawTermGraph(values, MinuteAt(2026, 3, 25, 14, 37), false);
  curve = CurveOf(p, 2);
  ASSERT_EQ(curve.size(), 2U);
  EXPECT_EQ(curve[1].Rgb, kGraphRed);
}

// dir is declared before folders, and members are built in declaration order, so dir.path() exists
// when folders is made from it. The archive test turns paths under the backslash root into file
// paths with folders.FsPath.
class GraphDataFixture : public ::testing::Test {
 protected:
  GraphDataFixture() : folders(zv::FoldersIn(dir.path())) { archives.ArchiveRoot = QStringLiteral("BASE\\"); }
  QTemporaryDir dir;
  zv::ProgramFolders folders;
  ForecasterArchives archives;
  GraphState graph;
};

TEST_F(GraphDataFixture, LivePointsAreTheLastHundredAndEightyMinutes) {
  const QDateTime now = MinuteAt(2026, 3, 25, 14, 37);
  // Slot k holds the minute k after its three-hour term began, so 14:37 is slot 157. Point i reads
  // slot (i + 158) % 180: point 0 is slot 158, left from the term before.
  for (int k = 0; k < kTermMinutes; ++k) {
    archives.TermMinutes[static_cast<std::size_t>(k)].QfeHpa1 = 1000.0F + float(k) / 10;
    archives.TermMinutes[static_cast<std::size_t>(k)].CloudBase1 = static_cast<int16_t>(k == 157 ? -2 : k == 156 ? 1 : 300);
    archives.TermMinutes[static_cast<std::size_t>(k)].AirTemp = -5;
  }
  archives.TermMinutes[100].QfeHpa1 = 10;  // no QFE: a gap for the QFE alone
  graph.GraphParameter = 4;
  auto values = CollectTermGraphData(graph, archives, folders, now);
  EXPECT_EQ(graph.GraphDate, now);
  EXPECT_FLOAT_EQ(values[179], 1015.7F);  // point 180: the running minute, slot 157
  EXPECT_FLOAT_EQ(values[0], 1015.8F);    // point 1: slot 158, of the term before
  graph.GraphParameter = 12;
  values = CollectTermGraphData(graph, archives, folders, now);
  EXPECT_EQ(values[179], 0.0F);       // a stored -2 plots at 0
  EXPECT_EQ(values[178], kNoPoint);   // 1 is no cloud base
  EXPECT_EQ(values[177], 300.0F);
  graph.GraphParameter = 14;
  values = CollectTermGraphData(graph, archives, folders, now);
  // Slot 100 holds the QFE of 10 that counts as missing, yet its air temperature still plots. Its
  // point is (100 − 158 + 180) % 180 = 122.
  EXPECT_EQ(values[(100 - 158 + 180) % 180], -5.0F);
  // The three-hour list has 16 entries, numbered 0 to 15.
  graph.GraphParameter = 16;  // outside the list: no points
  values = CollectTermGraphData(graph, archives, folders, now);
  EXPECT_EQ(values[179], kNoPoint);
}

// A minute is a gap for a quantity only when that quantity's own field holds
// no value (a missing QFE no longer blanks the wind, temperature and MOR);
// a minute without a record is a gap for every quantity.
TEST_F(GraphDataFixture, AGapIsPerQuantity) {
  const QDateTime now = MinuteAt(2026, 3, 25, 14, 37);  // the running minute is slot 157
  ShownCaptions noQfe;
  noQfe.Lisva[5] = QStringLiteral("5");
  noQfe.Lisva[24] = QStringLiteral("800");
  noQfe.Lisva[34] = QStringLiteral("12.5°");
  ShownCaptions noWind;
  noWind.Lisva[32] = QStringLiteral("1013.2 гПа (759.9 мм)");
  noWind.Lisva[34] = QStringLiteral("°");
  // ValuesFromCaptions takes the numbers from the shown caption strings. A caption left empty, or
  // "°" with no digits, leaves that quantity without a value.
  archives.TermMinutes[157] = ValuesFromCaptions(noQfe);
  archives.TermMinutes[156] = ValuesFromCaptions(noWind);
  // With the running minute at 14:37, slots 157, 156 and 155 become points 179, 178 and 177.
  archives.TermMinutes[155] = {};  // no record
  struct Case {
    int parameter;
    float noQfe, noWind;
  } const cases[] = {
      {0, 5.0F, kNoPoint},        // mean wind, end 1
      {4, kNoPoint, 1013.2F},     // QFE, end 1
      {7, 800.0F, kNoPoint},      // MOR, end 1
      {14, 12.5F, kNoPoint},      // air temperature
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.parameter);
    graph.GraphParameter = c.parameter;
    const auto values = CollectTermGraphData(graph, archives, folders, now);
    EXPECT_FLOAT_EQ(values[179], c.noQfe);
    EXPECT_FLOAT_EQ(values[178], c.noWind);
    EXPECT_EQ(values[177], kNoPoint);
  }
  // The exit leaves the minutes after the running one without a record.
  archives.TermMinuteSlot = 157;
  MarkMinutesAfterExit(archives);
  EXPECT_TRUE(HoldsNoRecord(archives.TermMinutes[158]));
  EXPECT_FALSE(HoldsNoRecord(archives.TermMinutes[157]));
  // The 24-hour graph: an hour without a QFE is a gap for the QFE.
  archives.MonthHours[MonthHourSlotOf(now) - 2] = HourSummaryRecord{.AirTemp = 3, .Qfe = 0, .Recorded = -1};
  graph.Span = GraphSpan::Day;
  graph.GraphParameter = 2;
  EXPECT_EQ(CollectDayGraphData(graph, archives, now)[24], kNoPoint);
  graph.GraphParameter = 6;
  EXPECT_EQ(CollectDayGraphData(graph, archives, now)[24], 3.0F);
}

// Mended: the archive graph drew the term's first minute at its end.
TEST_F(GraphDataFixture, ArchiveTermHasEveryMinuteInItsPlace) {
  // Every minute has a valid QFE of 1000 and a mean wind equal to its slot. The curve therefore
  // rises from left to right, and a minute drawn out of place would break that order.
  TermMinuteTable term{};
  for (int k = 0; k < kTermMinutes; ++k) {
    term[static_cast<std::size_t>(k)].QfeHpa1 = 1000;
    term[static_cast<std::size_t>(k)].WindMean1 = float(k);
  }
  const QString path = QStringLiteral("BASE\\2026_03\\25_03\\25_03.3AM");
  ASSERT_TRUE(folders.MakeFolders(QStringLiteral("BASE\\2026_03\\25_03\\")));
  QFile f(folders.FsPath(path));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(TermFileBytes(term));
  f.close();

  graph.Source = GraphSource::Archive;
  graph.GraphDate = MinuteAt(2026, 3, 25, 7, 10);
  const GraphPicture p = DrawGraph(graph, archives, folders, MinuteAt(2026, 3, 25, 14, 37));
  // The asked time 07:10 is moved to 06:00, and the term ending there, 03:00 to 06:00, is read
  // from the file written above.
  EXPECT_EQ(graph.GraphDate, MinuteAt(2026, 3, 25, 6, 0));
  EXPECT_EQ(graph.GraphFilePath, path);
  const auto curve = CurveOf(p, 2);
  ASSERT_EQ(curve.size(), 179U);
  // Here point i lies at x 50 + 2·i. So 180 points give 179 segments, the first starting at x 50
  // and the last ending at 50 + 2·179 = 408.
  EXPECT_EQ(curve.front().X1, 50);   // 03:00
  EXPECT_EQ(curve.back().X2, 408);   // 05:59, one minute before 06:00 at x 410
  // y grows downward, so a wind rising from 0 to 179 puts the first point lower on screen than the
  // last.
  EXPECT_GT(curve.front().Y1, curve.back().Y2);
}

// No file exists for this term, so only the three hour labels are drawn.
TEST_F(GraphDataFixture, MissingArchiveTermShowsFrameAndLabelsOnly) {
  graph.Source = GraphSource::Archive;
  graph.GraphDate = MinuteAt(2026, 3, 25, 9, 0);
  const GraphPicture p = DrawGraph(graph, archives, folders, MinuteAt(2026, 3, 25, 14, 37));
  EXPECT_EQ(p.Texts.size(), 3U);
  EXPECT_TRUE(CurveOf(p, 2).empty());
}

// Hour records count only when Recorded is −1. The previous month is read at slot 30·24 + hour,
// and this month from slot 0. The 25 points run an hour apart, from 31 March 04:00 to 1 April
// 04:00, the hour before the 05:00 graph date.
TEST_F(GraphDataFixture, DayGraphTakesRecordedHoursOfTwoMonths) {
  const QDateTime lastTick = MinuteAt(2026, 4, 1, 5, 20);
  // 31 March 05:00 .. 23:00 in the previous month, 1 April 00:00 .. 04:00 this month.
  for (int hour = 0; hour < 24; ++hour) {
    HourSummaryRecord& h = archives.PrevMonthHours[static_cast<std::size_t>(30 * 24 + hour)];
    h.Recorded = -1;
    h.Qfe = 1000.0F + float(hour);
  }
  archives.MonthHours[0].Recorded = -1;
  archives.MonthHours[0].Qfe = 1024;
  graph.Span = GraphSpan::Day;
  graph.GraphParameter = 2;
  const auto values = CollectDayGraphData(graph, archives, lastTick);
  EXPECT_EQ(graph.GraphDate, MinuteAt(2026, 4, 1, 5, 0));
  EXPECT_EQ(values[0], 1004.0F);   // 31 March 04:00
  EXPECT_EQ(values[20], 1024.0F);  // 1 April 00:00
  EXPECT_EQ(values[21], kNoPoint); // 01:00 not recorded
  const GraphPicture p = DrawDayGraph(values, graph.GraphDate);
  EXPECT_NE(TextOf(p, QStringLiteral("03")), nullptr);
  const GraphText* midnight = TextOf(p, QStringLiteral("01.04"));
  ASSERT_NE(midnight, nullptr);
  // At 15 px an hour the day graph ends at x 410. Midnight lies five hours before 05:00, at 335,
  // and its date label stands 12 px left of it.
  EXPECT_EQ(midnight->X, 410 - 15 * 5 - 12);
  EXPECT_EQ(midnight->Rgb, kGraphDarkRed);
  const auto segments = std::count_if(p.Lines.begin(), p.Lines.end(), [](const GraphLine& l) { return l.X2 - l.X1 == 15; });
  EXPECT_EQ(segments, 20);  // 21 points in a row, an hour apart
}

TEST_F(GraphDataFixture, ArchiveDayGraphRunsFromTheDayBefore) {
  graph.Span = GraphSpan::Day;
  graph.Source = GraphSource::Archive;
  graph.GraphDate = MinuteAt(2026, 3, 20, 15, 0);
  const GraphPicture p = DrawGraph(graph, archives, folders, MinuteAt(2026, 3, 25, 14, 37));
  // The date is moved to 20 March 00:00 and the 24 hours before it are shown. At 15 px an hour, 19
  // March 00:00 falls at x 50 and 20 March 00:00 at x 410; each date label stands 12 px left of
  // its line.
  EXPECT_EQ(graph.GraphDate, MinuteAt(2026, 3, 20, 0, 0));
  ASSERT_NE(TextOf(p, QStringLiteral("19.03")), nullptr);
  EXPECT_EQ(TextOf(p, QStringLiteral("19.03"))->X, 38);
  ASSERT_NE(TextOf(p, QStringLiteral("20.03")), nullptr);
  EXPECT_EQ(TextOf(p, QStringLiteral("20.03"))->X, 398);
}

TEST(GraphNavigationTest, RefusalsAndTheCalendar) {
  const QDateTime now = MinuteAt(2026, 3, 25, 16, 0);
  GraphState g;
  g.GraphDate = MinuteAt(2026, 2, 1, 0, 0);
  // Going back from 1 February would leave the current and previous month. The call returns the
  // refusal text and keeps GraphDate.
  EXPECT_EQ(GraphBack(g, now), QStringLiteral("Архив хранит данные только текущего и прошедшего месяца"));
  EXPECT_EQ(g.GraphDate, MinuteAt(2026, 2, 1, 0, 0));
  g.GraphDate = MinuteAt(2026, 3, 25, 15, 0);
  // With GraphDate 15:00 and now 16:00, the step forward is refused. GraphBack then moves three
  // hours back, to 12:00, and returns nullopt.
  EXPECT_TRUE(GraphForward(g, now).has_value());
  EXPECT_EQ(GraphBack(g, now), std::nullopt);
  EXPECT_EQ(g.GraphDate, MinuteAt(2026, 3, 25, 12, 0));

  // Picking today at 16:00 leaves GraphDate at 12:00, while at 14:00 it gives 09:00. A day after
  // today is refused with a message.
  EXPECT_EQ(GraphCalendarDay(g, QDate(2026, 3, 25), now, now), std::nullopt);
  EXPECT_EQ(g.GraphDate, MinuteAt(2026, 3, 25, 12, 0));
  const QDateTime two = MinuteAt(2026, 3, 25, 14, 0);
  EXPECT_EQ(GraphCalendarDay(g, QDate(2026, 3, 25), two, two), std::nullopt);
  EXPECT_EQ(g.GraphDate, MinuteAt(2026, 3, 25, 9, 0));
  EXPECT_EQ(GraphCalendarDay(g, QDate(2026, 3, 26), two, two),
            QStringLiteral("Вы хотите вывести данные за срок, который еще не наступил"));

  // Choosing the archive source at 14:37 sets GraphDate to 12:00.
  ChooseArchiveSource(g, MinuteAt(2026, 3, 25, 14, 37));
  EXPECT_EQ(g.GraphDate, MinuteAt(2026, 3, 25, 12, 0));
}

TEST(GraphListTest, EntriesWithTheCourses) {
  // The course is printed as three digits, "045". Entry 5 carries 225, which is 45 + 180. The
  // three-hour list has 16 entries, the day list 8.
  const QStringList term = GraphParameterNames(GraphSpan::ThreeHours, 45);
  ASSERT_EQ(term.size(), 16);
  EXPECT_EQ(term[0], QStringLiteral("Скорость ветра  МК 045"));
  EXPECT_EQ(term[5], QStringLiteral(" QFE МК 225"));
  EXPECT_EQ(GraphParameterNames(GraphSpan::Day, 45).size(), 8);
}

}  // namespace
}  // namespace prenta
