#include "platform/clock.h"

#include <QRegularExpression>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <time.h>

namespace zv {

namespace {

// The PC clock's local time as a wall time. Read straight from the system
// (the main cycle asks about a hundred times a second) and broken down once,
// instead of through a local QDateTime taken apart again. The zone is looked
// up again once a second (tzset, which without TZ looks at the zone file):
// a change of the PC's zone shows within a second, as Qt's local time, which
// looks it up at every reading, shows it at once.
QDateTime LocalWallTimeNow() {
  static std::atomic<qint64> zoneSecond{-1};
  timespec now{};
  tm local{};
  ::clock_gettime(CLOCK_REALTIME, &now);
  timespec steady{};
  ::clock_gettime(CLOCK_MONOTONIC, &steady);
  if (zoneSecond.exchange(steady.tv_sec) != steady.tv_sec) ::tzset();
  if (::localtime_r(&now.tv_sec, &local) == nullptr) {
    const QDateTime fallback = QDateTime::currentDateTime();
    return QDateTime(fallback.date(), fallback.time(), Qt::UTC);
  }
  return QDateTime(QDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday),
                   QTime(local.tm_hour, local.tm_min, std::min(local.tm_sec, 59), static_cast<int>(now.tv_nsec / 1000000)),
                   Qt::UTC);
}

// 30 December 1899, day 0 of the stored date-times.
const QDateTime& OleEpoch() {
  static const QDateTime epoch(QDate(1899, 12, 30), QTime(0, 0), Qt::UTC);
  return epoch;
}

}  // namespace

QDateTime SystemClock::Now() const { return LocalWallTimeNow().addMSecs(offsetMs_); }

void SystemClock::SetTo(const QDateTime& wallTime) {
  // Setting the PC clock needs privileges the workstation does not normally
  // have; the offset gives the program the frame's time either way.
  offsetMs_ = LocalWallTimeNow().msecsTo(wallTime);
}

bool SetPcClock(const QDateTime& wallTime, QString* reason) {
  const QDateTime local(wallTime.date(), wallTime.time(), Qt::LocalTime);
  const qint64 ms = local.toMSecsSinceEpoch();
  timespec ts{};
  ts.tv_sec = static_cast<time_t>(ms / 1000);
  ts.tv_nsec = static_cast<long>(ms % 1000) * 1000000L;
  if (::clock_settime(CLOCK_REALTIME, &ts) == 0) return true;
  if (reason != nullptr) *reason = QString::fromLocal8Bit(std::strerror(errno));
  return false;
}

SimulatedClock::SimulatedClock(const QDateTime& start, double speed, std::function<qint64()> realMs)
    : speed_(speed > 0 ? speed : 1.0), realMs_(std::move(realMs)), last_(start) {
  if (!realMs_) {
    auto timer = std::make_shared<QElapsedTimer>();
    timer->start();
    realMs_ = [timer] { return timer->elapsed(); };
  }
  lastStepReal_ = realMs_();
}

QDateTime SimulatedClock::Now() const {
  const qint64 real = realMs_();
  const qint64 gap = real - lastStepReal_;
  if (gap < kStepMs) return last_;
  double advance = static_cast<double>(gap) * speed_ + carryMs_ + behindMs_;
  behindMs_ = 0;
  // Between readings of a running program at most a second per step, so
  // every second is seen, the rest made up by later steps (up to a second
  // of it); after a stall the whole time at once.
  if (gap < kStallMs && advance > 1000.0) {
    behindMs_ = std::min(advance - 1000.0, kMaxBehindMs);
    advance = 1000.0;
  }
  const auto whole = static_cast<qint64>(std::floor(advance));
  carryMs_ = advance - static_cast<double>(whole);
  last_ = last_.addMSecs(whole);
  lastStepReal_ = real;
  return last_;
}

void SimulatedClock::SetTo(const QDateTime& wallTime) {
  last_ = wallTime;
  lastStepReal_ = realMs_();
  carryMs_ = 0;
  behindMs_ = 0;
}

int ScaledTimerIntervalMs(const Clock& clock, int realMs) {
  const double speed = clock.Speed() > 0 ? clock.Speed() : 1.0;
  const double scaled = std::round(static_cast<double>(realMs) / speed);
  const double shortest = static_cast<double>(std::min<qint64>(SimulatedClock::kStepMs, realMs));
  return static_cast<int>(std::clamp(scaled, shortest, static_cast<double>(realMs)));
}

std::optional<ClockSetting> ParseClockSetting(const QString& text) {
  static const QRegularExpression re(
      QStringLiteral(R"(^\s*(\d{4})-(\d{2})-(\d{2})T(\d{2}):(\d{2}):(\d{2})(?:x(\d+(?:\.\d+)?))?\s*$)"));
  const auto m = re.match(text);
  if (!m.hasMatch()) return std::nullopt;
  const QDate date(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
  const QTime time(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt());
  if (!date.isValid() || !time.isValid()) return std::nullopt;
  ClockSetting s;
  s.start = QDateTime(date, time, Qt::UTC);
  if (m.hasCaptured(7)) {
    s.speed = m.captured(7).toDouble();
    if (!(s.speed > 0) || s.speed > 100000) return std::nullopt;
  }
  return s;
}

std::unique_ptr<Clock> ProgramClock(const char* envName) {
  const QString text = qEnvironmentVariable(envName);
  if (!text.isEmpty()) {
    if (const auto s = ParseClockSetting(text)) return std::make_unique<SimulatedClock>(s->start, s->speed);
    std::fprintf(stderr, "%s=\"%s\" is not a clock setting (YYYY-MM-DDTHH:MM:SS[xN]); the system clock is used\n",
                 envName, text.toLocal8Bit().constData());
  }
  return std::make_unique<SystemClock>();
}

QDateTime WallTime(int year, int month, int day, int hour, int minute, int second) {
  return QDateTime(QDate(year, month, day), QTime(hour, minute, second), Qt::UTC);
}

double ToOleDate(const QDateTime& t) {
  if (!t.isValid()) return 0.0;
  const QDateTime wall(t.date(), t.time(), Qt::UTC);
  return static_cast<double>(OleEpoch().msecsTo(wall)) / 86400000.0;
}

QDateTime FromOleDate(double days) {
  if (!std::isfinite(days)) return {};
  // Whole milliseconds, rounded, so that a stored time reads back unchanged.
  return OleEpoch().addMSecs(static_cast<qint64>(std::llround(days * 86400000.0)));
}

}  // namespace zv
