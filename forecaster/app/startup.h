#pragma once
// Start-up, timers and exit of the forecaster's workstation: the
// orchestration on top of the model and the window.
//
// Main loads the hidden start-up window's timer (FormRecl.Timer1, a 400 ms
// one-shot): its first tick runs the start-up of the model inside the event
// loop, once. When it went through, the observer's line is wired to the
// decoder and the window (every frame is decoded, answered and painted in
// its receive event), the main timer (Timer1, 1 s) runs, and the window is
// shown full-screen; otherwise the program ends with exit code 1 (0 when the
// system asked it to end during a notice that did not stop it). The program
// ends by "ВыXод" or a termination request of the system (RequestEnd).
#include <QDateTime>
#include <QObject>
#include <QTimer>

#include <functional>

#include "common/alarm_sounds.h"
#include "forecaster/model/forecaster_startup.h"
#include "platform/pc_clock_follower.h"

namespace zv {
class Beeper;
class Clock;
class VoicePlayer;
}  // namespace zv

namespace prenta {

class ForecasterDialogs;
class ForecasterWorkstation;
class Form1;
struct FrameEffects;

// Lets a frame set the PC's system clock too (PRENTA_SET_PC_CLOCK=1, platform/pc_clock_follower.h).
class PcClockFollower : public zv::PcClockFollower {
 public:
  explicit PcClockFollower(bool enabled) : zv::PcClockFollower(enabled, QStringLiteral("prenta")) {}
  // Reads PRENTA_SET_PC_CLOCK.
  static PcClockFollower FromEnvironment();
};

class WorkstationRun {
 public:
  WorkstationRun(ForecasterWorkstation& workstation, Form1& form, ForecasterDialogs& dialogs,
                 PcClockFollower& pcClock, zv::VoicePlayer& voice, zv::Beeper& alert);

  // Loads the start-up timer; the start-up runs at its first tick.
  void Main();
  // The start-up timer's tick: the start-up, once.
  void FormRecl_Timer1();
  // The start-up itself (the tests call it directly).
  StartResult StartUp();
  // What the program does with a decoded frame: the PC clock, the sounds,
  // the QNH blink, the painting.
  void ApplyFrame(const FrameEffects& effects);
  // One tick of Timer1, one of Timer3.
  void OnTimer1();
  void OnTimer3();
  // The exit: the last journal line, the program ended with code 0.
  void Exit();
  // The system asks the program to end (SIGTERM): before the start-up it
  // ends at once (code 0); during the start-up (a notice of it is open) the
  // start-up goes no further than its next step and the program ends with
  // its code (1 when a notice stopped it, 0 otherwise); once running, the
  // exit.
  void RequestEnd();

  // Ends the program with an exit code (the app ends its event loop).
  std::function<void(int code)> OnEnd;

  QTimer& StartupTimer() { return startupTimer_; }
  QTimer& Timer1() { return timer1_; }
  QTimer& Timer3() { return timer3_; }
  zv::QnhAlarm& Qnh() { return qnh_; }
  bool StartupTriggered() const { return startupTriggered_; }

 private:
  ForecasterWorkstation& workstation_;
  Form1& form_;
  ForecasterDialogs& dialogs_;
  PcClockFollower& pcClock_;
  zv::VoicePlayer& voice_;
  zv::Beeper& alert_;
  zv::QnhAlarm qnh_;
  QTimer startupTimer_;
  QTimer timer1_;
  QTimer timer3_;
  bool startupTriggered_ = false;
  bool starting_ = false;  // inside StartUp
  bool running_ = false;   // the start-up went through
  bool fileFaultReported_ = false;
};

}  // namespace prenta
