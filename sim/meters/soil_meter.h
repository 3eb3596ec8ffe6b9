#pragma once
// The simulated soil temperature sensor (type = soil): a resistance
// thermometer answering in the ИТВ's frames (sim/meters/itv_meter.h).
//
//   format = older             older: format A (Type_ITV 0); newer: format B
//   temperature = 5 ~ 0.05     the soil's temperature, °C (a quantity)
//   r0 = 100                   the sensor's resistance at 0 °C (a Pt100 by
//   a = 3.9083e-3              default), the raw reading being the
//   b = -5.775e-7              resistance at the temperature
//   c = -4.183e-12             (Callendar–Van Dusen)
//   fault = none               see sim/meters/answer_fault.h: checksum, novalue,
//                              silent
#include "sim/meters/answer_fault.h"
#include "sim/meters/itv_meter.h"
#include "sim/meters/meter_type.h"
#include "sim/meters/quantity.h"

namespace sim {

class SoilMeter : public MeterType {
 public:
  bool Configure(const QString& key, const QString& value, QString* error) override;
  AnswerItem Answer(const FrameRequest& request) override;

 private:
  ItvFormat format_ = ItvFormat::kOlder;
  Quantity temperature_{5.0};
  double r0_ = 100, a_ = 3.9083e-3, b_ = -5.775e-7, c_ = -4.183e-12;
  AnswerFaults faults_;
};

}  // namespace sim
