// zorvek-radar: the weather-radar system of the demo station, dropping its
// telegrams into the workstation's radar folder (sim/radar_station.h).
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
#include <signal.h>
#include <sys/signalfd.h>
#include <unistd.h>

#include "platform/clock.h"
#include "sim/control_input.h"
#include "sim/radar_station.h"
#include "sim/scaled_clock.h"

namespace {

int Usage() {
  std::fprintf(stderr, "usage: zorvek-radar --folder DIR [--script FILE] [--clock YYYY-MM-DDThh:mm:ss[xN]]\n");
  return 2;
}

int Fail(const QString& text) {
  std::fprintf(stderr, "zorvek-radar: %s\n", text.toLocal8Bit().constData());
  return 1;
}

void Say(const QString& text) {
  std::fputs(text.toLocal8Bit().constData(), stdout);
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  QString folder, scriptPath, clockText;
  for (int i = 1; i < argc; ++i) {
    const QString arg = QString::fromLocal8Bit(argv[i]);
    if (i + 1 >= argc) return Usage();
    const QString value = QString::fromLocal8Bit(argv[++i]);
    if (arg == u"--folder") {
      folder = value;
    } else if (arg == u"--script") {
      scriptPath = value;
    } else if (arg == u"--clock") {
      clockText = value;
    } else {
      return Usage();
    }
  }
  if (folder.isEmpty()) return Usage();
  sim::RadarScript script;
  QString error;
  if (!scriptPath.isEmpty()) {
    auto loaded = sim::LoadRadarScript(scriptPath, &error);
    if (!loaded) return Fail(error);
    script = std::move(*loaded);
  }
  std::unique_ptr<zv::Clock> clock;
  if (clockText.isEmpty()) {
    clock = std::make_unique<zv::SystemClock>();
  } else {
    const auto setting = zv::ParseClockSetting(clockText);
    if (!setting) return Fail(QStringLiteral("--clock wants YYYY-MM-DDThh:mm:ss[xN], not ") + clockText);
    clock = std::make_unique<sim::ScaledClock>(setting->start, setting->speed);
  }

  sigset_t endSignals;
  sigemptyset(&endSignals);
  for (int s : {SIGTERM, SIGINT, SIGHUP}) sigaddset(&endSignals, s);
  pthread_sigmask(SIG_BLOCK, &endSignals, nullptr);
  const int signalFd = ::signalfd(-1, &endSignals, SFD_CLOEXEC);

  sim::RadarStation radar(folder, std::move(script), *clock);
  radar.Tick();
  Say(QStringLiteral("ready\n"));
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
        Say(name ? QStringLiteral("ok ") + *name + u'\n' : QStringLiteral("error: ") + error + u'\n');
      } else {
        Say(QStringLiteral("error: unknown command (drop \"TEXT\", quit)\n"));
      }
    }
    if (quit) break;
    for (const QString& name : radar.Tick(&error)) Say(QStringLiteral("dropped ") + name + u'\n');
  }
  return 0;
}
