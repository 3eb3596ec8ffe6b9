#include "station/processing/cloud_base.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "common/value_codes.h"
#include "platform/numtext.h"
#include "platform/palette.h"
#include "station/model/current_values.h"
#include "station/model/station.h"
#include "station/model/value_texts.h"
#include "station/model/value_label_looks.h"
#include "station/processing/samples.h"

namespace ostrel {

namespace {

// The "above" codes sort above every height, in the order ">1000" below
// ">2000" below ">7500".
constexpr int32_t kSortAbove7500 = 99999;
constexpr int32_t kSortAbove2000 = 99998;
constexpr int32_t kSortAbove1000 = 99997;

int32_t SortKey(int32_t v) {
  switch (v) {
    case zv::CloudAbove7500: return kSortAbove7500;
    case zv::CloudAbove2000: return kSortAbove2000;
    case zv::CloudAbove1000: return kSortAbove1000;
    default: return v;
  }
}

int16_t FromSortKey(int32_t v) {
  switch (v) {
    case kSortAbove7500: return zv::CloudAbove7500;
    case kSortAbove2000: return zv::CloudAbove2000;
    case kSortAbove1000: return zv::CloudAbove1000;
    default: return static_cast<int16_t>(std::clamp<int32_t>(v, INT16_MIN, INT16_MAX));
  }
}

bool IsCloudCode(float r) {
  return r == zv::NoData || r == zv::CloudAbove7500 || r == zv::CloudAbove2000 || r == zv::CloudAbove1000 ||
         r == zv::CloudBelowMin;
}


const QString kNotEnoughData = QStringLiteral(" Измеритель не исправен. Недостаточно данных для определения ВНГО");

}  // namespace

int16_t CloudSampleHeight(float reading, int16_t sensorHeight, float minCloudBase) {
  if (IsCloudCode(reading)) return static_cast<int16_t>(reading);
  if (!std::isfinite(reading)) return zv::NoData;
  const double h = std::floor((double(sensorHeight) + reading) / 10) * 10;
  if (h < minCloudBase) return zv::CloudBelowMin;
  return zv::CInt(h);
}

int CloudSamplesNeeded(int16_t pollPeriod) {
  if (pollPeriod <= 0) return 0;
  const int need = zv::CInt(0.7 * 120 / pollPeriod);
  return need < 2 ? 2 : need;
}

int16_t CloudBase2MinOf(const TimedSeries& window, int needed, const QDateTime& now) {
  if (needed <= 0) return zv::NoData;
  const qint64 windowMs = std::chrono::milliseconds(kCloudWindow2Min).count();
  const size_t n = std::min(window.Values.size(), window.Times.size());
  int count = 0;
  int32_t lowest = 0;
  int32_t second = 0;
  QDateTime newestGood;
  for (size_t i = 0; i < n; ++i) {
    const int32_t value = window.Values[i];
    if (value == 0) continue;  // the unwritten slot of an empty series
    const QDateTime& t = window.Times[i];
    if (value != zv::NoData && t.isValid() && (!newestGood.isValid() || t > newestGood)) newestGood = t;
    const int32_t v = SortKey(value);
    ++count;
    if (count == 1) {
      lowest = v;
    } else if (count == 2) {
      second = std::max(lowest, v);
      lowest = std::min(lowest, v);
    } else if (v <= lowest) {
      second = lowest;
      lowest = v;
    } else if (v < second) {
      second = v;
    }
  }
  // The window is what it held when its last sample came. A meter that has
  // delivered no good sample for longer than the window gives no cloud base:
  // its frozen window must not report a base for ever, nor its samples age
  // out one by one (the base would rise from older samples).
  if (!newestGood.isValid() || newestGood.msecsTo(now) > windowMs) return zv::NoData;
  if (count < needed || count < 2) return zv::NoData;
  return FromSortKey(second);
}

void ProcessCloudSample(Station& station, int16_t point, int16_t slot, float height, float /*flag*/) {
  if (!ValidPointSlot(point, slot)) return;
  CurrentValuesRecord& cv = station.CurrentValues;
  CloudProcessing& cloud = station.Cloud;
  const float minCloudBase = station.Settings.MinCloudBase;
  int16_t& sample = cv.CloudSample[PointMeterIndex(point, slot)];
  sample = CloudSampleHeight(height, station.Settings.CloudSensorHeights[point], minCloudBase);
  MarkFresh(station.FreshnessCounters, FreshCloudBase);
  UnmarkStaleCloudBase(station.Labels);

  const int16_t active = station.Meters.ActiveCloudMeter[point];
  if (slot == active) {
    if (point == station.RunwayEnd.CourseIndex + 1) cloud.ActiveEndCloudBase = sample;
    if (sample != zv::NoData) {
      AppendTimedSample(station.Clock, kCloudStatWindow, sample, cloud.CloudStatSeries[point]);
      // A below-minimum sample is drawn at 0 as well.
      if (sample == zv::CloudBelowMin) AppendTimedSample(station.Clock, kCloudStatWindow, 0, cloud.CloudStatSeries[point]);
    }
  }
  if (point > 0) AddCloudSample2Min(station, point, slot, sample);
}

void AddCloudSample2Min(Station& station, int16_t end, int16_t slot, int32_t value) {
  if (!ValidPointSlot(end, slot) || end == 0) return;
  AppendTimedSample(station.Clock, kCloudWindow2Min, value, station.Cloud.CloudBaseWindows[EndMeterIndex(end, slot)]);
}

void EvaluateCloud2Min(Station& station, int16_t end, int16_t slot) {
  if (!ValidPointSlot(end, slot) || end == 0) return;
  const int i = EndMeterIndex(end, slot);
  const MeterRecord& meter = station.Meters.CloudMeters[MorIndex(end, slot)];
  // A slot without a meter has no cloud base; a meter without a poll period
  // (a reserve whose period setting is missing) delivers none.
  if (meter.MeterType == kNoMeter) {
    station.CurrentValues.CloudBase[i] = zv::NoData;
    return;
  }
  station.CurrentValues.CloudBase[i] = CloudBase2MinOf(station.Cloud.CloudBaseWindows[i],
                                                       CloudSamplesNeeded(meter.PollPeriod), station.Clock.Now());
}

void NGO2MinMain(Station& station) {
  for (int16_t end = 1; end <= 2; ++end) {
    for (int16_t slot = 1; slot <= 2; ++slot) EvaluateCloud2Min(station, end, slot);
  }
  CloudProcessing& cloud = station.Cloud;
  const int16_t end = station.RunwayEnd.CourseIndex + 1;
  if (end < 1 || end > 2) return;
  const int16_t slot = station.Meters.ActiveCloudMeter[end];
  if (slot != 1 && slot != 2) return;
  const int key = EndMeterIndex(end, slot);
  const int16_t x = station.CurrentValues.CloudBase[key];
  const QString& name = station.Meters.CloudMeters[MorIndex(end, slot)].MeterName;

  if (x != zv::NoData) {
    // The meter delivers again: the end of its outage, once.
    if (cloud.CloudOutageSlot == key) {
      station.Journal.WriteJournal(QStringLiteral("Измеритель ") + name +
                                   QStringLiteral(" исправен. Данные для определения ВНГО поступают."));
    }
    cloud.CloudOutageSlot = -1;
    cloud.CloudOutageMeterName.clear();
  }
  if (x == zv::CloudAbove1000 || x == zv::CloudAbove2000 || x == zv::CloudAbove7500) return;

  if (x == zv::NoData) {
    const QDateTime now = station.Clock.Now();
    const QDateTime& changed = cloud.CloudMeterChangeTime;
    if (changed.isValid() && changed.secsTo(now) < 125) return;  // grace time after a change of meter
    station.Services.SetStatusLine(10, false, zv::FormatTime(station.Times.NowTime, u"hh:nn:ss ") + name + kNotEnoughData);
    // The start of the outage, once; another meter's outage is a new one.
    if (cloud.CloudOutageSlot != key || cloud.CloudOutageMeterName != name) {
      station.Journal.WriteJournal(QStringLiteral("Измеритель ") + name +
                                   QStringLiteral(" не исправен. Недостаточно данных для определения ВНГО."));
      cloud.CloudOutageSlot = key;
      cloud.CloudOutageMeterName = name;
    }
    return;
  }

  // A cloud base (or below the minimum) while "SKC" is entered.
  const QDateTime& ack = cloud.SkyClearAlarmAckTime;
  const bool ackLongAgo = !ack.isValid() || ack.secsTo(station.Times.NowTime) > 125;
  if (ackLongAgo && station.Reports.SkyClearEntered) {
    LabelState& group = station.Labels.L_HNDL(0);
    group.Back = QColor(255, 0, 0);
    // The "SKC" it shows stays readable: the stale marking's red text would
    // vanish on the alarm's red.
    if (group.Fore == StaleText()) group.Fore = StaleTextOn(group.Back);
    cloud.SkyClearAlarm = true;
  }
}

void ShowCloudBase(Station& station, float height) {
  const float minCloudBase = station.Settings.MinCloudBase;
  const double whole = std::floor(double(height));
  const int16_t v = minCloudBase > whole || !std::isfinite(whole) ? int16_t(zv::CloudBelowMin) : zv::CInt(whole);
  const QString caption = ManualCloudBaseCaption(v, minCloudBase);
  const int16_t courseIndex = station.RunwayEnd.CourseIndex == 1 ? 1 : 0;
  station.Labels.Ngo_Ruch(courseIndex + 1).Caption = caption;
  station.RunwayEnd.ManualCloudText = caption;
  station.CurrentValues.ManualCloudBase = {0, 0};
  station.CurrentValues.ManualCloudBase[courseIndex] = v;
}

}  // namespace ostrel
