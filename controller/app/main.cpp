// kestan: the controller's display.
//
// The clock comes from KESTAN_CLOCK (a simulated clock when set), the program
// folder from KESTAN_HOME (else the executable's folder), which becomes the
// current folder. KESTAN_TEST_DIALOG_LOG (the tests' hook) logs the notices
// instead of showing them; KESTAN_SET_PC_CLOCK=1 lets the observer's time set
// the PC's clock. Every notice goes to the error output too. Then Main starts
// the program; when it is running, the event loop runs until the "X" button
// or a termination request of the system (SIGTERM at shutdown), both of
// which end it through the exit. A start-up that stops ends the program with
// its code (1), also when the system asked it to end meanwhile.
#include <QApplication>
#include <QDir>

#include <cstdio>

#include "controller/app/program_dialogs.h"
#include "controller/app/startup.h"
#include "controller/app/tower_alarms.h"
#include "controller/model/controller_display.h"
#include "controller/model/work_journal.h"
#include "controller/window/form1.h"
#include "controller/window/notice_boxes.h"
#include "platform/clock.h"
#include "platform/paths.h"
#include "platform/sound.h"
#include "platform/termination.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // Only the exit ends the program, never a closed notice box.
  QApplication::setQuitOnLastWindowClosed(false);

  const zv::ProgramFolders folders = zv::ProgramFoldersOf(kestan::kHomeVariable);
  // The test hook's log, named from the folder the program is started in.
  QString dialogLog = qEnvironmentVariable(kestan::kDialogLogVariable);
  if (!dialogLog.isEmpty()) dialogLog = QDir::current().absoluteFilePath(dialogLog);
  if (!zv::EnterProgramHome(folders)) {
    std::fprintf(stderr, "kestan: cannot use the program folder %s\n", folders.Home.toLocal8Bit().constData());
    return 1;
  }
  const auto clock = zv::ProgramClock(kestan::kClockVariable);

  kestan::NoticeBoxes boxes;
  kestan::ProgramDialogs dialogs(QStringLiteral("kestan"), boxes, dialogLog);
  kestan::ControllerDisplay display(*clock, folders);
  kestan::Form1 form(display);
  boxes.SetParentWindow(&form);
  kestan::PcClockFollower pcClock = kestan::PcClockFollower::FromEnvironment();
  // The voice files one after another; the beep mode's 440 Hz tone and the
  // alert beep each through a player of their own, so no beep waits for a
  // voice file and none holds the display.
  zv::AplayPlayer voicePlayer;
  zv::VoicePlayer voice(voicePlayer, folders);
  zv::AplayPlayer tonePlayer;
  zv::ToneBeeper modeTone(tonePlayer, zv::BeepTone{zv::kBeepModeToneHz, zv::kBeepModeToneMs, 100, 16});
  zv::AplayPlayer alertPlayer;
  zv::ToneBeeper alert(alertPlayer, zv::BeepTone{.MaxWaiting = 16});
  kestan::TowerAlarms alarms(display, form, voice, modeTone, alert);
  kestan::WorkJournal journal(display);
  alarms.UseJournal(journal);

  bool starting = true;
  bool ending = false;
  zv::InstallTerminationHandler([&] {
    if (ending) return;
    ending = true;
    dialogs.Silence();
    // During a notice of the start-up: the start-up goes no further than
    // its next step, and its outcome says how the program ends.
    if (starting) {
      display.StopRequested = true;
      return;
    }
    kestan::ExitProgram(display);
  });

  const kestan::StartResult start = kestan::Main(display, form, dialogs, pcClock, &alarms);
  starting = false;
  // A start-up that stopped ends with its code, also when the system asked
  // the program to end during the notice that stopped it.
  if (!start.Running) return start.ExitCode;
  // Asked to end during the last notice of a start-up that went through:
  // the exit's journal line, then a clean end.
  if (ending) {
    kestan::ExitController(display);
    return 0;
  }
  return QApplication::exec();
}
