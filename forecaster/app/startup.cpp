#include "forecaster/app/startup.h"

#include <QLineEdit>
#include <QTabWidget>
#include <QScreen>

#include <cstdio>

#include "forecaster/model/forecaster_workstation.h"
#include "forecaster/model/frame_decoder.h"
#include "forecaster/model/main_timer.h"
#include "forecaster/window/form1.h"
#include "forecaster/window/graph_panel.h"
#include "platform/clock.h"
#include "platform/desktop/window_stacking.h"
#include "platform/sound.h"

namespace prenta {

PcClockFollower PcClockFollower::FromEnvironment() {
  return PcClockFollower(zv::PcClockFollower::EnabledIn(kSetPcClockVariable));
}

WorkstationRun::WorkstationRun(ForecasterWorkstation& workstation, Form1& form, ForecasterDialogs& dialogs,
                               PcClockFollower& pcClock, zv::VoicePlayer& voice, zv::Beeper& alert)
    : workstation_(workstation), form_(form), dialogs_(dialogs), pcClock_(pcClock), voice_(voice), alert_(alert) {
  startupTimer_.setSingleShot(true);
  startupTimer_.setInterval(400);
  // A second of the program's clock: on a fast simulated clock as often as it
  // runs faster, so the tick still sees every second.
  timer1_.setInterval(zv::ScaledTimerIntervalMs(workstation_.Clock, kTimer1IntervalMs));
  timer3_.setInterval(zv::QnhAlarm::kTickMs);
  QObject::connect(&startupTimer_, &QTimer::timeout, [this] { FormRecl_Timer1(); });
  QObject::connect(&timer1_, &QTimer::timeout, [this] { OnTimer1(); });
  QObject::connect(&timer3_, &QTimer::timeout, [this] { OnTimer3(); });
}

void WorkstationRun::Main() {
  workstation_.PrevTickTime = QDateTime();
  startupTimer_.start();
}

void WorkstationRun::FormRecl_Timer1() {
  const bool run = !workstation_.PrevTickTime.isValid() && !startupTriggered_;
  startupTriggered_ = true;
  startupTimer_.stop();
  if (!run) return;
  starting_ = true;
  const StartResult start = StartUp();
  starting_ = false;
  running_ = start.Running;
  if (!start.Running) {
    if (OnEnd) OnEnd(start.ExitCode);
    return;
  }
  // Asked to end during the start-up, after its last check: the exit.
  if (workstation_.StopRequested) Exit();
}

void WorkstationRun::RequestEnd() {
  if (running_) {
    Exit();
  } else if (starting_) {
    workstation_.StopRequested = true;
  } else {
    // Before the start-up ran: nothing to close.
    startupTimer_.stop();
    startupTriggered_ = true;
    if (OnEnd) OnEnd(0);
  }
}

StartResult WorkstationRun::StartUp() {
  form_.OnExit = [this] { Exit(); };
  form_.OnTrendPressed = [this](bool) { workstation_.LinkLines.Flush(); };
  workstation_.Commer.SetReceiver([this](const QByteArray& bytes) {
    for (const FrameEffects& effects : OnComm(workstation_, bytes)) ApplyFrame(effects);
  });
  workstation_.Commer.SetFailureReporter([this](const QString& reason) {
    std::fprintf(stderr, "prenta: the observer's line %s (%s) failed: %s\n",
                 workstation_.Commer.PortName().toLocal8Bit().constData(),
                 workstation_.Commer.Device().toLocal8Bit().constData(), reason.toLocal8Bit().constData());
  });

  // A start-up that stops has said why in its notice, which the error
  // output gets too.
  const StartResult start = StartSystem(workstation_, dialogs_);
  if (!start.Running) return start;
  // The first picture: the live 3-hour graph of the first value.
  form_.Graph->FillGraphList();
  form_.TextFiltr->setText(workstation_.Settings.AerodromeCode);
  OnTimer1();
  timer1_.start();
  form_.Paint(workstation_.Display);
  // Full-screen: also where no window manager honours the request.
  if (const QScreen* screen = form_.screen()) form_.setGeometry(screen->geometry());
  // Without a window manager, under the windows already shown (the
  // observer's, on a demo's display), before it is mapped.
  zv::KeepUnderOtherWindows(form_);
  form_.showFullScreen();
  return start;
}

void WorkstationRun::ApplyFrame(const FrameEffects& effects) {
  if (effects.ClockSetTo) pcClock_.Follow(workstation_.Clock, *effects.ClockSetTo);
  for (const QString& name : effects.Sounds) voice_.PlaySound(name);
  if (effects.QnhBlink) {
    qnh_.Start();
    if (!timer3_.isActive()) timer3_.start();
  }
  if (effects.FileFault && !fileFaultReported_) {
    fileFaultReported_ = true;
    std::fprintf(stderr, "prenta: a journal line of the day folder %s could not be written\n",
                 workstation_.Folders.FsPath(workstation_.Files.TelegramJournalPath).toLocal8Bit().constData());
  }
  form_.Paint(workstation_.Display);
}

void WorkstationRun::OnTimer1() {
  const TickEffects tick = prenta::OnTimer1(workstation_);
  for (const QString& fault : tick.Faults) std::fprintf(stderr, "prenta: %s\n", fault.toLocal8Bit().constData());
  const MemoryTickEffects& memory = tick.Memory;
  if (!memory.PlayWav.isEmpty()) voice_.PlaySound(memory.PlayWav);
  for (int i = 0; i < memory.Beeps; ++i) alert_.Beep();
  if (memory.ShowTelegramsTab && form_.SSTab1->currentIndex() != 0) form_.SSTab1->setCurrentIndex(0);
  // The live graphs get their new hour and minute while they are shown.
  if (form_.SSTab1->currentIndex() == 0 &&
      ((memory.RedrawLiveDayGraph && form_.Graph->LiveDayShown()) ||
       (memory.RedrawLiveTermGraph && form_.Graph->LiveTermShown()))) {
    form_.Graph->DrawGraph();
  }
  form_.Paint(workstation_.Display);
}

void WorkstationRun::OnTimer3() {
  // The forecaster's QNH alarm always blinks.
  const zv::QnhAlarmStep step = qnh_.Step(false, workstation_.Display.QnhTitleColor, kValueAreaBackColor);
  if (step.Beep) alert_.Beep();
  if (step.Stop) timer3_.stop();
  form_.Paint(workstation_.Display);
}

void WorkstationRun::Exit() {
  ExitWorkstation(workstation_);
  if (OnEnd) OnEnd(0);
}

}  // namespace prenta
