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
#include "platform/steady_clock.h"
#include "platform/tod.h"
#include "platform/tty.h"
#include "station/model/change_notice.h"
#include "station/model/core_commands.h"
#include "station/model/core_state.h"
#include "station/model/criteria_records.h"
#include "station/model/current_values.h"
#include "station/model/cycle_state.h"
#include "station/model/file_health.h"
#include "station/model/freshness.h"
#include "station/model/hour_records.h"
#include "station/model/hour_store.h"
#include "station/model/instrument_state.h"
#include "station/model/keyboard_layouts.h"
#include "station/model/link_state.h"
#include "station/model/main_settings.h"
#include "station/model/main_window_labels.h"
#include "station/model/meter_records.h"
#include "station/model/meter_type_states.h"
#include "station/model/meter_windows.h"
#include "station/model/observer_screen.h"
#include "station/model/operator_journal.h"
#include "station/model/operator_services.h"
#include "station/model/processing_state.h"
#include "station/model/raw_frame_logs.h"
#include "station/model/report_area.h"
#include "station/model/report_hooks.h"
#include "station/model/report_reference.h"
#include "station/model/report_state.h"
#include "station/model/sensor_snapshot_record.h"
#include "station/model/trace_file.h"

namespace zv {
class Beeper;
class Clock;
class SoundPlayer;
}  // namespace zv

namespace ostrel {

class DailyDatabaseStore;
class OperatorDialogs;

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
  // How it runs: in the program on the real steady clock with a worker
  // thread per port; in tests and headless simulated days pumped on a manual
  // clock, whose owner sets Step to pump the engine (and the simulators) and
  // move that clock on. Step is what a wait for an exchange does between two
  // looks (by default it sleeps 5 ms of real time).
  struct ExchangeDrive {
    const zv::SteadyClock* Clock = &zv::SystemSteadyClock();
    zv::Devices::Drive Drive = zv::Devices::Drive::kThreads;
    std::function<void()> Step;
  } Exchanges;
  OperatorJournal Journal;
  OperatorServices Services;
  FileHealth Files;  // every file the station writes reports here
  std::unique_ptr<DailyDatabaseStore> Database;  // open from start-up on
  zv::SingleInstanceLock InstanceLock;

  // ---- Shared records ----
  CurrentValuesRecord CurrentValues;
  MinuteRingRecords MinuteRing{};
  HourRecordTable HourTable;
  HourRecordTable PrevHourTable;

  // ---- Station core ----
  CycleTimes Times;
  RunwayEndState RunwayEnd;
  TimeOfDayState Daylight;
  MinuteState Minute;
  ProgramState Program;
  KeyboardState Keyboard;   // keyboard layouts of the main window's list
  CommandsState Commands;   // what the main window's core commands keep

  // ---- Instruments ----
  MeterTables Meters;           // the meter records and the meters in use
  ComplexTable Complexes;       // the exchange complexes made at start-up
  MeterTypeStates MeterTypes;   // what the meter types keep between ticks
  MeterWindows MeterWindowSinks;  // the meter windows open, for the decoders
  RawFrameLogs RawLogs;
  SensorSnapshot Snapshot;          // the record of sensor.dat
  SoilState Soil;
  ManualEntries Manual;

  // ---- Processing ----
  WindProcessing Wind;
  CloudProcessing Cloud;
  MorRvrProcessing MorRvr;
  PressureHumidityProcessing PressureHumidity;
  TenMinuteValues TenMinute;  // ten-minute wind period, MOR and RVR

  // ---- Display ----
  // The main window as data: all it shows and enables, painted by the
  // window after every event and every pass (observer_screen.h).
  ObserverScreen Screen;
  MainWindowLabels Labels;  // the value labels of the main window, as data

  // ---- Reports ----
  ReportReferences References;
  ReportState Reports;
  MainWindowReportArea ReportArea;  // the report area of the main window, as data
  // What the station's decisions call in the reports (the criteria bands,
  // the composer); the orchestration sets them.
  ReportHooks Hooks;
  WorkstationLinkState Link;  // the texts the data frame carries, the cut texts

  // ---- Change notice ----
  // Values changed outside the main cycle's pass: the window that shows the
  // group paints it again.
  ChangeNotice Changes;

  // ---- Main cycle ----
  MainCycleState Cycle;                       // backup marker, link silence, telegram counters
  TraceFile Trace;                            // the day's trace file test.csv
  HourRecordsState HourRecords;               // HourSlot, HourPrecipitation, MinuteSlot
  FreshnessCounterArray FreshnessCounters{};  // minutes each value group stays fresh

 private:
  // The status line of the services, shown on the screen (Screen.Status).
  std::unique_ptr<StatusLine> screenStatus_;
};

// Appends "hh:mm:ss " & text & CR LF to the trace file of the day of NowTime.
void WriteTrace(Station& station, const QString& text);

}  // namespace ostrel
