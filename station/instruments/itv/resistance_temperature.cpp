/*
 * Solves the resistance-thermometer equation for T by fixed-point iteration, each step in double
 * precision and rounded to a single. It returns the estimate before the step that moved under
 * 0.001, or nothing when a step fails or none settles.
 */
#include "station/instruments/itv/resistance_temperature.h"

#include <cmath>
#include <limits>

namespace ostrel {

std::optional<float> SoilValueToTemperature(float r, float a, float b, float c, float r0) {
  // Both step formulas divide by A and by R0.
  if (a == 0 || r0 == 0) return std::nullopt;
  const double R = r;
  const double A = a;
  const double B = b;
  const double C = c;
  const double R0 = r0;
  const bool below = r < r0;
  float t = 1;
  for (int step = 0; step < kMaxTemperatureSteps; ++step) {
    const float p = t;
    const double T = t;
    const double next = below ? (R - R0 * (1 + B * std::pow(T, 2) + C * (T - 100) * std::pow(T, 3))) / (A * R0)
                              : (R / R0 - 1 - B * std::pow(T, 2)) / A;
    if (!std::isfinite(next) || std::fabs(next) > std::numeric_limits<float>::max()) return std::nullopt;
    t = static_cast<float>(next);
    if (!(static_cast<float>(std::fabs(double(t) - double(p))) >= 0.001F)) return p;
  }
  return std::nullopt;
}

}  // namespace ostrel
