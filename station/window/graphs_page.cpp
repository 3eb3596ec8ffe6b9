/*
 * Builds the graphs page: a parameter panel on the left and a chart of three scatter series on the
 * right, sharing one time axis and one value axis. Choosing a quantity in List1 refills the point
 * list List2; pressing cbBuildGraph gathers the quantity, the chosen points and the interval into
 * a GraphRequest, has BuildDayGraph read the station's database, and hands the result to Paint.
 * The legend is detached from the chart's layout, so PlaceLegend sizes and places it itself after
 * each paint and each resize of the chart view.
 */
#include "station/window/graphs_page.h"

#include <QChart>
#include <QChartView>
#include <QDateTimeAxis>
#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLegend>
#include <QLegendMarker>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScatterSeries>
#include <QValueAxis>
#include <QVBoxLayout>

#include <algorithm>

#include "station/display/day_graphs.h"
#include "station/model/operator_dialogs.h"
#include "station/model/station.h"
#include "station/window/chart_time.h"

namespace ostrel {

namespace {

struct SeriesLook {
  QColor colour;
  QScatterSeries::MarkerShape shape;
};
// Series 0 green diamonds, 1 dark blue circles, 2 maroon triangles.
const SeriesLook kSeriesLooks[] = {
    {QColor(0, 128, 0), QScatterSeries::MarkerShapeRotatedRectangle},
    {QColor(0, 0, 160), QScatterSeries::MarkerShapeCircle},
    {QColor(128, 0, 0), QScatterSeries::MarkerShapeTriangle},
};

// Both the chart's first time range and each request end at this moment: the cycle's time when it
// is set, else the clock's.
QDateTime MainCycleTime(const Station& station) {
  return station.Times.NowTime.isValid() ? station.Times.NowTime : station.Clock.Now();
}

}  // namespace

GraphsPage::GraphsPage(Station& station, QWidget* parent) : QWidget(parent), station_(station) {
  setObjectName(QStringLiteral("GraphsPage"));
  auto* row = new QHBoxLayout(this);

  auto* side = new QVBoxLayout;
  Frame = new QGroupBox(QStringLiteral("Выбор параметров"), this);
  Frame->setObjectName(QStringLiteral("Frame"));
  auto* choice = new QVBoxLayout(Frame);
  choice->addWidget(new QLabel(QStringLiteral("Метеовеличины"), Frame));
  List1 = new QListWidget(Frame);
  List1->setObjectName(QStringLiteral("List1"));
  List1->addItems(GraphQuantityItems());
  List1->setMaximumWidth(220);
  choice->addWidget(List1);
  List2 = new QListWidget(Frame);
  List2->setObjectName(QStringLiteral("List2"));
  List2->setSelectionMode(QAbstractItemView::MultiSelection);
  List2->setMaximumWidth(220);
  // Tall enough for about four rows.
  List2->setMaximumHeight(List2->fontMetrics().height() * 4 + 8);
  choice->addWidget(List2);
  choice->addWidget(new QLabel(QStringLiteral("Интервал"), Frame));
  const QString intervals[] = {QStringLiteral("10 мин."), QStringLiteral("1 час"), QStringLiteral("3 часа")};
  auto* options = new QHBoxLayout;
  for (int i = 0; i <= 2; ++i) {
    // The radio index 0 to 2 is the Interval sent in the request and the argument of
    // GraphIntervalSeconds.
    oInt(i) = new QRadioButton(intervals[i], Frame);
    oInt(i)->setObjectName(QStringLiteral("oInt_%1").arg(i));
    options->addWidget(oInt(i));
  }
  // Three hours by default, matching the first time range set below.
  oInt(2)->setChecked(true);
  choice->addLayout(options);
  side->addWidget(Frame);
  cbBuildGraph = new QPushButton(QStringLiteral("Построить график"), this);
  cbBuildGraph->setObjectName(QStringLiteral("cbBuildGraph"));
  side->addWidget(cbBuildGraph);
  frMinMax = new QGroupBox(this);
  frMinMax->setObjectName(QStringLiteral("frMinMax"));
  auto* extremes = new QGridLayout(frMinMax);
  lMax = new QLabel(frMinMax);
  lMax->setObjectName(QStringLiteral("lMax"));
  lMin = new QLabel(frMinMax);
  lMin->setObjectName(QStringLiteral("lMin"));
  extremes->addWidget(new QLabel(QStringLiteral("max:"), frMinMax), 0, 0);
  extremes->addWidget(lMax, 0, 1);
  extremes->addWidget(new QLabel(QStringLiteral("min:"), frMinMax), 1, 0);
  extremes->addWidget(lMin, 1, 1);
  // Hidden until a graph asks for its extremes.
  frMinMax->setVisible(false);
  side->addWidget(frMinMax);
  side->addStretch(1);
  row->addLayout(side);

  Chart = new QChart;
  Chart->setTitle(QStringLiteral("Выберите график"));
  Chart->legend()->setVisible(false);
  Chart->legend()->setShowToolTips(false);
  Chart->legend()->setBackgroundVisible(true);
  Chart->legend()->setBrush(QBrush(Qt::white));
  // A detached legend is not laid out by the chart; PlaceLegend places it.
  Chart->legend()->detachFromChart();
  TimeAxis = new QDateTimeAxis;
  TimeAxis->setFormat(QStringLiteral("dd.MM.yy<br>hh:mm"));  // date over time
  TimeAxis->setTickCount(7);
  ValueAxis = new QValueAxis;
  ValueAxis->setLabelFormat(QStringLiteral("%g"));
  Chart->addAxis(TimeAxis, Qt::AlignBottom);
  Chart->addAxis(ValueAxis, Qt::AlignLeft);
  // Series has three slots, one for each entry of kSeriesLooks.
  for (size_t i = 0; i < Series.size(); ++i) {
    auto* s = new QScatterSeries;
    s->setColor(kSeriesLooks[i].colour);
    s->setBorderColor(kSeriesLooks[i].colour);
    s->setMarkerShape(kSeriesLooks[i].shape);
    s->setMarkerSize(7);
    s->setPointLabelsVisible(false);
    Chart->addSeries(s);
    s->attachAxis(TimeAxis);
    s->attachAxis(ValueAxis);
    Series[i] = s;
  }
  // The legend lists each title in its series' colour.
  const auto markers = Chart->legend()->markers();
  // Markers exist only for series already added, so this comes after the loop above.
  for (QLegendMarker* m : markers) m->setLabelBrush(QBrush(static_cast<QScatterSeries*>(m->series())->color()));
  // A placeholder range until the first graph is painted.
  ValueAxis->setRange(0, 1);
  const QDateTime now = MainCycleTime(station_);
  TimeAxis->setRange(now.addSecs(-GraphIntervalSeconds(2)), now);
  chGrafiki = new QChartView(Chart, this);
  chGrafiki->setObjectName(QStringLiteral("chGrafiki"));
  // The view's resizes reach eventFilter, which places the legend again.
  chGrafiki->installEventFilter(this);
  row->addWidget(chGrafiki, 1);

  connect(List1, &QListWidget::currentRowChanged, this, [this] { List1_Click(); });
  connect(cbBuildGraph, &QPushButton::clicked, this, [this] { cbBuildGraph_Click(); });
}

bool GraphsPage::eventFilter(QObject* watched, QEvent* event) {
  // The resize is passed on, not consumed.
  if (watched == chGrafiki && event->type() == QEvent::Resize) PlaceLegend();
  return QWidget::eventFilter(watched, event);
}

void GraphsPage::PlaceLegend() {
  // Near the top right corner of the plot, as large as its entries need.
  QLegend* legend = Chart->legend();
  const QFontMetrics fm(legend->font());
  qreal width = 0;
  int rows = 0;
  for (const QScatterSeries* s : Series) {
    width = std::max<qreal>(width, fm.horizontalAdvance(s->name()));
    ++rows;
  }
  const qreal rowHeight = fm.height() + 6;
  // Example: the widest name 60 px and a font 14 px high give 60 + 14 + 30 = 104 px by 3 × 20 + 14
  // = 74 px; rows is always 3, as Series has three slots.
  const QSizeF size(width + fm.height() + 30, rows * rowHeight + 14);
  const QRectF plot = Chart->plotArea();
  legend->setGeometry(QRectF(plot.right() - size.width() - 4, plot.top() + 4, size.width(), size.height()));
  legend->update();
}

void GraphsPage::List1_Click() {
  List2->clear();
  List2->addItems(GraphPointItems(List1->currentRow(), GraphEndCaption1, GraphEndCaption2));
  // Rebuilding the list drops the previous choice of points; the first point is chosen again.
  if (List2->count() > 0) List2->item(0)->setSelected(true);
}

void GraphsPage::ShowPointCaptions(int runwayCourse) {
  GraphEndCaption1 = GraphEndCaption(runwayCourse);
  // The opposite end: course 40 gives 220, course 300 gives 120.
  GraphEndCaption2 = GraphEndCaption((runwayCourse + 180) % 360);
  List1->setCurrentRow(0);
  // setCurrentRow emits no signal when row 0 is already current, so the list is refilled here to
  // pick up the new captions.
  List1_Click();
}

void GraphsPage::cbBuildGraph_Click() {
  GraphRequest request;
  // With nothing selected in List1 the quantity sent is -1.
  request.Quantity = List1->selectedItems().isEmpty() ? -1 : List1->currentRow();
  // At most kGraphSeries points are sent; further items in List2 are not.
  for (int i = 0; i < List2->count() && i < kGraphSeries; ++i) {
    request.Selected[static_cast<size_t>(i)] = List2->item(i)->isSelected();
    request.PointItems[static_cast<size_t>(i)] = List2->item(i)->text();
  }
  for (int i = 0; i <= 2; ++i) {
    if (oInt(i)->isChecked()) request.Interval = i;
  }
  request.Now = MainCycleTime(station_);
  request.MaxMor = station_.Settings.MaxMor;
  const DayGraph graph = BuildDayGraph(station_.Database.get(), request);
  Paint(graph);
  // The chart is painted before the notice, so it already shows what the failed graph left.
  if (!graph.Error.isEmpty()) station_.Dialogs.ShowMessage(graph.Error);
}

void GraphsPage::Paint(const DayGraph& graph) {
  // A graph without a title or series titles keeps the ones shown before.
  if (graph.Title) Chart->setTitle(*graph.Title);
  ChartTimes x;
  for (size_t i = 0; i < Series.size(); ++i) {
    if (graph.SeriesTitles[i]) Series[i]->setName(*graph.SeriesTitles[i]);
    QList<QPointF> points;
    points.reserve(static_cast<qsizetype>(graph.Series[i].size()));
    // The points and the axis range both go through the chart_time conversions, so the points fall
    // on the axis's time scale.
    for (const DayValue& v : graph.Series[i]) points.append(QPointF(double(x(v.Time)), v.Value));
    Series[i]->replace(points);
  }
  TimeAxis->setRange(QDateTime::fromMSecsSinceEpoch(ChartMsecs(graph.TimeMin)),
                     QDateTime::fromMSecsSinceEpoch(ChartMsecs(graph.TimeMax)));
  if (graph.ValueAutoScale) {
    // When GraphValueRange gives no range, the value axis keeps its previous range.
    if (const auto range = GraphValueRange(graph)) {
      ValueAxis->setRange(range->first, range->second);
      ValueAxis->applyNiceNumbers();
    }
  } else {
    if (graph.ValueMax) {
      ValueAxis->setRange(graph.ValueMin, *graph.ValueMax);
    } else {
      // Only the lower bound is set; the upper one stays as it was.
      ValueAxis->setMin(graph.ValueMin);
    }
  }
  lMax->setText(graph.MaxText);
  lMin->setText(graph.MinText);
  frMinMax->setVisible(graph.MinMaxVisible);
  Chart->legend()->setVisible(graph.LegendVisible);
  // New series names may change the legend's width.
  PlaceLegend();
}

}  // namespace ostrel
