#pragma once
// The main timer of the forecaster's workstation (Timer1 of the main window, every
// second): the clock of the tick, the archives' minute, hour, term and month
// steps, the TREND reminder and the link watchdog (memory_tick.h), the day
// change (the new day's folders and journals), the link-journal lines that
// wait for their file, and the date and time caption.
#include "forecaster/model/memory_tick.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace prenta {

class ForecasterWorkstation;

inline constexpr int kTimer1IntervalMs = 1000;

struct TickEffects {
  bool NewDay = false;
  // The archives' and the watchdog's part: the sound, beeps, tab and graph
  // redraws the program still does (the status line and the link journal
  // are done here).
  MemoryTickEffects Memory;
  // Faults met on this tick (a folder that cannot be made), for the error
  // output.
  QStringList Faults;
};

// " dd.mm.yyyy  hh:mm:ss": the caption DaTime.
QString DateTimeCaption(const QDateTime& now);

TickEffects OnTimer1(ForecasterWorkstation& workstation);

}  // namespace prenta
