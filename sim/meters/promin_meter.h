#pragma once
// The simulated ПРОМИНЬ cloud-base meter (scenario type "promin"). Its
// answer to the measure command is "<" body ">" CR, the body being
//   "PROMIN" and the time of the measurement "yyMMddhhmmss" (18 characters),
//   then joined by "_": the status code ("0" no error), the cloud base in
//   whole metres (9999 when the meter finds no cloud), the signal amplitude
//   (three digits), the heater state,
//   then "_" and the checksum: the sum of the body's bytes before that "_"
//   modulo 256, two upper-case hexadecimal digits.
// A vertical visibility is reported as the cloud base.
// Keys: the sky's (sim/meters/cloud_sky.h), and
//   error = 0        the status code sent (1000, 1001, 1100, 1005, 1006 are
//                    the meter's own; any text goes); with an error the
//                    cloud base is 0
//   heater = 3       the heater state: bit 0 heater on, bit 1 circuit sound
//   fault = none     checksum: the checksum is wrong; no-end: the frame has
//                    no ">"; no-heater: the body ends right after the cloud
//                    base (code, base, checksum); bad-height: the cloud base
//                    is no number
#include "sim/meters/cloud_sky.h"
#include "sim/meters/meter_type.h"

namespace sim {

class ProminMeter : public MeterType {
 public:
  bool Configure(const QString& key, const QString& value, QString* error) override;
  AnswerItem Answer(const FrameRequest& request) override;

 private:
  enum class Fault { kNone, kChecksum, kNoEnd, kNoHeater, kBadHeight };
  CloudSky sky_;
  QByteArray error_ = "0";
  int heater_ = 3;
  Fault fault_ = Fault::kNone;
};

}  // namespace sim
