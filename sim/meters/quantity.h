#pragma once
// A quantity of a simulated meter's scenario (a wind speed, a MOR, a cloud
// height ...), as a scenario key gives it:
//
//   speed = 5.2                                   a constant
//   speed = profile 00:00 3, 06:30 0.8, 14:00 9   a day profile: piecewise
//                                                 linear between the times
//                                                 given, wrapping at midnight
//   speed = profile 00:00 3, 14:00 9 ~ 1.5        with noise: a uniform draw
//   speed = 5.2 ~ 0.4                             within ±1.5 (±0.4) added
//
// The meter types read their quantities at the simulator's wall-clock time
// (FrameRequest::wallTime), so a demo day follows the time the workstation
// runs on; the noise comes from the meter's seeded generator, so a test sees
// the same values every run.
#include <QString>
#include <QTime>

#include <optional>
#include <random>
#include <utility>
#include <vector>

namespace sim {

class Quantity {
 public:
  Quantity() = default;
  explicit Quantity(double constant) { points_ = {{0, constant}}; }

  // Nothing, with the reason in `error`, for a text that is none of the forms.
  static std::optional<Quantity> Parse(const QString& text, QString* error);
  // Parse into `*into`, the scenario keys' way: false (and `*into` as it
  // was) for a text that is no quantity, the reason in `error`.
  static bool ParseInto(const QString& text, Quantity* into, QString* error);
  static bool ParseInto(const QString& text, std::optional<Quantity>* into, QString* error);

  // The value at `time` of the day, with its noise drawn from `rng`.
  double At(const QTime& time, std::mt19937& rng) const;
  // The value without noise.
  double At(const QTime& time) const;

 private:
  std::vector<std::pair<int, double>> points_;  // (second of the day, value), ascending
  double noise_ = 0;
};

}  // namespace sim
