#pragma once
// The ten-minute cloud-base chart (page " 10мин. НГО граф." of the main
// window) as data: the cloud-base samples of one point over the last 10
// minutes as a step line, the bar that marks when the point's meter did not
// work, the header and the axes. Computed from the point's series
// (CloudStatSeries, CloudFailSeries) without changing them: the value codes
// get their height here, at every drawing, and the series keep what the poll
// and the chart's timer wrote.
#include <QDateTime>
#include <QString>

#include <cstdint>
#include <vector>

#include "station/model/timed_series.h"

namespace ostrel {

class Station;

// Height of a sample above the meter's range (-1001, -1002, -1008) or of the
// failure code the chart's timer appends: above every axis, and the line
// breaks there.
inline constexpr double kCloudChartAbove = 32000;
// Height of the failure bar, just above the axis minimum.
inline constexpr double kCloudBarHeight = 11;
inline constexpr double kCloudChartMin = 10;
inline constexpr double kCloudChartMax = 10000;

// One sample of the line.
struct CloudChartPoint {
  QDateTime Time;
  double Height = 0;   // metres; 32000 above the range or at a failure, 0 below the minimum
  bool Above = false;  // above the range or failed
  bool Shown = true;   // drawn in the line's colour; false: in the background's (the line breaks)
};

// One point of the failure bar (at kCloudBarHeight). A piece of the bar ends
// at each point and is red when the point is.
struct CloudBarPoint {
  QDateTime Time;
  bool Red = false;
};

// What the observer chose beside the chart.
struct CloudChartChoice {
  int16_t HeightLimit = 0;  // ChartHeightLimit: above 10 the top of the height axis
  bool LogScale = true;     // ChartLogScale
  int Marks = 1;            // OcifrovkaOpt: 0 no value marks, 1 every point, 2 every second, 3 every fourth
};

struct CloudChartView {
  QString Header;          // the parameter name of the point's main meter, or "Измеритель не работает"
  bool HeaderRed = false;  // red while the meter does not work, else blue
  std::vector<CloudChartPoint> Points;
  std::vector<CloudBarPoint> Bar;
  double HeightMin = kCloudChartMin;
  double HeightMax = kCloudChartMax;
  bool LogScale = true;
  QDateTime TimeMin, TimeMax;  // the ten minutes up to now
  bool MarksVisible = true;
  int MarksEvery = 1;  // a value mark on points 0, n, 2n, ...
};

// The chart of a point from its samples and failure marks. `meterWorks`: the
// point's cloud-base meter in use answers; `paramName`: the parameter name of
// the point's main meter.
CloudChartView CloudChartOf(const TimedSeries& samples, const TimedSeries& failMarks, bool meterWorks,
                            const QString& paramName, const CloudChartChoice& choice, const QDateTime& now);
// The same for point 0..2 of the station, at the clock's time.
CloudChartView CloudChartOf(const Station& station, int point, int marksOption);

// The drawn pieces of the line: a step line (level to the next sample's time,
// then up or down to its height), broken where a sample is not shown (the
// piece that ends at it is not drawn). Each piece as (time, height) corners.
struct CloudChartCorner {
  QDateTime Time;
  double Height = 0;
};
std::vector<std::vector<CloudChartCorner>> CloudLinePieces(const std::vector<CloudChartPoint>& points);
// The red pieces of the failure bar, each from one time to a later one.
std::vector<std::pair<QDateTime, QDateTime>> CloudBarPieces(const std::vector<CloudBarPoint>& bar);

}  // namespace ostrel
