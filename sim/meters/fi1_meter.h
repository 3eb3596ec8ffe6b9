#pragma once
// The simulated ФИ-1 transmissometer (type = fi1).
//
//   mor = profile 00:00 6000, 05:00 300, 09:00 8000 ~ 50   MOR, m (a quantity)
//   base = auto                   long (200 m), short (40 m), or auto: the
//                                 short base below base.switch
//   base.switch = 400             m
//   signal.scale = 1              raw units per unit of transmittance
//   fault = none                  see sim/meters/frame_faults.h
//
// Command 0 has two frames: "T" the transmittance signal CR, and "B" the base
// signal CR (0 the long base, 5 the short one). The transmittance over the
// base b is 0.05 ^ (b / MOR). Every frame of another command (the switch
// requests) is answered "*OK*".
#include "sim/meters/frame_faults.h"
#include "sim/meters/meter_type.h"
#include "sim/meters/quantity.h"

namespace sim {

class Fi1Meter : public MeterType {
 public:
  bool Configure(const QString& key, const QString& value, QString* error) override;
  AnswerItem Answer(const FrameRequest& request) override;

  // The transmittance of a MOR over a base length, m.
  static double Transmittance(double mor, double base);

 private:
  enum class Base { kLong, kShort, kAuto };
  Quantity mor_{10000.0};
  Base base_ = Base::kAuto;
  double switchMor_ = 400;
  double signalScale_ = 1;
  FrameFaults faults_;
  double morNow_ = 0;
};

}  // namespace sim
