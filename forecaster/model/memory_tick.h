#pragma once
// What Prenta's main timer (Timer1, once a second) does with its memory:
// at a new minute the TREND reminder (minutes 25 and 55, with the link up)
// and the minute filed into the current term and written into its file at
// once; at a new hour the hour record,
// the change of term file, the change of month tables and the live graphs'
// new points; and the link watchdog: a silence of more than a minute is a
// loss, declared once.
//
// TickMemory is a plain function of the archives, the times of the previous
// and the present tick and the link's state; it returns what the window and
// the program must still do (sound, beeps, status line, tab, redraws, the
// link journal's line, the port to open again) as MemoryTickEffects. The
// main timer of the workstation calls it between reading the clock and
// moving the previous tick on.
#include "forecaster/model/forecaster_archives.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace prenta {

// A silence longer than this is a lost link.
inline constexpr qint64 kLinkSilenceMs = 60 * 1000;
inline constexpr int kStatusBeeps = 3;

// The console colours the status line takes, by number.
inline constexpr int kConsoleLightGrey = 7;
inline constexpr int kConsoleGreen = 10;
inline constexpr int kConsoleRed = 12;
inline constexpr int kConsoleYellow = 14;
// A console colour as &HBBGGRR.
uint32_t ConsoleColourBgr(int colour);

inline constexpr char16_t kReminderWav[] = u"UtochnTrend.wav";

// ShowStatus as data: the status line's new colour and text.
struct StatusChange {
  int Colour = kConsoleLightGrey;
  QString Text;
  bool operator==(const StatusChange&) const = default;
};

struct MemoryTickEffects {
  bool NewMinute = false;
  bool NewHour = false;
  bool NewDay = false;
  bool NewMonth = false;
  QString PlayWav;                     // PlaySound this voice file
  int Beeps = 0;                       // the system beep this many times
  std::optional<StatusChange> Status;  // the status line's last change on this tick
  bool ShowTelegramsTab = false;       // bring tab 0 ("Телеграммы") to the front
  bool RedrawLiveDayGraph = false;     // when tab 0, "Текущий" and "За сутки" are chosen
  bool RedrawLiveTermGraph = false;    // when tab 0, "Текущий" and "За 3часа" are chosen
  bool LinkLost = false;
  QString LinkJournalLine;             // the link journal's line of the loss (no line end)
  bool ReopenPort = false;
};

QString LinkLossStatusText(const QDateTime& lastFrame);
QString LinkLossJournalText(const QDateTime& lastFrame);

// StoreCurrentValues' last step: the values read back from the captions of
// an accepted frame become the values the minutes are filed with.
void StoreReceivedValues(ForecasterArchives& archives, const ReceivedValuesRecord& values);

// `prev`: the previous tick (PrevTickTime), `now` this one (LastTickTime).
// `lastReceptionTime` and `observerLinkUp` are the link's, cleared here at a
// loss.
MemoryTickEffects TickMemory(ForecasterArchives& archives, const zv::ProgramFolders& folders, const QDateTime& prev,
                             const QDateTime& now, QDateTime& lastReceptionTime, bool& observerLinkUp);

}  // namespace prenta
