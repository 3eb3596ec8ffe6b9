#pragma once
// The state of the measurement processing kept between samples: the windows
// of the averages and what the processing remembers of the meters in use.
#include <QDateTime>

#include <array>
#include <cstdint>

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
// when the meter gave no data.
struct WindSample {
  float Speed = 0;
  float Direction = 0;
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

// What the wind rose of a runway end is to show (its SetWind): the 2-minute
// mean direction, the sector widened by one degree each side and the last
// sample's direction. `SetCount` counts the calls: the window redraws the
// rose once per call, also when the values repeat.
struct WindRoseState {
  float WindDir = 0;
  float WindMin = 0;
  float WindMax = 0;
  float PoinDir = 0;
  uint32_t SetCount = 0;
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
  std::array<WindRoseState, 2> Rose{};
};

// The ten-minute values of the minute update: the wind averaging period of
// each runway end, the extreme directions of the end in use, and the MOR and
// RVR the reports and the SPECI/SPECIAL checks take.
struct TenMinuteValues {
  std::array<int16_t, 2> WindPeriod10m{};  // minutes averaged, per runway end (index end - 1); 0 at start
  int16_t FMin10m = 0;                     // counter-clockwise extreme direction, true, 1..360
  int16_t FMax10m = 0;                     // clockwise extreme direction, true, 1..360
  int16_t Mor10m = 0;                      // ten-minute MOR, or the manual MOR; value codes included
  int16_t Rvr10m = 0;                      // the RVR that goes with Mor10m
  std::array<int16_t, 2> RvrRange10m{};    // lowest and highest RVR of the minutes averaged
};

// Cloud-base processing.
struct CloudProcessing {
  QDateTime CloudMeterChangeTime;  // when the cloud-base meter in use last changed
};

}  // namespace ostrel
