#pragma once
// The sounds and the QNH alarm of the two listening programs (the
// controller's display and the forecaster's workstation).
//
// AlarmSounds asks for voice files through the program's voice queue
// (platform/sound.h: a file asked for while another plays waits for it). In
// beep mode (the controller's PlayBeep setting) every voice file gives way to
// one tone of 440 Hz for 200 ms instead. AlarmBeep is that tone in beep mode
// and the standard alert beep otherwise. No call waits for a sound: tones
// asked for in a row wait their turn in their own player, so thirteen beeps
// of a lost link never hold the display.
//
// QnhAlarm is the QNH-change alarm as plain state, one Step per 500 ms tick
// of the program's alarm timer: spoken (the controller without beep mode:
// "izmQNH.wav" once, then off) or blinking (the controller in beep mode and
// the forecaster always: the QNH title hidden in its frame's colour and shown
// again with a beep, five times, then off with the title in its own colour).
#include <QString>

#include <cstdint>

namespace zv {

class Beeper;
class VoicePlayer;

inline constexpr int kBeepModeToneHz = 440;
inline constexpr int kBeepModeToneMs = 200;
inline constexpr char kQnhChangeWav[] = "izmQNH.wav";

class AlarmSounds {
 public:
  // `modeTone` sounds the 440 Hz tone, `alert` the standard beep.
  AlarmSounds(VoicePlayer& voice, Beeper& modeTone, Beeper& alert, bool beepMode)
      : voice_(voice), modeTone_(modeTone), alert_(alert), beepMode_(beepMode) {}

  // The voice file `name` ("Wav\" & name), or one tone in beep mode.
  void PlaySound(const QString& name);
  // One beep: the 440 Hz tone in beep mode, else the standard alert beep.
  void AlarmBeep();
  bool BeepMode() const { return beepMode_; }
  // The setting is read at start, after the sounds are made.
  void SetBeepMode(bool on) { beepMode_ = on; }

 private:
  VoicePlayer& voice_;
  Beeper& modeTone_;
  Beeper& alert_;
  bool beepMode_;
};

// What one tick of the QNH alarm asks of the program.
struct QnhAlarmStep {
  bool Speak = false;  // ask for kQnhChangeWav
  bool Beep = false;   // one beep (the controller: AlarmBeep; the forecaster: the alert beep)
  bool Stop = false;   // the alarm timer goes off
};

class QnhAlarm {
 public:
  // The decoder saw a new whole QNH: the timer goes on. A running alarm
  // goes on with its count (the timer is on already).
  void Start() { running_ = true; }
  bool Running() const { return running_; }

  // One tick. `spoken`: the spoken alarm instead of the blink. `titleColor`
  // is the QNH title's text colour, changed in place; `hideColor` the back
  // colour it vanishes into.
  QnhAlarmStep Step(bool spoken, uint32_t& titleColor, uint32_t hideColor);

  bool BlinkHidden() const { return blinkHidden_; }
  int BlinkCycles() const { return blinkCycles_; }

  static constexpr int kBlinkCycles = 5;
  static constexpr int kTickMs = 500;

 private:
  bool running_ = false;
  bool blinkHidden_ = false;
  int16_t blinkCycles_ = 0;
  uint32_t blinkSavedColor_ = 0;
};

}  // namespace zv
