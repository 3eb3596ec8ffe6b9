/*
 * The cloud-base statistics page. A side column picks the measuring point, how often samples carry
 * a value mark, a logarithmic or linear height scale and an optional height limit. Each handler
 * ends in DrawStatisticsGraph, which asks CloudChartOf for a CloudChartView and passes it to
 * Paint. Paint draws the samples as one scatter series, and the step line and failure bar as pools
 * of line series it reuses between draws. Paint keeps the view it drew, so a click on a sample
 * hands that sample's height to TakeChartCloudBase. Both height axes stay on the chart; only one
 * is visible, and the series are moved to it.
 */
#include "station/window/cloud_stat_chart.h"

#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QDateTimeAxis>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QPushButton>
#include <QRadioButton>
#include <QScatterSeries>
#include <QValueAxis>
#include <QVBoxLayout>

#include <cmath>
#include <limits>

#include "station/model/core_commands.h"
#include "station/model/station.h"
#include "station/processing/cloud_chart_marks.h"
#include "station/window/chart_time.h"

namespace ostrel {

namespace {

const QColor kBlue(0, 0, 255);
const QColor kRed(255, 0, 0);
const QColor kSilver(192, 192, 192);

// Heights at or below 0 (below the minimum) lie below either axis; on the
// logarithmic one they are drawn at 1 m, out of sight as on the linear one.
constexpr double kLowestDrawn = 1;

// Example: a height of 0 or -1000 is plotted at 1, which the logarithmic axis can still place.
double Drawn(double height) { return std::max(height, kLowestDrawn); }

}  // namespace

CloudChartPage::CloudChartPage(Station& station, QWidget* parent) : QWidget(parent), station_(station) {
  setObjectName(QStringLiteral("CloudChartPage"));
  auto* row = new QHBoxLayout(this);
  auto* side = new QVBoxLayout;

  ViborIzm = new QGroupBox(this);
  ViborIzm->setObjectName(QStringLiteral("ViborIzm"));
  auto* points = new QVBoxLayout(ViborIzm);
  for (int i = 0; i <= 2; ++i) {
    OptViborIzm(i) = new QRadioButton(ViborIzm);
    OptViborIzm(i)->setObjectName(QStringLiteral("OptViborIzm_%1").arg(i));
    points->addWidget(OptViborIzm(i));
  }
  OptViborIzm(1)->setChecked(true);  // the end of Kurs1 as designed
  side->addWidget(ViborIzm);

  OcifrovkaFrame = new QGroupBox(QStringLiteral("Оцифровка значений"), this);
  OcifrovkaFrame->setObjectName(QStringLiteral("OcifrovkaFrame"));
  auto* marks = new QVBoxLayout(OcifrovkaFrame);
  const QString markTexts[] = {QStringLiteral("Не оцифровывать"), QStringLiteral("Каждое первое"),
                               QStringLiteral("Каждое второе"), QStringLiteral("Каждое четвёртое")};
  for (int i = 0; i <= 3; ++i) {
    OcifrovkaOpt(i) = new QRadioButton(markTexts[i], OcifrovkaFrame);
    OcifrovkaOpt(i)->setObjectName(QStringLiteral("OcifrovkaOpt_%1").arg(i));
    marks->addWidget(OcifrovkaOpt(i));
  }
  // Option 1 marks every sample when the page opens.
  OcifrovkaOpt(1)->setChecked(true);
  side->addWidget(OcifrovkaFrame);

  LogScaleCheck = new QCheckBox(QStringLiteral("Логарифмическая шкала"), this);
  LogScaleCheck->setObjectName(QStringLiteral("LogScaleCheck"));
  // Checked by default to match the axes: LogAxis starts visible and LinearAxis hidden.
  LogScaleCheck->setChecked(true);
  side->addWidget(LogScaleCheck);

  OgrVisoti = new QGroupBox(this);
  OgrVisoti->setObjectName(QStringLiteral("OgrVisoti"));
  auto* limit = new QVBoxLayout(OgrVisoti);
  OgrVisCheck = new QCheckBox(QStringLiteral("Ограничить высоту показываемых облаков"), OgrVisoti);
  OgrVisCheck->setObjectName(QStringLiteral("OgrVisCheck"));
  OgrVisText = new QLineEdit(OgrVisoti);
  OgrVisText->setObjectName(QStringLiteral("OgrVisText"));
  // The entry and its button stay disabled until OgrVisCheck is ticked.
  OgrVisText->setEnabled(false);
  OgrVisButton = new QPushButton(QStringLiteral("Ввод"), OgrVisoti);
  OgrVisButton->setObjectName(QStringLiteral("OgrVisButton"));
  OgrVisButton->setEnabled(false);
  limit->addWidget(OgrVisCheck);
  auto* entry = new QHBoxLayout;
  entry->addWidget(OgrVisText);
  entry->addWidget(OgrVisButton);
  limit->addLayout(entry);
  side->addWidget(OgrVisoti);
  side->addStretch(1);
  row->addLayout(side);

  Chart = new QChart;
  Chart->setTitle(QStringLiteral("НГО"));
  Chart->legend()->setVisible(false);
  // The chart's panel in the button-face colour: a sample drawn in it is out
  // of sight (where the line breaks).
  Chart->setBackgroundBrush(palette().button());
  TimeAxis = new QDateTimeAxis;
  TimeAxis->setFormat(QStringLiteral("mm:ss"));
  TimeAxis->setTickCount(21);  // every 30 s
  TimeAxis->setTitleText(QStringLiteral("Время (мин:сек)"));
  QFont small = TimeAxis->labelsFont();
  small.setPointSizeF(small.pointSizeF() * 0.8);
  TimeAxis->setLabelsFont(small);
  // The labels are turned vertical so 21 "mm:ss" labels fit under the chart.
  TimeAxis->setLabelsAngle(-90);
  LogAxis = new QLogValueAxis;
  LogAxis->setBase(10);
  LogAxis->setMinorTickCount(9);
  LogAxis->setLabelFormat(QStringLiteral("%g"));
  LogAxis->setTitleText(QStringLiteral("Высота НГО"));
  LogAxis->setRange(kCloudChartMin, kCloudChartMax);
  LinearAxis = new QValueAxis;
  LinearAxis->setLabelFormat(QStringLiteral("%g"));
  LinearAxis->setTitleText(QStringLiteral("Высота НГО"));
  LinearAxis->setRange(kCloudChartMin, kCloudChartMax);
  LinearAxis->setVisible(false);
  Chart->addAxis(TimeAxis, Qt::AlignBottom);
  Chart->addAxis(LogAxis, Qt::AlignLeft);
  Chart->addAxis(LinearAxis, Qt::AlignLeft);
  Pointers = new QScatterSeries;
  Pointers->setName(QStringLiteral("НГОSeries"));
  Pointers->setMarkerShape(QScatterSeries::MarkerShapeCircle);
  Pointers->setMarkerSize(7);
  Pointers->setColor(kBlue);
  Pointers->setBorderColor(kBlue);
  Pointers->setPointLabelsFormat(QStringLiteral("@yPoint"));
  Pointers->setPointLabelsVisible(true);
  Chart->addSeries(Pointers);
  Pointers->attachAxis(TimeAxis);
  Pointers->attachAxis(LogAxis);
  TChart1 = new QChartView(Chart, this);
  TChart1->setObjectName(QStringLiteral("TChart1"));
  row->addWidget(TChart1, 1);

  for (int i = 0; i <= 2; ++i) {
    // toggled fires for the button that goes off too; only the one that comes on redraws, so a
    // change of point draws once.
    connect(OptViborIzm(i), &QRadioButton::toggled, this, [this, i](bool on) {
      if (on) DrawStatisticsGraph(i);
    });
  }
  for (int i = 0; i <= 3; ++i) {
    connect(OcifrovkaOpt(i), &QRadioButton::toggled, this, [this](bool on) {
      if (on) OcifrovkaOpt_Click();
    });
  }
  connect(LogScaleCheck, &QCheckBox::clicked, this, [this] { LogScaleCheck_Click(); });
  connect(OgrVisCheck, &QCheckBox::clicked, this, [this] { OgrVisCheck_Click(); });
  connect(OgrVisButton, &QPushButton::clicked, this, [this] { OgrVisButton_Click(); });
  // The click arrives as a position in chart values; IndexOfClicked turns it into the nearest
  // sample's index.
  connect(Pointers, &QScatterSeries::clicked, this, [this](const QPointF& p) { PointClicked(IndexOfClicked(p)); });
}

// Returns -1 when no point is checked; DrawStatisticsGraph ignores -1.
int CloudChartPage::ChosenPoint() const {
  for (int i = 0; i <= 2; ++i) {
    if (OptViborIzm(i)->isChecked()) return i;
  }
  return -1;
}

QAbstractAxis* CloudChartPage::HeightAxis() const {
  if (LogAxis->isVisible()) return LogAxis;
  return LinearAxis;
}

void CloudChartPage::DrawStatisticsGraph(int point) {
  if (point < 0 || point > 2) return;
  // The last checked option, 0 to 3, is the marks choice passed to CloudChartOf.
  int marks = 0;
  for (int i = 0; i <= 3; ++i) {
    if (OcifrovkaOpt(i)->isChecked()) marks = i;
  }
  Paint(CloudChartOf(station_, point, marks));
}

// The pool grows only as far as `index` needs. A new series takes `pen`, the time axis and
// whichever height axis is visible then, so a later axis swap in Paint must move it too.
QLineSeries* CloudChartPage::PieceSeries(std::vector<QLineSeries*>& pool, size_t index, const QPen& pen) {
  while (pool.size() <= index) {
    auto* s = new QLineSeries;
    s->setPen(pen);
    s->setPointsVisible(false);
    Chart->addSeries(s);
    s->attachAxis(TimeAxis);
    s->attachAxis(HeightAxis());
    pool.push_back(s);
  }
  return pool[index];
}

void CloudChartPage::Paint(const CloudChartView& view) {
  // Kept so that PointClicked reads the heights that were actually drawn.
  shown_ = view;
  // One ChartTimes for the whole draw, so the local offset is looked up once per hour of samples.
  ChartTimes x;
  Chart->setTitle(view.Header);
  Chart->setTitleBrush(QBrush(view.HeaderRed ? kRed : kBlue));

  // The height axis: logarithmic or linear, up to the limit.
  QAbstractAxis* wanted = view.LogScale ? static_cast<QAbstractAxis*>(LogAxis) : LinearAxis;
  QAbstractAxis* other = view.LogScale ? static_cast<QAbstractAxis*>(LinearAxis) : LogAxis;
  if (!wanted->isVisible()) {
    for (QAbstractSeries* s : Chart->series()) {
      s->detachAxis(other);
      s->attachAxis(wanted);
    }
    other->setVisible(false);
    wanted->setVisible(true);
  }
  // Both axes get the range, so a later switch of scale shows the same span.
  LogAxis->setRange(view.HeightMin, view.HeightMax);
  LinearAxis->setRange(view.HeightMin, view.HeightMax);
  TimeAxis->setRange(QDateTime::fromMSecsSinceEpoch(ChartMsecs(view.TimeMin)),
                     QDateTime::fromMSecsSinceEpoch(ChartMsecs(view.TimeMax)));

  // The samples: blue circles, those where the line breaks in the panel's
  // colour; a value mark on every n-th.
  QList<QPointF> points;
  points.reserve(static_cast<qsizetype>(view.Points.size()));
  for (const CloudChartPoint& p : view.Points) points.append(QPointF(double(x(p.Time)), Drawn(p.Height)));
  // Old per-index looks are cleared before the points change, so no colour or label state carries
  // over to new samples.
  Pointers->clearPointsConfiguration();
  Pointers->replace(points);
  const QColor face = Chart->backgroundBrush().color();
  QHash<int, QHash<QXYSeries::PointConfiguration, QVariant>> looks;
  for (int i = 0; i < points.size(); ++i) {
    QHash<QXYSeries::PointConfiguration, QVariant> look;
    // A sample not shown is drawn in the panel's colour, which hides it on the background.
    if (!view.Points[static_cast<size_t>(i)].Shown) look.insert(QXYSeries::PointConfiguration::Color, face);
    // view.MarksEvery must not be 0. With 2, the labels stay on samples 0, 2, 4 and so on, and
    // every other label is hidden.
    if (i % view.MarksEvery != 0) look.insert(QXYSeries::PointConfiguration::LabelVisibility, false);
    // Only samples that differ from the series' defaults get an entry.
    if (!look.isEmpty()) looks.insert(i, look);
  }
  Pointers->setPointsConfiguration(looks);
  Pointers->setPointLabelsVisible(view.MarksVisible);

  // The step line in its pieces.
  const auto pieces = CloudLinePieces(view.Points);
  const QPen line(kSilver, 1);
  for (size_t i = 0; i < pieces.size(); ++i) {
    QList<QPointF> corners;
    for (const CloudChartCorner& c : pieces[i]) corners.append(QPointF(double(x(c.Time)), Drawn(c.Height)));
    PieceSeries(LinePieces, i, line)->replace(corners);
  }
  // Series left over from a longer earlier draw are emptied rather than removed, so the pool keeps
  // its size for the next draw.
  for (size_t i = pieces.size(); i < LinePieces.size(); ++i) LinePieces[i]->clear();

  // The failure bar.
  const auto bars = CloudBarPieces(view.Bar);
  const QPen bar(kRed, 5);
  for (size_t i = 0; i < bars.size(); ++i) {
    // Each failure piece is a flat stroke at kCloudBarHeight from its start time to its end time.
    PieceSeries(BarPieces, i, bar)->replace({QPointF(double(x(bars[i].first)), kCloudBarHeight),
                                              QPointF(double(x(bars[i].second)), kCloudBarHeight)});
  }
  for (size_t i = bars.size(); i < BarPieces.size(); ++i) BarPieces[i]->clear();
}

// Finds the nearest sample by the summed x and y differences in value units, with x in
// milliseconds. Returns -1 only when the series is empty.
int CloudChartPage::IndexOfClicked(const QPointF& point) const {
  int best = -1;
  double bestDistance = std::numeric_limits<double>::max();
  const QList<QPointF> points = Pointers->points();
  for (int i = 0; i < points.size(); ++i) {
    const double d = std::abs(points[i].x() - point.x()) + std::abs(points[i].y() - point.y());
    if (d < bestDistance) {
      bestDistance = d;
      best = i;
    }
  }
  return best;
}

void CloudChartPage::PointClicked(int index) {
  // Pointers and shown_ come from the same view, so an index into one is valid for the other.
  if (index >= 0 && static_cast<size_t>(index) < shown_.Points.size()) {
    // The stored height is passed, not the clamped one, so a sample drawn at 1 m still hands over
    // its own value.
    TakeChartCloudBase(station_, shown_.Points[static_cast<size_t>(index)].Height);
  }
  LogScaleCheck->setFocus();
}

void CloudChartPage::Timer3_Timer() {
  // Failures are marked before the redraw so the bar shows them on this tick.
  MarkCloudMeterFailures(station_);
  DrawStatisticsGraph(ChosenPoint());
}

void CloudChartPage::OcifrovkaOpt_Click() { DrawStatisticsGraph(ChosenPoint()); }

void CloudChartPage::LogScaleCheck_Click() {
  // The choice is kept in the station before the redraw.
  station_.Cloud.ChartLogScale = LogScaleCheck->isChecked();
  DrawStatisticsGraph(ChosenPoint());
}

void CloudChartPage::OgrVisCheck_Click() {
  const bool on = OgrVisCheck->isChecked();
  OgrVisText->setEnabled(on);
  OgrVisButton->setEnabled(on);
  if (on) return;  // the limit takes effect with "Ввод"
  // Unticking clears the limit at once and redraws, whereas a new limit waits for "Ввод".
  ClearChartHeightLimit(station_);
  DrawStatisticsGraph(ChosenPoint());
}

void CloudChartPage::OgrVisButton_Click() {
  EnterChartHeightLimit(station_, OgrVisText->text());
  DrawStatisticsGraph(ChosenPoint());
}

void CloudChartPage::ShowCaptions() {
  // The three captions are built from the runway course.
  const std::array<QString, 3> captions = CloudStatCaptions(station_.Settings.RunwayCourse);
  for (int i = 0; i <= 2; ++i) OptViborIzm(i)->setText(captions.at(static_cast<size_t>(i)));
  // Only the checked point is redrawn; with none checked, only the captions change.
  for (int i = 0; i <= 2; ++i) {
    if (OptViborIzm(i)->isChecked()) DrawStatisticsGraph(i);
  }
}

}  // namespace ostrel
