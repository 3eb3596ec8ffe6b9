#pragma once
// The clock tick of the controller's display (Timer1, every 980 ms): once for
// every new second it shows the date and time in the clock caption, moves the
// work journal on to a new day (and makes the new month's and day's
// folders), stamps the time of the 15-second slot whose frame is expected
// next, and watches the observer's line: more than 70 s without a good frame
// declares the link lost (the red notice, thirteen beeps, the journal entry
// with the last frame's time, the port closed and opened again). At each
// hour and day change the hour archive moves on (the new hour's file made
// blank when missing, its table loaded); archive records that could not be
// written are tried again at the next few ticks, and a past hour whose file
// could not be written every quarter-minute until it is (the journal tells
// of both, once when they fail and once when they are written).
//
// The tick changes the display and returns what the program must still do
// (the beeps) and what went wrong for the first time (for the error output).
#include <QDateTime>
#include <QString>
#include <QStringList>

namespace kestan {

class ControllerDisplay;

inline constexpr int kTimer1IntervalMs = 980;
inline constexpr qint64 kLinkSilenceMs = 70 * 1000;
inline constexpr int kLossBeeps = 13;
// Ticks that try again to write archive records that could not be.
inline constexpr int kArchiveRetries = 3;

struct TickEffects {
  bool NewSecond = false;   // false: a second tick inside one second, nothing done
  bool LinkLost = false;    // the loss was declared on this tick
  int Beeps = 0;            // AlarmBeep this many times
  bool Stamped = false;     // the slot stamp was set
  bool DayChanged = false;
  // Faults met for the first time (a folder, the port): reported once; the
  // tick retries them at its later runs.
  QStringList NewFaults;
};

// The work journal of a day: ArchiveRoot & "YYYY_MM\DD_MM\NETDD_MM.NET".
QString JournalPathFor(const ControllerDisplay& display, const QDate& day);
// A file of the day folder of `time`: ArchiveRoot & "YYYY_MM\DD_MM\" & name.
QString DayFilePath(const ControllerDisplay& display, const QDateTime& time, const QString& name);

// The loss notice and journal entry for a last frame at `lastFrame`.
QString LinkLossNotice(const QDateTime& lastFrame);
QString LinkLossEntry(const QDateTime& lastFrame);
QString NewDayEntry(const QDateTime& now);

TickEffects OnTimer1(ControllerDisplay& display);

}  // namespace kestan
