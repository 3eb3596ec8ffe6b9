#pragma once
// Station: everything the observer's workstation knows while it runs, in one
// object. Every part of the program gets the station (or the piece of it it
// needs) by reference; there is no other shared mutable state, so a test
// builds a fresh station in one line:
//
//   zv::ManualClock clock(zv::WallTime(2026, 12, 10, 9, 0, 0));
//   RecordingDialogs dialogs; RecordingPlayer player; RecordingBeeper beeper;
//   ostrel::Station station(clock, dialogs, player, beeper, zv::FoldersIn(dir));
//
// The station holds the program's services (journal, notices and sounds,
// serial lines, time-of-day calculators, the daily database), the settings,
// the shared records (CurrentValues, MinuteRing, HourTable) and the small
// groups of state that start-up presets and the main cycle, the meters, the
// processing and the reports keep.
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/commwork.h"
#include "platform/devices.h"
#include "platform/fixed_text.h"
#include "platform/paths.h"
#include "platform/single_instance.h"
#include "platform/tod.h"
#include "platform/tty.h"
#include "station/model/criteria_records.h"
#include "station/model/current_values.h"
#include "station/model/cycle_state.h"
#include "station/model/freshness.h"
#include "station/model/hour_records.h"
#include "station/model/hour_store.h"
#include "station/model/main_settings.h"
#include "station/model/operator_journal.h"
#include "station/model/operator_services.h"
#include "station/model/report_reference.h"
#include "station/model/trace_file.h"

namespace zv {
class Beeper;
class Clock;
class SoundPlayer;
}  // namespace zv

namespace ostrel {

class DailyDatabaseStore;
class OperatorDialogs;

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
  zv::FixedText<5> ManualMorText, ManualRvrText, ManualCloudText;
};

// Time of day, runway lights and the tables the RVR depends on.
struct TimeOfDayState {
  int16_t TimeOfDay = 0;           // 0 day, 1 twilight, 2 night, 3 bright day; -1 until the first answer
  bool DayThresholdsInUse = false;  // the day SPECIAL thresholds apply
  int16_t LightsStage = 0;         // 0 = lights off
  LightsTable LightsTableMor{};
  LightsTable LightsTableRvr{};
  // Threshold illuminance of the old RVR method by TimeOfDay 0..2, lx.
  std::array<double, 3> ThresholdIlluminanceOld{};
};

// Soil temperature sensors 1..13 (element 0 unused).
struct SoilState {
  std::array<float, 14> SoilValue{};  // last valid temperature, -1000 none
  float Tg0Max = 0;                   // running maximum of sensor 1 since the last term
  float Tg0Min = 0;                   // running minimum of sensor 1
  float Ta2Min = 0;                   // running minimum of sensor 2
};

// Meter-side values start-up presets.
struct MeterPresets {
  bool ManualSingleLight = false;  // the manual visibility is a single-light distance
  float ManualPressure = 0;        // hPa, imitator and manual entry
  float ManualTemperature = 0;     // °C
  float ManualHumidity = 0;        // %
  int16_t WindWindowLength = 0;    // samples of the 2-minute wind window
  QDateTime CloudMeterChangeTime;  // when the cloud-base meter in use last changed
};

// State of the reports, telegrams and the link that start-up presets.
struct ReportState {
  std::array<bool, 2> WindShearFlags{};  // wind shear at the left / right runway end
  bool SkyClearEntered = false;          // the first-layer cloud code is "SKC"
  bool CeilingPresent = false;           // the first-layer code forms a ceiling
  bool ForecasterLinkUp = false;         // valid replies come from the forecaster
  bool TelegramPending = false;          // a telegram waits for the communications station
  // What the observer typed for each kind of other telegram, index 0 to the
  // item count of the main window's VidTelegr.
  std::vector<zv::FixedText<300>> KeptSummaryTexts;
  // Names of the extra telegrams of the telegram template file, in the order
  // the main window's VidTelegr lists them after its own kinds.
  QStringList ExtraTelegramNames;
  SpecialThresholds Thresholds;
  SpecialBands SpecialBand{};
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

class Station {
 public:
  // `folders` are the program folder (the settings lie there; relative
  // Windows paths are taken from it) and the folder the program was started
  // in.
  Station(const zv::Clock& clock, OperatorDialogs& dialogs, zv::SoundPlayer& player, zv::Beeper& beeper,
          zv::ProgramFolders folders);
  ~Station();
  Station(const Station&) = delete;
  Station& operator=(const Station&) = delete;

  // Ends the program with `exitCode` (0: an orderly end); the first call
  // counts. The program's loop is told through OnEnd.
  void EndProgram(int exitCode);
  bool ProgramEnded() const { return Program.Ended; }
  std::function<void(int exitCode)> OnEnd;
  // Closes the box that is open and lets no other box open: the system has
  // asked the program to end while start-up or the exit question waits.
  std::function<void()> SilenceDialogs;

  const zv::Clock& Clock;
  OperatorDialogs& Dialogs;
  const zv::ProgramFolders Folders;
  QString MainIniPath;    // file-system path of Velk2_N.ini

  // ---- Services ----
  MainSettings Settings;
  zv::ComPortMap Ports;
  zv::CommWork Comm;
  zv::TimeOfDayLibrary Tod;
  // The instrument exchange engine; made once the settings have given the
  // port map ([Ports]), before the meters are configured.
  std::unique_ptr<zv::Devices> Devices;
  OperatorJournal Journal;
  OperatorServices Services;
  std::unique_ptr<DailyDatabaseStore> Database;  // open from start-up on
  zv::SingleInstanceLock InstanceLock;

  // ---- Shared records ----
  CurrentValuesRecord CurrentValues;
  MinuteRingRecords MinuteRing{};
  HourRecordTable HourTable;
  HourRecordTable PrevHourTable;

  // ---- State ----
  CycleTimes Times;
  RunwayEndState RunwayEnd;
  TimeOfDayState Daylight;
  SoilState Soil;
  MeterPresets Meters;
  ReportReferences References;
  ReportState Reports;
  MinuteState Minute;
  ProgramState Program;

  // ---- Main cycle ----
  MainCycleState Cycle;                       // backup marker, link silence, telegram counters
  TraceFile Trace;                            // the day's trace file test.csv
  HourRecordsState HourRecords;               // HourSlot, HourPrecipitation, MinuteSlot
  FreshnessCounterArray FreshnessCounters{};  // minutes each value group stays fresh
};

// Appends "hh:mm:ss " & text & CR LF to the trace file of the day of NowTime.
void WriteTrace(Station& station, const QString& text);

}  // namespace ostrel
