#pragma once
// The simulated ПЕЛЕНГ visibility meter (type = peleng): it is not asked, it
// sends its 18-character message on its own, every 5 or 15 s, on the port and
// channel its description file names (the scenario's "protocol" key names
// that file, e.g. MDV0M.KOM with Port=15 and Channel=1). Several channels of
// one line are several meters with the same port.
//
//   mor = profile 00:00 9000, 06:30 300 ~ 30   MOR, m (a quantity): both base values
//   near = ..., far = ...          the near- and far-base values, m, when
//                                  they should differ from mor (quantities)
//   base = auto                    near, far, or auto: the near base below base.switch
//   base.switch = 2000             m
//   period = 5                     s between messages: 5 or 15
//   status = 0                     status digit 0..9 (0 normal work, 1 cover
//                                  open, 4 lamp fault ...)
//   channel = 1                    channel digit (default: the description file's)
//   fault = none                   see sim/meters/frame_faults.h: truncated, empty,
//                                  garbage, silent, for COUNT messages
//
// The message: a blank, "0", the status digit, the mode digit (0 near base
// every 5 s, 1 far base every 5 s, 2 near every 15 s, 3 far every 15 s), the
// far- and the near-base value (five digits each, 0..99999), two checksum
// letters, CR and the channel digit. The first message goes out `delay` ms
// after the simulator starts; `noise` goes before every message, and the
// modes silent and garbage (line noise of a message's length) apply.
#include "sim/meters/frame_faults.h"
#include "sim/meters/meter_type.h"
#include "sim/meters/quantity.h"

#include <optional>

namespace sim {

class PelengMeter : public MeterType {
 public:
  bool Configure(const QString& key, const QString& value, QString* error) override;
  AnswerItem Answer(const FrameRequest& request) override;
  bool HasProtocolFile() const override { return false; }
  int ReadDescriptionFile(const QString& path, QString* error) override;
  std::optional<std::chrono::milliseconds> SendPeriod() const override;
  AnswerItem Unasked(const FrameRequest& request) override;

  // The message of the given fields (values clamped to 0..99999).
  static QByteArray Message(int status, int mode, double far, double near, int channel);

 private:
  enum class Base { kNear, kFar, kAuto };
  Quantity mor_{10000.0};
  std::optional<Quantity> near_;
  std::optional<Quantity> far_;
  Base base_ = Base::kAuto;
  double switchMor_ = 2000;
  int periodSeconds_ = 5;
  int status_ = 0;
  int channel_ = 1;
  FrameFaults faults_;
};

}  // namespace sim
