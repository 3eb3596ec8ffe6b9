// Kestan wired as the program runs it: the start entry in the scrambled
// journal file, a frame's voice files and telegram-log lines, the QNH alarm
// blinking in beep mode on its timer's ticks, and a lost link's thirteen
// beeps from the clock tick.
#include "controller/app/tower_alarms.h"

#include <gtest/gtest.h>

#include <QFile>

#include <initializer_list>

#include "controller/app/startup.h"
#include "controller/model/clock_tick.h"
#include "controller/model/controller_display.h"
#include "controller/model/frame_decoder.h"
#include "controller/model/work_journal.h"
#include "controller/window/form1.h"
#include "platform/clock.h"
#include "platform/codepage.h"
#include "platform/scramble.h"
#include "platform/sound.h"
#include "tests/support/controller_fixture.h"
#include "tests/support/recording_sound.h"
#include "tests/support/utf8.h"

namespace {

using testing_support::Q;

class Tower {
 public:
  explicit Tower(bool beepMode)
      : voice(player, f.folders), alarms(*f.display, form, voice, tone, alert), journal(*f.display) {
    f.WriteSettings(QString::fromUtf8(testing_support::kDemoControllerSettings) +
                    (beepMode ? QStringLiteral("PlayBeep=1\r\n") : QString()));
    alarms.UseJournal(journal);
    EXPECT_TRUE(kestan::Main(*f.display, form, f.notices, pcClock, &alarms).Running);
  }
  QByteArray File(const QString& windowsPath) const {
    QFile file(f.display->Folders.FsPath(windowsPath));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  void Frame() {
    f.line->FarWrite(testing_support::LineFrame(
        testing_support::ControllerBody(zv::FormatTime(f.clock.Now(), u"DD.MM.YYYY hh:mm:ss"))));
    f.display->Commer.ReadNow();
  }

  testing_support::ControllerFixture f;
  kestan::Form1 form{*f.display};
  kestan::PcClockFollower pcClock{false};
  testing_support::RecordingPlayer player;
  zv::VoicePlayer voice;
  testing_support::RecordingBeeper tone;
  testing_support::RecordingBeeper alert;
  kestan::TowerAlarms alarms;
  kestan::WorkJournal journal;
};

TEST(TowerAlarms, JournalSoundsAndTelegramLogOfTheFirstFrame) {
  Tower t(false);
  const QString start = zv::FromCp1251(zv::Scrambled(t.File(t.f.display->JournalPath), zv::kJournalXor));
  EXPECT_EQ(start, Q("12:00:00 Начали работу с системой."));
  EXPECT_TRUE(t.alarms.Timer1().isActive());

  t.f.clock.Advance(1000);
  t.Frame();
  EXPECT_EQ(t.player.Names(), QStringList({"GetMetRep.wav"}));
  EXPECT_EQ(t.voice.SoundQueue(), QStringLiteral("KillDopInfo.wav;"));
  const QString tele = zv::FromCp1251(t.File(kestan::DayFilePath(*t.f.display, t.f.display->TickTime, QStringLiteral("Tele.DAT"))));
  EXPECT_TRUE(tele.startsWith(QStringLiteral("12:00:01 METAR ZQDM"))) << tele.toStdString();
  EXPECT_TRUE(tele.endsWith(Q("12:00:01 Дополнительная информация удалена\r\n")));
  const QString journal = zv::FromCp1251(zv::Scrambled(t.File(t.f.display->JournalPath), zv::kJournalXor));
  EXPECT_TRUE(journal.endsWith(Q("12:00:01 Установлена cвязь c АРМ наблюдателя, отображаются текущие данные.")));
  // The first QNH: the spoken alarm, one file, queued behind what plays.
  EXPECT_TRUE(t.alarms.Timer4().isActive());
  t.alarms.OnTimer4();
  EXPECT_FALSE(t.alarms.Timer4().isActive());
  EXPECT_EQ(t.voice.SoundQueue(), QStringLiteral("KillDopInfo.wav;izmQNH.wav;"));
}

TEST(TowerAlarms, BeepModeBlinksTheQnhTitleAndALostLinkBeepsThirteenTimes) {
  Tower t(true);
  t.Frame();
  EXPECT_TRUE(t.player.played.isEmpty());
  EXPECT_EQ(t.tone.beeps, 2);  // the MET REPORT and the withdrawn information
  for (int i = 0; i < 10; ++i) t.alarms.OnTimer4();
  EXPECT_FALSE(t.alarms.Timer4().isActive());
  EXPECT_EQ(t.tone.beeps, 7);
  EXPECT_EQ(t.f.display->Screen.QnhTitleColor, kestan::kQnhTitleColor);

  t.f.clock.Advance(71000);
  t.alarms.OnTimer1();
  EXPECT_EQ(t.tone.beeps, 7 + 13);
  EXPECT_EQ(t.form.Messa->text(), Q("Связь потеряна в 12:00:00 Отображаются последние полученные данные"));
}

// Mended: at x10 the 980-ms timer saw one second of the clock in ten, and the
// clock, moving at most a second between readings, ran at real speed. The
// tick runs 980 ms of the program's clock apart, as the clock runs faster.
TEST(TowerAlarms, ClockTickAtTheIntervalOfTheProgramsClock) {
  testing_support::ControllerFixture f;
  qint64 real = 0;
  zv::SimulatedClock fast(zv::WallTime(2026, 12, 10, 2, 30, 0), 10.0, [&real] { return real; });
  for (zv::Clock* clock : std::initializer_list<zv::Clock*>{&f.clock, &fast}) {
    kestan::ControllerDisplay display(*clock, f.folders);
    kestan::Form1 form{display};
    testing_support::RecordingPlayer player;
    zv::VoicePlayer voice(player, f.folders);
    testing_support::RecordingBeeper tone;
    testing_support::RecordingBeeper alert;
    kestan::TowerAlarms alarms(display, form, voice, tone, alert);
    EXPECT_EQ(alarms.Timer1().interval(), clock == &fast ? 98 : kestan::kTimer1IntervalMs);
  }
}

}  // namespace
