#pragma once
// The sky a simulated cloud-base meter looks at, from the scenario keys every
// cloud-base type takes (each a quantity, sim/meters/quantity.h):
//
//   sky = 1          what the meter finds: 0 no cloud, 1, 2 or 3 cloud
//                    layers, 4 sky obscured (a vertical visibility in place
//                    of a cloud base); rounded to the nearest, held to 0..4
//   layer1 = 600     the cloud bases of layers 1 to 3, metres
//   layer2 = 1800
//   layer3 = 3000
//   vv = 60          the vertical visibility, metres
//
// A day profile makes the morning low cloud come and go:
//   sky = profile 00:00 1, 04:30 1, 04:31 4, 07:00 4, 07:01 1
#include <QDateTime>
#include <QString>

#include <array>
#include <optional>
#include <random>

#include "sim/meters/quantity.h"

namespace sim {

struct SkyView {
  int Sky = 1;                     // 0 no cloud, 1..3 layers, 4 vertical visibility
  std::array<double, 3> Layers{};  // metres
  double Vv = 0;                   // metres
  // The lowest base the meter reports: layer 1, or the vertical visibility
  // with sky 4; nothing with sky 0.
  std::optional<double> Lowest() const;
};

class CloudSky {
 public:
  // Nothing when `key` is none of the sky's keys; else whether its value was
  // good (the reason in `error` when not).
  std::optional<bool> Configure(const QString& key, const QString& value, QString* error);
  // The sky at `time`, the noise drawn from `rng`.
  SkyView At(const QDateTime& time, std::mt19937& rng) const;

 private:
  Quantity sky_{1};
  std::array<Quantity, 3> layers_{Quantity(600), Quantity(1800), Quantity(3000)};
  Quantity vv_{60};
};

}  // namespace sim
