#pragma once
// The simulated ЛВВХ cloud-base meter (scenario type "lvvh"). Its answer to
// the measure command is a frame of 33 characters, then CR LF:
//   1      "#"
//   2-3    the meter's address "01"
//   4-8    the measurement's number, 00001 .. 99999 and round again
//   9      state letter: "0" normal, "W" warning, "A" alarm
//   10     sky code: "0" no cloud, "1" .. "3" layers, "4" vertical visibility
//   11-25  the cloud bases of layers 1 to 3 (or the vertical visibility in
//          11-15), five digits each, whole metres, "00000" where none
//   26-32  seven status bytes of the meter's self-test
//   33     the exclusive-or of characters 1 to 32
// Keys: the sky's (sim/meters/cloud_sky.h), and
//   state = normal       normal | warning | alarm
//   status = 7F 7F 7F 7F 7F 7F 4F
//                        the seven status bytes in hexadecimal; the default
//                        is a sound meter with its heater on (bit 6 of bytes
//                        27 to 32 is always set, so the bytes stay printable)
//   heater = on          on | off: bit 1 of status byte 31 ("Нагреватель ВК")
//   fault = none         checksum: the check character is wrong
#include <array>
#include <cstdint>

#include "sim/meters/cloud_sky.h"
#include "sim/meters/meter_type.h"

namespace sim {

class LvvhMeter : public MeterType {
 public:
  bool Configure(const QString& key, const QString& value, QString* error) override;
  AnswerItem Answer(const FrameRequest& request) override;

 private:
  CloudSky sky_;
  char state_ = '0';
  std::array<uint8_t, 7> status_{0x7F, 0x7F, 0x7F, 0x7F, 0x7F, 0x7F, 0x4F};
  bool heater_ = true;
  bool badCheck_ = false;
};

}  // namespace sim
