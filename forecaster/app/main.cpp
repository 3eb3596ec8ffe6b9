// prenta: the forecaster's workstation.
//
// The program folder (PRENTA_HOME, else the executable's folder) becomes the
// current folder, and the clock may be simulated (PRENTA_CLOCK).
// PRENTA_TEST_DIALOG_LOG (the tests' hook) logs the notices instead of
// showing them; PRENTA_SET_PC_CLOCK=1 lets the observer's time set the PC's
// clock. Every notice goes to the error output too. Main loads the start-up
// timer, and the event loop runs the start-up and then the program until
// "ВыXод" or a termination request of the system (SIGTERM at shutdown), both
// of which end it through the exit. A start-up that stops ends the program
// with its code (1), also when the system asked it to end meanwhile.
#include <QApplication>
#include <QDir>

#include <cstdio>

#include "forecaster/app/program_dialogs.h"
#include "forecaster/app/startup.h"
#include "forecaster/model/forecaster_workstation.h"
#include "forecaster/window/form1.h"
#include "forecaster/window/notice_boxes.h"
#include "platform/clock.h"
#include "platform/paths.h"
#include "platform/sound.h"
#include "platform/termination.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // Only the exit ends the program, never a closed notice box.
  QApplication::setQuitOnLastWindowClosed(false);

  const zv::ProgramFolders folders = zv::ProgramFoldersOf(prenta::kHomeVariable);
  // The test hook's log, named from the folder the program is started in.
  QString dialogLog = qEnvironmentVariable(prenta::kDialogLogVariable);
  if (!dialogLog.isEmpty()) dialogLog = QDir::current().absoluteFilePath(dialogLog);
  if (!zv::EnterProgramHome(folders)) {
    std::fprintf(stderr, "prenta: cannot use the program folder %s\n", folders.Home.toLocal8Bit().constData());
    return 1;
  }
  const auto clock = zv::ProgramClock(prenta::kClockVariable);

  prenta::NoticeBoxes boxes;
  prenta::ProgramDialogs dialogs(QStringLiteral("prenta"), boxes, dialogLog);
  prenta::ForecasterWorkstation workstation(*clock, folders);
  prenta::Form1 form(workstation);
  boxes.SetParentWindow(&form);
  form.SetDialogs(&dialogs);
  prenta::PcClockFollower pcClock = prenta::PcClockFollower::FromEnvironment();
  // The voice files one after another; the beeps through a player of their
  // own, so no beep waits for a voice file and none holds the window.
  zv::AplayPlayer voicePlayer;
  zv::VoicePlayer voice(voicePlayer, folders);
  zv::AplayPlayer alertPlayer;
  zv::ToneBeeper alert(alertPlayer, zv::BeepTone{.MaxWaiting = 16});
  prenta::WorkstationRun run(workstation, form, dialogs, pcClock, voice, alert);

  bool ending = false;
  run.OnEnd = [&ending](int code) {
    if (ending) return;
    ending = true;
    QCoreApplication::exit(code);
  };
  zv::InstallTerminationHandler([&] {
    if (ending) return;
    dialogs.Silence();
    run.RequestEnd();
  });

  run.Main();
  return QApplication::exec();
}
