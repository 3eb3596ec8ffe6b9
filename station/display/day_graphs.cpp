/*
 * Builds the day graph of one quantity from the daily database. BuildDayGraph sets the time window
 * from the interval and reads one series per ticked point, or a single series, through
 * ReadDayValues. GraphValue maps stored codes to plottable values, and the function then fills in
 * titles, axis scaling and the max/min frame. A read failure discards everything read so far and
 * returns a graph holding only the window and the notice. The list texts and GraphValueRange serve
 * the window around it.
 */
#include "station/display/day_graphs.h"

#include <algorithm>

#include "common/value_codes.h"
#include "platform/numtext.h"

namespace ostrel {

namespace {

const QString kUnused = QStringLiteral("Не используется");

bool IsMorOrRvr(DayQuantity q) { return q == DayQuantity::Mor || q == DayQuantity::Rvr; }

// The Kurs of item `item` of the point list: MOR and RVR the end of Kurs1,
// the middle of the runway, the reciprocal end; the others the two ends.
int KursOfItem(DayQuantity q, int item) {
  // For example, MOR item 0 reads Kurs 1, item 1 reads Kurs 0 (the middle) and item 2 reads Kurs
  // 2. Wind item 0 reads Kurs 1.
  if (IsMorOrRvr(q)) return item == 0 ? 1 : item == 1 ? 0 : 2;
  return item + 1;
}

int PointItemCount(DayQuantity q) { return IsMorOrRvr(q) ? 3 : 2; }

// The largest and smallest value of a series as the frame shows them; 0 for
// an empty series.
std::pair<double, double> MaxMin(const std::vector<DayValue>& series) {
  // Returns the largest value first, then the smallest. An empty series gives 0 for both, and
  // callers hide the frame in that case.
  if (series.empty()) return {0, 0};
  const auto [low, high] = std::minmax_element(series.begin(), series.end(),
                                               [](const DayValue& a, const DayValue& b) { return a.Value < b.Value; });
  return {high->Value, low->Value};
}

QString FrameText(double v) { return zv::FormatNumber(v, u"#0.0"); }

// Reads and maps one series; false (with the notice) when the database
// cannot be read.
bool FillSeries(DailyDatabaseStore& store, DayQuantity q, int kurs, const GraphRequest& request, DayGraph& graph,
                std::vector<DayValue>& series) {
  DayValues read = ReadDayValues(store, q, kurs, graph.TimeMin, graph.TimeMax);
  if (!read.Ok) {
    graph.Error = DayReadFailureText(read.File, read.Error);
    return false;
  }
  // Values are mapped in place before the series is kept, so the graph holds only plottable
  // numbers.
  for (DayValue& v : read.Values) v.Value = GraphValue(q, v.Value, request.MaxMor);
  series = std::move(read.Values);
  return true;
}

// The chart as the build's reset leaves it, with the notice.
DayGraph ResetWithNotice(const DayGraph& graph, const QString& notice) {
  // Only the time window and the notice are carried over; series, titles and scaling return to
  // their defaults.
  DayGraph reset;
  reset.TimeMin = graph.TimeMin;
  reset.TimeMax = graph.TimeMax;
  reset.Error = notice;
  return reset;
}

}  // namespace

QStringList GraphQuantityItems() {
  return {QStringLiteral("М Д В"),          QStringLiteral("R V R"),
          QStringLiteral("Высота  Н Г О"),  QStringLiteral("Скорость ветра"),
          QStringLiteral("Макс. ветер"),    QStringLiteral("Атмосферное давление"),
          QStringLiteral("Температура воздуха"), QStringLiteral("Влажность воздуха")};
}

QString GraphTitle(DayQuantity quantity) {
  switch (quantity) {
    case DayQuantity::Mor: return QStringLiteral("МДВ");
    case DayQuantity::Rvr: return QStringLiteral("RVR");
    case DayQuantity::CloudBase: return QStringLiteral("НГО");
    case DayQuantity::WindSpeed: return QStringLiteral("Скорость ветра");
    case DayQuantity::WindMax: return QStringLiteral("Максимальная скорость ветра");
    case DayQuantity::Pressure: return QStringLiteral("Атмосферное давление");
    case DayQuantity::Temperature: return QStringLiteral("Температура воздуха");
    case DayQuantity::Humidity: return QStringLiteral("Относительная влажность воздуха");
  }
  return {};
}

QString GraphEndCaption(int course) { return QStringLiteral("МК ") + zv::FormatNumber(course, u"000"); }

QStringList GraphPointItems(int quantity, const QString& end1Caption, const QString& end2Caption) {
  switch (quantity) {
    case 0:
    case 1: return {end1Caption, QStringLiteral("Середина ВПП"), end2Caption};
    case 2:
    case 3:
    case 4: return {end1Caption, end2Caption};
    case 5: return {QStringLiteral("Атмосферное давление")};
    case 6: return {QStringLiteral("Температура воздуха")};
    case 7: return {QStringLiteral("Влажность воздуха")};
    default: return {};
  }
}

qint64 GraphIntervalSeconds(int interval) {
  switch (interval) {
    // Interval 0 is ten minutes, 1 is one hour, and any other value is three hours.
    case 0: return 10 * 60;
    case 1: return 60 * 60;
    default: return 3 * 60 * 60;
  }
}

double GraphValue(DayQuantity quantity, double stored, float maxMor) {
  switch (quantity) {
    case DayQuantity::Mor:
      // MOR above the maximum plots at MaxMor, and both below-minimum codes plot at 0.
      if (stored == zv::MorAboveMax) return maxMor;
      if (stored == zv::MorBelowMinMor || stored == zv::ManualMorBelowRvrMin) return 0;
      return stored;
    case DayQuantity::Rvr:
      // RVR above-codes are negative thresholds, so negating one plots the threshold itself; for
      // example, -2000 becomes 2000.
      return zv::IsRvrAboveCode(stored) ? -stored : stored;
    case DayQuantity::CloudBase:
      if (stored == zv::CloudAbove7500) return 7500;
      if (stored == zv::CloudAbove2000) return 2000;
      if (stored == zv::CloudAbove1000) return 1000;
      if (stored == zv::CloudBelowMin) return 0;
      return stored;
    default:
      return stored;
  }
}

DayGraph BuildDayGraph(DailyDatabaseStore* store, const GraphRequest& request) {
  DayGraph graph;
  graph.TimeMax = request.Now;
  graph.TimeMin = request.Now.addSecs(-GraphIntervalSeconds(request.Interval));
  // An out-of-range quantity returns only the time window, with no notice.
  if (request.Quantity < 0 || request.Quantity >= kDayQuantities) return graph;
  if (store == nullptr) {
    return ResetWithNotice(graph, DayReadFailureText(QString(), QStringLiteral("the daily database is not open")));
  }
  const auto q = static_cast<DayQuantity>(request.Quantity);

  if (IsPointQuantity(q)) {
    // Titles come from the request's point items. For quantities other than MOR and RVR the third
    // slot is marked unused, because they have two points.
    for (size_t i = 0; i < kGraphSeries; ++i) graph.SeriesTitles[i] = request.PointItems[i];
    if (!IsMorOrRvr(q)) graph.SeriesTitles[2] = kUnused;
    graph.LegendVisible = true;
    graph.Title = GraphTitle(q);
    int selected = 0;
    int lastSelected = 0;
    // Only ticked items are read, so an unticked item leaves its series empty. The first failed
    // read aborts the whole graph.
    for (int item = 0; item < PointItemCount(q); ++item) {
      if (!request.Selected[static_cast<size_t>(item)]) continue;
      ++selected;
      lastSelected = item;
      if (!FillSeries(*store, q, KursOfItem(q, item), request, graph, graph.Series[static_cast<size_t>(item)])) {
        return ResetWithNotice(graph, graph.Error);
      }
    }
    graph.ValueAutoScale = true;
    // The frame is filled only for maximum wind with exactly one ticked point, since only then
    // does a single series own the extremes.
    if (q == DayQuantity::WindMax && selected == 1) {
      const std::vector<DayValue>& series = graph.Series[static_cast<size_t>(lastSelected)];
      const auto [high, low] = MaxMin(series);
      graph.MaxText = FrameText(high);
      graph.MinText = FrameText(low);
      // No rows: no extremes to show (never "0.0").
      graph.MinMaxVisible = !series.empty();
    }
    return graph;
  }

  if (!FillSeries(*store, q, 0, request, graph, graph.Series[0])) return ResetWithNotice(graph, graph.Error);
  // The single-series scales are autoscaled for pressure, fixed at -45..50 for temperature, and
  // fixed at 5..105 for any other quantity.
  if (q == DayQuantity::Pressure) {
    graph.ValueAutoScale = true;
  } else if (q == DayQuantity::Temperature) {
    graph.ValueMin = -45;
    graph.ValueMax = 50;
  } else {
    graph.ValueMin = 5;
    graph.ValueMax = 105;
  }
  graph.Title = GraphTitle(q);
  const auto [high, low] = MaxMin(graph.Series[0]);
  graph.MaxText = FrameText(high);
  graph.MinText = FrameText(low);
  // Only an empty series hides the frame: a largest value of 0.0 is a value.
  graph.MinMaxVisible = !graph.Series[0].empty();
  return graph;
}

std::optional<std::pair<double, double>> GraphValueRange(const DayGraph& graph) {
  std::optional<std::pair<double, double>> range;
  for (const auto& series : graph.Series) {
    for (const DayValue& v : series) {
      if (!range) {
        range = std::make_pair(v.Value, v.Value);
      } else {
        range->first = std::min(range->first, v.Value);
        range->second = std::max(range->second, v.Value);
      }
    }
  }
  // A flat range is widened by 1 on each side; for example, values all equal to 12 give 11..13. A
  // graph with no values gives no range.
  if (range && range->first == range->second) range = std::make_pair(range->first - 1, range->second + 1);
  return range;
}

}  // namespace ostrel
