// The answer intake every polled decoder starts with (TakeAnswer): what each
// of its rules does with a failed request and with the answer of a service
// command, on a meter of three commands played by the simulator.
#include "station/instruments/base/answer_intake.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <vector>

#include "platform/codepage.h"
#include "platform/devices.h"
#include "tests/station/instruments/meteo_line_fixture.h"

namespace {

using ostrel::AnswerRules;
using ostrel::CommandSet;
using ostrel::OtherAnswer;

// Command 0 measures; 1 and 2 are service commands. Each sends one frame.
QByteArray ThreeCommands() {
  QString kom = QStringLiteral("Port=31\r\nBaud=9600\r\nParity=0\r\nBits=8\r\nStops=0\r\nRTS=1\r\nDTR=1\r\n");
  for (int c = 0; c < 3; ++c)
    kom += QStringLiteral("KOM=%1\r\nKADR=0\r\nSend=Q%1¶\r\nAnswer=AX¶\r\nPause1=300\r\nENDKADR\r\nENDKOM\r\n").arg(c);
  return zv::ToCp1251(kom);
}

class AnswerIntake : public ::testing::Test {
 protected:
  void SetUp() override {
    line.WriteKom(QStringLiteral("M.KOM"), ThreeCommands());
    QString error;
    ASSERT_TRUE(line.Start(QStringLiteral("[meter M]\nprotocol = M.KOM\ntype = generic\n"
                                          "answer.0.0 = \"A0\\r\"\nanswer.1.0 = \"A1\\r\"\nanswer.2.0 = \"A2\\r\"\n"),
                           &error))
        << error.toStdString();
    complex = line.Load(QStringLiteral("M.KOM"));
    ASSERT_NE(complex, 0);
  }

  zv::Devices& devices() { return *line.st.Devices; }
  ostrel::ExchangeState Front() { return ostrel::AskExchange(devices(), complex); }
  // Runs the lines until the oldest request has finished or failed.
  void Settle() {
    line.lines.RunUntil([&] { return Front().State != zv::Devices::kUnderWay; }, std::chrono::seconds(30));
  }
  // Queues `command` and lets it finish, or fail when the meter is silent.
  void Run(int command, bool fails, int parameter = 0) {
    line.simulator->SetMode(QStringLiteral("M"), fails ? sim::Mode::kSilent : sim::Mode::kNormal);
    devices()._dvAddRequest(complex, command, parameter);
    Settle();
    line.simulator->SetMode(QStringLiteral("M"), sim::Mode::kNormal);
  }

  meteo_test::MeteoLine line;
  int32_t complex = 0;
};

TEST_F(AnswerIntake, FailedRequestsAreQueuedAgainOrLookedPastAsTheRulesSay) {
  struct Case {
    CommandSet requeue;
    CommandSet lookPast;
    int command;
    bool queuedAgain;
    bool lookedPast;
  };
  const std::vector<Case> cases = {
      {CommandSet::None, CommandSet::None, 0, false, false},
      {CommandSet::NotZero, CommandSet::None, 0, false, false},  // a failed measurement is never queued again
      {CommandSet::NotZero, CommandSet::None, 2, true, false},
      {CommandSet::AboveZero, CommandSet::None, 1, true, false},
      {CommandSet::One, CommandSet::AboveOne, 1, true, false},
      {CommandSet::One, CommandSet::AboveOne, 2, false, true},
      {CommandSet::None, CommandSet::NotZero, 1, false, true},
      {CommandSet::None, CommandSet::NotZero, 0, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "requeue " << static_cast<int>(c.requeue) << ", look past "
                                      << static_cast<int>(c.lookPast) << ", command " << c.command);
    Run(c.command, true, 7);
    ASSERT_GE(Front().State, zv::Devices::kNoAnswer);
    devices()._dvAddRequest(complex, 0, 0);  // a measurement waits behind it
    const std::optional<int16_t> taken =
        ostrel::TakeAnswer(devices(), complex, AnswerRules{.Requeue = c.requeue, .LookPast = c.lookPast});
    // Looked past, the look ends at the measurement, which is under way now.
    ASSERT_TRUE(taken);
    EXPECT_EQ(*taken, c.lookedPast ? ostrel::kPollUnderWay : ostrel::kPollBad);
    Settle();
    EXPECT_EQ(Front().Command, 0);
    devices()._dvKillCurrentKadr(complex);
    Settle();
    if (c.queuedAgain) {
      EXPECT_EQ(Front().Command, c.command);
      EXPECT_EQ(Front().Parameter, 7);
      devices()._dvKillCurrentKadr(complex);
    }
    EXPECT_EQ(Front().State, zv::Devices::kNothing);
  }
}

TEST_F(AnswerIntake, AServiceAnswerIsDismissedLookedPastOrHandedOn) {
  for (const OtherAnswer other : {OtherAnswer::Dismiss, OtherAnswer::LookPast, OtherAnswer::Decode}) {
    SCOPED_TRACE(static_cast<int>(other));
    Run(1, false);
    devices()._dvAddRequest(complex, 0, 0);
    ostrel::ExchangeState seen;
    const std::optional<int16_t> taken = ostrel::TakeAnswer(devices(), complex, {.Other = other}, &seen);
    switch (other) {
      case OtherAnswer::Dismiss:
        EXPECT_EQ(taken, std::optional<int16_t>(ostrel::kPollNothing));
        EXPECT_EQ(seen.Command, 1);
        break;
      case OtherAnswer::LookPast:
        EXPECT_EQ(taken, std::optional<int16_t>(ostrel::kPollUnderWay));
        EXPECT_EQ(seen.State, zv::Devices::kUnderWay);
        break;
      case OtherAnswer::Decode:
        // Handed on undismissed: the caller reads it.
        EXPECT_EQ(taken, std::nullopt);
        EXPECT_EQ(seen.Command, 1);
        EXPECT_EQ(ostrel::ReceivedFrame(devices(), complex, 0, 32), QByteArray("A1\r"));
        devices()._dvKillCurrentKadr(complex);
        break;
    }
    Settle();
    EXPECT_EQ(Front().Command, 0);
    // A measurement is always handed on.
    EXPECT_EQ(ostrel::TakeAnswer(devices(), complex, {.Other = other}), std::nullopt);
    devices()._dvKillCurrentKadr(complex);
  }
}

TEST_F(AnswerIntake, TheHookSeesAFailedRequestBeforeItIsDismissedAndNothingElse) {
  std::vector<int32_t> failed;
  const auto hook = [&](const ostrel::ExchangeState& s) {
    failed.push_back(s.Command);
    EXPECT_GE(Front().State, zv::Devices::kNoAnswer);  // not dismissed yet
  };
  Run(2, true);
  EXPECT_EQ(ostrel::TakeAnswer(devices(), complex, {}, hook), std::optional<int16_t>(ostrel::kPollBad));
  Run(1, false);
  EXPECT_EQ(ostrel::TakeAnswer(devices(), complex, {}, hook), std::optional<int16_t>(ostrel::kPollNothing));
  devices()._dvAddRequest(complex, 0, 0);
  EXPECT_EQ(ostrel::TakeAnswer(devices(), complex, {}, hook), std::optional<int16_t>(ostrel::kPollUnderWay));
  EXPECT_EQ(failed, std::vector<int32_t>{2});
}

}  // namespace
