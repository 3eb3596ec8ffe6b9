// zorvek-radar: the weather-radar system of the demo station, dropping its
// telegrams into the workstation's radar folder (sim/radar/radar_station.h).
//
//   zorvek-radar --folder DIR [--script FILE] [--clock YYYY-MM-DDThh:mm:ss[xN]]
//
// Prints "ready", then drops the telegrams of the script at their times on
// the clock of --clock (the workstation's, as OSTREL_CLOCK gives it; the
// system clock without it) and writes a line per file dropped. Control
// lines on standard input: drop "TEXT" (a telegram now), quit. Ends on
// "quit", SIGTERM, SIGINT or SIGHUP.
#include <QString>

#include <cstdio>
#include <memory>

#include <poll.h>
#include <unistd.h>

#include "platform/clock.h"
#include "sim/base/control_input.h"
#include "sim/radar/radar_station.h"
#include "sim/base/tool_main.h"

namespace {

int Usage() {
  std::fprintf(stderr, "usage: zorvek-radar --folder DIR [--script FILE] [--clock YYYY-MM-DDThh:mm:ss[xN]]\n");
  return 2;
}

int Fail(const QString& text) { return sim::ToolFail("zorvek-radar", text); }


}  // namespace

int main(int argc, char** argv) {
  const auto options = sim::ReadToolOptions(argc, argv, {"--folder", "--script", "--clock"});
  if (!options) return Usage();
  const QString folder = options->value(QStringLiteral("--folder"));
  const QString scriptPath = options->value(QStringLiteral("--script"));
  if (folder.isEmpty()) return Usage();
  sim::RadarScript script;
  QString error;
  if (!scriptPath.isEmpty()) {
    auto loaded = sim::LoadRadarScript(scriptPath, &error);
    if (!loaded) return Fail(error);
    script = std::move(*loaded);
  }
  const std::unique_ptr<zv::Clock> clock = sim::MakeToolClock(options->value(QStringLiteral("--clock")), &error);
  if (!clock) return Fail(error);

  const int signalFd = sim::BlockEndSignals();

  sim::RadarStation radar(folder, std::move(script), *clock);
  radar.Tick();
  sim::ToolSay(QStringLiteral("ready\n"));
  sim::ControlInput input;
  for (;;) {
    pollfd fds[] = {{signalFd, POLLIN, 0}, {input.PollFd(), POLLIN, 0}};
    // A tenth of a second at most: the drops are due by the clock.
    if (::poll(fds, 2, 100) < 0) continue;
    if (fds[0].revents) break;
    if (fds[1].revents) input.Read();
    bool quit = false;
    while (const auto command = input.Next()) {
      if (*command == u"quit") {
        quit = true;
        break;
      }
      if (command->startsWith(QStringLiteral("drop ")) && command->endsWith(u'"') &&
          command->mid(5).trimmed().startsWith(u'"')) {
        const QString quoted = command->mid(5).trimmed();
        const auto name = radar.Drop(quoted.mid(1, quoted.size() - 2), &error);
        sim::ToolSay(name ? QStringLiteral("ok ") + *name + u'\n' : QStringLiteral("error: ") + error + u'\n');
      } else {
        sim::ToolSay(QStringLiteral("error: unknown command (drop \"TEXT\", quit)\n"));
      }
    }
    if (quit) break;
    for (const QString& name : radar.Tick(&error)) sim::ToolSay(QStringLiteral("dropped ") + name + u'\n');
  }
  return 0;
}
