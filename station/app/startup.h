#pragma once
// Start-up and shutdown of the observer's workstation.
//
// Main prepares every shared value of the station, reads the main settings
// and the instrument configuration (every check that can stop the program,
// with nothing made yet: a program that does not start leaves no folder or
// journal record behind, the record of a missing MOR meter at point 2
// aside), makes the archive folder and the folders of the day, writes the
// first journal record and the start rows of the daily database,
// decides the first time of day, and only then starts the timers and shows
// the main window. It runs on the station alone: what it shows, enables and
// starts it writes into the observer screen (Station::Screen), which the main
// window, when one is wired to the station (WireMainWindow,
// station/app/window_wiring.h), paints. From then on the main cycle drives
// the station.
//
// The workstation ends through ExitWorkstation only: the exit button, every
// other way of closing the main window (both after the operator confirms)
// and a termination request of the system (without a question: a system
// shutdown cannot answer one). The exit tells the MOR meters, the journal and
// the database, then ends the program.
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

#include "station/model/station.h"

namespace zv {
class Devices;
}

namespace ostrel {

class Station;

// How Main left: Running when the main window is shown and the program's
// event loop is to run; otherwise the program ends with ExitCode (1 when it
// could not start: a second instance, a fatal settings fault, no archive
// folder or no database; 0 when the system asked it to end during start-up).
struct StartResult {
  bool Running = false;
  int ExitCode = 0;
};

// The start-up: every step in its order (see the top of this file). It
// points the station's hooks at the reports' runners first.
StartResult Main(Station& station);

// The observer's answer to the night lights question that a start at night
// leaves open (Screen.LightsQuestion): the item chosen in the list of the
// RVR method in force (the main window's list without "lights off"), or none
// when the question was closed otherwise. The lights are taken as a choice
// on the main window would be, and the minute state once more from the clock
// (the cycle keeps it meanwhile, but only at the minutes that change it).
// The question holds nothing while it waits: the main cycle, the 15-s records
// and the data frames run, the lights off.
void AnswerLightsQuestion(Station& station, std::optional<int> item);

// Makes the month and day folders of `day` under ArchiveRoot and sets the
// journal path of that day. False when a folder cannot be made.
bool MakeArchiveDirs(Station& station, const QDateTime& day);
// The question of the exit.
inline constexpr char16_t kExitQuestion[] = u"Вы действительно хотите завершить работу ОСТРЕЛ?";

// How long the exit waits, at most, for the switch request to the MOR meters
// to go out before the program ends.
inline constexpr int kMorSwitchWaitMs = 2000;

// Queues a request and waits, at most `timeoutMs` of real time, until the
// engine has performed it; requests ahead of it are dismissed as they end.
// True when it was performed in time.
bool SendRequestAndWait(zv::Devices& devices, const Station::ExchangeDrive& drive, int32_t complex, int32_t command,
                        int32_t parameter, int timeoutMs);

enum class ExitRequest {
  Operator,  // the exit button or a close of the main window: asks first
  System,    // a termination request of the system: no question
};

// The exit button and every other end of the workstation. True when
// the workstation has ended (the station's OnEnd has been told). An operator
// request that is declined changes nothing. A system request during
// start-up makes Main stop at its next step (any box open is closed).
bool ExitWorkstation(Station& station, ExitRequest request);

}  // namespace ostrel
