#pragma once
// ControllerDisplay: everything Kestan knows while it runs, owned by one object
// and handed by reference to the code that uses it, so a test builds a fresh
// one in a line: the program's folders and clock, the settings, the tower
// screen as data, the state of the observer's line (its port, the receive
// buffer, the time of the last good frame, the course in use) and the times
// the clock and the archive work from.
#include <QDate>
#include <QDateTime>
#include <QString>

#include <cstdint>
#include <functional>

#include "common/link/receive_buffer.h"
#include "controller/model/hour_archive.h"
#include "controller/model/tower_screen.h"
#include "controller/model/work_settings.h"
#include "platform/clock.h"
#include "platform/com_port_map.h"
#include "platform/line_listener.h"
#include "platform/paths.h"

namespace kestan {

// The environment variables that name the program folder and a simulated
// clock (docs/platform.md), the test hook that logs the notices instead of
// showing them, and the one that lets a frame set the PC's system clock.
inline constexpr char kHomeVariable[] = "KESTAN_HOME";
inline constexpr char kClockVariable[] = "KESTAN_CLOCK";
inline constexpr char kDialogLogVariable[] = "KESTAN_TEST_DIALOG_LOG";
inline constexpr char kSetPcClockVariable[] = "KESTAN_SET_PC_CLOCK";

// What the decoder keeps of the observer's line between frames.
struct ObserverLinkState {
  // The time of the last frame that passed the checksum; invalid (0) while
  // the link is down, which makes the next frame a first frame.
  QDateTime LastReceiveTime;
  // The observer's time of the last decoded frame and that time plus the
  // transmission time (what the clock was compared with).
  QDateTime ObservationTime;
  QDateTime Time_OSTREL;
  // The runway course in use as last received (starts as LeftCourse) and
  // field 2 of the last decoded frame as received.
  int16_t CourseInUseNow = 0;
  QString CourseInUseText;
};

// What the clock tick keeps between its runs: folders and the port that it
// could not make or open yet (retried at every tick, reported once), and
// the archive records not yet in their file.
struct TickState {
  bool FoldersPending = false;
  bool FolderFaultReported = false;
  bool PortPending = false;
  bool PortFaultReported = false;
  // Archive records waiting in the table for the file: tried again at the
  // next ticks this many times (then with the next frame's record).
  int ArchiveRetriesLeft = 0;
  bool ArchiveFaultReported = false;
};

class ControllerDisplay {
 public:
  ControllerDisplay(zv::Clock& clock, zv::ProgramFolders folders);

  // The program clock: every time the program uses is read from it. A frame
  // sets it to the observer's time.
  zv::Clock& Clock;
  // The program folder and the folders it stands for: every path maps
  // through them. The program runs in Home (its current folder).
  const zv::ProgramFolders Folders;
  // The settings file (a path of this file system).
  QString MainIniPath;

  WorkSettings Settings;
  TowerScreen Screen = DesignTowerScreen();
  ObserverLinkState Link;

  // TickTime and PrevTickTime: the clock's latest tick and the one before
  // (the clock tick advances them).
  QDateTime TickTime;
  QDateTime PrevTickTime;
  TickState Tick;
  // The work journal of today (a Windows path), moved on by the day change.
  QString JournalPath;
  // The time stamp of the 15-s slot whose frame is expected next
  // ("hh:mm:ss"), the slot time of the next archive record.
  QString SlotStamp;
  // The fifteen-second hour archive: the current hour's file and table.
  HourArchive Archive;
  // The hour and the day the archive viewer opens on.
  QDateTime SecondsViewHour;
  QDate JournalViewDay;
  // Whether the right wind frame is shown (F10).
  bool RightFrameShown = true;
  // The system asked the program to end while the start-up ran (during one
  // of its notices): the start-up stops at its next step.
  bool StopRequested = false;

  // The observer's line: the port map (COMn and [Ports]), the port, the
  // receiver of its frames (the bytes not yet framed, the refusals counted).
  zv::ComPortMap Ports;
  zv::LineListener Commer{Ports};
  zv::LinkReceiver ReceiveBuffer{zv::LinkMessageKind::kFrame, zv::kReceiveBufferLimit};

  // Where journal entries and text-log lines go: the work journal and the
  // day's text log (until their writers are wired, nowhere).
  std::function<void(const QString&)> WriteJournal;
  std::function<void(const QString&)> Zapis_Log;
  std::function<void(const QString&)> Zapis_Tele;

  void Journal(const QString& text) const {
    if (WriteJournal) WriteJournal(text);
  }
  void Log(const QString& text) const {
    if (Zapis_Log) Zapis_Log(text);
  }
  void Tele(const QString& text) const {
    if (Zapis_Tele) Zapis_Tele(text);
  }
};

}  // namespace kestan
