#pragma once
// The state of the station core: the times of the main cycle, the runway end
// in use with what the observer entered by hand for it, the time of day and
// the runway lights, the minute state of the report term schedule and how
// far the program has come.
#include <QDateTime>
#include <QString>

#include <array>
#include <cstdint>

#include "platform/fixed_text.h"
#include "station/model/main_window_labels.h"

namespace ostrel {

// The lights table of the old RVR method: 31 MOR values and their RVR.
inline constexpr int kLightsTableSize = 31;
using LightsTable = std::array<int16_t, kLightsTableSize>;

// Times of the main cycle and of the views.
struct CycleTimes {
  QDateTime NowTime;          // time of the current main-cycle pass
  QDateTime PrevTime;         // NowTime at the end of the last pass
  QDateTime HourlyViewTime;   // day shown in the hourly table (00:00)
  QDateTime JournalViewDate;  // day shown in the journal view (00:00)
  QDateTime MinuteTableTime;  // start of the three-hour period of the period table
};

// The runway end in use and what the observer entered by hand for it.
struct RunwayEndState {
  int16_t CourseIndex = 0;   // 0 the end of Kurs1, 1 the reciprocal end
  QString CourseDesignator;  // two digits of the end in use
  bool ManualMorMode = false;
  bool ManualCloudMode = false;
  bool ManualWindInput = false;
  // Latest MOR per point and slot, index point + 3 x slot; slot 0 of points
  // 1 and 2 holds the manual MOR.
  std::array<float, 9> MorSamples{};
  // Manual wind as text: mean speed, mean direction, maximum speed,
  // crosswind (+ from the left), along-runway wind; "-1000" when none.
  std::array<QString, 5> ManualWindTexts;
  // Captions last shown for the end in use while entered by hand. The RVR
  // caption is kept whole ("BLW 200") with the RVR it shows: both are shown
  // again, and the reports read the RVR.
  zv::FixedText<5> ManualMorText, ManualCloudText;
  QString ManualRvrText;
  ShownRvr ManualRvrShown;
};

// The manual day/twilight/night(/bright day) options of one RVR method as
// the station decides them: the option chosen and which can be chosen.
struct ManualTimeOfDayOptions {
  int16_t Chosen = 0;
  std::array<bool, 4> Usable{true, true, false, true};  // night only once the lights call for it
  bool operator==(const ManualTimeOfDayOptions&) const = default;
};

// Time of day, runway lights and the tables the RVR depends on, with the
// main window's time-of-day controls as the station decides them (the window
// paints them and sends the observer's choices in).
struct TimeOfDayState {
  int16_t TimeOfDay = 0;           // 0 day, 1 twilight, 2 night, 3 bright day; -1 until the first answer
  bool DayThresholdsInUse = false;  // the day SPECIAL thresholds apply
  int16_t LightsStage = 0;         // 0 = lights off
  QString TimeOfDayCaption;        // lTOD; empty: as the window was built
  // The forcing boxes "Сумерки" and "Яркий день": ticked, shown.
  bool TwilightForced = false;
  bool BrightDayForced = false;
  bool TwilightBoxShown = false;
  bool BrightDayBoxShown = false;
  // OptionDay_Night (old RVR method) and OptionDay_Nightnew (new method).
  ManualTimeOfDayOptions OldManualOptions;
  ManualTimeOfDayOptions NewManualOptions;
  LightsTable LightsTableMor{};
  LightsTable LightsTableRvr{};
  // Threshold illuminance of the old RVR method by TimeOfDay 0..2, lx.
  std::array<double, 3> ThresholdIlluminanceOld{};
};

// The minute state of the report term schedule.
struct MinuteState {
  bool SpeciWatch = false;       // the SPECI/SPECIAL criteria are tested each minute
  bool MetarTermWindow = false;  // inside the routine report window (minutes 29 .. 1, 59 .. 31)
  QString VapourNote;            // vapour-pressure note of the last term
};

// How far start-up has come and whether the program is ending.
struct ProgramState {
  bool Running = false;        // start-up has finished: the timers run, the window is shown
  bool JournalStarted = false;  // "Начали работу с системой" is in the journal
  bool StartRowWritten = false;  // the SystemWork start row is in the database
  bool StopRequested = false;  // the system asked the program to end during start-up
  bool Exiting = false;        // the exit sequence is under way
  bool SystemStopPending = false;  // the system asked to end while the exit question was open
  bool Ended = false;          // the program has ended (or must end now)
  int ExitCode = 0;
};

}  // namespace ostrel
