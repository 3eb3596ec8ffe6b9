#pragma once
// The state of the measurement processing kept between samples: the windows
// of the averages and what the processing remembers of the meters in use.
#include <QDateTime>
#include <QString>

#include <array>
#include <cstdint>

#include "station/model/timed_series.h"

namespace ostrel {

// Wind processing.
struct WindProcessing {
  // Samples in the 2-minute wind window of each runway end (index end - 1),
  // 120 s over the poll period of its meter in use.
  std::array<int16_t, 2> WindWindowLength{};
};

// Cloud-base processing.
struct CloudProcessing {
  QDateTime CloudMeterChangeTime;  // when the cloud-base meter in use last changed
  // The samples of the last 125 s of each runway end and slot, index
  // EndMeterIndex(end, slot); the 2-minute cloud base is taken from them.
  std::array<TimedSeries, 4> CloudBaseWindows;
  // The samples of the last 10 minutes of the meter in use at each point
  // 0..2, for the cloud-base chart.
  std::array<TimedSeries, 3> CloudStatSeries;
  // Latest sample of the cloud-base meter in use at the runway end in use.
  int16_t ActiveEndCloudBase = -1000;
  // Sky-clear alarm: raised by the 2-minute cloud base while "SKC" is
  // entered, acknowledged by the clouds dialog; raised again only 125 s
  // after the last acknowledgement (invalid until the first).
  bool SkyClearAlarm = false;
  QDateTime SkyClearAlarmAckTime;
  // The meter of the runway end in use whose missing 2-minute cloud base
  // has been journalled, index EndMeterIndex(end, slot); -1 while none is
  // missing. The end of the outage is journalled once, too.
  int CloudOutageSlot = -1;
  QString CloudOutageMeterName;
};

// The MOR at which the RVR of the new method reaches 200 m and 550 m, per
// runway end 0..1, time of day 0..3 and brightness step 0..3.
inline constexpr int kRvrNewTableSize = 32;
constexpr int RvrNewIndex(int end0, int timeOfDay, int step) { return end0 + 2 * (timeOfDay + 4 * step); }

// MOR and RVR processing.
struct MorRvrProcessing {
  // New RVR method (light intensities configured), filled at start-up.
  std::array<double, 4> ThresholdIlluminance{};  // lx by TimeOfDay: day, twilight, night, bright day
  std::array<int16_t, kRvrNewTableSize> MorAtRvr200{};  // index RvrNewIndex
  std::array<int16_t, kRvrNewTableSize> MorAtRvr550{};
  // The MOR and RVR the reports take: the ten-minute values, or the manual
  // ones when the observer enters the visibility; value codes included.
  int16_t Mor10m = -1000;
  int16_t Rvr10m = -1000;
  // Lowest and highest one-minute RVR of the averaged period.
  std::array<int16_t, 2> RvrRange10m{-1000, -1000};
};

// The keys Heigh1 and Heigh2 of the main settings file as it stood when they
// were last read (its size and modification time then): the QNH reads the
// height of the threshold in use from the file as it is now, and the file is
// read again only when it has changed.
struct ThresholdHeightKeys {
  bool Read = false;
  bool FileExists = false;
  qint64 FileSize = -1;
  qint64 FileModifiedMs = 0;
  std::array<int32_t, 2> Heights{-1, -1};  // -1: the key is missing
};

// Pressure and humidity processing.
struct PressureHumidityProcessing {
  // The last relative humidity with one decimal, %, shown by the pressure
  // and temperature/humidity dialog; -1000 until the first.
  float DialogHumidity = -1000;
  ThresholdHeightKeys HeightKeys;
};


}  // namespace ostrel
