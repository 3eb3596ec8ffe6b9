/*
 * Links the controller display's model to sounds, error output and repaints of Form1. Timer1
 * drives the model's tick, Timer4 steps the QNH alarm once a frame starts it, and journalRetry_
 * flushes a journal that failed to write until the retry count runs out. Only after UseJournal do
 * the display's WriteJournal, Zapis_Log and Zapis_Tele go through this object.
 */
#include "controller/app/tower_alarms.h"

#include <cstdio>

#include "controller/model/clock_tick.h"
#include "controller/model/controller_display.h"
#include "controller/model/frame_decoder.h"
#include "controller/model/work_journal.h"
#include "controller/window/form1.h"
#include "platform/clock.h"

namespace kestan {

TowerAlarms::TowerAlarms(ControllerDisplay& display, Form1& form, zv::VoicePlayer& voice, zv::Beeper& modeTone,
                         zv::Beeper& alert)
    : display_(display), form_(form), sounds_(voice, modeTone, alert, false) {
  // 980 ms of the program's clock: on a fast simulated clock as often as it
  // runs faster, so the tick still sees every second.
  timer1_.setInterval(zv::ScaledTimerIntervalMs(display_.Clock, kTimer1IntervalMs));
  // Timer4 runs at the QNH alarm's own tick and is started only by OnFrame.
  timer4_.setInterval(zv::QnhAlarm::kTickMs);
  QObject::connect(&timer1_, &QTimer::timeout, [this] { OnTimer1(); });
  QObject::connect(&timer4_, &QTimer::timeout, [this] { OnTimer4(); });
  journalRetry_.setInterval(kJournalRetryMs);
  // Each retry uses up one attempt, and JournalWritten decides whether to go on.
  QObject::connect(&journalRetry_, &QTimer::timeout, [this] {
    if (journal_ == nullptr) return;
    --journalRetriesLeft_;
    JournalWritten(journal_->Flush());
  });
}

void TowerAlarms::UseJournal(WorkJournal& journal) {
  journal_ = &journal;
  // Each new journal write gives the retries their full count again.
  display_.WriteJournal = [this](const QString& text) {
    journalRetriesLeft_ = kJournalRetries;
    JournalWritten(journal_->Write(display_.JournalPath, text));
  };
  display_.Zapis_Log = [this](const QString& text) {
    AppendTextLog(display_, QLatin1StringView(kErrorLogName), text);
  };
  display_.Zapis_Tele = [this](const QString& text) {
    AppendTextLog(display_, QLatin1StringView(kTelegramLogName), text);
  };
}

// Only one error line is printed per run of failures, and a success resets that, so a later
// failure is reported again. The retry timer keeps running while attempts remain and stops when
// they run out.
void TowerAlarms::JournalWritten(bool allOut) {
  if (allOut) {
    journalRetry_.stop();
    journalFaultReported_ = false;
    return;
  }
  if (!journalFaultReported_) {
    journalFaultReported_ = true;
    std::fprintf(stderr, "kestan: %s\n",
                 JournalFaultText(display_.Folders.FsPath(display_.JournalPath), journal_->LastError())
                     .toLocal8Bit()
                     .constData());
  }
  if (journalRetriesLeft_ > 0) {
    if (!journalRetry_.isActive()) journalRetry_.start();
  } else {
    journalRetry_.stop();
  }
}

// The beep mode is taken from the settings, and one tick runs at once, so the screen shows the
// clock before the first interval ends.
void TowerAlarms::Start() {
  sounds_.SetBeepMode(display_.Settings.BeepMode);
  OnTimer1();
  timer1_.start();
}

void TowerAlarms::OnFrame(const FrameEffects& effects) {
  for (const QString& name : effects.Sounds) sounds_.PlaySound(name);
  for (const QString& line : effects.TeleLines) display_.Tele(line);
  if (effects.QnhAlarm) {
    qnh_.Start();
    // A running alarm timer is not restarted, so repeated alarm frames do not shift its phase.
    if (!timer4_.isActive()) timer4_.start();
  }
}

void TowerAlarms::OnTimer1() {
  const TickEffects tick = kestan::OnTimer1(display_);
  // A tick within the same second changes nothing to sound or paint.
  if (!tick.NewSecond) return;
  for (int i = 0; i < tick.Beeps; ++i) sounds_.AlarmBeep();
  for (const QString& fault : tick.NewFaults) {
    std::fprintf(stderr, "kestan: %s; tried again at every tick\n", fault.toLocal8Bit().constData());
  }
  form_.Paint(display_.Screen);
}

void TowerAlarms::OnTimer4() {
  const zv::QnhAlarmStep step = qnh_.Step(!sounds_.BeepMode(), display_.Screen.QnhTitleColor, kQnhFrameBackColor);
  if (step.Speak) sounds_.PlaySound(QLatin1StringView(zv::kQnhChangeWav));
  if (step.Beep) sounds_.AlarmBeep();
  // The timer stays stopped until another frame raises the alarm; the screen is still repainted on
  // this last step.
  if (step.Stop) timer4_.stop();
  form_.Paint(display_.Screen);
}

}  // namespace kestan
