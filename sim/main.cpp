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
#include <unistd.h>

#include "platform/clock.h"
#include "platform/steady_clock.h"
#include "sim/base/control_input.h"
#include "sim/meters/scenario.h"
#include "sim/meters/simulator.h"
#include "sim/base/tool_main.h"

namespace {

int Usage() {
  std::fprintf(stderr, "usage: zorvek-sim SCENARIO [--ports-file FILE] [--clock YYYY-MM-DDThh:mm:ss[xN]]\n");
  return 2;
}


}  // namespace

int main(int argc, char** argv) {
  QStringList words;
  const auto options = sim::ReadToolOptions(argc, argv, {"--ports-file", "--clock"}, &words);
  if (!options || words.size() != 1 || words.front().startsWith(u'-')) return Usage();
  const QString scenarioPath = words.front();
  const QString portsFile = options->value(QStringLiteral("--ports-file"));

  // The end signals are read from a signalfd, blocked before any thread starts.
  const int signalFd = sim::BlockEndSignals();

  QString error;
  const auto scenario = sim::LoadScenario(scenarioPath, &error);
  if (!scenario) return sim::ToolFail("zorvek-sim", error);
  const QString clockText = options->value(QStringLiteral("--clock"));
  const std::optional<zv::ClockSetting> setting = sim::ReadToolClock(clockText, &error);
  if (!setting && !clockText.isEmpty()) return sim::ToolFail("zorvek-sim", error);
  // On a simulated clock the meters answer and send on its time: a message
  // every 5 s comes every 5 s of the workstation's clock, whatever its speed.
  const zv::ScaledSteadyClock lines(setting ? setting->speed : 1.0);
  auto simulator = sim::Simulator::Create(*scenario, &error, lines);
  if (!simulator) return sim::ToolFail("zorvek-sim", error);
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
  sim::ToolSay(ports + QStringLiteral("ready\n"));

  sim::ControlInput input;
  for (bool quit = false; !quit;) {
    pollfd fds[2] = {{signalFd, POLLIN, 0}, {input.PollFd(), POLLIN, 0}};
    if (::poll(fds, 2, -1) < 0) continue;
    if (fds[0].revents) break;
    if (fds[1].revents) input.Read();
    while (const auto command = input.Next()) {
      quit = *command == u"quit";
      if (quit) break;
      sim::ToolSay(simulator->Control(*command) + u'\n');
    }
  }
  simulator->Stop();
  return 0;
}
