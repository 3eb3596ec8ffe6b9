#include <gtest/gtest.h>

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
  // Time a step did not cover (a tick 100 ms late) is not made up.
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
