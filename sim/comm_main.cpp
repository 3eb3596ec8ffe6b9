// zorvek-comm: the communications station on a pseudo-terminal and the
// telegram exchange system on its folders, for the demo station.
//
//   zorvek-comm [--outbox DIR --errorbox DIR --sent DIR] [--replies Vekl_Tel.ini] [--log FILE]
//
// Prints "station=/dev/pts/N" (the line the workstation's PortTlgrf opens),
// then "ready". With the three folders the exchange system looks after the
// outgoing folder (the folders are made when missing). --replies takes the
// replies of dispatch mode 4 from the section Pelvik_Otvet_Metar of a
// telegram template file, as the workstation reads them. --log gets a line
// per telegram and receipt of the station, per file the exchange system
// takes or moves. Control lines on standard input ("receipt
// echo|ok|reject|silent", "station delay MS", "exchange take|error|keep",
// "exchange delay MS", "quit") are answered "ok" or "error: ...". Ends on
// "quit", SIGTERM, SIGINT or SIGHUP. See docs/telegrams.md.
#include <QFile>
#include <QString>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <poll.h>
#include <unistd.h>

#include "platform/clock.h"
#include "platform/codepage.h"
#include "platform/numtext.h"
#include "platform/profile.h"
#include "platform/steady_clock.h"
#include "sim/comm/comm_station.h"
#include "sim/base/tool_main.h"
#include "station/reports/telegrams.h"

namespace {

int Usage() {
  std::fprintf(stderr,
               "usage: zorvek-comm [--outbox DIR --errorbox DIR --sent DIR] [--replies Vekl_Tel.ini] [--log FILE]\n");
  return 2;
}

int Fail(const QString& text) { return sim::ToolFail("zorvek-comm", text); }


}  // namespace

int main(int argc, char** argv) {
  const auto options = sim::ReadToolOptions(argc, argv, {"--outbox", "--errorbox", "--sent", "--replies", "--log"});
  if (!options) return Usage();
  const QString outbox = options->value(QStringLiteral("--outbox"));
  const QString errorbox = options->value(QStringLiteral("--errorbox"));
  const QString sent = options->value(QStringLiteral("--sent"));
  const QString replies = options->value(QStringLiteral("--replies"));
  const QString logPath = options->value(QStringLiteral("--log"));
  const bool folders = !outbox.isEmpty() || !errorbox.isEmpty() || !sent.isEmpty();
  if (folders && (outbox.isEmpty() || errorbox.isEmpty() || sent.isEmpty())) return Usage();

  const int signalFd = sim::BlockEndSignals();

  const zv::SystemClock clock;
  const zv::SteadyClock& steady = zv::SystemSteadyClock();
  QString error;
  auto station = sim::CommStation::CreateOnPty(clock, steady, &error);
  if (!station) return Fail(error);
  std::unique_ptr<QFile> log;
  if (!logPath.isEmpty()) {
    log = std::make_unique<QFile>(logPath);
    if (!log->open(QIODevice::Append | QIODevice::Text)) return Fail(logPath + QStringLiteral(": ") + log->errorString());
  }
  const auto write = [&log](const QString& line) {
    if (!log) return;
    log->write(line.toUtf8() + '\n');
    log->flush();
  };
  station->SetLogSink(write);
  if (!replies.isEmpty()) {
    // The replies as the workstation reads them: character codes in angle
    // brackets replaced.
    const zv::Profile file = zv::Profile::Load(replies);
    const QString ok = file.GetString(u"Pelvik_Otvet_Metar", u"OK");
    const QString rejected = file.GetString(u"Pelvik_Otvet_Metar", u"Error");
    if (ok.isEmpty() || rejected.isEmpty()) {
      return Fail(replies + QStringLiteral(": no OK and Error in section Pelvik_Otvet_Metar"));
    }
    station->SetReplies(zv::ToCp1251(ostrel::DecodeTemplateCodes(ok)),
                        zv::ToCp1251(ostrel::DecodeTemplateCodes(rejected)), zv::ToCp1251(u" НЕВЕРНЫЙ АДРЕС"));
  }
  std::unique_ptr<sim::ExchangeSystem> exchange;
  if (folders) {
    exchange = sim::ExchangeSystem::Create({outbox, errorbox, sent}, clock, steady, &error);
    if (!exchange) return Fail(error);
    exchange->SetLogSink([&write, &clock](const QString& line) {
      write(zv::FormatTime(clock.Now(), u"hh:mm:ss") + QStringLiteral(" exchange ") + line);
    });
  }

  sim::ToolSay(QStringLiteral("station=") + station->Path() + QStringLiteral("\nready\n"));

  std::string line;
  bool inputOpen = true;
  for (;;) {
    std::vector<pollfd> fds = {{signalFd, POLLIN, 0}, {inputOpen ? STDIN_FILENO : -1, POLLIN, 0},
                               {station->PollFd(), POLLIN, 0}};
    // A tenth of a second at most: the station's gaps and delays and the
    // folder's looks are due by the clock.
    if (::poll(fds.data(), fds.size(), 100) < 0) continue;
    if (fds[0].revents) break;
    bool quit = false;
    if (inputOpen && fds[1].revents) {
      char buf[512];
      const ssize_t n = ::read(STDIN_FILENO, buf, sizeof buf);
      if (n <= 0) {
        inputOpen = false;  // no more commands; run until told to end
      } else {
        line.append(buf, static_cast<size_t>(n));
      }
      for (size_t eol; (eol = line.find('\n')) != std::string::npos;) {
        const QString command = QString::fromLocal8Bit(line.substr(0, eol)).trimmed();
        line.erase(0, eol + 1);
        if (command.isEmpty()) continue;
        if (command == u"quit") {
          quit = true;
          break;
        }
        if (command.startsWith(u"exchange")) {
          sim::ToolSay((exchange ? exchange->Control(command) : QStringLiteral("error: no exchange folders")) + u'\n');
        } else {
          sim::ToolSay(station->Control(command) + u'\n');
        }
      }
    }
    if (quit) break;
    station->Pump();
    if (exchange) exchange->Pump();
  }
  return 0;
}
