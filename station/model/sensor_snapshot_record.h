#pragma once
// The sensor snapshot: the current values of the synoptic runway end as one
// record of 136 bytes (little-endian, no filler between fields) that the
// workstation writes to "sensor.dat" for an outside reader. The station
// keeps one record: a field the writer does not refresh keeps its last
// value (0 before the first refresh).
#include <QByteArray>

#include <array>
#include <cstdint>

namespace ostrel {

inline constexpr int kSensorSnapshotSize = 136;

// Fields in file order, with their offsets.
struct SensorSnapshot {
  float WindSpeed2m = 0;        // 0
  float WindMax2m = 0;          // 4
  int16_t WindDir2m = 0;        // 8
  float WindScalarSpeed2m = 0;  // 10
  int16_t WindUnitDir2m = 0;    // 14
  int16_t RelHumidity = 0;      // 16
  float AirTemperature = 0;     // 18
  float SoilValue2 = 0;         // 22 soil sensor 2
  float Ta2Min = 0;             // 26
  float SoilValue1 = 0;         // 30 soil sensor 1
  float Tg0Max = 0;             // 34
  float Tg0Min = 0;             // 38
  int32_t Mor = 0;              // 42
  int16_t MaxMor = 0;           // 46
  int32_t CloudBase = 0;        // 48
  std::array<float, 11> SoilValues3To13{};  // 52, soil sensors 3..13
  // 96: 4 bytes, always 0
  float StationPressure = 0;    // 100
  // 104: 32 bytes, always 0
};

// The record as it stands in the file.
QByteArray SensorSnapshotBytes(const SensorSnapshot& s);

}  // namespace ostrel
