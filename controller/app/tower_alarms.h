#pragma once
// The sounds and timers of the tower screen: the voice files and tones the
// report blocks ask for, the telegram-log lines, the QNH alarm on its 500 ms
// timer (Timer4), and the clock tick (Timer1, 980 ms) with the beeps of a
// lost link. Faults the tick meets for the first time go to the error output
// once; the display goes on.
#include <QObject>
#include <QTimer>

#include "common/alarm_sounds.h"

namespace zv {
class Beeper;
class VoicePlayer;
}  // namespace zv

namespace kestan {

class ControllerDisplay;
class Form1;
class WorkJournal;
struct FrameEffects;

class TowerAlarms {
 public:
  TowerAlarms(ControllerDisplay& display, Form1& form, zv::VoicePlayer& voice, zv::Beeper& modeTone,
              zv::Beeper& alert);

  // The journal and text logs behind the display's hooks. A journal entry
  // whose file cannot be opened is tried again every second, a few times,
  // then with the next entry; the first such failure goes to the error
  // output.
  void UseJournal(WorkJournal& journal);
  static constexpr int kJournalRetryMs = 1000;
  static constexpr int kJournalRetries = 5;

  // After start-up: the beep mode of the settings, the clock ticking.
  void Start();
  // What a decoded frame asks for: sounds, telegram-log lines, the QNH alarm.
  void OnFrame(const FrameEffects& effects);
  // One tick of Timer1, one of Timer4.
  void OnTimer1();
  void OnTimer4();

  zv::AlarmSounds& Sounds() { return sounds_; }
  zv::QnhAlarm& Qnh() { return qnh_; }
  QTimer& Timer1() { return timer1_; }
  QTimer& Timer4() { return timer4_; }

 private:
  ControllerDisplay& display_;
  Form1& form_;
  zv::AlarmSounds sounds_;
  zv::QnhAlarm qnh_;
  QTimer timer1_;
  QTimer timer4_;
  WorkJournal* journal_ = nullptr;
  QTimer journalRetry_;
  int journalRetriesLeft_ = 0;
  bool journalFaultReported_ = false;
  void JournalWritten(bool allOut);
};

}  // namespace kestan
