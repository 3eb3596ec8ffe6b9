#pragma once
// The program clock.
//
// Every program reads the time from one Clock. Times are wall-clock times of
// the aerodrome held in a QDateTime whose time spec is UTC: the system keeps
// no time zone of its own (the observer's PC clock is the time base and the
// reports carry it as UTC), and arithmetic on such times never meets a
// daylight-saving jump.
//
// The system clock reads the PC's local wall-clock time. A simulated clock
// starts at a given moment and runs a given number of times faster, but moves
// at most one second per step, and steps at most once per 15 ms of real time:
// all the readings of one main-cycle pass see the same time, and a program
// whose main cycle ticks every 20 ms sees every second (so the clock runs at
// most 50 times faster than real time). The time a step could not cover (a
// timer a little late) is made up by the next steps that need less than a
// second, up to a second of it, so a program whose once-a-second timer runs
// at an interval scaled to the speed (ScaledTimerIntervalMs) keeps the
// clock's speed and sees every second; beyond that second it is dropped. A
// stall, a second or more of real time without a reading (a suspended
// machine, a program held up), is not run through second by second: the
// clock jumps to where it would have run in that time, as the system clock
// does, so nothing is done late for seconds that went by. Tests use a
// ManualClock and move it themselves.
//
// OSTREL_CLOCK, KESTAN_CLOCK and PRENTA_CLOCK start a program on a simulated
// clock: "2026-12-10T09:00:00" (real speed) or "2026-12-10T09:00:00x60".
#include <QDateTime>
#include <QElapsedTimer>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace zv {

class Clock {
 public:
  virtual ~Clock() = default;
  // The current wall-clock time, millisecond resolution, time spec UTC.
  virtual QDateTime Now() const = 0;
  // Sets the program's clock from a received frame (the controller's and the
  // forecaster's workstations do so). The system clock keeps an offset to
  // the PC clock (the PC clock itself only SetPcClock sets); simulated
  // clocks jump.
  virtual void SetTo(const QDateTime& wallTime) = 0;
  // How far this clock is ahead of the PC's own clock, in milliseconds (the
  // offset SetTo keeps); nothing for a clock that does not follow the PC's.
  virtual std::optional<qint64> PcDifferenceMs() const { return std::nullopt; }
  // How many times faster than real time the clock runs.
  virtual double Speed() const { return 1.0; }
};

// The interval of a timer that must tick `realMs` apart in the clock's time
// (a once-a-second schedule): `realMs` divided by the clock's speed, at least
// SimulatedClock::kStepMs (the clock does not step more often).
int ScaledTimerIntervalMs(const Clock& clock, int realMs);

// Wall-clock time of the PC, with an offset when the system time cannot be set.
class SystemClock : public Clock {
 public:
  QDateTime Now() const override;
  void SetTo(const QDateTime& wallTime) override;
  std::optional<qint64> PcDifferenceMs() const override { return offsetMs_; }

 private:
  qint64 offsetMs_ = 0;
};

// Sets the PC's system clock to a wall-clock time (local time). Needs the
// privilege to set the time; false, with the system's reason, without it.
bool SetPcClock(const QDateTime& wallTime, QString* reason = nullptr);

// Starts at `start` and runs `speed` times faster than real time, one step
// of at most a second per kStepMs of real time, or one jump after a stall of
// kStallMs.
class SimulatedClock : public Clock {
 public:
  static constexpr qint64 kStepMs = 15;
  static constexpr qint64 kStallMs = 1000;
  // The most time left over by steps that later steps make up.
  static constexpr double kMaxBehindMs = 1000;
  // `realMs` gives the real time in milliseconds (a monotonic clock unless a
  // test supplies its own).
  SimulatedClock(const QDateTime& start, double speed, std::function<qint64()> realMs = {});
  QDateTime Now() const override;
  void SetTo(const QDateTime& wallTime) override;
  double Speed() const override { return speed_; }

 private:
  double speed_;
  std::function<qint64()> realMs_;
  mutable QDateTime last_;         // the last reading
  mutable qint64 lastStepReal_;    // real time of the last step
  mutable double carryMs_ = 0;     // the part of a millisecond a step left over
  mutable double behindMs_ = 0;    // the time steps could not cover, still to make up
};

// A clock that moves only when told to: for tests.
class ManualClock : public Clock {
 public:
  explicit ManualClock(const QDateTime& start) : now_(start) {}
  QDateTime Now() const override { return now_; }
  void SetTo(const QDateTime& wallTime) override { now_ = wallTime; }
  void Advance(qint64 ms) { now_ = now_.addMSecs(ms); }
  void AdvanceSeconds(qint64 s) { now_ = now_.addSecs(s); }

 private:
  QDateTime now_;
};

// A clock setting as given in the environment: start and speed.
struct ClockSetting {
  QDateTime start;
  double speed = 1.0;
};

// Reads "YYYY-MM-DDTHH:MM:SS" with an optional "xN" speed. Empty on a bad text.
std::optional<ClockSetting> ParseClockSetting(const QString& text);

// The clock of a running program: a SimulatedClock when the environment
// variable `envName` holds a valid setting, else the SystemClock. A variable
// that does not parse is reported on stderr and ignored.
std::unique_ptr<Clock> ProgramClock(const char* envName);

// Builds a wall-clock time (time spec UTC) from its parts.
QDateTime WallTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

// Date-times as the stored files hold them: days since 30 December 1899, the
// fraction being the time of day.
double ToOleDate(const QDateTime& t);
QDateTime FromOleDate(double days);

}  // namespace zv
