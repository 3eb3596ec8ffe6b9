// zorvek-line: the line joiner of the demo station on pseudo-terminals, with
// the scripted forecaster on Prenta's end.
//
//   zorvek-line [--monitor FILE] [--forecaster SCRIPT] [--clock YYYY-MM-DDThh:mm:ss[xN]]
//               [--cut SHARE [--cut-seed N] [--cut-counts FILE]]
//
// Prints one line "END=/dev/pts/N" per end (ostrel, kestan, prenta), then
// "ready". With --forecaster the scripted forecaster plays Prenta's end
// (sim/line/scripted_forecaster.h), on the clock of --clock (the form of
// OSTREL_CLOCK; by default the system's time), which also stamps the lines
// of the line monitor FILE. Control lines on standard input ("forecaster
// silent", "forecaster normal", "trend "A" "B"", "quit") are answered "ok"
// or "error: ...". Ends on "quit", SIGTERM, SIGINT or SIGHUP.
//
// A test tool for the receivers: with --cut the joiner cuts that share of
// the frames and of the replies short (sim/line/line_cutter.h; half of the
// cut ones closed again with a good checksum, never more than two in a row),
// notes each cut in the monitor and keeps its counts in FILE.
#include <QString>

#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

#include <poll.h>
#include <unistd.h>

#include "platform/clock.h"
#include "platform/steady_clock.h"
#include "platform/tty.h"
#include "sim/base/control_input.h"
#include "sim/line/line_joiner.h"
#include "sim/line/scripted_forecaster.h"
#include "sim/base/tool_main.h"

namespace {

int Usage() {
  std::fprintf(stderr,
               "usage: zorvek-line [--monitor FILE] [--forecaster SCRIPT] [--clock YYYY-MM-DDThh:mm:ss[xN]]\n"
               "                   [--cut SHARE [--cut-seed N] [--cut-counts FILE]]\n");
  return 2;
}


int Fail(const QString& text) { return sim::ToolFail("zorvek-line", text); }

}  // namespace

int main(int argc, char** argv) {
  const auto options = sim::ReadToolOptions(argc, argv, {"--monitor", "--forecaster", "--clock", "--cut", "--cut-seed", "--cut-counts"});
  if (!options) return Usage();
  const QString monitorPath = options->value(QStringLiteral("--monitor"));
  const QString scriptPath = options->value(QStringLiteral("--forecaster"));

  const int signalFd = sim::BlockEndSignals();

  QString error;
  const std::unique_ptr<zv::Clock> clock = sim::MakeToolClock(options->value(QStringLiteral("--clock")), &error);
  if (!clock) return Fail(error);
  std::optional<sim::ForecasterScript> script;
  if (!scriptPath.isEmpty()) {
    script = sim::LoadForecasterScript(scriptPath, &error);
    if (!script) return Fail(scriptPath + QStringLiteral(": ") + error);
  }
  auto joiner = sim::LineJoiner::CreateOnPtys(*clock, zv::SystemSteadyClock(), &error);
  if (!joiner) return Fail(error);
  if (!monitorPath.isEmpty() && !joiner->SetMonitorFile(monitorPath, &error)) return Fail(error);
  if (options->contains(QStringLiteral("--cut"))) {
    bool ok = false;
    sim::LineCutter::Settings cut;
    cut.CutShare = options->value(QStringLiteral("--cut")).toDouble(&ok);
    if (!ok || cut.CutShare < 0 || cut.CutShare > 1) return Usage();
    if (options->contains(QStringLiteral("--cut-seed"))) {
      cut.Seed = options->value(QStringLiteral("--cut-seed")).toUInt(&ok);
      if (!ok) return Usage();
    }
    joiner->SetCutters(cut);
    const QString counts = options->value(QStringLiteral("--cut-counts"));
    if (!counts.isEmpty() && !joiner->SetCutCountsFile(counts, &error)) return Fail(error);
  }
  std::unique_ptr<sim::ScriptedForecaster> forecaster;
  if (script) {
    forecaster = std::make_unique<sim::ScriptedForecaster>(
        std::make_unique<zv::TtyLine>(joiner->Path(sim::LineJoiner::End::kPrenta)), *script, *clock);
    forecaster->Pump();  // opens its end
  }

  QString ends;
  for (const auto end : sim::LineJoiner::kEnds) {
    ends += sim::LineJoiner::Name(end) + u'=' + joiner->Path(end) + u'\n';
  }
  sim::ToolSay(ends + QStringLiteral("ready\n"));

  sim::ControlInput input;
  for (bool quit = false; !quit;) {
    std::vector<pollfd> fds = {{signalFd, POLLIN, 0}, {input.PollFd(), POLLIN, 0}};
    for (const int fd : joiner->PollFds()) fds.push_back({fd, POLLIN, 0});
    if (forecaster && forecaster->PollFd() >= 0) fds.push_back({forecaster->PollFd(), POLLIN, 0});
    // A quarter of a second at most: the joiner drops bytes left unread.
    if (::poll(fds.data(), fds.size(), 250) < 0) continue;
    if (fds[0].revents) break;
    if (fds[1].revents) input.Read();
    while (const auto command = input.Next()) {
      quit = *command == u"quit";
      if (quit) break;
      sim::ToolSay((forecaster ? forecaster->Control(*command) : QStringLiteral("error: no forecaster plays")) + u'\n');
    }
    for (bool moved = !quit; moved;) {
      moved = joiner->Pump();
      if (forecaster) moved = forecaster->Pump() || moved;
    }
  }
  return 0;
}
