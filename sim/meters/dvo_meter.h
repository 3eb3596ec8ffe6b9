#pragma once
// The simulated ДВО cloud-base meter (scenario type "dvo"). Its measure
// command reads five analogue channels, one frame each, every answer ">"
// followed by the signal in volts written "+dd.ddd" and CR:
//   frame 0 supply voltage, 1 lamp current, 2 background light,
//   3 cloud signal (below -0.045 V: a cloud is present),
//   4 height signal: the lowest base turned back through the calibration
//     the workstation applies, A y² + B y + C = metres.
// Keys: the sky's (sim/meters/cloud_sky.h), and
//   calibration = 0 100 0   A B C of the meter's calibration set 1, as in its
//                           settings (K_T_A1M ...); default 0 1 0
//   fault = none            height-silent: frame 4 is not answered (a dead
//                           height channel, the command fails);
//                           wild-height: frame 4 carries a signal no height
//                           can be made of
#include <optional>

#include "sim/meters/cloud_sky.h"
#include "sim/meters/meter_type.h"

namespace sim {

class DvoMeter : public MeterType {
 public:
  bool Configure(const QString& key, const QString& value, QString* error) override;
  AnswerItem Answer(const FrameRequest& request) override;

  // The height signal that the calibration turns into `metres`.
  double HeightSignal(double metres) const;

 private:
  enum class Fault { kNone, kHeightSilent, kWildHeight };
  CloudSky sky_;
  double a_ = 0, b_ = 1, c_ = 0;
  Fault fault_ = Fault::kNone;
  // The lowest base seen by frame 3 of the command running, for its frame 4.
  std::optional<double> lowest_;
};

}  // namespace sim
