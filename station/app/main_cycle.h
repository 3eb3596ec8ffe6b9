#pragma once
// The main cycle: the clock of the observer's workstation.
//
// The main window's Timer1 ticks every 20 ms (the tests and benchmarks tick
// it themselves, without a window). Every tick takes NowTime from the program's
// clock (whole seconds); when the second has changed since the last pass the
// tick runs one pass of the schedule in its fixed order:
//
//   day change, month change; the date and time caption; link silence; time
//   of day; the instrument poll; at seconds 0/15/30/45 the two-minute cloud
//   base, the display refresh, the fifteen-second record and the link
//   exchange; at 9/19/.../59 the telegram receipt; at 0/30 the backup marker;
//   at 58/59 the snapshot; the heartbeat; and at a minute change the soil
//   poll, the hour and three-hour work, the minute store, the stale-value
//   marking, the ten-minute labels, the report term steps and the
//   SPECI/SPECIAL watch; then PrevTime := NowTime and the telegram counters.
//
// Minute, hour, day and month work compares NowTime with PrevTime by
// calendar unit, so it is done in the next pass even when seconds were
// skipped; work of an exact second runs only in a pass of that second. A
// second into which no pass falls (a stall: the machine suspended, the clock
// stepped) is skipped and nothing catches up: a record holds only values
// sampled for its own time, so the fifteen-second records of the seconds a
// stall skipped are missing, never written later with later values. Every
// step leaves a line in the day's trace file (WriteTrace).
//
// A pass never overlaps another: a tick that arrives while a called
// procedure lets window events run is dropped.
//
// The cycle writes what it shows into the observer screen (Station::Screen)
// and tells the window after every pass (ValueGroup::Pass); it names no
// window.
#include <QString>

#include <cstdint>

#include "station/model/cycle_state.h"
#include "station/model/term_schedule.h"

namespace ostrel {

class Station;

// One tick of the main cycle (the main window's Timer1).
void MainCycleTick(Station& station);

// The time-of-day step: the station takes an answer of the time-of-day
// calculator (1 day, 0 or 2 twilight, 3 night; anything else changes
// nothing) on its forcing boxes and lights stage (TakeTimeOfDayAnswer); the
// screen shows the controls and asks for the MOR meter's window when the
// answer wants the manual MOR again (ShowDaylightOutcome).
void ApplyTimeOfDayAnswer(Station& station, int32_t answer);

}  // namespace ostrel
