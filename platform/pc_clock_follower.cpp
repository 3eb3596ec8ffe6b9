#include "platform/pc_clock_follower.h"

#include <cstdio>

#include "platform/clock.h"

namespace zv {

bool PcClockFollower::EnabledIn(const char* variable) { return qEnvironmentVariable(variable) == QStringLiteral("1"); }

void PcClockFollower::Follow(Clock& clock, const QDateTime& target) {
  // A clock of its own (*_CLOCK) never touches the PC's.
  if (!enabled_ || refused_ || !clock.PcDifferenceMs()) return;
  QString reason;
  if (!SetPcClock(target, &reason)) {
    refused_ = true;
    std::fprintf(stderr, "%s: the PC clock cannot be set (%s); the program keeps the observer's time itself\n",
                 program_.toLocal8Bit().constData(), reason.toLocal8Bit().constData());
    return;
  }
  // The PC clock now reads the observer's time: no offset is left.
  clock.SetTo(target);
}

}  // namespace zv
