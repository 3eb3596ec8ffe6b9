// The voice requests and beeps of the listening programs and both variants
// of the QNH alarm, with a recording player and beepers.
#include "common/alarm_sounds.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "support/recording_sound.h"

namespace {

using testing_support::RecordingBeeper;
using testing_support::RecordingPlayer;

class Sounds {
 public:
  explicit Sounds(bool beepMode) : voice(player, zv::FoldersIn(dir.path())), alarms(voice, tone, alert, beepMode) {}
  QTemporaryDir dir;
  RecordingPlayer player;
  zv::VoicePlayer voice;
  RecordingBeeper tone;
  RecordingBeeper alert;
  zv::AlarmSounds alarms;
};

TEST(AlarmSounds, VoiceFilesQueueWhilePlayingAndAStoppedPlayerStartsAtOnce) {
  Sounds s(false);
  s.alarms.PlaySound(QStringLiteral("GetSpecial.wav"));
  s.alarms.PlaySound(QStringLiteral("prUmenshRVR.wav"));
  s.alarms.PlaySound(QStringLiteral("prUmenshMDV.wav"));
  EXPECT_EQ(s.player.Names(), QStringList({"GetSpecial.wav"}));
  EXPECT_EQ(s.voice.SoundQueue(), QStringLiteral("prUmenshRVR.wav;prUmenshMDV.wav;"));
  // The player stopped (not at its end): the next request starts at once,
  // the waiting ones follow it.
  s.player.playing = false;
  s.alarms.PlaySound(QStringLiteral("GetDopInfo.wav"));
  EXPECT_EQ(s.player.Names().last(), QStringLiteral("GetDopInfo.wav"));
  s.player.FinishPlay();
  s.player.FinishPlay();
  s.player.FinishPlay();
  EXPECT_EQ(s.player.Names(),
            QStringList({"GetSpecial.wav", "GetDopInfo.wav", "prUmenshRVR.wav", "prUmenshMDV.wav"}));
  EXPECT_TRUE(s.voice.SoundQueue().isEmpty());
  EXPECT_EQ(s.tone.beeps + s.alert.beeps, 0);
  // Without beep mode the beep is the standard alert.
  s.alarms.AlarmBeep();
  EXPECT_EQ(s.alert.beeps, 1);
  EXPECT_EQ(s.tone.beeps, 0);
}

TEST(AlarmSounds, BeepModeGivesOneToneForEachRequestAndQueuesNothing) {
  Sounds s(true);
  for (const char* name : {"GetMetRep.wav", "prUmenshRVR.wav", "KillDopInfo.wav"}) s.alarms.PlaySound(name);
  EXPECT_EQ(s.tone.beeps, 3);
  EXPECT_EQ(s.alert.beeps, 0);
  EXPECT_TRUE(s.player.played.isEmpty());
  EXPECT_TRUE(s.voice.SoundQueue().isEmpty());
  s.alarms.AlarmBeep();
  EXPECT_EQ(s.tone.beeps, 4);
}

TEST(AlarmSounds, BeepModeToneIs440HzFor200MsAndThirteenBeepsAllWait) {
  const zv::ToneBeeper::Tone tone{zv::kBeepModeToneHz, zv::kBeepModeToneMs, 100, 16};
  const QByteArray wav = zv::ToneBeeper::ToneWav(tone);
  // 22050 Hz mono 16 bit: 300 ms of samples behind the 44-byte header.
  EXPECT_EQ(wav.size(), 44 + 2 * (22050 * 200 / 1000 + 22050 * 100 / 1000));
  RecordingPlayer player;
  zv::ToneBeeper beeper(player, tone);
  for (int i = 0; i < 13; ++i) beeper.Beep();  // returns at once every time
  EXPECT_EQ(player.played.size(), 1);
  EXPECT_EQ(beeper.Waiting(), 12);
  while (player.playing) player.FinishPlay();
  EXPECT_EQ(player.played.size(), 13);
}

TEST(QnhAlarm, SpokenAlarmIsOneFileThenOff) {
  zv::QnhAlarm alarm;
  uint32_t colour = 0x00FF00;
  EXPECT_FALSE(alarm.Step(true, colour, 0x400000).Speak);  // not running: nothing
  alarm.Start();
  const zv::QnhAlarmStep step = alarm.Step(true, colour, 0x400000);
  EXPECT_TRUE(step.Speak);
  EXPECT_TRUE(step.Stop);
  EXPECT_FALSE(step.Beep);
  EXPECT_FALSE(alarm.Running());
  EXPECT_EQ(colour, 0x00FF00u);
}

TEST(QnhAlarm, BlinkIsFiveCyclesOfTenTicksEndingInTheTitlesColour) {
  zv::QnhAlarm alarm;
  uint32_t colour = 0x00FF00;
  alarm.Start();
  int beeps = 0;
  int ticks = 0;
  for (; alarm.Running() && ticks < 20; ++ticks) {
    const zv::QnhAlarmStep step = alarm.Step(false, colour, 0x400000);
    EXPECT_EQ(colour, ticks % 2 == 0 ? 0x400000u : 0x00FF00u) << ticks;
    beeps += step.Beep;
    EXPECT_FALSE(step.Speak);
    // A second QNH change while it runs: no new alarm, the count goes on.
    if (ticks == 3) alarm.Start();
  }
  EXPECT_EQ(ticks, 10);
  EXPECT_EQ(beeps, 5);
  EXPECT_EQ(colour, 0x00FF00u);
  EXPECT_EQ(alarm.BlinkCycles(), 0);
  EXPECT_FALSE(alarm.BlinkHidden());
}

}  // namespace
