#pragma once
// The current values of the observer's workstation: every value that it
// measures, computes or takes from the operator and that more than one part
// uses, in one record (`CurrentValuesRecord`, one instance `CurrentValues`
// owned by the station). A numeric field holds a value or a value code
// (common/value_codes.h). `MinuteRing` keeps the record as it stood at each
// minute of the current three-hour period.
//
// Widths: Integer fields are int16_t, Single fields float, texts FixedText.
// Array fields are std::array in the order of their index scheme:
//   [point 0..2, meter 1..2]: (0,1) (1,1) (2,1) (0,2) (1,2) (2,2), index PointMeterIndex;
//   [end 1..2, meter 1..2]:   (1,1) (2,1) (1,2) (2,2),             index EndMeterIndex;
//   [layer 2..3]:             index UpperLayerIndex.
// A value-initialised record is all zero, its texts all code-0 characters.
#include "platform/fixed_text.h"

#include <QDateTime>

#include <array>
#include <cstdint>

namespace ostrel {

// Element of a [point 0..2, meter 1..2] array.
constexpr int PointMeterIndex(int point, int meter) { return point + 3 * (meter - 1); }
// Element of an [end 1..2, meter 1..2] array.
constexpr int EndMeterIndex(int end, int meter) { return (end - 1) + 2 * (meter - 1); }
// Element of a [layer 2..3] array.
constexpr int UpperLayerIndex(int layer) { return layer - 2; }

using PointMeterInts = std::array<int16_t, 6>;
using EndMeterInts = std::array<int16_t, 4>;
using EndMeterSingles = std::array<float, 4>;

struct CurrentValuesRecord {
  PointMeterInts Mor{};                  // 1  MOR per point and meter, rounded for reports
  PointMeterInts Rvr{};                  // 2  RVR belonging to Mor
  int16_t ManualMor = 0;                 // 3  MOR entered by hand for the end in use
  int16_t ManualRvr = 0;                 // 4  RVR computed for ManualMor
  int16_t SingleLightDistance = 0;       // 5  distance a single light is seen at
  PointMeterInts CloudSample{};          // 6  latest cloud-base sample per point and meter
  std::array<int16_t, 2> ManualCloudBase{};  // 7  cloud base shown for the end in use, index CourseIndex
  EndMeterInts CloudBase{};              // 8  2-minute cloud base per end and meter
  EndMeterSingles WindMax2m{};           // 9  greatest speed of the 2-minute window
  EndMeterSingles CrossMax2m{};          // 10 crosswind of greatest magnitude, + from the left
  EndMeterSingles CrossMean2m{};         // 11 crosswind of the 2-minute mean wind
  EndMeterSingles AlongMax2m{};          // 12 along-runway component of greatest magnitude
  EndMeterSingles AlongMean2m{};         // 13 along-runway component of the mean wind
  EndMeterSingles WindSpeed2m{};         // 14 2-minute vector-mean speed
  EndMeterInts WindDir2m{};              // 15 2-minute vector-mean direction
  EndMeterSingles WindSpeed1m{};         // 16 1-minute mean speed
  EndMeterSingles WindDir1m{};           // 17 1-minute mean direction
  EndMeterInts WindDirMax2m{};           // 18 clockwise edge of the direction sector
  EndMeterInts WindDirMin2m{};           // 19 anticlockwise edge of the direction sector
  EndMeterSingles WindEast2m{};          // 20 window mean of speed x sin(direction)
  EndMeterSingles WindNorth2m{};         // 21 window mean of speed x cos(direction)
  EndMeterSingles WindScalarSpeed2m{};   // 22 arithmetic mean of the window's speeds
  EndMeterSingles WindUnitDir2m{};       // 23 direction of the mean unit vector, 0..359
  float DewPoint = 0;                    // 24
  float QnhHpa = 0;                      // 25
  float QfeHpa1 = 0;                     // 26 QFE at runway end 1
  float QfeHpa2 = 0;                     // 27 QFE at runway end 2
  float AirTemperature = 0;              // 28
  int16_t RelHumidity = 0;               // 29 %
  float StationPressure = 0;             // 30 pressure at the barometer
  zv::FixedText<6> RunwayStateCode;      // 31 entered by the operator
  zv::FixedText<18> WeatherCode;         // 32 present weather ("CAVOK" makes reports use CAVOK)
  zv::FixedText<6> CloudAmount1;         // 33 cloud group of layer 1 ("SKC", "FEW" ...)
  std::array<float, 2> CloudHeightUpper{};              // 34 heights of layers 2 and 3
  std::array<zv::FixedText<6>, 2> CloudAmountUpper{};   // 35 cloud groups of layers 2 and 3

  friend bool operator==(const CurrentValuesRecord&, const CurrentValuesRecord&) = default;
};

// Writes the no-data code into the values that start-up must show as missing
// until their writers first run: WindMax2m, CrossMean2m, WindSpeed2m,
// WindDir2m, WindSpeed1m, WindDir1m, CloudBase (all elements), Mor, Rvr,
// CloudSample (all elements), ManualMor,
// ManualRvr, StationPressure, QfeHpa1, QfeHpa2, QnhHpa, AirTemperature,
// DewPoint, RelHumidity; and blanks into WeatherCode. Everything else is left
// as it is.
void ResetCurrentValues(CurrentValuesRecord& values);

// The current values at each minute of the three-hour period that begins at
// 00, 03, ..., 21 h; slot MinuteSlotOf(time).
inline constexpr int MinuteRingSize = 180;
using MinuteRingRecords = std::array<CurrentValuesRecord, MinuteRingSize>;

// (hour mod 3) x 60 + minute: 14:07 is slot 127, 15:00 slot 0.
int MinuteSlotOf(const QDateTime& time);

}  // namespace ostrel
