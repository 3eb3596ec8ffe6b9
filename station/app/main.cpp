// ostrel: the weather observer's workstation.
//
// The clock comes from OSTREL_CLOCK (a simulated clock when set; the serial
// lines are then timed at its speed too), the program folder from OSTREL_HOME (else the executable's folder), which becomes the
// current folder. Then Main starts the workstation; when it is running, the
// event loop runs until the exit sequence ends it. A termination request of
// the system (SIGTERM at shutdown) runs the exit sequence without a question.
#include <QApplication>
#include <QDialog>
#include <QDir>

#include <algorithm>
#include <cstdio>
#include <memory>

#include "platform/clock.h"
#include "platform/paths.h"
#include "platform/sound.h"
#include "platform/steady_clock.h"
#include "platform/termination.h"
#include "station/app/program_dialogs.h"
#include "station/app/startup.h"
#include "station/app/window_wiring.h"
#include "station/model/station.h"
#include "station/window/form1.h"
#include "station/window/operator_boxes.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // Only the exit sequence ends the program, never the last closed window.
  QApplication::setQuitOnLastWindowClosed(false);

  const auto clock = zv::ProgramClock("OSTREL_CLOCK");
  const zv::ProgramFolders folders = zv::ProgramFoldersOf("OSTREL_HOME");
  // The test hook's log, named from the folder the program is started in.
  QString dialogLog = qEnvironmentVariable("OSTREL_TEST_DIALOG_LOG");
  if (!dialogLog.isEmpty()) dialogLog = QDir::current().absoluteFilePath(dialogLog);
  if (!zv::EnterProgramHome(folders)) {
    std::fprintf(stderr, "ostrel: the program folder %s cannot be used\n", folders.Home.toLocal8Bit().constData());
    return 1;
  }

  // On a simulated clock the serial lines run faster as well, so that a
  // frame's answer time keeps its proportion to the poll periods the poll
  // counts in seconds of that clock (on real time at x45 every request of a
  // silent meter was dismissed long before its Pause1 could fail it). Their
  // speed is held to kMaxLineSpeed: beyond it the hiccups of a busy machine
  // would be magnified past the answer times (at x60 a thread 5 ms late is
  // 300 ms of the line); at x20 a 3-s poll period still lasts more than twice
  // a 500-ms Pause1 at any program speed up to x60.
  constexpr double kMaxLineSpeed = 20;
  std::unique_ptr<zv::ScaledSteadyClock> lineClock;
  if (const auto* simulated = dynamic_cast<const zv::SimulatedClock*>(clock.get()); simulated != nullptr) {
    lineClock = std::make_unique<zv::ScaledSteadyClock>(std::min(simulated->Speed(), kMaxLineSpeed));
  }

  ostrel::OperatorBoxes boxes;
  ostrel::ProgramDialogs dialogs(QStringLiteral("ostrel"), boxes, dialogLog);
  zv::AplayPlayer player;
  // Beeps are a tone played through a player of their own: heard like the
  // voice files (the desktop's bell is often silent), never cutting a voice.
  zv::AplayPlayer beepPlayer;
  zv::ToneBeeper beeper(beepPlayer);
  ostrel::Station station(*clock, dialogs, player, beeper, folders);
  if (lineClock) station.Exchanges.Clock = lineClock.get();
  ostrel::Form1 form(station);
  boxes.SetParentWindow(&form);
  if (dialogs.Logging()) form.Host().ModalWindowHook = [&dialogs](QDialog& window) { dialogs.AnswerWindow(window); };
  station.SilenceDialogs = [&dialogs] { dialogs.Silence(); };
  station.OnEnd = [](int code) { QCoreApplication::exit(code); };
  zv::InstallTerminationHandler([&station] { ostrel::ExitWorkstation(station, ostrel::ExitRequest::System); });

  ostrel::WireMainWindow(station, form);
  const ostrel::StartResult start = ostrel::Main(station);
  if (!start.Running) return start.ExitCode;
  return QApplication::exec();
}
