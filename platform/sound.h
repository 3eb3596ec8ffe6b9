#pragma once
// Sounds: recorded voice files played one after another, and beeps.
//
// A SoundPlayer plays one wave file at a time and tells when a play is done.
// The real player runs the system's "aplay" (ALSA) as a child process with an
// argument list; where aplay is missing, the file cannot be read or no audio
// device answers, the play fails fast and its "done" still arrives, always
// from the event loop and never inside Play(), so a queue of sounds never
// stalls and never re-enters its caller.
//
// VoicePlayer is the queue every program uses: a sound asked for while
// another plays waits in SoundQueue ("name;name;") and starts when the one
// before is done; a sound asked for while nothing plays starts at once. The
// files are "Wav\" & name, relative to the current folder.
//
// A Beeper sounds the platform's alert beep; tests count beeps with a
// recorder instead.
#include <QByteArray>
#include <QObject>
#include <QString>

#include <functional>

class QIODevice;
class QProcess;

#include "platform/paths.h"

namespace zv {

class SoundPlayer {
 public:
  virtual ~SoundPlayer() = default;
  // Starts playing `file` (a path of this file system) and returns at once.
  // A play still running is stopped first and gives no done of its own.
  virtual void Play(const QString& file) = 0;
  // True from Play() until that play's done has been delivered.
  virtual bool IsPlaying() const = 0;
  // Called once per play, on the event thread, when it has ended or failed.
  void SetDoneHandler(std::function<void()> onDone) { onDone_ = std::move(onDone); }

 protected:
  void NotifyDone() {
    if (onDone_) onDone_();
  }

 private:
  std::function<void()> onDone_;
};

class Beeper {
 public:
  virtual ~Beeper() = default;
  // One standard alert beep.
  virtual void Beep() = 0;
};

// Beeps as a short tone played through a sound player of their own, so a
// beep is heard wherever the voice files are heard: the desktop's own alert
// beep (the X bell) is silent on many Linux desktops and on every virtual
// display. The tone (880 Hz for 150 ms, then 100 ms of silence so beeps in a
// row stay apart) is a wave file made once in a temporary folder. A beep
// asked for while one plays waits for it; at most kMaxWaitingBeeps wait, so
// a burst of beeps never grows into a long queue. Where the player cannot
// play (no aplay, no audio device) its done comes at once and nothing
// stalls.
//
// The tone, the silence after it and how many beeps may wait are a BeepTone;
// the default is the alert beep above. The controller's beep mode sounds
// 440 Hz for 200 ms, and its thirteen beeps of a lost link all wait their
// turn.
struct BeepTone {
  double Hz = 880;
  int ToneMs = 150;
  int GapMs = 100;
  int MaxWaiting = 3;
};

class ToneBeeper : public Beeper {
 public:
  using Tone = BeepTone;
  static constexpr int kMaxWaitingBeeps = BeepTone{}.MaxWaiting;
  // `player` serves the beeps only (its done handler is the beeper's).
  explicit ToneBeeper(SoundPlayer& player, Tone tone = {});
  ~ToneBeeper() override;
  ToneBeeper(const ToneBeeper&) = delete;
  ToneBeeper& operator=(const ToneBeeper&) = delete;

  void Beep() override;

  // The tone as a wave file (16-bit mono PCM, 22050 Hz).
  static QByteArray ToneWav(const Tone& tone = {});
  // Where the tone file lies; empty when it could not be written.
  QString ToneFile() const { return file_; }
  // Beeps waiting for the one that plays.
  int Waiting() const { return waiting_; }

 private:
  void OnDone();

  SoundPlayer& player_;
  Tone tone_;
  QString dir_;   // the temporary folder of the tone file
  QString file_;
  int waiting_ = 0;
};

// Plays wave files with aplay.
class AplayPlayer : public QObject, public SoundPlayer {
  Q_OBJECT
 public:
  // `program` is the player to run (a name found on PATH or a path): aplay
  // unless a test supplies a stand-in.
  explicit AplayPlayer(QString program = QStringLiteral("aplay"), QObject* parent = nullptr);
  ~AplayPlayer() override;

  void Play(const QString& file) override;
  bool IsPlaying() const override { return playing_; }

  // A play that runs this much longer than its file lasts is stopped, so a
  // player hung on a busy device cannot hold the queue. Files whose length
  // cannot be read get `unknownLengthLimitMs`.
  void SetOverrunLimits(int slackMs, int unknownLengthLimitMs);

  // Length of a wave file in milliseconds from its header, -1 when unknown.
  static qint64 WavDurationMs(const QString& file);
  static qint64 WavDurationMs(QIODevice& file);

 private:
  void Finish(quint64 play);
  void FinishLater(quint64 play);
  void StopProcess();

  QString program_;
  QProcess* process_ = nullptr;
  quint64 play_ = 0;  // number of the current play
  bool playing_ = false;
  int slackMs_ = 5000;
  int unknownLimitMs_ = 60000;
};

// The queue of voice files of a program.
class VoicePlayer {
 public:
  // `folder` is the Windows folder of the files, "Wav\" in every program,
  // mapped by the program's `folders`.
  VoicePlayer(SoundPlayer& player, ProgramFolders folders, QString folder = QStringLiteral("Wav\\"));
  ~VoicePlayer();
  VoicePlayer(const VoicePlayer&) = delete;
  VoicePlayer& operator=(const VoicePlayer&) = delete;

  // Plays "Wav\" & name now when nothing plays, else queues it.
  void PlaySound(const QString& name);
  // The names waiting, each followed by ";", oldest first.
  const QString& SoundQueue() const { return queue_; }

 private:
  void StartPlay(const QString& name);
  void OnDone();

  SoundPlayer& player_;
  const ProgramFolders folders_;
  QString folder_;
  QString queue_;
};

}  // namespace zv
