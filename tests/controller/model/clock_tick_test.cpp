// The clock tick: the clock caption, two ticks in one second, the slot stamp
// (also after a late tick), the link supervision (exactly 70 s is no loss,
// the next tick loses once, 13 beeps, the port opened again, a port that
// cannot be reopened retried and reported once), a clock stepped forward by
// a frame, and the day and month roll-overs with the new day's journal.
#include "controller/model/clock_tick.h"

#include <gtest/gtest.h>

#include <QDir>

#include "controller/model/controller_display.h"
#include "controller/model/controller_startup.h"
#include "controller/model/frame_decoder.h"
#include "platform/numtext.h"
#include "tests/support/controller_fixture.h"
#include "tests/support/utf8.h"

namespace {

using testing_support::BracketedFrame;
using testing_support::ControllerBody;
using testing_support::ControllerFixture;
using testing_support::Q;

class Ticking {
 public:
  explicit Ticking(const QDateTime& start = zv::WallTime(2026, 12, 10, 10, 14, 50)) : f(start), d(*f.display) {
    f.WriteSettings(testing_support::kDemoControllerSettings);
    EXPECT_TRUE(kestan::StartController(d, f.notices).Running);
    f.journal.clear();
  }
  kestan::TickEffects TickAfter(qint64 ms) {
    f.clock.Advance(ms);
    return kestan::OnTimer1(d);
  }
  // A frame stamped with the clock's time arrives now.
  void Frame() {
    kestan::OnReceive(d, BracketedFrame(ControllerBody(zv::FormatTime(f.clock.Now(), u"DD.MM.YYYY hh:mm:ss"))));
  }

