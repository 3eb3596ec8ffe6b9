// The pages of the main window that show the day database and the cloud-base
// samples: the data table, the graphs and the ten-minute cloud-base chart.
// The charts are checked by their series and axes, not by pixels.
#include <gtest/gtest.h>

#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QDateEdit>
#include <QDateTimeAxis>
#include <QGroupBox>
#include <QLabel>
#include <QLegend>
#include <QLineEdit>
#include <QLineSeries>
#include <QListWidget>
#include <QLogValueAxis>
#include <QPushButton>
#include <QRadioButton>
#include <QScatterSeries>
#include <QTabWidget>
#include <QTableView>
#include <QTimeEdit>
#include <QValueAxis>

#include "platform/clock.h"
#include "station/display/data_table.h"
#include "station/model/operator_journal.h"
#include "station/model/runway_end.h"
#include "station/window/chart_time.h"
#include "station/window/cloud_stat_chart.h"
#include "station/window/data_table_page.h"
#include "station/window/form1.h"
#include "station/window/graphs_page.h"
#include "station/window/table_tab.h"
#include "tests/station/window/form1_window.h"
#include "tests/support/day_database_seed.h"

namespace {

using namespace ostrel;
using testing_support::NoDataRecord;
using testing_support::PointRow;
using window_testing::Window;

const QDateTime kNow = zv::WallTime(2026, 12, 10, 9, 30, 0);

// The main window at 09:30 with today's day database, runway 125/305.
struct Pages : Window {
  // The base Window is built before the members, so its fixture already exists when the day
  // database is seeded for the day of kNow.
  Pages() : day(fixture, kNow) {
    // The fixture clock and the station's NowTime both read 09:30, so the data table's current
    // hour and the graphs' last hour are worked out from the same instant.
    fixture.clock.SetTo(kNow);
    station.Times.NowTime = kNow;
    // The graph test expects the point names "МК 125" and "МК 305", and the cloud chart caption
    // "курс 125", from this course.
    station.Settings.RunwayCourse = 125;
    // The quantities as start-up lists them.
    station.Screen.DataTableItems = DataTableItems(125);
    // The window is painted only after the settings above, so the pages are built from them.
    form.Paint(station.Screen);
  }
  // Records every 15 s from `from` to `to` (included), point 1 main, point 0
  // and 2 reserve in use for MOR.
  void Records(const QDateTime& from, const QDateTime& to, int mor) {
    // The end is included, so the count is span/15 + 1. For example, 60 s gives 5 records and 3600
    // s gives 241.
    for (QDateTime t = from; t <= to; t = t.addSecs(15)) {
      auto r = NoDataRecord();
      // The three points differ by 100, so a series or column shows by its value which point it
      // came from.
      PointRow(r, 1, 1).MDV = mor;
      PointRow(r, 0, 1).MDV = mor + 100;
      PointRow(r, 2, 1).MDV = mor + 200;
      // An ASSERT in a void helper returns only from the helper. A failed Add stops the loop, but
      // the calling test goes on.
      ASSERT_TRUE(day.Add(t, r));
    }
  }
  // Going through the METAR page first makes the tab index really change. QTabWidget emits
  // currentChanged only on a change, so the target page is brought to the front even if it was
  // already current.
  void ShowPage(int index) {
    c.SSTab1->setCurrentIndex(ostrel::kPageMetar);
    c.SSTab1->setCurrentIndex(index);
  }
  testing_support::SeededDay day;
};

// Reads the horizontal header text of every model column, in column order.
QStringList Headers(const QTableView* view) {
  QStringList out;
  for (int c = 0; c < view->model()->columnCount(); ++c) out << view->model()->headerData(c, Qt::Horizontal).toString();
  return out;
}

TEST(DataTablePage, ShowsTheCurrentHourWhenBroughtToTheFront) {
  Pages w;
  ASSERT_TRUE(w.day.ok);
  // 1845 s is 30 min 45 s, so records start before the current hour. Only those from 09:00:00 on
  // belong in the table.
  w.Records(kNow.addSecs(-1845), kNow, 700);  // 08:59:15 .. 09:30:00
  // Ticking items 11 and 15 is expected to add exactly two columns after the time column, in list
  // order.
  w.c.lData->item(11)->setCheckState(Qt::Checked);  // МДВ 13
  w.c.lData->item(15)->setCheckState(Qt::Checked);  // RVR сер
  w.ShowPage(ostrel::kPageTable);
  DataTablePage& page = w.form.Table().Table();
  const testing_support::DataTablePageControls pc(page);
  EXPECT_EQ(pc.DatePicker->date(), kNow.date());
  // The page opens on the start of the hour that holds NowTime, so 09:30 gives 09:00.
  EXPECT_EQ(pc.TimePicker->time(), QTime(9, 0));
  EXPECT_EQ(Headers(pc.dgData), (QStringList{"Время", "МДВ13", "RVRсер"}));
  // 30 minutes at 15 s per record is 120 intervals, so 121 rows.
  ASSERT_EQ(pc.dgData->model()->rowCount(), 121);  // 09:00:00 .. 09:30:00
  EXPECT_EQ(pc.dgData->model()->index(0, 0).data().toString(), QStringLiteral("09:00:00"));
  // Column 1 shows the main point's 700, not 800 or 900 from the reserve points.
  EXPECT_EQ(pc.dgData->model()->index(0, 1).data().toString(), QStringLiteral("700"));
  // The latest record is the current one.
  EXPECT_EQ(pc.dgData->currentIndex().row(), 120);
  EXPECT_GE(pc.dgData->columnWidth(0), 60);
  EXPECT_GE(pc.dgData->columnWidth(1), 50);
  // An hour with data must show no dialog at all.
  EXPECT_TRUE(w.fixture.dialogs.shown.empty());
  // "Отметить все" and "Снять выделение".
  pc.Command7->click();
  // "Отметить все" ticks every item of the list, 32 in the start-up list for course 125.
  EXPECT_EQ(page.TickedItems().size(), 32U);
  pc.Command8->click();
  EXPECT_TRUE(page.TickedItems().empty());
}

TEST(DataTablePage, ADayWithoutDataAsksAndADamagedFileIsNamed) {
  Pages w;
  ASSERT_TRUE(w.day.ok);
  w.Records(kNow.addSecs(-60), kNow, 700);
  DataTablePage& page = w.form.Table().Table();
  const testing_support::DataTablePageControls pc(page);
  w.ShowPage(ostrel::kPageTable);
  // 60 s of records gives 5 rows. The checks below expect the same 5 rows after each failed load.
  ASSERT_EQ(pc.dgData->model()->rowCount(), 5);
  // Yesterday has no day database: the question, the table as it was, no file made.
  const QDateTime yesterday = kNow.addDays(-1);
  pc.DatePicker->setDate(yesterday.date());
  // Command5 loads the picked date. With no file, the question is shown, the old rows stay and no
  // empty database is created as a side effect.
  pc.Command5->click();
  ASSERT_EQ(w.fixture.dialogs.shown.size(), 1U);
  EXPECT_EQ(w.fixture.dialogs.shown[0].kind, testing_support::RecordingDialogs::Shown::Question);
  EXPECT_EQ(w.fixture.dialogs.shown[0].text, QStringLiteral("Нет данных за указаную дату и время!!!"));
  EXPECT_EQ(pc.dgData->model()->rowCount(), 5);
  EXPECT_FALSE(QFileInfo::exists(w.day.FileOf(yesterday)));
  // A file that is not a database: a notice naming it; the table as it was.
  ASSERT_TRUE(w.day.PutFile(yesterday, QByteArray("not a database")));
  pc.Command5->click();
  ASSERT_EQ(w.fixture.dialogs.shown.size(), 2U);
  EXPECT_EQ(w.fixture.dialogs.shown[1].kind, testing_support::RecordingDialogs::Shown::Notice);
  EXPECT_TRUE(w.fixture.dialogs.shown[1].text.contains(w.day.FileOf(yesterday)));
  EXPECT_EQ(pc.dgData->model()->rowCount(), 5);
}

TEST(GraphsPage, MorOfThreePointsOverAnHour) {
  Pages w;
  ASSERT_TRUE(w.day.ok);
  // 3900 s of records, but the graph covers only the last hour. The extra 300 s check that older
  // records are cut off.
  w.Records(kNow.addSecs(-3900), kNow, 400);
  w.ShowPage(ostrel::kPageGraphs);
  GraphsPage& g = w.form.Graphs();
  const testing_support::GraphsPageControls gc(g);
  // Three points make three entries in List2, with the middle one between the two runway ends.
  ASSERT_EQ(gc.List2->count(), 3);
  EXPECT_EQ(gc.List2->item(0)->text(), QStringLiteral("МК 125"));
  EXPECT_EQ(gc.List2->item(2)->text(), QStringLiteral("МК 305"));
  // The first point and interval 2 are chosen by default. The chart waits for "build" and shows
  // only a prompt title.
  EXPECT_TRUE(gc.List2->item(0)->isSelected());
  EXPECT_TRUE(gc.oInt(2)->isChecked());
  EXPECT_EQ(g.Chart->title(), QStringLiteral("Выберите график"));
  gc.List2->item(1)->setSelected(true);
  gc.List2->item(2)->setSelected(true);
  // Interval 1 is the choice that gives the one-hour span checked below.
  gc.oInt(1)->setChecked(true);
  gc.cbBuildGraph->click();
  EXPECT_EQ(g.Chart->title(), QStringLiteral("МДВ"));
  EXPECT_TRUE(g.Chart->legend()->isVisible());
  const QStringList names{"МК 125", "Середина ВПП", "МК 305"};
  const double plotted[] = {400, 500, 600};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(g.Series[static_cast<size_t>(i)]->name(), names[i]);
    const QList<QPointF> points = g.Series[static_cast<size_t>(i)]->points();
    // 3600/15 + 1 = 241 points from 08:30:00 to 09:30:00. A point at 08:25 would make 242.
    ASSERT_EQ(points.size(), 241) << i;  // 08:30:00 .. 09:30:00
    // X values are ChartMsecs of the record time, the same conversion the time axis limits use.
    EXPECT_EQ(points.front().x(), double(ChartMsecs(kNow.addSecs(-3600))));
    // The last y of each series is the MOR its point got in Records: 400, 500 and 600.
    EXPECT_EQ(points.back().y(), plotted[i]);
  }
  EXPECT_EQ(g.Series[0]->color(), QColor(0, 128, 0));
  EXPECT_EQ(g.Series[1]->markerShape(), QScatterSeries::MarkerShapeCircle);
  EXPECT_EQ(g.Series[2]->markerShape(), QScatterSeries::MarkerShapeTriangle);
  EXPECT_EQ(g.TimeAxis->min().toMSecsSinceEpoch(), ChartMsecs(kNow.addSecs(-3600)));
  EXPECT_EQ(g.TimeAxis->max().toMSecsSinceEpoch(), ChartMsecs(kNow));
  // Only bounds are checked, so padding of the value axis around 400..600 is allowed.
  EXPECT_LE(g.ValueAxis->min(), 400);
  EXPECT_GE(g.ValueAxis->max(), 600);
  EXPECT_FALSE(gc.frMinMax->isVisibleTo(&g));
  // Humidity: a fixed axis; a choice of quantity lists its points and builds nothing.
  gc.List1->setCurrentRow(7);
  g.List1_Click();
  EXPECT_EQ(gc.List2->count(), 1);
  EXPECT_EQ(g.Chart->title(), QStringLiteral("МДВ"));
  gc.cbBuildGraph->click();
  // Humidity uses a fixed axis of 5..105 whatever the data.
  EXPECT_EQ(g.ValueAxis->min(), 5);
  EXPECT_EQ(g.ValueAxis->max(), 105);
  EXPECT_FALSE(g.Chart->legend()->isVisible());
  // The records set only MDV values, so the humidity series has no points, and with one series the
  // legend is hidden.
  EXPECT_TRUE(g.Series[0]->points().isEmpty());
  EXPECT_TRUE(w.fixture.dialogs.shown.empty());
}

