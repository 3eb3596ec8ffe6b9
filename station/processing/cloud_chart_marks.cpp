/*
 * Turns cloud-chart events into station state: a periodic pass writes failure and recovery marks
 * per observation point into the chart series, a typed height limit is parsed and stored, and a
 * clicked height becomes the manual cloud base.
 */
#include "station/processing/cloud_chart_marks.h"

#include "common/value_codes.h"
#include "platform/numtext.h"
#include "station/model/meter_links.h"
#include "station/model/operator_dialogs.h"
#include "station/model/station.h"
#include "station/processing/cloud_base.h"

namespace ostrel {

namespace {

constexpr int16_t kNoHeightLimit = 10000;
constexpr int16_t kLowestHeightLimit = 100;

}  // namespace

void MarkCloudMeterFailures(Station& station) {
  CloudProcessing& cloud = station.Cloud;
  for (int point = 0; point <= 2; ++point) {
    const auto p = static_cast<size_t>(point);
    // Slot 1 is the main meter; its service mode counts as a failure even while the meter in use
    // works.
    const MeterRecord& main = station.Meters.CloudMeters[static_cast<size_t>(MorIndex(point, 1))];
    if (IsActiveCloudMeterOk(station.Meters, point) && !main.ServiceMode) {
      // CloudFailMarked lets each change be written once: 1 only after a marked failure, -1 only
      // on the first failing pass.
      if (cloud.CloudFailMarked[p]) {
        cloud.CloudFailMarked[p] = false;
        AppendTimedSample(station.Clock, kCloudStatWindow, 1, cloud.CloudFailSeries[p]);
      }
    } else if (!cloud.CloudFailMarked[p]) {
      cloud.CloudFailMarked[p] = true;
      AppendTimedSample(station.Clock, kCloudStatWindow, -1, cloud.CloudFailSeries[p]);
      AppendTimedSample(station.Clock, kCloudStatWindow, zv::CloudAbove7500, cloud.CloudStatSeries[p]);
    }
  }
}

ChartHeightLimitChoice ChartHeightLimitOf(const QString& text) {
  const double h = zv::Val(text);
  // "12000" gives 10000 without refusal; "50" rounds to 50, below 100, so TooLow is set and the
  // limit is 10000.
  if (h > kNoHeightLimit) return {kNoHeightLimit, false};
  const int16_t limit = zv::CInt(h);
  if (limit < kLowestHeightLimit) return {kNoHeightLimit, true};
  return {limit, false};
}

void EnterChartHeightLimit(Station& station, const QString& text) {
  const ChartHeightLimitChoice choice = ChartHeightLimitOf(text);
  if (choice.TooLow) station.Dialogs.ShowMessage(QStringLiteral("Необходимо ввести высоту облаков 100 метров или выше"));
  // The limit is stored even when refused, so a too-low entry switches it off.
  station.Cloud.ChartHeightLimit = choice.Limit;
}

void ClearChartHeightLimit(Station& station) { station.Cloud.ChartHeightLimit = kNoHeightLimit; }

bool TakeChartCloudBase(Station& station, double height) {
  if (!station.RunwayEnd.ManualCloudMode) return false;
  station.Journal.WriteJournal(QStringLiteral("Оператор ввел высоту НГО 1-го слоя равной ") + zv::CStrNumber(height));
  ShowCloudBase(station, static_cast<float>(height));
  return true;
}

}  // namespace ostrel
