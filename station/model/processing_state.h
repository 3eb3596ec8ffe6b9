#pragma once
// The state of the measurement processing kept between samples: the windows
// of the averages and what the processing remembers of the meters in use.
#include <QDateTime>
#include <QString>

#include <array>
#include <cstdint>

#include "station/model/timed_series.h"

namespace ostrel {

// The wind rings hold the longest 2-minute window the settings allow: 120 s
// at the shortest poll period a wind meter may have (2 s), 60 samples; the
// 1-minute ring half of it.
inline constexpr int kWindRing2mSlots = 60;
inline constexpr int kWindRing1mSlots = kWindRing2mSlots / 2;
// Samples in the 2-minute window until the wind meters are set up.
inline constexpr int16_t kDefaultWindWindowLength = 40;
// Samples of the report wind ring of a runway end (ten minutes at 3 s).
inline constexpr int kReportWindSlots = 200;

// One wind sample: speed in m/s, direction in degrees true; -1000 for both
// when the meter gave no data (or no sample has come into the slot yet),
// and the clock's time it came at (ms since the epoch).
struct WindSample {
  float Speed = -1000;
  float Direction = -1000;
  qint64 At = 0;
};

// The last 200 samples of the wind meter in use at one runway end and the
// wind statistics of the reports computed from them after every sample.
struct ReportWindStatistics {
  struct Slot {
    int16_t Direction = 0;  // degrees true, as received (rounded)
    int16_t Speed = 0;      // whole m/s
  };
  std::array<Slot, kReportWindSlots> ReportWindRing{};  // slot k at index k - 1
  int16_t ReportWindCount = 0;  // slot written last, 0 before the first sample
  bool ReportWindFull = false;  // wrapped at least once since start or the last cut
  bool ReportWindCut = false;   // the minute update asks to keep only the last 40 samples

  int16_t ReportDirLeft = 0;   // most counter-clockwise direction, magnetic (not folded above 360)
  int16_t ReportDirRight = 0;  // most clockwise direction, magnetic (not folded above 360)
  int16_t ReportDirRange = 0;  // clockwise span left to right, 0 below 60
  float ReportSpeedMin = 0;    // whole m/s
  float ReportSpeedMax = 0;    // whole m/s
  float ReportGust = 0;        // highest speed over the shown 2-minute mean, 0 below 5.6
};

// Wind processing.
struct WindProcessing {
  // Samples in the 2-minute wind window of each runway end (index end - 1),
  // 120 s over the poll period of its meter in use; taken as 2..60.
  std::array<int16_t, 2> WindWindowLength{};
  // The 2-minute and 1-minute sample rings of each runway end and meter,
  // index EndMeterIndex(end, meter); slot k at index k - 1.
  std::array<std::array<WindSample, kWindRing2mSlots>, 4> WindRing2m{};
  std::array<std::array<WindSample, kWindRing1mSlots>, 4> WindRing1m{};
  std::array<int16_t, 4> WindRingPos2m{};  // slot written last, 0 at start
  std::array<int16_t, 4> WindRingPos1m{};
  // Per runway end (index end - 1).
  std::array<ReportWindStatistics, 2> ReportWind{};
};

// The ten-minute values of the minute update: the wind averaging period of
// each runway end, the extreme directions of the end in use, and the MOR and
// RVR the reports and the SPECI/SPECIAL checks take.
struct TenMinuteValues {
  std::array<int16_t, 2> WindPeriod10m{};  // minutes averaged, per runway end (index end - 1); 0 at start
  int16_t FMin10m = 0;                     // counter-clockwise extreme direction, true, 1..360
  int16_t FMax10m = 0;                     // clockwise extreme direction, true, 1..360
  // The MOR and RVR the reports and the SPECI/SPECIAL checks take: the
  // ten-minute values, or the manual ones when the observer enters the
  // visibility (ShowRvr); value codes included, -1000 until the first.
  int16_t Mor10m = -1000;
  int16_t Rvr10m = -1000;
  std::array<int16_t, 2> RvrRange10m{-1000, -1000};  // lowest and highest RVR of the minutes averaged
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
  bool ChartLogScale = false;      // the height axis of the cloud-base chart is logarithmic
  // The failure marks of the cloud-base chart, the last 10 minutes of each
  // point 0..2: -1 when the point's meter stopped working, 1 when it works
  // again (written every 10 s by the chart's timer).
  std::array<TimedSeries, 3> CloudFailSeries;
  // A failure mark -1 stands for the point and has not been answered by a 1.
  std::array<bool, 3> CloudFailMarked{};
  // The top of the chart's height axis set by the observer, 100..10000 m
  // (10000 with the limit switched off); 0 until the observer sets one.
  int16_t ChartHeightLimit = 0;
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