TEST(GraphsPage, ADatabaseThatCannotBeReadLeavesTheChartReset) {
  Pages w;
  ASSERT_TRUE(w.day.ok);
  w.Records(kNow.addSecs(-60), kNow, 400);
  w.ShowPage(ostrel::kPageGraphs);
  GraphsPage& g = w.form.Graphs();
  const testing_support::GraphsPageControls gc(g);
  // The default build reads the 5 records of the last minute into series 0.
  gc.cbBuildGraph->click();
  ASSERT_EQ(g.Series[0]->count(), 5);
  // The page reads the file the station's daily database reports, so the test damages that exact
  // path.
  const QString file = w.station.Database->DailyDatabase()->FilePath();
  // The file is removed before PutFile, so the new content replaces it rather than adding to it.
  ASSERT_TRUE(QFile::remove(file));
  ASSERT_TRUE(w.day.PutFile(kNow, QByteArray("damaged")));
  // The failed read must clear the old 5 points and hide the legend, not leave the earlier chart
  // showing.
  gc.cbBuildGraph->click();
  ASSERT_EQ(w.fixture.dialogs.shown.size(), 1U);
  EXPECT_TRUE(w.fixture.dialogs.shown[0].text.contains(file));
  EXPECT_EQ(g.Series[0]->count(), 0);
  EXPECT_FALSE(g.Chart->legend()->isVisible());
}

