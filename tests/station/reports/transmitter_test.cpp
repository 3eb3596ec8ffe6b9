// The communications-station transmitter as a state machine: receipts per
// dispatch mode, transmissions, the give-up, the rejection, the queue of
// telegrams armed while one is pending.
#include <gtest/gtest.h>

#include <vector>

#include "platform/codepage.h"
#include "station/reports/transmitter.h"
#include "tests/support/utf8.h"

namespace {

using ostrel::OperatorMessage;
using ostrel::TransmitterInputs;
using ostrel::TransmitterState;
using ostrel::TransmitterStep;
using testing_support::Q;
using Kind = OperatorMessage::Kind;

const QByteArray kFill(5, static_cast<char>(0xFF));

// A transmitter driven run by run, with what the line brings before each.
struct Transmitter {
  explicit Transmitter(int16_t mode) { in.DispatchMode = mode; }
  void Arm(const QString& telegram, const QString& journal = QString()) {
    in.Transmitter = ostrel::ArmTelegram(in.Transmitter, {telegram, journal});
  }
  TransmitterStep Run(const QByteArray& received = QByteArray()) {
    in.Received = received;
    in.NowTime = in.NowTime.addSecs(10);
    TransmitterStep step = ostrel::CheckTelegramReceipt(in);
    in.Transmitter = step.State;
    return step;
  }
  TransmitterInputs in{QDateTime(QDate(2026, 12, 10), QTime(12, 29, 59), Qt::UTC), 1, {}, {}, {}};
};

std::vector<Kind> Kinds(const TransmitterStep& step) {
  std::vector<Kind> kinds;
  for (const auto& m : step.Messages.Items) kinds.push_back(m.What);
  return kinds;
}

TEST(Transmitter, ModeOneTransmitsFramedInFillBytesAndTheEchoOfTheTelegramConfirms) {
  Transmitter t(1);
  const QString metar = Q("METAR ZQ99 101230Z 24005MPS 9999 SKC 12/11 Q1013\r\r\nNOSIG");
  t.Arm(metar);
  // Before the first transmission nothing can be its receipt, not even an
  // echo of the same text.
  TransmitterStep step = t.Run("\x01" + zv::ToCp1251(metar) + "\x03");
  EXPECT_EQ(step.Send, kFill + zv::ToCp1251(metar) + kFill);
  EXPECT_TRUE(step.State.TelegramPending);
  EXPECT_TRUE(step.State.TelegramReceipt.isEmpty());
  // Another telegram's echo, a piece of this one: no receipt, sent again.
  step = t.Run("\x01METAR ZQ99 101200Z\x03");
  EXPECT_EQ(step.Send, kFill + zv::ToCp1251(metar) + kFill);
  step = t.Run("\x01" "METAR ZQ99 101230Z 24005MPS");
  EXPECT_EQ(step.State.TelegramRetries, 3);
  EXPECT_EQ(step.State.TelegramReceipt, QStringLiteral("\x01" "METAR ZQ99 101230Z 24005MPS"));
  // The echo with the station's own line breaks and blanks around the text.
  step = t.Run("xx\x01 METAR ZQ99 101230Z 24005MPS 9999 SKC\r\n12/11 Q1013 NOSIG \x03 yy");
  EXPECT_FALSE(step.State.TelegramPending);
  EXPECT_TRUE(step.Send.isEmpty());
  EXPECT_FALSE(step.EnableSendSvodka);
  ASSERT_EQ(Kinds(step), (std::vector<Kind>{Kind::Journal, Kind::StatusLine}));
  EXPECT_EQ(step.Messages.Items[0].Text, Q("Сообщение передано станции связи. Квитанция получена."));
  EXPECT_EQ(step.Messages.Items[1].Text, Q("12:30:39 - Сообщение передано станции связи. Квитанция получена."));
  EXPECT_EQ(step.Messages.Items[1].Colour, 7);
  EXPECT_TRUE(step.Messages.Items[1].Beep);
}

TEST(Transmitter, ThreeTransmissionsThenTheAlarmWithCharactersTwoToTwenty) {
  for (const int16_t mode : {1, 3, 4}) {
    Transmitter t(mode);
    t.Arm(QStringLiteral("METAR ZQ99 101230Z NIL"));
    for (int run = 1; run <= 3; ++run) {
      const TransmitterStep step = t.Run();
      EXPECT_TRUE(step.State.TelegramPending) << mode << " run " << run;
      EXPECT_EQ(step.Send.isEmpty(), mode == 3) << mode;  // mode 3 transmits nothing
      EXPECT_TRUE(step.Messages.Items.empty());
    }
    const TransmitterStep step = t.Run();
    EXPECT_FALSE(step.State.TelegramPending);
    EXPECT_TRUE(step.Send.isEmpty());
    EXPECT_TRUE(step.EnableSendSvodka);
    ASSERT_EQ(Kinds(step), (std::vector<Kind>{Kind::Journal, Kind::StatusLine})) << mode;
    EXPECT_EQ(step.Messages.Items[0].Text,
              Q("*** Станция связи НЕ ОТВЕЧАЕТ! Телеграмма ETAR ZQ99 101230Z N...  НЕ ПЕРЕДАНА ***"));
    EXPECT_EQ(step.Messages.Items[1].Text,
              Q("12:30:39 - *** Станция связи НЕ ОТВЕЧАЕТ! Телеграмма не передана !!!"));
    EXPECT_EQ(step.Messages.Items[1].Colour, 12);
    EXPECT_TRUE(t.Run().Messages.Items.empty());  // idle
  }
}

TEST(Transmitter, ModeFourRepliesOfBothPairs) {
  struct Case {
    const char* name;
    QByteArray received;
    bool pending;
    std::vector<Kind> told;
    const char* text;
  };
  const std::vector<Case> cases = {
      {"exactly the OK of the METAR pair", "OK", false, {Kind::Journal, Kind::StatusLine},
       "Сообщение передано станции связи. Квитанция получена."},
      {"the OK of the SPECI pair", "SOK\x03", false, {Kind::Journal, Kind::StatusLine},
       "Сообщение передано станции связи. Квитанция получена."},
      // The detail starts at the character "length of ERR" of the receipt.
      {"the Error of the METAR pair", "ERR bad", false, {Kind::Notice, Kind::Journal}, "Ошибка в телеграмме. R bad"},
      {"the Error found inside", "xyERR bad\x03zz", false, {Kind::Notice, Kind::Journal},
       "Ошибка в телеграмме. ERR bad\x03"},
      {"the Error of the SPECI pair", "SFAIL 7", false, {Kind::Notice, Kind::Journal},
       "Ошибка в телеграмме. L 7"},
      {"OK and a blank is neither", "OK ", true, {}, ""},
      {"two letters, ETX and more", "OK\x03more", true, {}, ""},
      {"nothing", "", true, {}, ""},
  };
  for (const Case& c : cases) {
    Transmitter t(4);
    t.in.ModeFourReplies = {QStringLiteral("OK"), QStringLiteral("ERR"), QStringLiteral("SOK\x03"),
                            QStringLiteral("SFAIL")};
    t.Arm(QStringLiteral("SPECI ZQ99 101241Z"));
    EXPECT_EQ(t.Run().Send, QByteArray("SPECI ZQ99 101241Z")) << c.name;  // its bytes alone
    const TransmitterStep step = t.Run(c.received);
    EXPECT_EQ(step.State.TelegramPending, c.pending) << c.name;
    EXPECT_EQ(Kinds(step), c.told) << c.name;
    if (!c.told.empty()) {
      EXPECT_EQ(step.Messages.Items[0].Text, Q(c.text)) << c.name;
    }
    EXPECT_EQ(step.EnableSendSvodka, !c.pending) << c.name;
    // A rejected or confirmed telegram is not sent again; one without a
    // receipt is.
    EXPECT_EQ(step.Send.isEmpty(), !c.pending) << c.name;
  }
}

TEST(Transmitter, ReceiptsAreTakenFromSohOrTheFirstByteThroughTheFirstEtx) {
  EXPECT_EQ(ostrel::TelegramReceiptOf("\x03\x01" "a\x03", 1), QStringLiteral("\x03"));
  EXPECT_EQ(ostrel::TelegramReceiptOf("zz\x01" "ab\x03" "cd", 2), QStringLiteral("\x01" "ab\x03"));
  EXPECT_EQ(ostrel::TelegramReceiptOf("zz\x01" "ab", 3), QStringLiteral("\x01" "ab"));
  EXPECT_EQ(ostrel::TelegramReceiptOf("OK\x03" "xyz", 4), QStringLiteral("OK\x03"));
  EXPECT_EQ(ostrel::TelegramReceiptOf("OK xyz", 4), QStringLiteral("OK xyz"));
  EXPECT_EQ(ostrel::TelegramReceiptOf(zv::ToCp1251(Q("\x01ЦЦА\x03")), 1), Q("\x01ЦЦА\x03"));
  // At most 512 bytes a run.
  EXPECT_EQ(ostrel::TelegramReceiptOf(QByteArray(600, 'x') + "\x03", 4).size(), 512);
}

TEST(Transmitter, ModeTwoHandsEveryTelegramToTheFoldersAtTheFirstRun) {
  Transmitter t(2);
  t.Arm(QStringLiteral("ZCZC METAR 1"), QStringLiteral("METAR 1"));
  t.Arm(QStringLiteral("ZCZC SPECI 2"), QStringLiteral("SPECI 2"));  // within the same ten seconds
  EXPECT_TRUE(t.in.Transmitter.TelegramPending);
  EXPECT_EQ(t.in.Transmitter.WaitingTelegrams.size(), 1U);
  const TransmitterStep step = t.Run(QByteArray("\x01" "QSL\x03"));
  EXPECT_FALSE(step.State.TelegramPending);
  EXPECT_TRUE(step.State.WaitingTelegrams.empty());
  EXPECT_TRUE(step.Send.isEmpty());
  EXPECT_TRUE(step.Messages.Items.empty());
  EXPECT_EQ(step.ToFolders, (std::vector<ostrel::ArmedTelegram>{{QStringLiteral("ZCZC METAR 1"), QStringLiteral("METAR 1")},
                                                                 {QStringLiteral("ZCZC SPECI 2"), QStringLiteral("SPECI 2")}}));
}

// A METAR followed within ten seconds by a SPECI: the SPECI waits for the
// METAR's exchange to end and then gets three transmissions of its own.
TEST(Transmitter, ATelegramArmedWhileOneIsPendingWaitsItsTurn) {
  Transmitter t(4);
  t.in.ModeFourReplies = {QStringLiteral("\x01QSL\x03"), QStringLiteral("\x01QTA"), QStringLiteral("\x01QSL SPECI\x03"),
                          QStringLiteral("\x01QTA SPECI")};
  t.Arm(QStringLiteral("METAR"));
  EXPECT_EQ(t.Run().Send, QByteArray("METAR"));
  t.Arm(QStringLiteral("SPECI"));
  EXPECT_EQ(t.in.Transmitter.TelegramToSend, QStringLiteral("METAR"));
  // The METAR confirmed: the SPECI is armed; its first transmission at the next run.
  TransmitterStep step = t.Run("\x01QSL\x03");
  EXPECT_EQ(Kinds(step), (std::vector<Kind>{Kind::Journal, Kind::StatusLine}));
  EXPECT_TRUE(step.Send.isEmpty());
  EXPECT_TRUE(step.State.TelegramPending);
  EXPECT_EQ(step.State.TelegramToSend, QStringLiteral("SPECI"));
  EXPECT_EQ(step.State.TelegramRetries, 0);
  // A late second receipt of the METAR is not the SPECI's.
  step = t.Run("\x01QSL\x03");
  EXPECT_EQ(step.Send, QByteArray("SPECI"));
  EXPECT_TRUE(step.State.TelegramPending);
  EXPECT_EQ(t.Run().Send, QByteArray("SPECI"));
  EXPECT_EQ(t.Run().Send, QByteArray("SPECI"));
  step = t.Run();
  EXPECT_FALSE(step.State.TelegramPending);
  EXPECT_TRUE(step.Messages.Items[0].Text.endsWith(Q("НЕ ПЕРЕДАНА ***")));
}

TEST(Transmitter, NothingHappensWhileNoTelegramIsPending) {
  Transmitter t(1);
  const TransmitterStep step = t.Run("\x01" "x\x03");
  EXPECT_EQ(step.State, TransmitterState{});
  EXPECT_TRUE(step.Send.isEmpty());
  EXPECT_TRUE(step.Messages.Items.empty());
  EXPECT_FALSE(step.EnableSendSvodka);
}

}  // namespace
