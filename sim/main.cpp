// zorvek-sim: plays the instruments of a scenario file on pseudo-terminals.
//
//   zorvek-sim SCENARIO [--ports-file FILE] [--clock YYYY-MM-DDThh:mm:ss[xN]]
//
// Prints one line "COMn=/dev/pts/N" per port (and writes them to FILE, ready
// to be the [Ports] section of the settings), then "ready". Control lines on
// standard input ("mode METER silent", "delay METER 500", "set METER KEY
// VALUE", "hangup PORT", "quit") are answered "ok" or "error: ...". Ends on
// "quit", SIGTERM, SIGINT or SIGHUP. See docs/simulator.md.
#include <QFile>
#include <QSaveFile>
#include <QString>

#include <cstdio>
#include <optional>

#include <poll.h>
#include <signal.h>
#include <sys/signalfd.h>
#include <unistd.h>

#include "platform/clock.h"
#include "platform/steady_clock.h"
#include "sim/control_input.h"
#include "sim/scenario.h"
#include "sim/simulator.h"

namespace {

int Usage() {
  std::fprintf(stderr, "usage: zorvek-sim SCENARIO [--ports-file FILE] [--clock YYYY-MM-DDThh:mm:ss[xN]]\n");
  return 2;
}

void Say(const QString& text) {
  std::fputs(text.toLocal8Bit().constData(), stdout);
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  QString scenarioPath, portsFile, clockText;
  for (int i = 1; i < argc; ++i) {
    const QString arg = QString::fromLocal8Bit(argv[i]);
    if (arg == u"--ports-file" && i + 1 < argc) {
      portsFile = QString::fromLocal8Bit(argv[++i]);
    } else if (arg == u"--clock" && i + 1 < argc) {
      clockText = QString::fromLocal8Bit(argv[++i]);
    } else if (arg.startsWith(u'-') || !scenarioPath.isEmpty()) {
      return Usage();
    } else {
      scenarioPath = arg;
    }
  }
  if (scenarioPath.isEmpty()) return Usage();

  // Termination endSignals are read from a signalfd; block them before any
  // thread starts so that every thread inherits the mask.
  sigset_t endSignals;
  sigemptyset(&endSignals);
  for (int s : {SIGTERM, SIGINT, SIGHUP}) sigaddset(&endSignals, s);
  pthread_sigmask(SIG_BLOCK, &endSignals, nullptr);
  const int signalFd = ::signalfd(-1, &endSignals, SFD_CLOEXEC);

  QString error;
  const auto scenario = sim::LoadScenario(scenarioPath, &error);
  if (!scenario) {
    std::fprintf(stderr, "zorvek-sim: %s\n", error.toLocal8Bit().constData());
    return 1;
  }
  std::optional<zv::ClockSetting> setting;
  if (!clockText.isEmpty()) {
    setting = zv::ParseClockSetting(clockText);
    if (!setting) {
      std::fprintf(stderr, "zorvek-sim: --clock wants YYYY-MM-DDThh:mm:ss[xN], not %s\n", clockText.toLocal8Bit().constData());
      return 1;
    }
  }
  // On a simulated clock the meters answer and send on its time: a message
  // every 5 s comes every 5 s of the workstation's clock, whatever its speed.
  const zv::ScaledSteadyClock lines(setting ? setting->speed : 1.0);
  auto simulator = sim::Simulator::Create(*scenario, &error, lines);
  if (!simulator) {
    std::fprintf(stderr, "zorvek-sim: %s\n", error.toLocal8Bit().constData());
    return 1;
  }
  if (setting) simulator->SetWallClock(setting->start);
  simulator->Start();
  const QString ports = simulator->PortsText();
  if (!portsFile.isEmpty()) {
    QSaveFile file(portsFile);
    if (!file.open(QIODevice::WriteOnly) || file.write(ports.toLocal8Bit()) < 0 || !file.commit()) {
      std::fprintf(stderr, "zorvek-sim: cannot write %s\n", portsFile.toLocal8Bit().constData());
      return 1;
    }
  }
  Say(ports + QStringLiteral("ready\n"));

  sim::ControlInput input;
  for (bool quit = false; !quit;) {
    pollfd fds[2] = {{signalFd, POLLIN, 0}, {input.PollFd(), POLLIN, 0}};
    if (::poll(fds, 2, -1) < 0) continue;
    if (fds[0].revents) break;
    if (fds[1].revents) input.Read();
    while (const auto command = input.Next()) {
      quit = *command == u"quit";
      if (quit) break;
      Say(simulator->Control(*command) + u'\n');
    }
  }
  simulator->Stop();
  return 0;
}
