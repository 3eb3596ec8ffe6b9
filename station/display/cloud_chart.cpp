/*
 * Turns a point's cloud-base samples and failure marks into a CloudChartView, then splits its line
 * and failure bar into drawable pieces. CloudChartOf maps the value codes to heights and marks
 * where the line breaks. It builds the bar from the 1 and -1 failure marks, framed by the
 * ten-minute window, and copies the observer's axis and mark choices. CloudLinePieces and
 * CloudBarPieces only read the finished view.
 */
#include "station/display/cloud_chart.h"

#include <algorithm>

#include "common/value_codes.h"
#include "station/model/meter_links.h"
#include "station/model/station.h"
#include "station/processing/cloud_base.h"

namespace ostrel {

namespace {

// The samples of a series that were appended (a new series holds one
// unwritten element of time 0).
template <typename F>
void ForEachSample(const TimedSeries& series, F f) {
  // Count may be negative or larger than the vectors, so the loop stops at the smallest of the
  // clamped count and both vector sizes. Elements with an invalid time, such as the unwritten
  // first one, are skipped.
  const size_t n = std::min({static_cast<size_t>(std::max<int16_t>(series.Count, 0)), series.Values.size(),
                             series.Times.size()});
  for (size_t i = 0; i < n; ++i) {
    if (series.Times[i].isValid()) f(series.Values[i], series.Times[i]);
  }
}

bool IsAboveCode(int32_t v) {
  // The chart's own failure code counts as above the range too, so a failure breaks the line just
  // like a sample over the meter's range.
  return v == zv::CloudAbove7500 || v == zv::CloudAbove2000 || v == zv::CloudAbove1000 ||
         v == static_cast<int32_t>(kCloudChartAbove);
}

int MarksEveryOf(int option) {
  // Maps the observer's option to a mark spacing: 2 gives every second point, 3 every fourth, and
  // 0, 1 or any other value every point. Option 0 hides the marks separately.
  switch (option) {
    case 2: return 2;
    case 3: return 4;
    default: return 1;
  }
}

}  // namespace

CloudChartView CloudChartOf(const TimedSeries& samples, const TimedSeries& failMarks, bool meterWorks,
                            const QString& paramName, const CloudChartChoice& choice, const QDateTime& now) {
  CloudChartView view;
  view.HeaderRed = !meterWorks;
  view.Header = meterWorks ? paramName : QStringLiteral("Измеритель не работает");

  ForEachSample(samples, [&view](int32_t v, const QDateTime& t) {
    // Fields in order are time, height, Above and Shown. A below-minimum sample is drawn at 0, and
    // any other value at its own height.
    CloudChartPoint p{t, static_cast<double>(v), false, true};
    if (IsAboveCode(v)) {
      p.Height = kCloudChartAbove;
      p.Above = true;
    } else if (v == zv::CloudBelowMin) {
      p.Height = 0;
    }
    view.Points.push_back(p);
  });
  // The line breaks at a sample above the range: it and the sample after it
  // (unless that one is above too) take the background's colour.
  for (size_t i = 0; i < view.Points.size(); ++i) {
    if (!view.Points[i].Above) continue;
    view.Points[i].Shown = false;
    if (i + 1 < view.Points.size() && !view.Points[i + 1].Above) {
      view.Points[i + 1].Shown = false;
      // Skipping the next index keeps a hidden follower from hiding the sample after it. For
      // example, Above flags F,T,F,F hide indices 1 and 2 only.
      ++i;
    }
  }

  const auto window = std::chrono::duration_cast<std::chrono::seconds>(kCloudStatWindow).count();
  std::vector<std::pair<int32_t, QDateTime>> marks;
  ForEachSample(failMarks, [&marks](int32_t v, const QDateTime& t) { marks.emplace_back(v, t); });
  if (!marks.empty() && marks.front().first == 1) {
    // The meter came back inside the window: it was down at the window's start.
    view.Bar.push_back({now.addSecs(-window), true});
  }
  // A return mark (1) makes the bar piece ending at it red. A failure mark (-1) leaves that piece
  // uncoloured.
  for (const auto& [mark, time] : marks) view.Bar.push_back({time, mark == 1});
  // A last mark of -1 means the meter is still down, so a red point at now carries the bar up to
  // the present.
  if (!marks.empty() && marks.back().first == -1) view.Bar.push_back({now, true});

  // A limit of 10 or less, including the default 0, falls back to the 10000 m axis top.
  view.HeightMax = choice.HeightLimit > kCloudChartMin ? choice.HeightLimit : kCloudChartMax;
  view.LogScale = choice.LogScale;
  view.TimeMax = now;
  view.TimeMin = now.addSecs(-window);
  view.MarksVisible = choice.Marks != 0;
  view.MarksEvery = MarksEveryOf(choice.Marks);
  return view;
}

CloudChartView CloudChartOf(const Station& station, int point, int marksOption) {
  // The point number is clamped to 0..2 before it indexes the series and meters.
  const auto p = static_cast<size_t>(std::clamp(point, 0, 2));
  const CloudProcessing& cloud = station.Cloud;
  return CloudChartOf(cloud.CloudStatSeries[p], cloud.CloudFailSeries[p],
                      IsActiveCloudMeterOk(station.Meters, static_cast<int>(p)),
                      station.Meters.CloudMeters[static_cast<size_t>(MorIndex(static_cast<int>(p), 1))].ParamName,
                      {cloud.ChartHeightLimit, cloud.ChartLogScale, marksOption}, station.Clock.Now());
}

std::vector<std::vector<CloudChartCorner>> CloudLinePieces(const std::vector<CloudChartPoint>& points) {
  std::vector<std::vector<CloudChartCorner>> pieces;
  bool open = false;
  // The loop starts at 1 because each step draws from the previous sample to this one, so a single
  // sample gives no piece. A hidden sample closes the open piece, and the next shown sample starts
  // a new one at its predecessor's corner. For example, heights 100 at t0 and 200 at t1 give
  // (t0,100),(t1,100),(t1,200).
  for (size_t i = 1; i < points.size(); ++i) {
    if (!points[i].Shown) {
      open = false;
      continue;
    }
    const CloudChartPoint& from = points[i - 1];
    const CloudChartPoint& to = points[i];
    if (!open) {
      pieces.push_back({{from.Time, from.Height}});
      open = true;
    }
    pieces.back().push_back({to.Time, from.Height});
    pieces.back().push_back({to.Time, to.Height});
  }
  return pieces;
}

std::vector<std::pair<QDateTime, QDateTime>> CloudBarPieces(const std::vector<CloudBarPoint>& bar) {
  std::vector<std::pair<QDateTime, QDateTime>> pieces;
  bool open = false;
  // As in the line, bar[0] only starts a piece. Red points in a row extend one piece, and a point
  // that is not red ends it. For example, Red flags F,T,T,F,T give pieces t0–t2 and t3–t4.
  for (size_t i = 1; i < bar.size(); ++i) {
    if (!bar[i].Red) {
      open = false;
      continue;
    }
    if (open) {
      pieces.back().second = bar[i].Time;
    } else {
      pieces.emplace_back(bar[i - 1].Time, bar[i].Time);
      open = true;
    }
  }
  return pieces;
}

}  // namespace ostrel
