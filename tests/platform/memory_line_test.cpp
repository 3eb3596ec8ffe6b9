// The in-memory line and the steady clocks the engine runs on.
#include "platform/memory_line.h"

#include <gtest/gtest.h>

#include "platform/line_pump.h"
#include "platform/steady_clock.h"

namespace {

using namespace std::chrono_literals;
using zv::MemoryLine;

// The line behaves as a wire: nothing is kept for a port end that is not
// open, a hang-up is reported once and keeps the port end shut until the
// line is restored.
TEST(MemoryLine, BehavesAsAWireWithAHangUpReportedOnce) {
  auto line = MemoryLine::Create();
  auto port = line->PortEnd();
  char buf[16];
  EXPECT_FALSE(port->IsOpen());
  EXPECT_EQ(port->Read(buf, sizeof buf), -1);
  line->FarWrite("nobody listens");
  ASSERT_TRUE(port->Open());
  EXPECT_EQ(port->Read(buf, sizeof buf), 0);

  line->FarWrite("abc");
  EXPECT_EQ(port->Read(buf, 2), 2);
  EXPECT_EQ(QByteArray(buf, 2), "ab");
  port->DiscardInput();
  EXPECT_EQ(port->Read(buf, sizeof buf), 0);
  line->FarWrite("unread");
  port->Close();
  ASSERT_TRUE(port->Open());
  EXPECT_EQ(port->Read(buf, sizeof buf), 0);  // closing dropped it

  int wakes = 0;
  port->SetWakeup([&] { ++wakes; });
  line->HangUp();
  EXPECT_EQ(wakes, 1);
  EXPECT_EQ(port->Write("x", 1), -1);
  EXPECT_EQ(port->LastError(), "hang-up");
  EXPECT_FALSE(port->IsOpen());
  EXPECT_FALSE(port->Open());
  line->Restore();
  ASSERT_TRUE(port->Open());
  EXPECT_EQ(port->Write("x", 1), 1);
  EXPECT_EQ(line->FarRead(), "x");
  EXPECT_EQ(line->PortOpens(), 3);
}

// A manual clock moves only when told to, never backwards, and wakes its
// watchers; a group of pumped parts is moved from one due moment to the next.
TEST(ScaledSteadyClock, RunsItsSpeedTimesFasterThanItsBase) {
  zv::ManualSteadyClock base;
  const zv::ScaledSteadyClock fast(45, base);
  const zv::SteadyTime t0 = fast.Now();
  base.Advance(100ms);
  EXPECT_EQ(fast.Now() - t0, 4500ms);
  // A wait is the base's: until the base is moved (a real base: the real
  // time to the moment, 45 times shorter).
  int moves = 0;
  const uint64_t id = fast.AddWatcher([&] { ++moves; });
  EXPECT_EQ(fast.RealWait(t0 + 4500ms), std::chrono::nanoseconds::zero());
  EXPECT_FALSE(fast.RealWait(t0 + 4600ms));
  base.Advance(1ms);
  EXPECT_EQ(moves, 1);
  fast.RemoveWatcher(id);
  const zv::ScaledSteadyClock real(45);
  const auto wait = real.RealWait(real.Now() + 4500ms);
  ASSERT_TRUE(wait);
  EXPECT_LE(*wait, 100ms + 1us);
  EXPECT_GT(*wait, 50ms);
}

TEST(ManualSteadyClock, MovesWhenToldAndWakesItsWatchers) {
  zv::ManualSteadyClock clock;
  const zv::SteadyTime t0 = clock.Now();
  int moves = 0;
  const uint64_t id = clock.AddWatcher([&] { ++moves; });
  EXPECT_EQ(clock.RealWait(t0), std::chrono::nanoseconds::zero());
  EXPECT_FALSE(clock.RealWait(t0 + 1ms));  // until it is moved
  clock.Advance(5ms);
  clock.AdvanceTo(t0);  // not backwards
  EXPECT_EQ(clock.Now(), t0 + 5ms);
  EXPECT_EQ(moves, 2);
  clock.RemoveWatcher(id);
  clock.Advance(1ms);
  EXPECT_EQ(moves, 2);

  // A part due at set moments: the group stops at each of them.
  struct Ticker : zv::Pumped {
    explicit Ticker(zv::ManualSteadyClock& c) : clock(c), next(c.Now() + 30ms) {}
    bool Pump() override {
      if (seen.size() == 3 || clock.Now() < next) return false;
      seen.push_back(clock.Now());
      next += 30ms;
      return true;
    }
    zv::SteadyTime NextDue() const override { return seen.size() < 3 ? next : zv::kNever; }
    zv::ManualSteadyClock& clock;
    zv::SteadyTime next;
    std::vector<zv::SteadyTime> seen;
  } ticker(clock);
  zv::PumpGroup group(clock);
  group.Add(ticker);
  const zv::SteadyTime start = clock.Now();
  group.Advance(100ms);
  EXPECT_EQ(ticker.seen, (std::vector<zv::SteadyTime>{start + 30ms, start + 60ms, start + 90ms}));
  EXPECT_EQ(clock.Now(), start + 100ms);
  EXPECT_FALSE(group.RunUntil([] { return false; }, 1h));
  EXPECT_EQ(clock.Now(), start + 100ms + 1h);
}

}  // namespace
