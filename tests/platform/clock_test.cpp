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

TEST(SimulatedClock, VisitsEverySecondHoweverFast) {
  const QDateTime start = zv::WallTime(2026, 12, 10, 9, 0, 0);
  zv::SimulatedClock clock(start, 100000.0);
  QDateTime prev = clock.Now();
  // However much real time passes between readings, a reading is at most one
  // second after the one before it.
  for (int i = 0; i < 200; ++i) {
    const QDateTime now = clock.Now();
    EXPECT_LE(prev.msecsTo(now), 1000);
    EXPECT_GE(prev.msecsTo(now), 0);
    prev = now;
  }
  EXPECT_GE(prev, start);
}

TEST(SimulatedClock, SetToJumps) {
  zv::SimulatedClock clock(zv::WallTime(2026, 12, 10, 9, 0, 0), 1.0);
  clock.SetTo(zv::WallTime(2027, 1, 1, 0, 0, 0));
  EXPECT_LT(zv::WallTime(2027, 1, 1, 0, 0, 0).msecsTo(clock.Now()), 1000);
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
