#pragma once
// A sound player and a beeper that remember what they were asked to do.
//
// The recording player plays until the test ends the play with FinishPlay(),
// which delivers the done as the real player does at the end of a file.
#include <QFileInfo>
#include <QString>
#include <QStringList>

#include "platform/sound.h"

namespace testing_support {

class RecordingPlayer : public zv::SoundPlayer {
 public:
  void Play(const QString& file) override {
    played << file;
    playing = true;
  }
  bool IsPlaying() const override { return playing; }

  // Ends the current play and delivers its done.
  void FinishPlay() {
    playing = false;
    NotifyDone();
  }
  // The file names played, without their folders.
  QStringList Names() const {
    QStringList out;
    for (const QString& f : played) out << QFileInfo(f).fileName();
    return out;
  }

  QStringList played;  // full paths, in order
  bool playing = false;
};

class RecordingBeeper : public zv::Beeper {
 public:
  void Beep() override { ++beeps; }
  int beeps = 0;
};

}  // namespace testing_support
