#pragma once
// The simulated М63 wind meter (type = m63): one wind meter's channel of the
// М63 unit.
//
//   speed = 6 ~ 1                 mean wind speed, m/s (a quantity)
//   gust = 4                      gust excess over the mean, m/s (a quantity;
//                                 sim/meters/wind_gusts.h)
//   direction = 250 ~ 15          degrees (a quantity)
//   speed.scale = 1               raw units per m/s of frame 0 (the station's
//   direction.scale = 1           calibration turns them back)
//   bit = 8                       this meter's reed-switch bit: 8 course 1
//                                 main, 4 course 1 reserve, 2 course 2 main,
//                                 1 course 2 reserve
//   halfrange = on                the vane measures 0..180: from 180 degrees
//                                 on the reed switch closes (the meter's bit
//                                 set) and frame 1 gives direction - 180
//   reed.others = 00              the other meters' bits of the state byte (hex)
//   fault = none                  see sim/meters/frame_faults.h
//
// Command 0 has three frames: "#" raw speed CR, "#" raw direction CR and
// "#SW:" the reed-switch state byte in two hexadecimal digits CR.
#include "sim/meters/frame_faults.h"
#include "sim/meters/meter_type.h"
#include "sim/meters/quantity.h"
#include "sim/meters/wind_gusts.h"

namespace sim {

class M63Meter : public MeterType {
 public:
  bool Configure(const QString& key, const QString& value, QString* error) override;
  AnswerItem Answer(const FrameRequest& request) override;

 private:
  SimulatedWind wind_;
  double speedScale_ = 1;
  double directionScale_ = 1;
  unsigned bit_ = 8;
  bool halfRange_ = true;
  unsigned others_ = 0;
  FrameFaults faults_;
  // The measurement under way, taken at its first frame.
  double speedNow_ = 0;
  double directionNow_ = 0;
};

}  // namespace sim
