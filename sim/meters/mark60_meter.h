#pragma once
// The simulated МАРК-60 wind meter (type = mark60).
//
//   speed = 5.2 ~ 0.8            mean wind speed, m/s (a quantity)
//   gust = 4                     gust excess over the mean, m/s (a quantity;
//                                sim/meters/wind_gusts.h)
//   direction = profile 00:00 200, 12:00 260 ~ 10   degrees (a quantity)
//   heater.lf = off              the low-frequency heater (commands 4/5 switch it)
//   heater.hf = off              the high-frequency heater (commands 2/3)
//   fault = none                 see sim/meters/frame_faults.h: also checksum,
//                                status (sensor bits cleared), direction (999)
//
// Command 0 answers the measuring frame "/A" speed direction status checksum
// "."; commands 1 to 5 answer "/AOK." (2/3 switch the HF heater on/off,
// 4/5 the LF heater). A heater that is on sets its status bits (HF: 3 and 6,
// LF: 4); the sensor bits 0-2 are set unless the fault clears them.
#include "sim/meters/frame_faults.h"
#include "sim/meters/meter_type.h"
#include "sim/meters/quantity.h"
#include "sim/meters/wind_gusts.h"

namespace sim {

class Mark60Meter : public MeterType {
 public:
  bool Configure(const QString& key, const QString& value, QString* error) override;
  AnswerItem Answer(const FrameRequest& request) override;

  // The measuring frame for a speed (m/s), direction (degrees) and status byte.
  static QByteArray Frame(double speed, double direction, uint8_t status);

 private:
  SimulatedWind wind_;
  bool lfHeater_ = false;
  bool hfHeater_ = false;
  FrameFaults faults_;
};

}  // namespace sim
