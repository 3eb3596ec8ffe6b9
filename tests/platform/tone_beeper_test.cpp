#include <gtest/gtest.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>

#include "platform/sound.h"
#include "tests/support/recording_sound.h"

namespace {

TEST(ToneBeeper, PlaysAShortToneFileThroughItsPlayer) {
  QByteArray wav = zv::ToneBeeper::ToneWav();
  QBuffer buffer(&wav);
  ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
  EXPECT_NEAR(zv::AplayPlayer::WavDurationMs(buffer), 250, 1);

  testing_support::RecordingPlayer player;
  QString file;
  {
    zv::ToneBeeper beeper(player);
    file = beeper.ToneFile();
    ASSERT_FALSE(file.isEmpty());
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), zv::ToneBeeper::ToneWav());

    beeper.Beep();
    EXPECT_EQ(player.played, QStringList{file});
    // Beeps asked for while one sounds wait for it, a few at most.
    for (int i = 0; i < 5; ++i) beeper.Beep();
    EXPECT_EQ(player.played.size(), 1);
    EXPECT_EQ(beeper.Waiting(), zv::ToneBeeper::kMaxWaitingBeeps);
    for (int i = 0; i < 10; ++i) {
      if (player.playing) player.FinishPlay();
    }
    EXPECT_EQ(player.played.size(), 1 + zv::ToneBeeper::kMaxWaitingBeeps);
    EXPECT_EQ(beeper.Waiting(), 0);
  }
  // The tone file goes with the beeper.
  EXPECT_FALSE(QFileInfo::exists(file));
}

TEST(ToneBeeper, APlayerThatCannotPlayStallsNothing) {
  // aplay replaced by a program that does not exist: every play fails fast
  // and its done still comes from the event loop.
  zv::AplayPlayer player(QStringLiteral("/nonexistent/aplay"));
  zv::ToneBeeper beeper(player);
  beeper.Beep();
  beeper.Beep();
  for (int i = 0; i < 50 && (player.IsPlaying() || beeper.Waiting() > 0); ++i) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  }
  EXPECT_FALSE(player.IsPlaying());
  EXPECT_EQ(beeper.Waiting(), 0);
}

}  // namespace