  ControllerFixture f;
  kestan::ControllerDisplay& d;
};

TEST(ClockTick, CaptionAndTwoTicksInOneSecond) {
  Ticking t;
  const kestan::TickEffects first = t.TickAfter(1100);
  EXPECT_TRUE(first.NewSecond);
  EXPECT_EQ(t.d.Screen.DaTime, QStringLiteral(" 10.12.2026 10:14:51"));
  // 10:14:51.1 and 10:14:51.9: the second tick changes nothing.
  const kestan::TowerScreen before = t.d.Screen;
  const QString stamp = t.d.SlotStamp;
  const QDateTime prev = t.d.PrevTickTime;
  EXPECT_FALSE(t.TickAfter(800).NewSecond);
  EXPECT_EQ(t.d.Screen, before);
  EXPECT_EQ(t.d.SlotStamp, stamp);
  EXPECT_EQ(t.d.PrevTickTime, prev);
}

TEST(ClockTick, SlotStampOnQuarterMinutesAlsoAfterALateTick) {
  Ticking t;  // 10:14:50
  t.TickAfter(9000);  // 10:14:59
  t.d.SlotStamp.clear();
  EXPECT_TRUE(t.TickAfter(1000).Stamped);  // 10:15:00
  EXPECT_EQ(t.d.SlotStamp, QStringLiteral("10:15:00"));
  EXPECT_FALSE(t.TickAfter(1000).Stamped);  // 10:15:01
  // A late tick: 10:15:14 then 10:15:16, second 15 skipped; the stamp is
  // the skipped slot's, not the previous one's.
  t.TickAfter(13000);
  EXPECT_TRUE(t.TickAfter(2000).Stamped);
  EXPECT_EQ(t.d.SlotStamp, QStringLiteral("10:15:15"));
}

TEST(ClockTick, LinkLostOnceAfterMoreThanSeventySeconds) {
  Ticking t;
  // No frame ever: no loss however long.
  for (int i = 0; i < 100; ++i) EXPECT_FALSE(t.TickAfter(1000).LinkLost);
  EXPECT_EQ(t.d.Screen.Reports.Messa, kestan::MessaDesignText());

  // The last frame at 10:15:00.4 (the clock is at 10:16:30 now: set back).
  t.f.clock.SetTo(zv::WallTime(2026, 12, 10, 10, 15, 0).addMSecs(400));
  kestan::OnTimer1(t.d);
  t.Frame();
  ASSERT_TRUE(t.d.Link.LastReceiveTime.isValid());
  const int opens = t.f.line->PortOpens();
  t.f.journal.clear();
  // Exactly 70 s: nothing.
  EXPECT_FALSE(t.TickAfter(70000).LinkLost);
  // The next tick: lost, once.
  const kestan::TickEffects lost = t.TickAfter(980);
  EXPECT_TRUE(lost.LinkLost);
  EXPECT_EQ(lost.Beeps, 13);
  EXPECT_EQ(t.d.Screen.Reports.Messa, Q("Связь потеряна в 10:15:00 Отображаются последние полученные данные"));
  EXPECT_EQ(t.d.Screen.Reports.MessaBackColor, kestan::kMessaLossRed);
  EXPECT_TRUE(t.d.Screen.MessaVisible);
  EXPECT_EQ(t.f.journal, QStringList({Q("10:15:00 Потеряна cвязь c АРМ наблюдателя, отображаются последние данные.")}));
  EXPECT_FALSE(t.d.Link.LastReceiveTime.isValid());
  EXPECT_EQ(t.f.line->PortOpens(), opens + 1);
  EXPECT_TRUE(t.d.Commer.IsOpen());
  for (int i = 0; i < 100; ++i) EXPECT_FALSE(t.TickAfter(1000).LinkLost);

  // A frame brings the link back; another silence loses it again.
  t.Frame();
  EXPECT_TRUE(t.d.Link.LastReceiveTime.isValid());
  t.TickAfter(71000);
  EXPECT_FALSE(t.d.Link.LastReceiveTime.isValid());
}

// The link-loss notice counts as a text of the notice box: the first
// additional information after the link is back is new, the same as before
// the loss included; its mark alone is not.
TEST(ClockTick, InformationAfterALinkLossIsNewAgain) {
  Ticking t;
  zv::ObserverDataBody body = ControllerBody(zv::FormatTime(t.f.clock.Now(), u"DD.MM.YYYY hh:mm:ss"));
  body.AdditionalInfoBlock = Q("Гололед");
  const auto decode = [&t, &body] {
    body.Field(zv::ObserverDataField::ObservationTime) = zv::FormatTime(t.f.clock.Now(), u"DD.MM.YYYY hh:mm:ss");
    return kestan::OnReceive(t.d, BracketedFrame(body)).Sounds;
  };
  EXPECT_TRUE(decode().contains(QStringLiteral("GetDopInfo.wav")));
  EXPECT_TRUE(t.TickAfter(71000).LinkLost);
  body.AdditionalInfoBlock = Q("[...]");
  EXPECT_FALSE(decode().contains(QStringLiteral("GetDopInfo.wav")));
  body.AdditionalInfoBlock = Q("Гололед");
  EXPECT_TRUE(decode().contains(QStringLiteral("GetDopInfo.wav")));
}

TEST(ClockTick, PortThatCannotBeReopenedIsRetriedAndReportedOnce) {
  Ticking t;
  t.Frame();
  t.f.line->HangUp();
  const kestan::TickEffects lost = t.TickAfter(71000);
  EXPECT_TRUE(lost.LinkLost);
  EXPECT_EQ(lost.NewFaults.size(), 1);
  EXPECT_FALSE(t.d.Commer.IsOpen());
  EXPECT_TRUE(t.TickAfter(1000).NewFaults.isEmpty());
  t.f.line->Restore();
  t.TickAfter(1000);
  EXPECT_TRUE(t.d.Commer.IsOpen());
}

TEST(ClockTick, FrameSteppingTheClockForwardIsNoSilence) {
  Ticking t;
  t.TickAfter(1000);
  // The observer's clock is five minutes ahead: the frame sets ours.
  const QDateTime ahead = t.f.clock.Now().addSecs(300);
  kestan::OnReceive(t.d, BracketedFrame(ControllerBody(zv::FormatTime(ahead, u"DD.MM.YYYY hh:mm:ss"))));
  EXPECT_FALSE(t.TickAfter(1000).LinkLost);
  EXPECT_TRUE(t.d.Link.LastReceiveTime.isValid());
}

TEST(ClockTick, DayAndMonthRollOverMakeTheFoldersAndOpenTheNewJournal) {
  Ticking t(zv::WallTime(2026, 12, 31, 23, 59, 58));
  const QString oldJournal = t.d.JournalPath;
  EXPECT_TRUE(oldJournal.endsWith(QStringLiteral("2026_12\\31_12\\NET31_12.NET"))) << oldJournal.toStdString();
  EXPECT_FALSE(t.TickAfter(1000).DayChanged);
  const kestan::TickEffects day = t.TickAfter(1500);  // 00:00:00.5
  EXPECT_TRUE(day.DayChanged);
  EXPECT_TRUE(day.NewFaults.isEmpty());
  EXPECT_TRUE(t.d.JournalPath.endsWith(QStringLiteral("2027_01\\01_01\\NET01_01.NET")));
  EXPECT_TRUE(QDir(t.f.Path(QStringLiteral("BASE/2027_01/01_01"))).exists());
  EXPECT_EQ(t.f.journal, QStringList({Q("00:00:00 Начат новый суточный журнал. Система продолжает работать")}));
  EXPECT_EQ(t.d.SlotStamp, QStringLiteral("00:00:00"));
}

TEST(ClockTick, FolderThatCannotBeMadeIsRetriedAndReportedOnce) {
  Ticking t(zv::WallTime(2026, 12, 10, 23, 59, 59));
  // A file where the next month's... the next day's folder must go.
  QFile blocker(t.f.Path(QStringLiteral("BASE/2026_12/11_12")));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  EXPECT_EQ(t.TickAfter(1000).NewFaults.size(), 1);
  EXPECT_TRUE(t.TickAfter(1000).NewFaults.isEmpty());
  ASSERT_TRUE(blocker.remove());
  EXPECT_TRUE(t.TickAfter(1000).NewFaults.isEmpty());
  EXPECT_TRUE(QDir(t.f.Path(QStringLiteral("BASE/2026_12/11_12"))).exists());
  EXPECT_FALSE(t.d.Tick.FoldersPending);
}

}  // namespace
