/*
 * Builds the station from its clock, operator dialogs and sound devices, and ends the program at
 * most once.
 */
#include "station/core/station.h"

#include <QDir>

#include "station/processing/daily_database.h"

namespace ostrel {

Station::Station(const zv::Clock& clock, OperatorDialogs& dialogs, zv::SoundPlayer& player, zv::Beeper& beeper,
                 QString programFolder)
    : Clock(clock),
      Dialogs(dialogs),
      ProgramFolder(programFolder.isEmpty() ? QDir::currentPath() : QDir(programFolder).absolutePath()),
      Comm(Ports),
      Journal(clock),
      Services(dialogs, player, beeper, Settings) {}

Station::~Station() = default;

void Station::EndProgram(int exitCode) {
  // A second call keeps the first exit code and does not call OnEnd again.
  if (Program.Ended) return;
  Program.Ended = true;
  Program.ExitCode = exitCode;
  if (OnEnd) OnEnd(exitCode);
}

}  // namespace ostrel
