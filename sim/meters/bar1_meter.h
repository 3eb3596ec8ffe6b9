#pragma once
// The simulated БАР1 station-pressure meter (type = bar1).
//
//   pressure = 1000 ~ 0.2      station pressure, hPa (a quantity)
//   fault = none               see sim/meters/answer_fault.h: status (the status
//                              character "1": the reading is not valid),
//                              silent
//
// Its answer to the measuring command: the start character of the protocol
// file's answer, the status ("0" valid), the pressure in hundredths of a
// hectopascal as six hexadecimal digits and the end character.
#include "sim/meters/answer_fault.h"
#include "sim/meters/meter_type.h"
#include "sim/meters/quantity.h"

namespace sim {

class Bar1Meter : public MeterType {
 public:
  bool Configure(const QString& key, const QString& value, QString* error) override;
  AnswerItem Answer(const FrameRequest& request) override;

  // The frame of a pressure (hPa) and status character, between `start`
  // and `end` (no end character when `end` is negative).
  static QByteArray Frame(double pressure, char status, int start, int end);

 private:
  Quantity pressure_{1000.0};
  AnswerFaults faults_;
};

}  // namespace sim
