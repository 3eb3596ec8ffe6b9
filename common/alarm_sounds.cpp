/*
 * Picks a voice file or a beep by beepMode_, and steps the QNH alarm once per tick until one
 * spoken request or kBlinkCycles blink rounds end it.
 */
#include "common/alarm_sounds.h"

#include "platform/sound.h"

namespace zv {

void AlarmSounds::PlaySound(const QString& name) {
  if (beepMode_) {
    AlarmBeep();
    return;
  }
  voice_.PlaySound(name);
}

void AlarmSounds::AlarmBeep() {
  if (beepMode_) {
    modeTone_.Beep();
  } else {
    alert_.Beep();
  }
}

// A spoken step stops at once. A blink counts a cycle only when the title is shown again, so five
// cycles take ten ticks and end on a shown title.
QnhAlarmStep QnhAlarm::Step(bool spoken, uint32_t& titleColor, uint32_t hideColor) {
  QnhAlarmStep out;
  if (!running_) return out;
  if (spoken) {
    out.Speak = true;
    out.Stop = true;
    running_ = false;
    return out;
  }
  if (blinkHidden_) {
    out.Beep = true;
    titleColor = blinkSavedColor_;
    blinkHidden_ = false;
    ++blinkCycles_;
  } else {
    blinkSavedColor_ = titleColor;
    titleColor = hideColor;
    blinkHidden_ = true;
  }
  if (blinkCycles_ >= kBlinkCycles) {
    out.Stop = true;
    running_ = false;
    blinkCycles_ = 0;
  }
  return out;
}

}  // namespace zv
