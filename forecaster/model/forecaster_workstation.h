#pragma once
// ForecasterWorkstation: everything Prenta knows while it runs, owned by one
// object and handed by reference to the code that uses it, so a test builds a
// fresh one in a line: the program's folders and clock, the settings, the
// main window as data (MainDisplay), the state of the observer's line (its
// port, the receive buffer, the link flag, the time of the last frame), the
// TREND reply, the paths of the day files and the times the main timer works
// from.
#include <QDate>
#include <QDateTime>
#include <QString>

#include <functional>

#include "common/link/forecaster_reply.h"
#include "common/link/receive_buffer.h"
#include "forecaster/model/forecaster_archives.h"
#include "forecaster/model/forecaster_settings.h"
#include "forecaster/model/graph_picture.h"
#include "forecaster/model/link_journal.h"
#include "forecaster/model/main_display.h"
#include "platform/clock.h"
#include "platform/com_port_map.h"
#include "platform/line_listener.h"
#include "platform/paths.h"

namespace prenta {

// The environment variables that name the program folder and a simulated
// clock (docs/platform.md), the test hook that logs the notices instead of
// showing them, and the one that lets a frame set the PC's system clock.
inline constexpr char kHomeVariable[] = "PRENTA_HOME";
inline constexpr char kClockVariable[] = "PRENTA_CLOCK";
inline constexpr char kDialogLogVariable[] = "PRENTA_TEST_DIALOG_LOG";
inline constexpr char kSetPcClockVariable[] = "PRENTA_SET_PC_CLOCK";

// What the decoder keeps of the observer's line between frames.
struct ObserverLink {
  // Set by the first frame accepted after start or after a loss; the TREND
  // button acts only while it is set.
  bool ObserverLinkUp = false;
  // The program's time of the last accepted frame (on the clock as the
  // frame left it); invalid (0) before the first frame and after a loss.
  QDateTime LastReceptionTime;
  // The runway course in use as last received; starts as PrimaryCourse.
  int16_t ShownCourseInUse = 45;
};

// The TREND the forecaster last confirmed, and whether the next reply
// carries "RF;".
struct TrendState {
  zv::TrendReply Reply;
  bool TrendRefreshPending = false;
};

// The paths of the day files (Windows paths), moved on by the day change.
struct DayFiles {
  QString TelegramJournalPath;  // ArchiveRoot & "YYYY_MM\DD_MM\GURDD_MM.GUR"
  QString LinkJournalPath;      // ArchiveRoot & "YYYY_MM\DD_MM\NETDD_MM.NET"
};

// What the journal tabs show.
struct JournalViews {
  QDateTime JournalViewDate;     // the day of the tab "Журнал"
  QString JournalViewPath;       // the telegram journal shown
  QString LinkJournalViewPath;   // the link journal shown
};

// The captions the numeric record is read back from.
ShownCaptions ShownCaptionsOf(const MainDisplay& display);

class ForecasterWorkstation {
 public:
  ForecasterWorkstation(zv::Clock& clock, zv::ProgramFolders folders);

  // The program clock: every time the program uses is read from it. A frame
  // sets it to the observer's time.
  zv::Clock& Clock;
  // The program folder and the folders it stands for: every path maps
  // through them.
  const zv::ProgramFolders Folders;
  // The settings file (a path of this file system), found at start.
  QString SettingsPath;

  WorkstationSettings Settings;
  MainDisplay Display = DesignMainDisplay();
  ObserverLink Link;
  TrendState Trend;
  DayFiles Files;
  JournalViews Views;

  // The clock of the latest and of the previous tick of the main timer;
  // PrevTickTime is invalid (0) until the start-up runs.
  QDateTime LastTickTime;
  QDateTime PrevTickTime;
  // The system asked the program to end while the start-up ran (during one
  // of its notices): the start-up stops at its next step.
  bool StopRequested = false;

  // The observer's line: the port map (COMn and [Ports] of the settings),
  // the port, the receiver of its frames (the bytes not yet framed, the
  // refusals counted).
  zv::ComPortMap Ports;
  zv::LineListener Commer{Ports};
  zv::LinkReceiver ReceiveBuffer{zv::LinkMessageKind::kFrame, zv::kReceiveBufferLimit};

  // The link journal of the workstation (NETDD_MM.NET): lines wait in order
  // when the file cannot be written and go out at the next write or tick.
  LinkJournal LinkLines{Folders};

  // The hour and term archives (forecaster/model/forecaster_archives.h) and
  // the graph's period and parameter (graph_picture.h).
  ForecasterArchives Archives;
  GraphState Graph;

  // Fills the numeric copy of the shown values after every decoded frame,
  // before the reply: the captions read back into Archives.ReceivedValues
  // (set by the constructor; a test may put another in).
  std::function<void()> StoreCurrentValues;
};

}  // namespace prenta
