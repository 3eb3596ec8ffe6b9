#pragma once
// The workstation's clock as a simulator's --clock gives it (the form of
// OSTREL_CLOCK, YYYY-MM-DDThh:mm:ss[xN]): its start, running `speed` times
// faster than real time, whenever it is read. (The program clock of the
// workstations moves at most a second per reading, for a cycle that reads it
// every 20 ms; the simulators read it when they need the time.)
#include <QDateTime>
#include <QElapsedTimer>

#include "platform/clock.h"

namespace sim {

class ScaledClock final : public zv::Clock {
 public:
  ScaledClock(const QDateTime& start, double speed);
  QDateTime Now() const override;
  void SetTo(const QDateTime& wallTime) override;

 private:
  QDateTime start_;
  double speed_;
  QElapsedTimer timer_;
};

}  // namespace sim
