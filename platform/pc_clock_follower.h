#pragma once
// Lets the observer's time set the PC's system clock too, for the two
// listeners (the controller's display and the forecaster's workstation,
// KESTAN_SET_PC_CLOCK=1 or PRENTA_SET_PC_CLOCK=1): the program's clock
// always follows the observer's (an offset to the PC's); the system clock
// is set only when asked for and allowed, never for a clock of the
// program's own (*_CLOCK), and a refusal is reported once on the error
// output, named by the program.
#include <QDateTime>
#include <QString>

namespace zv {

class Clock;

class PcClockFollower {
 public:
  PcClockFollower(bool enabled, QString program) : enabled_(enabled), program_(std::move(program)) {}
  // True when the environment variable `variable` is "1".
  static bool EnabledIn(const char* variable);
  void Follow(Clock& clock, const QDateTime& target);
  bool Enabled() const { return enabled_; }

 private:
  bool enabled_;
  QString program_;
  bool refused_ = false;
};

}  // namespace zv
