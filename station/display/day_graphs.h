#pragma once
// The graphs of the day database (page "Графики" of the main window): one
// quantity over the last 10 minutes, hour or three hours, one point series
// per chosen runway end or point, as plain data. The page paints the result
// into its chart; nothing is drawn by itself: a graph is built when the
// observer asks for it.
//
// The time window ends at the main cycle's time (NowTime), both ends
// included. Values are taken from today's database, rows of the meter in use
// only, and mapped per quantity (GraphValue): the value codes of MOR, RVR and
// cloud base get a height on the graph.
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "station/model/day_database_reads.h"

namespace ostrel {

inline constexpr int kGraphSeries = 3;

// The quantity list: "М Д В", "R V R", "Высота  Н Г О", "Скорость ветра",
// "Макс. ветер", "Атмосферное давление", "Температура воздуха", "Влажность
// воздуха" (index DayQuantity).
QStringList GraphQuantityItems();
// The chart title of a quantity ("МДВ", "RVR", "НГО", ...).
QString GraphTitle(DayQuantity quantity);
// A runway end in the point list: "МК " & the magnetic course as three
// digits ("МК 125").
QString GraphEndCaption(int course);
// The point list of a quantity (List1 index): MOR and RVR the end of course
// Kurs1, "Середина ВПП", the reciprocal end; cloud base and wind the two ends;
// pressure, temperature and humidity their own name. Empty for an index
// outside the list.
QStringList GraphPointItems(int quantity, const QString& end1Caption, const QString& end2Caption);
// The interval options "10 мин.", "1 час", "3 часа" (index 0..2) in seconds.
qint64 GraphIntervalSeconds(int interval);

// The height a stored value gets on the graph: MOR -1004 at `maxMor`, -1005
// and -1006 at 0; RVR -2000 and below at its negation (-2200 at 2200); cloud
// base -1001 at 7500, -1002 at 2000, -1008 at 1000, -1003 at 0; every other
// value as stored.
double GraphValue(DayQuantity quantity, double stored, float maxMor);

// What the observer chose.
struct GraphRequest {
  int Quantity = -1;                       // List1 index; -1 when none is chosen
  std::array<bool, kGraphSeries> Selected{};  // List2 items chosen
  std::array<QString, kGraphSeries> PointItems;  // List2 item texts (titles of the series)
  int Interval = 2;                        // oInt index
  QDateTime Now;                           // end of the window (NowTime)
  float MaxMor = 6000;                     // MaxMor of the settings
};

// The graph: what the chart shows after the build. Members left empty
// (nullopt) keep what the chart showed before.
struct DayGraph {
  std::optional<QString> Title;
  bool LegendVisible = false;
  std::array<std::optional<QString>, kGraphSeries> SeriesTitles;
  std::array<std::vector<DayValue>, kGraphSeries> Series;  // plotted values, ascending in time
  QDateTime TimeMin, TimeMax;
  // Value axis: fixed (ValueMin, and ValueMax unless nullopt) or following
  // the plotted values (ValueAutoScale: the range of the points, one unit
  // either side when they are all alike; unchanged without points).
  bool ValueAutoScale = false;
  double ValueMin = 0;
  std::optional<double> ValueMax;
  // The frame of the largest and smallest value ("#0.0").
  bool MinMaxVisible = false;
  QString MaxText, MinText;
  // The day database could not be read: the notice, and the chart as reset.
  QString Error;
};

// Builds the graph from today's database of `store` (none: the notice).
DayGraph BuildDayGraph(DailyDatabaseStore* store, const GraphRequest& request);

// The range the value axis takes over the points of every series when it
// follows them; nothing without points.
std::optional<std::pair<double, double>> GraphValueRange(const DayGraph& graph);

}  // namespace ostrel
