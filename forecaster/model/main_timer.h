#pragma once
// Prenta's main timer (Timer1, once a second): it notices a new minute,
// hour, day and month of the clock and runs what hangs on them (the TREND
// reminder at minutes 25 and 55, the hour record, the change of term file,
// the day's journals and folders, the change of month tables, the minute
// filed into the term, the live graphs' new points), watches the observer's
// link and shows the date and time.
//
// The tick changes the state it is given and returns what the window and
// the program must still do (sound, beeps, tab, redraws, the link journal's
// line, the port to open again) as TickEffects.
#include "forecaster/model/forecaster_archives.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace prenta {

inline constexpr int kTimer1IntervalMs = 1000;
// A silence longer than this is a lost link.
inline constexpr qint64 kLinkSilenceMs = 60 * 1000;
inline constexpr int kStatusBeeps = 3;

// The 16 console colours the status line uses, by number.
inline constexpr int kColourLightGrey = 7;
inline constexpr int kColourGreen = 10;
inline constexpr int kColourRed = 12;
inline constexpr int kColourYellow = 14;
// The console colour as RGB.
unsigned ConsoleColourRgb(int colour);

inline constexpr char16_t kReminderWav[] = u"UtochnTrend.wav";

// The status line (LabelMSG 0..2, one per tab, always set together).
struct StatusLine {
  int Colour = kColourLightGrey;
  QString Text = QStringLiteral("Связь с  АРМ наблюдателя отсутствует!");
};

// ShowStatus: sets the colour and text; the number of beeps to sound.
int ShowStatus(StatusLine& status, int colour, bool beep, const QString& text);

// The link and the clock as the timer sees them.
struct MainTimerState {
  QDateTime LastTickTime;
  QDateTime PrevTickTime;       // invalid until the start-up
  QDateTime LastReceptionTime;  // invalid: no frame since the start or the loss
  bool ObserverLinkUp = false;
};

// The decoder's part after a frame is accepted: the values it read back
// from the captions, the time of the frame, the link up.
void NoteFrameAccepted(MainTimerState& timer, ForecasterArchives& archives, const QDateTime& now,
                       const ReceivedValuesRecord& values);

struct TickEffects {
  bool NewMinute = false;
  bool NewHour = false;
  bool NewDay = false;
  bool NewMonth = false;
  QString PlayWav;               // PlaySound this voice file
  int Beeps = 0;                 // the system beep this many times
  bool StatusChanged = false;
  bool ShowTelegramsTab = false;  // bring tab 0 ("Телеграммы") to the front
  bool RedrawLiveDayGraph = false;   // when tab 0, "Текущий" and "За сутки" are chosen
  bool RedrawLiveTermGraph = false;  // when tab 0, "Текущий" and "За 3часа" are chosen
  bool LinkLost = false;
  QString LinkJournalLine;       // WriteLinkJournal this (with CR LF)
  bool ReopenPort = false;
  QString DaTime;                // the date and time caption
};

QString LinkLossStatusText(const QDateTime& lastFrame);
QString LinkLossJournalLine(const QDateTime& lastFrame);

TickEffects OnTimer1(MainTimerState& timer, ForecasterArchives& archives, StatusLine& status,
                     const zv::ProgramFolders& folders, const QDateTime& now);

}  // namespace prenta
