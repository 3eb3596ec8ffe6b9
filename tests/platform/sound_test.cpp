/*
 * Tests VoicePlayer, which queues sound names and plays them one at a time through a player that
 * reports when each ends, and AplayPlayer, which runs an external command for each file and
 * signals done from the event loop. The queue tests use a recording player that finishes only when
 * told. The AplayPlayer tests put shell scripts in place of the command to check the argument
 * list, missing files or commands, failures, hung processes and a new play that replaces a running
 * one. WavDurationMs reads a play length from a wave header; the hang tests use an empty wave so
 * that length is 0 ms.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "platform/sound.h"
#include "support/recording_sound.h"

namespace {

using testing_support::RecordingPlayer;

// A wave file of `dataBytes` of 8-bit mono samples at 8000 Hz (1 ms = 8 bytes),
// with an optional LIST chunk before the data.
QByteArray Wav(quint32 dataBytes, bool listChunk = false) {
  // Little-endian writers, as RIFF headers require.
  auto le32 = [](quint32 v) {
    QByteArray b(4, 0);
    for (int i = 0; i < 4; ++i) b[i] = char((v >> (8 * i)) & 0xFF);
    return b;
  };
  auto le16 = [](quint16 v) { return QByteArray(1, char(v & 0xFF)) + QByteArray(1, char(v >> 8)); };
  // PCM format 1, one channel, 8000 samples/s, 8000 bytes/s, 1-byte blocks, 8 bits. So the length
  // in ms is dataBytes / 8, for example 400 bytes is 50 ms.
  QByteArray fmt = le16(1) + le16(1) + le32(8000) + le32(8000) + le16(1) + le16(8);
  QByteArray body = "WAVE" + QByteArray("fmt ") + le32(fmt.size()) + fmt;
  // A LIST chunk of odd size 5 followed by a pad byte, so a duration reader must skip the pad to
  // find the data chunk.
  if (listChunk) body += "LIST" + le32(5) + QByteArray("INFOx") + QByteArray(1, 0);  // odd size, padded
  // 0x80 is the midpoint of unsigned 8-bit samples, that is, silence.
  body += "data" + le32(dataBytes) + QByteArray(int(dataBytes), char(0x80));
  // The RIFF size counts everything after the size field itself.
  return "RIFF" + le32(body.size()) + body;
}

bool WriteFile(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  // True only if the file opened and every byte was written.
  return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// An executable shell script standing in for aplay.
QString Script(const QTemporaryDir& dir, const QString& name, const QByteArray& body) {
  const QString path = dir.filePath(name);
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly)) return {};
  f.write("#!/bin/sh\n" + body + "\n");
  f.close();
  // Owner execute permission lets the player start the script directly by its path.
  f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  return path;
}

class VoicePlayerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    QDir(dir_.path()).mkdir(QStringLiteral("wav"));  // found without regard to case
  }
  QTemporaryDir dir_;
  // Initialised after dir_ because it is declared after it, so dir_.path() is valid here.
  const zv::ProgramFolders folders_ = zv::FoldersIn(dir_.path());
  RecordingPlayer player_;
};

TEST_F(VoicePlayerTest, SoundsPlayOneAfterAnotherInTheOrderAsked) {
  zv::VoicePlayer voice(player_, folders_);
  // The first sound starts at once with its full path under the wav folder; the rest wait in the
  // queue, shown as names each followed by ';'.
  voice.PlaySound(QStringLiteral("formMetar.wav"));
  voice.PlaySound(QStringLiteral("sendMetar.wav"));
  voice.PlaySound(QStringLiteral("trend.wav"));
  EXPECT_EQ(player_.Names(), QStringList{QStringLiteral("formMetar.wav")});
  EXPECT_EQ(player_.played[0], dir_.filePath(QStringLiteral("wav/formMetar.wav")));
  EXPECT_EQ(voice.SoundQueue(), QStringLiteral("sendMetar.wav;trend.wav;"));

  // FinishPlay reports the end of the current sound, which starts the next one in line.
  player_.FinishPlay();
  EXPECT_EQ(player_.Names().last(), QStringLiteral("sendMetar.wav"));
  EXPECT_EQ(voice.SoundQueue(), QStringLiteral("trend.wav;"));
  player_.FinishPlay();
  EXPECT_EQ(player_.Names().last(), QStringLiteral("trend.wav"));
  EXPECT_EQ(voice.SoundQueue(), QString());
  // Finishing the last sound with an empty queue starts nothing, so the count stays at 3.
  player_.FinishPlay();
  EXPECT_EQ(player_.played.size(), 3);

  // Nothing plays: the next sound starts at once.
  voice.PlaySound(QStringLiteral("izmQNH.wav"));
  EXPECT_EQ(player_.Names().last(), QStringLiteral("izmQNH.wav"));
  EXPECT_TRUE(voice.SoundQueue().isEmpty());
}

TEST_F(VoicePlayerTest, FailedPlaysStillMoveTheQueueAndDoneNeverComesInsidePlay) {
  zv::AplayPlayer aplay(QStringLiteral("/nonexistent/aplay"));
  zv::VoicePlayer voice(aplay, folders_);
  // No such files: each play ends at once, from the event loop.
  voice.PlaySound(QStringLiteral("a.wav"));
  // Still playing right after PlaySound because the failure's done has not come yet, so b and c
  // queue behind it.
  EXPECT_TRUE(aplay.IsPlaying());
  voice.PlaySound(QStringLiteral("b.wav"));
  voice.PlaySound(QStringLiteral("c.wav"));
  EXPECT_EQ(voice.SoundQueue(), QStringLiteral("b.wav;c.wav;"));
  // Waits up to 5 s while processing events; each deferred done starts the next failing play until
  // the queue is empty.
  EXPECT_TRUE(QTest::qWaitFor([&] { return !aplay.IsPlaying(); }, 5000));
  EXPECT_TRUE(voice.SoundQueue().isEmpty());
}

// ------------------------------------------------------------ the real player

class AplayPlayerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    wav_ = dir_.filePath(QStringLiteral("short.wav"));
    ASSERT_TRUE(WriteFile(wav_, Wav(400)));  // 50 ms
  }
  // Plays `file` and waits (processing events) for its done.
  int PlayAndCountDone(zv::AplayPlayer& p, const QString& file) {
    int done = 0;
    // The handler captures the local count by reference, and it is cleared before returning so no
    // later done touches the finished frame.
    p.SetDoneHandler([&] { ++done; });
    p.Play(file);
    EXPECT_EQ(done, 0) << "done must come from the event loop";
    EXPECT_TRUE(QTest::qWaitFor([&] { return done > 0; }, 10000));
    // One more event pass, so a second done would be counted.
    QCoreApplication::processEvents();
    p.SetDoneHandler({});
    EXPECT_FALSE(p.IsPlaying());
    return done;
  }
  QTemporaryDir dir_;
  QString wav_;
};

TEST_F(AplayPlayerTest, RunsThePlayerWithAnArgumentListAndGivesDoneWhenItEnds) {
  const QString args = dir_.filePath(QStringLiteral("args.txt"));
  const QString stand = Script(dir_, QStringLiteral("aplay"),
                               "for a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" + args.toUtf8() + "'");
  // A quote, $(...), a semicolon and spaces in the name would break or run something if the path
  // went through a shell, so it must arrive as one argument.
  const QString odd = dir_.filePath(QStringLiteral("it's $(x) ; a.wav"));
  ASSERT_TRUE(WriteFile(odd, Wav(8)));
  zv::AplayPlayer p(stand);
  EXPECT_EQ(PlayAndCountDone(p, odd), 1);
  QFile f(args);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  // Expected: the options -q and -N, then -- so the path is never taken as an option, then the
  // path unchanged.
  EXPECT_EQ(QString::fromUtf8(f.readAll()), QStringLiteral("-q\n-N\n--\n") + odd + QLatin1Char('\n'));
}

TEST_F(AplayPlayerTest, MissingFileOrMissingPlayerEndsAtOnceWithOneDone) {
  zv::AplayPlayer missingPlayer(QStringLiteral("/nonexistent/aplay"));
  EXPECT_EQ(PlayAndCountDone(missingPlayer, wav_), 1);
  // A script that succeeds at once, used with a file that does not exist and with a folder.
  zv::AplayPlayer p(Script(dir_, QStringLiteral("ok"), "exit 0"));
  EXPECT_EQ(PlayAndCountDone(p, dir_.filePath(QStringLiteral("none.wav"))), 1);
  EXPECT_EQ(PlayAndCountDone(p, dir_.path()), 1);  // a folder is no sound file
}

TEST_F(AplayPlayerTest, FailingPlayerGivesDone) {
  zv::AplayPlayer p(Script(dir_, QStringLiteral("fail"), "echo 'no soundcards found' >&2; exit 1"));
  EXPECT_EQ(PlayAndCountDone(p, wav_), 1);
}

TEST_F(AplayPlayerTest, HungPlayerIsStoppedAfterTheFileLengthAndGivesDone) {
  // exec makes sleep replace the shell, so stopping the process stops the sleep itself.
  zv::AplayPlayer p(Script(dir_, QStringLiteral("hang"), "exec sleep 60"));
  // No extra time over the file length; with an empty wave that length is 0 ms, so the stop comes
  // right away.
  p.SetOverrunLimits(0, 0);
  ASSERT_TRUE(WriteFile(wav_, Wav(0)));
  EXPECT_EQ(PlayAndCountDone(p, wav_), 1);
}

TEST_F(AplayPlayerTest, ANewPlayStopsTheRunningOneWhichGivesNoDone) {
  zv::AplayPlayer p(Script(dir_, QStringLiteral("hang"), "exec sleep 60"));
  int done = 0;
  p.SetDoneHandler([&] { ++done; });
  // Starts with the default limits on the 50 ms file, and the script keeps it running.
  p.Play(wav_);
  // Set after the first Play, so it applies to the second.
  p.SetOverrunLimits(0, 0);
  ASSERT_TRUE(WriteFile(dir_.filePath(QStringLiteral("empty.wav")), Wav(0)));
  // Replaces the running play; only the end of this play gives a done.
  p.Play(dir_.filePath(QStringLiteral("empty.wav")));
  EXPECT_TRUE(QTest::qWaitFor([&] { return done > 0; }, 10000));
  // Extra event passes, so a late done from the stopped play would still be counted.
  for (int i = 0; i < 20; ++i) QCoreApplication::processEvents();
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(p.IsPlaying());
}

TEST_F(AplayPlayerTest, RealAplayEndsWithOrWithoutAnAudioDevice) {
  const QString aplay = QStandardPaths::findExecutable(QStringLiteral("aplay"));
  if (aplay.isEmpty()) GTEST_SKIP() << "aplay is not installed";
  zv::AplayPlayer p;
  EXPECT_EQ(PlayAndCountDone(p, wav_), 1);
}

TEST(WavDuration, ReadsTheLengthFromTheHeader) {
  QTemporaryDir dir;
  // Expected lengths: 8000 bytes give 1000 ms and 4000 after a LIST chunk give 500 ms; a header
  // cut inside fmt, a RIFX tag or an empty file give -1.
  struct Case {
    QByteArray bytes;
    qint64 ms;
  } cases[] = {
      {Wav(8000), 1000},
      {Wav(4000, true), 500},
      {Wav(0), 0},
      {Wav(8000).left(30), -1},  // cut inside the fmt chunk
      {QByteArray("RIFX") + Wav(8).mid(4), -1},
      {QByteArray(), -1},
  };
  int n = 0;
  for (const auto& c : cases) {
    const QString path = dir.filePath(QString::number(n++));
    ASSERT_TRUE(WriteFile(path, c.bytes));
    // n has already been incremented, so the message shows the 1-based row.
    EXPECT_EQ(zv::AplayPlayer::WavDurationMs(path), c.ms) << n;
  }
  EXPECT_EQ(zv::AplayPlayer::WavDurationMs(dir.filePath(QStringLiteral("missing"))), -1);
}

}  // namespace
