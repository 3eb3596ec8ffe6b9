#pragma once
// What the ten-minute cloud-base chart changes in the station: the failure
// marks its 10-s timer appends, the height limit the observer sets, and the
// height the observer takes from the chart as the manual cloud base. What the
// chart shows is computed apart from this (station/display/cloud_chart.h) and
// changes nothing.
#include <QString>

#include <cstdint>

namespace ostrel {

class Station;

// Every 10 s, for each point 0..2: while the point's cloud-base meter in use
// works and its main meter is not being serviced, a failure marked before is
// answered by the mark 1; otherwise, once per failure, the mark -1 goes into
// CloudFailSeries and the code -1001 into CloudStatSeries (the chart's line
// breaks there). Ten-minute windows of the clock's time.
void MarkCloudMeterFailures(Station& station);

// The height limit typed by the observer: the number at the start of the text
// (0 when it does not begin with one); above 10000 it is 10000; otherwise
// rounded to whole metres, and below 100 it is refused (`TooLow`) and the
// limit is 10000.
struct ChartHeightLimitChoice {
  int16_t Limit = 10000;
  bool TooLow = false;
};
ChartHeightLimitChoice ChartHeightLimitOf(const QString& text);

// "Ввод" of the height limit: sets ChartHeightLimit from the text, with the
// notice "Необходимо ввести высоту облаков 100 метров или выше" when it is
// too low.
void EnterChartHeightLimit(Station& station, const QString& text);
// The limit switched off: ChartHeightLimit 10000.
void ClearChartHeightLimit(Station& station);

// A point of the chart clicked: only while the observer enters the cloud base
// by hand (ManualCloudMode), its height is journalled ("Оператор ввел высоту
// НГО 1-го слоя равной " & height) and becomes the manual cloud base of the
// runway end in use (ShowCloudBase). True when it was taken.
bool TakeChartCloudBase(Station& station, double height);

}  // namespace ostrel
