#include "station/model/station.h"

#include <QDir>

#include <cstdio>

#include "station/model/daily_database.h"

namespace ostrel {

namespace {

// The services' status line is the screen's: what they show is written into
// the record, and the window is told.
class ScreenStatusLine : public StatusLine {
 public:
  explicit ScreenStatusLine(Station& station) : station_(station) {}
  void ShowStatusLine(const QColor& background, const QString& text) override {
    station_.Screen.Status = {background, text};
    station_.Changes.Changed(ValueGroup::StatusLine);
  }

 private:
  Station& station_;
};

}  // namespace

Station::Station(const zv::Clock& clock, OperatorDialogs& dialogs, zv::SoundPlayer& player, zv::Beeper& beeper,
                 zv::ProgramFolders folders)
    : Clock(clock),
      Dialogs(dialogs),
      Folders(std::move(folders)),
      Comm(Ports),
      Journal(clock, Folders),
      Services(dialogs, player, beeper, Settings, Folders),
      Files(clock, dialogs, Services, Journal),
      Trace(Folders, &Files) {
  screenStatus_ = std::make_unique<ScreenStatusLine>(*this);
  Services.AttachStatusLine(screenStatus_.get());
  Journal.ReportWritesTo(&Files);
  RawLogs.Files = &Files;
  // A serial line that hangs up or fails is reported once, on the program's
  // error output; the code that uses the line tells the operator in its own
  // words (a link lost) when the line stays silent.
  Comm.SetFailureReporter([](const QString& name, const QString& reason) {
    std::fprintf(stderr, "ostrel: serial line %s failed: %s\n", name.toLocal8Bit().constData(),
                 reason.toLocal8Bit().constData());
  });
  RawLogs.Attach({&clock, &Folders, &Settings.ArchiveRoot, &Times.NowTime,
                  [this](const QString& text) { WriteTrace(*this, text); },
                  [this](const QString& text) { Journal.WriteJournal(text); }});
}

Station::~Station() {
  // Nothing told after this reaches the screen's status line.
  Services.AttachStatusLine(nullptr);
}

void Station::EndProgram(int exitCode) {
  if (Program.Ended) return;
  Program.Ended = true;
  Program.ExitCode = exitCode;
  if (OnEnd) OnEnd(exitCode);
}

void WriteTrace(Station& station, const QString& text) {
  station.Trace.WriteTrace(station.Clock, station.Settings.ArchiveRoot, station.Times.NowTime, text);
}

}  // namespace ostrel
