// The exit's switch request to the MOR meters: it goes out, it is waited for
// at most kMorSwitchWaitMs on the engine's clock, and a silent meter or a
// missing complex does not hold the exit. Run on a pumped engine, an
// in-memory line and a manual steady clock: no real time passes.
#include <gtest/gtest.h>

#include <chrono>

#include "platform/devices.h"
#include "platform/line_pump.h"
#include "platform/memory_line.h"
#include "platform/steady_clock.h"
#include "station/app/startup.h"

namespace {

using namespace std::chrono_literals;

// A meter on an in-memory line, an engine pumped on a manual clock, and the
// drive the exit's wait uses: each step lets the meter answer what it has
// received, then moves the clock 5 ms on.
class SwitchLine {
 public:
  explicit SwitchLine(QByteArray answer) : answer_(std::move(answer)) {
    zv::ComPortMap ports;
    EXPECT_TRUE(ports.Attach(u"COM9", line_));
    devices_ = std::make_unique<zv::Devices>(ports, clock_, zv::Devices::Drive::kPump);
    group_.Add(*devices_);
    drive_.Clock = &clock_;
    drive_.Drive = zv::Devices::Drive::kPump;
    drive_.Step = [this] {
      group_.Settle();
      const QByteArray got = line_->FarRead();
      received_ += static_cast<int>(got.size());
      if (!got.isEmpty() && !answer_.isEmpty()) line_->FarWrite(answer_);
      group_.Advance(5ms);
    };
  }

  // A complex on the meter's line whose commands 0 (measure) and 1 (switch)
  // send "M" and "S" and await "A...Z" for at most 300 ms.
  int32_t SwitchComplex() {
    const int32_t complex = devices_->_dvCreateComplex(QStringLiteral("COM9"), 1200, 0, 8, 0, 1, 1);
    EXPECT_GT(complex, 0);
    EXPECT_NE(devices_->_dvStartNewKadr(complex, 0, QByteArray("M"), 1, 'A', 1, 'Z', 1, 0, 300, 16, 0, 0, 0, 0), 0);
    EXPECT_NE(devices_->_dvStartNewKadr(complex, 1, QByteArray("S"), 1, 'A', 1, 'Z', 1, 0, 300, 16, 0, 0, 0, 0), 0);
    return complex;
  }

  zv::ManualSteadyClock clock_;
  std::shared_ptr<zv::MemoryLine> line_ = zv::MemoryLine::Create();
  std::unique_ptr<zv::Devices> devices_;
  zv::PumpGroup group_{clock_};
  ostrel::Station::ExchangeDrive drive_;
  QByteArray answer_;
  int received_ = 0;
};

TEST(ExitSwitchRequest, GoesOutAndIsAnswered) {
  SwitchLine w("AOKZ");
  const int32_t complex = w.SwitchComplex();
  const auto start = w.clock_.Now();
  EXPECT_TRUE(ostrel::SendRequestAndWait(*w.devices_, w.drive_, complex, 1, 0, ostrel::kMorSwitchWaitMs));
  EXPECT_GE(w.received_, 1);
  EXPECT_LT(w.clock_.Now() - start, 100ms);
}

TEST(ExitSwitchRequest, SilentMeterDoesNotHoldTheExit) {
  SwitchLine w({});
  const int32_t complex = w.SwitchComplex();
  // A poll's request ahead of the switch request is dismissed on the way.
  ASSERT_EQ(w.devices_->_dvAddRequest(complex, 0, 0), 1);
  const auto start = w.clock_.Now();
  EXPECT_FALSE(ostrel::SendRequestAndWait(*w.devices_, w.drive_, complex, 1, 0, ostrel::kMorSwitchWaitMs));
  // The switch request fails on its own answer time, within the exit's bound.
  EXPECT_LE(w.clock_.Now() - start, std::chrono::milliseconds(ostrel::kMorSwitchWaitMs) + 5ms);
  EXPECT_GE(w.received_, 2);  // both requests went out
}

TEST(ExitSwitchRequest, UnknownComplexIsNotWaitedFor) {
  SwitchLine w({});
  const auto start = w.clock_.Now();
  EXPECT_FALSE(ostrel::SendRequestAndWait(*w.devices_, w.drive_, 77, 1, 0, ostrel::kMorSwitchWaitMs));
  EXPECT_EQ(w.clock_.Now(), start);
}

}  // namespace
