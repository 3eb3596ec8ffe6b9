#pragma once
// The temperature of a resistance thermometer (the soil sensors, and the ИТВ
// channels whose calibration has an R0): the Callendar–Van Dusen equation
//   R = R0 (1 + A T + B T² + C (T - 100) T³),  the C term only below R0,
// solved for T by fixed-point iteration.
#include <optional>

namespace ostrel {

// The most steps the iteration takes; coefficients that do not let it settle
// by then count as wrong coefficients.
inline constexpr int kMaxTemperatureSteps = 1000;

// The temperature, °C, for the raw value `r` (a resistance) with the
// sensor's coefficients: starting from T = 1, each step takes the previous
// estimate P := T and computes T := (R - R0 (1 + B T² + C (T - 100) T³)) /
// (A R0) below R0, T := (R / R0 - 1 - B T²) / A otherwise (in double
// precision, the new T rounded to a single), until |T - P| (as a single) is
// below 0.001; the result is P, the estimate before the last step.
// Nothing when the coefficients make the computation fail: A or R0 zero
// (a division by zero), a step beyond the single range or not a number, or
// no settling within kMaxTemperatureSteps.
std::optional<float> SoilValueToTemperature(float r, float a, float b, float c, float r0);

}  // namespace ostrel
