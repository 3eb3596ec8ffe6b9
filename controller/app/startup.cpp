#include "controller/app/startup.h"

#include <QCoreApplication>
#include <QScreen>

#include <cstdio>

#include "controller/app/tower_alarms.h"
#include "controller/model/controller_display.h"
#include "controller/model/frame_decoder.h"
#include "controller/window/f_view.h"
#include "controller/window/form1.h"
#include "platform/clock.h"
#include "platform/desktop/window_stacking.h"

namespace kestan {

PcClockFollower PcClockFollower::FromEnvironment() {
  return PcClockFollower(zv::PcClockFollower::EnabledIn(kSetPcClockVariable));
}

void ApplyFrame(ControllerDisplay& display, Form1& form, PcClockFollower& pcClock, const FrameEffects& effects,
                TowerAlarms* alarms) {
  if (effects.ClockSetTo) {
    pcClock.Follow(display.Clock, *effects.ClockSetTo);
    display.Screen.DaTimeToolTip = PcClockTip(display.Clock);
  }
  if (alarms != nullptr) alarms->OnFrame(effects);
  form.Paint(display.Screen);
}

StartResult Main(ControllerDisplay& display, Form1& form, ControllerDialogs& dialogs, PcClockFollower& pcClock,
                 TowerAlarms* alarms) {
  form.OnExit = [&display] { ExitProgram(display); };
  form.OnToggleFrame = [&display, &form] {
    ToggleRightFrame(display);
    form.Paint(display.Screen);
  };
  form.OnArchiveViewer = [&display, &form, &dialogs] { OpenArchiveViewer(display, dialogs, &form); };
  form.OnActivate = [&display, &form] {
    ActivateController(display);
    form.Paint(display.Screen);
  };
  display.Commer.SetReceiver([&display, &form, &pcClock, alarms](const QByteArray& bytes) {
    for (const FrameEffects& effects : OnComm(display, bytes)) {
      // A refused frame changed nothing to show or sound.
      if (!effects.Refused) ApplyFrame(display, form, pcClock, effects, alarms);
    }
  });
  display.Commer.SetFailureReporter([&display](const QString& reason) {
    std::fprintf(stderr, "kestan: the observer's line %s (%s) failed: %s\n",
                 display.Commer.PortName().toLocal8Bit().constData(),
                 display.Commer.Device().toLocal8Bit().constData(), reason.toLocal8Bit().constData());
  });

  // The screen full-screen (also where no window manager honours the
  // request), its fonts fitted once.
  bool shown = false;
  const auto show = [&form, &display, &shown] {
    form.Paint(display.Screen);
    if (shown) return;
    shown = true;
    if (const QScreen* screen = form.screen()) {
      form.FitTo(screen->geometry().size());
      form.setGeometry(screen->geometry());
    }
    // Without a window manager, under the windows already shown (the
    // observer's, on a demo's display), before it is mapped.
    zv::KeepUnderOtherWindows(form);
    form.showFullScreen();
  };
  // The clock (Timer1) starts once the runway course is read, before the
  // port and the controller's side: a notice of theirs waits over the
  // screen with its time running.
  const StartResult start = StartController(display, dialogs, [&display, &show, alarms] {
    display.Screen.DaTimeToolTip = PcClockTip(display.Clock);
    if (alarms != nullptr) alarms->Start();
    show();
  });
  if (!start.Running) {
    if (alarms != nullptr) alarms->Timer1().stop();
    form.hide();
    return start;
  }
  if (!start.ArchiveFault.isEmpty()) {
    std::fprintf(stderr, "kestan: %s\n", start.ArchiveFault.toLocal8Bit().constData());
  }
  show();
  return start;
}

void ExitProgram(ControllerDisplay& display) {
  ExitController(display);
  QCoreApplication::exit(0);
}

}  // namespace kestan