// The cloud-base chart of point 1 with a meter that answers.
struct ChartPage : Pages {
  ChartPage() {
    // Only point 1's main meter is set up. The other points keep their default records.
    MeterRecord& m = station.Meters.CloudMeters[MorIndex(1, 1)];
    m.LinkOk = true;
    // ParamName becomes the chart title while the link is up.
    m.ParamName = QStringLiteral("ВНГО измеритель N 1.Основной");
    station.Meters.ActiveCloudMeter = {1, 1, 1};
    station.Cloud.ChartLogScale = true;
    // Manual cloud-base entries go to this journal file, which the click test reads back.
    station.Journal.SetJournalPath(QStringLiteral("GUR.GUR"));
    // 20 samples 25 s apart, the last 25 s ago.
    for (int i = 0; i < 20; ++i) {
      // Values 300, 310 … 490. Twenty samples 25 s apart span 475 s, inside the ten-minute span,
      // and the tests expect all 20 drawn.
      AppendTimedSample(fixture.clock, std::chrono::minutes(10), 300 + 10 * i, station.Cloud.CloudStatSeries[1]);
      // The clock moves after every sample, so the last sample is 25 s older than Now when the
      // page is first drawn.
      fixture.clock.AdvanceSeconds(25);
    }
    page = &form.CloudChart();
  }
  CloudChartPage* page = nullptr;
  // Red pieces of the failure bar drawn now.
  int RedPieces() const {
    int n = 0;
    for (QLineSeries* s : page->BarPieces) n += s->count() > 0 ? 1 : 0;
    return n;
  }
};

