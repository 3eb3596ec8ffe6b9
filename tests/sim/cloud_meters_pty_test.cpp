// One run of each cloud-base type on a real pseudo-terminal: the simulator's
// thread and the engine's workers, as in the program, in real time. Named
// *Pty*, so CTest runs them one at a time.
#include <gtest/gtest.h>

#include "tests/sim/cloud_meter_fixture.h"

namespace {

using cloud_test::CloudMeterPty;
using ostrel::kPollBad;
using ostrel::kPollGood;

TEST_F(CloudMeterPty, DvoOnAPseudoTerminal) {
  Start(QStringLiteral("dvo"), QStringLiteral("calibration = 0 100 0\nsky = 1\nlayer1 = 380"));
  OpenWindows(0);
  EXPECT_EQ(Measure(), kPollGood);
  EXPECT_NEAR(out_.Value1, 380, 0.1);
  EXPECT_EQ(form3_[QStringLiteral("Label2")], QStringLiteral("Есть"));
  EXPECT_EQ(form3_[QStringLiteral("Label4")], QStringLiteral("380.0"));
}

TEST_F(CloudMeterPty, LvvhOnAPseudoTerminal) {
  Start(QStringLiteral("lvvh"), QStringLiteral("sky = 3\nlayer1 = 250\nlayer2 = 900\nlayer3 = 2400"));
  EXPECT_EQ(Measure(), kPollGood);
  EXPECT_EQ(out_.Value1, 250);
  EXPECT_EQ(out_.Value2, 0);
  Set(QStringLiteral("fault"), QStringLiteral("checksum"));
  EXPECT_EQ(Measure(), kPollBad);
  EXPECT_EQ(Journal().size(), 1);
}

TEST_F(CloudMeterPty, ProminOnAPseudoTerminal) {
  Start(QStringLiteral("promin"), QStringLiteral("sky = 4\nvv = 70"));
  EXPECT_EQ(Measure(), kPollGood);
  EXPECT_EQ(out_.Value1, 70);
  Set(QStringLiteral("error"), QStringLiteral("1005"));
  EXPECT_EQ(Measure(), kPollBad);
  EXPECT_EQ(Journal(), QStringList(QStringLiteral("Ошибка измерителя ВНГО ОПН Основной.. Не обнаружен фронт сигнала.")));
}

}  // namespace
