// Kestan started as the program starts it, on an in-memory line whose far end
// the test plays: recorded frames arrive in pieces and the window shows them;
// the start stops without its deviation; the PC clock is left alone unless
// asked for.
#include "controller/app/startup.h"
#include "controller/app/tower_alarms.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "controller/model/controller_display.h"
#include "controller/model/frame_decoder.h"
#include "controller/window/form1.h"
#include "controller/window/winder.h"
#include "platform/numtext.h"
#include "platform/sound.h"
#include "tests/support/controller_fixture.h"
#include "tests/support/recording_sound.h"
#include "tests/support/utf8.h"

namespace {

using testing_support::ControllerBody;
using testing_support::ControllerFixture;
using testing_support::kDemoControllerSettings;
using testing_support::LineFrame;
using testing_support::Q;

class KestanStart : public ::testing::Test {
 protected:
  ControllerFixture f;
  kestan::Form1 form{*f.display};
  kestan::PcClockFollower pcClock{false};
};

TEST_F(KestanStart, RecordedFramesInPiecesReachTheTowerScreen) {
  f.WriteSettings(kDemoControllerSettings);
  const kestan::StartResult start = kestan::Main(*f.display, form, f.notices, pcClock);
  ASSERT_TRUE(start.Running) << f.notices.texts.join(u'|').toStdString();
  EXPECT_TRUE(form.isVisible());
  EXPECT_EQ(form.Dire1->text(), Q("мк125"));
  EXPECT_EQ(form.Winder1->Label1->text(), QStringLiteral("125"));

  // The observer's frame at 1200 baud arrives in many small pieces.
  const QByteArray line = LineFrame(ControllerBody(QStringLiteral("10.12.2026 12:00:00")));
  for (qsizetype at = 0; at < line.size(); at += 37) {
    f.line->FarWrite(line.mid(at, 37));
    QCoreApplication::processEvents();
  }
  EXPECT_EQ(form.Lisva[4]->text(), Q("140°"));
  EXPECT_EQ(form.Lisva[13]->text(), Q("320°"));
  EXPECT_EQ(form.Lisva[24]->text(), QStringLiteral("2500"));
  EXPECT_EQ(form.Lisva[18]->text(), QStringLiteral("450"));
  EXPECT_EQ(form.Lisva[30]->text(), Q("1013 гПа (760 мм)"));
  EXPECT_EQ(form.Lisva[8]->text(), Q("3.0 м/c Справа")) << "the demo shows the crosswind rows";
  EXPECT_EQ(f.display->Link.LastReceiveTime, f.clock.Now());
  ASSERT_EQ(f.journal.size(), 2);
  EXPECT_TRUE(f.journal[1].startsWith(Q("12:00:00 Установлена")));

  // The runway end in use changes in the observer's next frame.
  zv::ObserverDataBody next = ControllerBody(QStringLiteral("10.12.2026 12:00:15"));
  next.Field(zv::ObserverDataField::RunwayCourseInUse) = QStringLiteral("305");
  f.clock.AdvanceSeconds(15);
  f.line->FarWrite(LineFrame(next));
  QCoreApplication::processEvents();
  EXPECT_TRUE(form.Dire2->isVisibleTo(&form));
  EXPECT_EQ(form.Frame2->palette().color(QPalette::Window), QColor(0x50, 0, 0));

  // F10 and the "X" button.
  form.OnToggleFrame();
  EXPECT_FALSE(f.display->RightFrameShown);
  EXPECT_FALSE(form.Frame2->isVisibleTo(&form));
  form.Command1->click();
  EXPECT_EQ(f.journal.back(), zv::FormatTime(f.clock.Now(), u"hh:mm:ss") + Q(" Закончили работу с системой."));
  EXPECT_FALSE(f.line->PortOpen());
}

TEST_F(KestanStart, WithoutDeviationTheWindowIsNeverShown) {
  f.WriteSettings("[PARAMAIR]\r\nPathWork=.\\\r\nPathArh=.\\BASE\\\r\n");
  const kestan::StartResult start = kestan::Main(*f.display, form, f.notices, pcClock);
  EXPECT_FALSE(start.Running);
  EXPECT_EQ(start.ExitCode, 1);
  EXPECT_FALSE(form.isVisible());
  EXPECT_TRUE(f.notices.texts.back().startsWith(Q("Укажите магнитную девиацию")));
}

// Mended: the clock (Timer1) started only after the start-up, so the screen
// showed no time while a start-up notice waited. It runs from the step after
// the runway course: behind the notice of a missing Position the screen is
// shown with its time, and the time goes on.
TEST(KestanStartClock, TheTimeShowsAndRunsWhileAStartUpNoticeWaits) {
  struct ProbingNotices : kestan::ControllerDialogs {
    std::function<void(const QString&)> Shown;
    void ShowMessage(const QString& text) override { Shown(text); }
  } notices;
  testing_support::ControllerFixture f;
  kestan::Form1 form(*f.display);
  kestan::PcClockFollower pcClock(false);
  testing_support::RecordingPlayer player;
  zv::VoicePlayer voice(player, f.folders);
  testing_support::RecordingBeeper tone;
  testing_support::RecordingBeeper alert;
  kestan::TowerAlarms alarms(*f.display, form, voice, tone, alert);
  f.WriteSettings("[PARAMAIR]\r\nPathWork=.\\\r\nPathArh=.\\BASE\\\r\nKurs1=125\r\nComPortSv=2\r\nM_Deviac=10\r\n");
  QStringList seen;
  notices.Shown = [&](const QString& text) {
    EXPECT_TRUE(text.startsWith(Q("Не правильно указано расположение диспетчера")));
    EXPECT_TRUE(alarms.Timer1().isActive());
    EXPECT_TRUE(form.isVisible());
    // Its ticks, each a new second, show the time while the notice waits.
    for (int i = 0; i < 2; ++i) {
      f.clock.AdvanceSeconds(1);
      alarms.OnTimer1();
      seen << form.DaTime->text();
    }
  };
  ASSERT_TRUE(kestan::Main(*f.display, form, notices, pcClock, &alarms).Running);
  EXPECT_EQ(seen, (QStringList{QStringLiteral(" 10.12.2026 12:00:01"), QStringLiteral(" 10.12.2026 12:00:02")}));
}

TEST_F(KestanStart, PcClockIsSetOnlyWhenAskedAndNeverForAClockOfItsOwn) {
  f.WriteSettings(kDemoControllerSettings);
  ASSERT_TRUE(kestan::Main(*f.display, form, f.notices, pcClock).Running);
  f.clock.SetTo(zv::WallTime(2026, 12, 10, 11, 59, 0));
  kestan::FrameEffects effects;
  effects.ClockSetTo = zv::WallTime(2026, 12, 10, 12, 0, 5);
  kestan::ApplyFrame(*f.display, form, pcClock, effects);
  // A manual clock follows no PC clock: no tooltip, nothing set.
  EXPECT_TRUE(form.DaTime->toolTip().isEmpty());
  kestan::PcClockFollower asked(true);
  asked.Follow(f.clock, zv::WallTime(2030, 1, 1, 0, 0, 0));
  EXPECT_EQ(f.clock.Now(), zv::WallTime(2026, 12, 10, 11, 59, 0)) << "a clock of its own is not the PC's";
}

TEST(PcClockTip, TellsHowFarThePcClockIsFromTheObserversTime) {
  zv::SystemClock clock;
  EXPECT_EQ(kestan::PcClockTip(clock), Q("Часы ПК идут по времени АРМ наблюдателя"));
  clock.SetTo(clock.Now().addSecs(10));
  EXPECT_EQ(kestan::PcClockTip(clock), Q("Часы ПК отстают от времени АРМ наблюдателя на 10 с"));
  clock.SetTo(clock.Now().addSecs(-3700));
  EXPECT_EQ(kestan::PcClockTip(clock),
            Q("Часы ПК спешат относительно времени АРМ наблюдателя на 3690 с (1:01:30)"));
  zv::ManualClock manual(zv::WallTime(2026, 12, 10, 12, 0, 0));
  EXPECT_TRUE(kestan::PcClockTip(manual).isEmpty());
}

}  // namespace
