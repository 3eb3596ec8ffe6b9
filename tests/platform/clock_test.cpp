#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/clock.h"

namespace {

TEST(ClockSetting, ReadsStartAndSpeed) {
  struct Case {
    const char* text;
    bool ok;
    QDateTime start;
    double speed;
  } cases[] = {
      {"2026-12-10T09:00:00", true, zv::WallTime(2026, 12, 10, 9, 0, 0), 1.0},
      {"2026-12-10T09:00:00x60", true, zv::WallTime(2026, 12, 10, 9, 0, 0), 60.0},
      {" 2026-01-31T23:59:59x2.5 ", true, zv::WallTime(2026, 1, 31, 23, 59, 59), 2.5},
      {"2026-02-30T09:00:00", false, {}, 0},
      {"2026-12-10 09:00:00", false, {}, 0},
      {"2026-12-10T09:00:00x0", false, {}, 0},
      {"", false, {}, 0},
  };
  for (const auto& c : cases) {
    const auto s = zv::ParseClockSetting(QString::fromLatin1(c.text));
    ASSERT_EQ(s.has_value(), c.ok) << c.text;
    if (c.ok) {
      EXPECT_EQ(s->start, c.start) << c.text;
      EXPECT_DOUBLE_EQ(s->speed, c.speed) << c.text;
    }
  }
}

TEST(SimulatedClock, StepsAtMostASecondPerCycleTickAndHoldsWithinAPass) {
  const QDateTime start = zv::WallTime(2026, 12, 10, 9, 0, 0);
  qint64 real = 0;
  zv::SimulatedClock clock(start, 60.0, [&real] { return real; });
  // Readings within one pass (no real time between them) all agree.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(clock.Now(), start);
  // Sixty times faster, read every 20 ms: one second per tick, never two,
  // and several readings in a pass see the same second.
  QDateTime prev = clock.Now();
  for (int tick = 1; tick <= 300; ++tick) {
    real += 20;
    const QDateTime now = clock.Now();
    EXPECT_EQ(prev.secsTo(now), 1) << tick;
    EXPECT_EQ(clock.Now(), now);
    EXPECT_EQ(clock.Now(), now);
    prev = now;
  }
  // Time a step did not cover (a tick 100 ms late) cannot be made up at this
  // speed: every step needs its whole second.
  real += 100;
  EXPECT_EQ(prev.secsTo(clock.Now()), 1);
  real += 20;
  EXPECT_EQ(prev.secsTo(clock.Now()), 2);

  // At real speed it follows real time to the millisecond.
  qint64 real1 = 0;
  zv::SimulatedClock slow(start, 1.0, [&real1] { return real1; });
  for (int tick = 1; tick <= 200; ++tick) {
    real1 += 20;
    EXPECT_EQ(start.msecsTo(slow.Now()), real1);
  }
}

// Mended: a once-a-second timer scaled to the clock's speed (98 ms at x10)
// comes a little late now and then; each late step lost what it could not
// cover, so the program's clock fell behind the observer's (whose 20-ms cycle
// loses nothing) and every frame had to set it forward, skipping seconds.
TEST(SimulatedClock, TimeAStepCouldNotCoverIsMadeUpByTheNextSteps) {
  const QDateTime start = zv::WallTime(2026, 12, 10, 2, 30, 0);
  for (const double speed : {10.0, 4.0}) {
    qint64 real = 0;
    zv::SimulatedClock clock(start, speed, [&real] { return real; });
    const int interval = zv::ScaledTimerIntervalMs(clock, 980);
    const int lateness[] = {5, -5, 3, -2, 4, -4, 1};  // per cent
    QDateTime prev = clock.Now();
    for (int tick = 0; tick < 2000; ++tick) {
      real += interval + interval * lateness[tick % 7] / 100;
      const QDateTime now = clock.Now();
      EXPECT_LE(prev.msecsTo(now), 1000) << speed << " " << tick;
      EXPECT_LE(std::llabs(start.msecsTo(now) - static_cast<qint64>(static_cast<double>(real) * speed)), 1000)
          << speed << " " << tick << ": the clock keeps its speed";
      prev = now;
    }
  }
  // What is made up is at most a second: a program that reads its clock too
  // seldom runs slower, a second per reading, and never jumps.
  qint64 real = 0;
  zv::SimulatedClock clock(start, 10.0, [&real] { return real; });
  for (int tick = 1; tick <= 10; ++tick) {
    real += 980;
    EXPECT_EQ(start.secsTo(clock.Now()), tick);
  }
  // Readings 50 ms apart (500 ms of the clock each) make up the one second
  // kept of the 88 s the slow readings lost, then run at the clock's speed.
  real += 50;
  EXPECT_EQ(start.msecsTo(clock.Now()), 11000);
  real += 50;
  EXPECT_EQ(start.msecsTo(clock.Now()), 12000);
  real += 50;
  EXPECT_EQ(start.msecsTo(clock.Now()), 12500);
}

TEST(SimulatedClock, TimersScaledToItsSpeed) {
  qint64 real = 0;
  const QDateTime start = zv::WallTime(2026, 12, 10, 2, 30, 0);
  EXPECT_EQ(zv::ScaledTimerIntervalMs(zv::SimulatedClock(start, 10.0, [&real] { return real; }), 980), 98);
  EXPECT_EQ(zv::ScaledTimerIntervalMs(zv::SimulatedClock(start, 4.0, [&real] { return real; }), 1000), 250);
  EXPECT_EQ(zv::ScaledTimerIntervalMs(zv::SimulatedClock(start, 1000.0, [&real] { return real; }), 980),
            zv::SimulatedClock::kStepMs);
  EXPECT_EQ(zv::ScaledTimerIntervalMs(zv::SimulatedClock(start, 0.5, [&real] { return real; }), 980), 980);
  EXPECT_EQ(zv::ScaledTimerIntervalMs(zv::ManualClock(start), 980), 980);
  EXPECT_EQ(zv::ScaledTimerIntervalMs(zv::SystemClock(), 1000), 1000);
}

TEST(SimulatedClock, AStallIsJumpedNotRunThroughSecondBySecond) {
  const QDateTime start = zv::WallTime(2026, 12, 10, 9, 0, 0);
  qint64 real = 0;
  zv::SimulatedClock clock(start, 50.0, [&real] { return real; });
  real += 20;
  EXPECT_EQ(start.secsTo(clock.Now()), 1);
  // The program did not read its clock for 1.6 s (80 s of this clock): the
  // next reading is 80 s on, and the one after goes on from there.
  real += 1600;
  EXPECT_EQ(start.secsTo(clock.Now()), 81);
  real += 20;
  EXPECT_EQ(start.secsTo(clock.Now()), 82);
  // At real speed a stall of 2.5 s is 2.5 s.
  qint64 real1 = 0;
  zv::SimulatedClock slow(start, 1.0, [&real1] { return real1; });
  real1 = 2500;
  EXPECT_EQ(start.msecsTo(slow.Now()), 2500);
}

TEST(SimulatedClock, SetToJumps) {
  qint64 real = 0;
  zv::SimulatedClock clock(zv::WallTime(2026, 12, 10, 9, 0, 0), 1.0, [&real] { return real; });
  clock.SetTo(zv::WallTime(2027, 1, 1, 0, 0, 0));
  EXPECT_EQ(clock.Now(), zv::WallTime(2027, 1, 1, 0, 0, 0));
  real = 500;
  EXPECT_EQ(clock.Now(), zv::WallTime(2027, 1, 1, 0, 0, 0).addMSecs(500));
}

// The PC clock reads the local time of the zone in force at each reading, as
// the desktop's own local time does.
TEST(SystemClock, ReadsTheLocalTimeOfTheZoneInForce) {
  const QByteArray zone = qgetenv("TZ");
  const bool hadZone = qEnvironmentVariableIsSet("TZ");
  zv::SystemClock clock;
  for (const char* tz : {"UTC", "UTC-3", "Europe/Moscow", "America/New_York"}) {
    qputenv("TZ", tz);
    const QDateTime first = QDateTime::currentDateTime();
    const QDateTime read = clock.Now();
    const QDateTime last = QDateTime::currentDateTime();
    EXPECT_EQ(read.timeSpec(), Qt::UTC) << tz;
    EXPECT_LE(QDateTime(first.date(), first.time(), Qt::UTC), read) << tz;
    EXPECT_LE(read, QDateTime(last.date(), last.time(), Qt::UTC)) << tz;
  }
  if (hadZone) {
    qputenv("TZ", zone);
  } else {
    qunsetenv("TZ");
  }
}

TEST(ProgramClock, TakesTheEnvironment) {
  qputenv("ZV_TEST_CLOCK", "2026-12-10T09:00:00x60");
  auto clock = zv::ProgramClock("ZV_TEST_CLOCK");
  EXPECT_LT(zv::WallTime(2026, 12, 10, 9, 0, 0).msecsTo(clock->Now()), 2000);
  qputenv("ZV_TEST_CLOCK", "nonsense");
  auto system = zv::ProgramClock("ZV_TEST_CLOCK");
  EXPECT_GT(system->Now().date().year(), 2020);
  qunsetenv("ZV_TEST_CLOCK");
}

TEST(OleDate, RoundTripsAndMatchesTheStoredForm) {
  EXPECT_DOUBLE_EQ(zv::ToOleDate(zv::WallTime(1899, 12, 30)), 0.0);
  EXPECT_DOUBLE_EQ(zv::ToOleDate(zv::WallTime(1900, 1, 1, 12, 0, 0)), 2.5);
  EXPECT_NEAR(zv::ToOleDate(zv::WallTime(2026, 12, 10, 6, 0, 0)), 46366.25, 1e-9);
  for (const QDateTime& t : {zv::WallTime(2026, 12, 10, 23, 59, 59), zv::WallTime(2024, 2, 29, 0, 0, 1)}) {
    EXPECT_EQ(zv::FromOleDate(zv::ToOleDate(t)), t);
  }
}

}  // namespace
