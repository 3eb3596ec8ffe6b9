#pragma once
// Pressure and humidity values: the station pressure gives the QFE at the
// threshold of each runway end and the QNH of the end in use; the air
// temperature and the relative humidity give the dew point, the vapour
// pressure and the absolute humidity; precipitation amounts add up to the
// hour's precipitation.
//
// The intakes ComputePressureValues and ComputeHumidityValues are declared
// with the other intakes in samples.h.
#include <QString>

#include <array>
#include <cstdint>
#include <optional>

namespace ostrel {

class Station;

// QFE at both thresholds and the QNH of the end in use, hPa.
struct PressureValues {
  float QfeHpa1 = 0;
  float QfeHpa2 = 0;
  float QnhHpa = 0;
};

// From the station pressure `pressure` hPa and the air temperature
// `airTemperature` °C (-1000: none, the column of air is then taken at
// 20 °C): QFE of end i = pressure x (1 + thresholdElevations[i] / T) with T
// in kelvin; the QNH of the end in use (courseIndex 0 or 1) by the standard
// atmosphere from its QFE and the height `thresholdHeight` m of its
// threshold above sea level.
PressureValues PressureValuesOf(float pressure, float airTemperature, const std::array<float, 3>& thresholdElevations,
                                int courseIndex, double thresholdHeight);

// The relative humidity as stored: clamped to 5..100, rounded to one decimal,
// then to a whole number (halves to even).
int16_t HumidityPercent(float humidity);
// The air temperature and the humidity reading with one decimal.
float OneDecimal(float value);

// The dew point of `airTemperature` °C at `humidity` % (the inverse of the
// Magnus formula); none at or below -241.2 °C, where it has no value.
std::optional<float> DewPointOf(float airTemperature, int16_t humidity);
// The saturation vapour pressure at the dew point, hPa.
float VapourPressure(float dewPoint);
// The absolute humidity, g/m³, of vapour pressure `vapourPressure` hPa in air
// of `airTemperature` °C.
float AbsoluteHumidity(float vapourPressure, float airTemperature);

// The height of the threshold of runway end `end` 1..2 above sea level, m:
// the key Heigh1 or Heigh2 of the main settings file as it is now (read
// again only when the file has changed), or the barometer's height when the
// key is missing. A key that holds no whole number (a typo made while the
// station runs) keeps the height in use, with a notice once for that state
// of the file (ThresholdHeightKeptNotice).
double ThresholdHeight(Station& station, int end);
// The notice of a threshold height that is no number: the key, the value and
// the height kept (-1: the barometer's).
QString ThresholdHeightKeptNotice(const QString& key, const QString& value, int32_t kept);

}  // namespace ostrel