TEST(CloudChartPage, TheMeterFailsAndTheTimerMarksIt) {
  ChartPage w;
  // The timer tick is what draws the chart. Before it the page holds no samples.
  w.form.Timer3_Timer();
  CloudChartPage& c = *w.page;
  const testing_support::CloudChartPageControls cc(c);
  EXPECT_EQ(c.Chart->title(), QStringLiteral("ВНГО измеритель N 1.Основной"));
  EXPECT_EQ(c.Chart->titleBrush().color(), QColor(0, 0, 255));
  EXPECT_EQ(c.Pointers->count(), 20);
  // The last sample is 300 + 10·19 = 490.
  EXPECT_EQ(c.Pointers->points().back().y(), 490);
  EXPECT_EQ(w.RedPieces(), 0);
  // ChartLogScale set in the fixture makes the log axis the height axis, from 10 to 10000.
  EXPECT_EQ(c.HeightAxis(), c.LogAxis);
  EXPECT_EQ(c.LogAxis->min(), 10);
  EXPECT_EQ(c.LogAxis->max(), 10000);
  // The time axis ends at the current clock, not at the last sample 25 s before it.
  EXPECT_EQ(c.TimeAxis->max().toMSecsSinceEpoch(), ChartMsecs(w.fixture.clock.Now()));
  // Marks on every point; on every fourth when chosen.
  EXPECT_TRUE(c.Pointers->pointLabelsVisible());
  // "Every fourth" hides labels by per-point configuration. Point 1 gets LabelVisibility false,
  // and point 4 gets no entry, so it follows the series-wide setting.
  cc.OcifrovkaOpt(3)->setChecked(true);
  EXPECT_EQ(c.Pointers->pointConfiguration(1).value(QXYSeries::PointConfiguration::LabelVisibility), false);
  EXPECT_FALSE(c.Pointers->pointConfiguration(4).contains(QXYSeries::PointConfiguration::LabelVisibility));
  cc.OcifrovkaOpt(0)->setChecked(true);
  // Option 0 turns off labels for the whole series.
  EXPECT_FALSE(c.Pointers->pointLabelsVisible());

  // The meter is lost: at the next tick the red header and the bar up to now.
  w.station.Meters.CloudMeters[MorIndex(1, 1)].LinkOk = false;
  // Moving the clock by 10 s gives the bar a non-empty span from the failure to Now.
  w.fixture.clock.AdvanceSeconds(10);
  w.form.Timer3_Timer();
  EXPECT_EQ(c.Chart->title(), QStringLiteral("Измеритель не работает"));
  EXPECT_EQ(c.Chart->titleBrush().color(), QColor(255, 0, 0));
  ASSERT_EQ(w.RedPieces(), 1);
  EXPECT_EQ(c.BarPieces[0]->pen().color(), QColor(255, 0, 0));
  EXPECT_EQ(c.BarPieces[0]->pen().width(), 5);
  // The bar ends at Now at height 11, just above the log axis minimum of 10.
  EXPECT_EQ(c.BarPieces[0]->points().back(), QPointF(double(ChartMsecs(w.fixture.clock.Now())), 11));
  // The failure's sample breaks the line: the last point drawn in the panel's colour.
  EXPECT_EQ(c.Pointers->count(), 21);
  EXPECT_TRUE(c.Pointers->pointConfiguration(20).contains(QXYSeries::PointConfiguration::Color));
  // The series keeps the code as the timer wrote it.
  EXPECT_EQ(w.station.Cloud.CloudStatSeries[1].Values.back(), -1001);
}

