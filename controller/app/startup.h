#pragma once
// Start-up and exit of the controller's display: the orchestration on top of
// the model and the window.
//
// Main takes the main window into use (its "X" button, F10, its activation),
// connects the observer's line to the decoder and the window (every frame is
// decoded and the changed captions painted in the receive event), runs the
// start-up of the model and, when it went through, paints the tower screen
// and shows the window full-screen. The program ends by the "X" button or a
// termination request of the system, both through ExitProgram, or during
// start-up (no deviation, no archive folder, no port) with exit code 1.
#include <QByteArray>

#include "controller/model/controller_startup.h"
#include "platform/pc_clock_follower.h"

namespace zv {
class Clock;
}

namespace kestan {

class ControllerDialogs;
class ControllerDisplay;
class Form1;
class TowerAlarms;
struct FrameEffects;

// Lets a frame set the PC's system clock too (KESTAN_SET_PC_CLOCK=1, platform/pc_clock_follower.h).
class PcClockFollower : public zv::PcClockFollower {
 public:
  explicit PcClockFollower(bool enabled) : zv::PcClockFollower(enabled, QStringLiteral("kestan")) {}
  // Reads KESTAN_SET_PC_CLOCK.
  static PcClockFollower FromEnvironment();
};

// What the window and the rest of the program do with a decoded frame: the
// PC clock, the tooltip of the clock caption, the sounds, telegram-log lines
// and QNH alarm (when `alarms` is given), the painting.
void ApplyFrame(ControllerDisplay& display, Form1& form, PcClockFollower& pcClock, const FrameEffects& effects,
                TowerAlarms* alarms = nullptr);

// `alarms`, when given, gets the frames' sounds and starts the clock tick
// once the start-up went through.
StartResult Main(ControllerDisplay& display, Form1& form, ControllerDialogs& dialogs, PcClockFollower& pcClock,
                 TowerAlarms* alarms = nullptr);

// The exit: the last journal line, the port closed, the event loop ended.
void ExitProgram(ControllerDisplay& display);

}  // namespace kestan