TEST(CloudChartPage, HeightLimitAndScale) {
  ChartPage w;
  CloudChartPage& c = *w.page;
  const testing_support::CloudChartPageControls cc(c);
  w.form.Timer3_Timer();
  // The height limit field stays disabled until OgrVisCheck is ticked.
  EXPECT_FALSE(cc.OgrVisText->isEnabled());
  cc.OgrVisCheck->click();
  EXPECT_TRUE(cc.OgrVisButton->isEnabled());
  cc.OgrVisText->setText(QStringLiteral("150"));
  EXPECT_EQ(c.LogAxis->max(), 10000);  // only "Ввод" sets it
  cc.OgrVisButton->click();
  EXPECT_EQ(c.LogAxis->max(), 150);
  cc.OgrVisText->setText(QStringLiteral("50"));
  cc.OgrVisButton->click();
  // A limit below 100 m is refused with a message, and the axis goes back to 10000, not to the 150
  // set just before.
  EXPECT_EQ(c.LogAxis->max(), 10000);
  EXPECT_EQ(w.fixture.dialogs.Texts(), QStringList{"Необходимо ввести высоту облаков 100 метров или выше"});
  cc.OgrVisText->setText(QStringLiteral("150"));
  cc.OgrVisButton->click();
  // Unticking the check disables the field and restores 10000 even after a valid limit.
  cc.OgrVisCheck->click();
  EXPECT_FALSE(cc.OgrVisText->isEnabled());
  EXPECT_EQ(c.LogAxis->max(), 10000);
  // The linear scale.
  cc.LogScaleCheck->click();
  // The scale choice is written to the station, and the series is moved to the linear axis, which
  // also runs up to 10000.
  EXPECT_FALSE(w.station.Cloud.ChartLogScale);
  EXPECT_EQ(c.HeightAxis(), c.LinearAxis);
  EXPECT_TRUE(c.Pointers->attachedAxes().contains(c.LinearAxis));
  EXPECT_EQ(c.LinearAxis->max(), 10000);
}

TEST(CloudChartPage, AClickedPointBecomesTheManualCloudBaseInManualModeOnly) {
  ChartPage w;
  CloudChartPage& c = *w.page;
  const testing_support::CloudChartPageControls cc(c);
  w.form.Timer3_Timer();
  // Outside manual mode a click writes nothing to the journal.
  c.PointClicked(5);
  EXPECT_TRUE(ReadJournal(w.fixture.Path(QStringLiteral("GUR.GUR"))).isEmpty());
  w.station.RunwayEnd.ManualCloudMode = true;
  // The clicked point is found from the series.
  emit c.Pointers->clicked(c.Pointers->points().at(5));
  const QStringList journal = ReadJournal(w.fixture.Path(QStringLiteral("GUR.GUR")));
  ASSERT_EQ(journal.size(), 1);
  // The line ends with the entered height and "=". Any prefix before the space is not checked.
  EXPECT_TRUE(journal[0].endsWith(QStringLiteral(" Оператор ввел высоту НГО 1-го слоя равной 350=")));
  // The same 350 becomes the manual base of layer 1, index 0.
  EXPECT_EQ(w.station.CurrentValues.ManualCloudBase[0], 350);
}

TEST(CloudChartPage, CaptionsOfThePointsWhenBroughtToTheFront) {
  ChartPage w;
  w.ShowPage(ostrel::kPageCloudChart);
  EXPECT_EQ(w.c.OptViborIzm(0)->text(), QStringLiteral("Высота НГО ОПН"));
  // The caption of point 1 carries the runway course set in Pages.
  EXPECT_EQ(w.c.OptViborIzm(1)->text(), QStringLiteral("Высота НГО курс 125"));
  EXPECT_EQ(w.form.CloudChart().Pointers->count(), 20);
  // Another point: its own (empty) series, its meter's header.
  w.c.OptViborIzm(0)->setChecked(true);
  EXPECT_EQ(w.form.CloudChart().Pointers->count(), 0);
}

}  // namespace
