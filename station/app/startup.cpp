#include "station/app/startup.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <optional>
#include <thread>

#include "common/notice_text.h"
#include "common/value_codes.h"
#include "platform/clock.h"
#include "platform/numtext.h"
#include "platform/paths.h"
#include "station/app/main_cycle.h"
#include "station/app/report_runs.h"
#include "station/app/send_runs.h"
#include "station/instruments/meter_configuration.h"
#include "station/model/archive_folders.h"
#include "station/model/daily_database.h"
#include "station/model/lights_stage.h"
#include "station/model/operator_dialogs.h"
#include "station/model/report_reference.h"
#include "station/model/runway_end.h"
#include "station/model/screen_updates.h"
#include "station/model/station.h"
#include "station/model/term_schedule.h"
#include "station/model/time_of_day.h"
#include "station/model/value_texts.h"
#include "station/processing/mor_rvr.h"
#include "station/processing/rvr_new.h"
#include "station/reports/radar_telegrams.h"

namespace ostrel {

namespace {

using zv::LineBreak;

// The lights table of the old RVR method: MOR in metres and its RVR.
constexpr LightsTable kLightsMor = {75,  100, 125, 150, 200,  250,  300,  350,  400,  450,  500,
                                    550, 600, 650, 700, 750,  800,  850,  900,  950,  1000, 1100,
                                    1200, 1300, 1400, 1500, 1600, 1700, 1800, 1900, 2000};
constexpr LightsTable kLightsRvr = {250,  300,  350,  450,  550,  650,  750,  800,  900,  1000, 1100,
                                    1100, 1200, 1200, 1200, 1200, 1200, 1200, 1300, 1300, 1400, 1500,
                                    1600, 1700, 1800, 1800, 1900, 1900, 2000, 2100, 2200};

const QString kStartText = QStringLiteral("Начали работу с системой");
const QString kStopText = QStringLiteral("Окончили работу с системой");

// The station cannot go on: the operator is told why, and the program ends.
StartResult CannotGoOn(Station& station, const QString& text) {
  station.Dialogs.ShowMessageBox(text);
  station.EndProgram(1);
  return {false, 1};
}

// Tells the MOR meters that no point uses its reserve ФИ-1 any more, and
// gives the request a bounded time to go out before the program ends.
void SendMorSwitchAtExit(Station& station) {
  const int32_t complex = MorSwitchComplex(station);
  // Without a reserve MOR meter at point 2 the request has no target and is
  // left out.
  if (complex <= 0 || !station.Devices) return;
  SendRequestAndWait(*station.Devices, station.Exchanges, complex, 1, 0, kMorSwitchWaitMs);
}

// The end of work: the timers of the cycle, the chart and the radar folder
// stopped, the MOR meters, the journal, the database, then the end of the
// program. Runs without yielding, so no main-cycle pass interleaves.
void FinishWork(Station& station) {
  ScreenTimers& timers = station.Screen.Timers;
  timers.MainCycle = false;
  timers.CloudChart = false;
  timers.RadarScan = false;
  ScreenChanged(station);
  SendMorSwitchAtExit(station);
  if (station.Program.JournalStarted) station.Journal.WriteJournal(kStopText);
  if (station.Database) {
    if (station.Program.StartRowWritten && !station.Database->WriteStopRow()) {
      std::fprintf(stderr, "ostrel: the stop row was not written: %s\n",
                   station.Database->LastError().toLocal8Bit().constData());
    }
    station.Database->ReleaseDailyDatabase();
  }
  // The trace lines of the last second.
  station.Trace.Flush();
  station.EndProgram(0);
}

// The system asked the program to end while start-up ran: what has been
// started is closed as at an exit, and start-up goes no further.
bool StopRequested(Station& station) { return station.Program.StopRequested; }

StartResult StopDuringStartup(Station& station) {
  FinishWork(station);
  return {false, 0};
}

}  // namespace

bool SendRequestAndWait(zv::Devices& devices, const Station::ExchangeDrive& drive, int32_t complex, int32_t command,
                        int32_t parameter, int timeoutMs) {
  if (devices._dvAddRequest(complex, command, parameter) == 0) return false;
  // The wait is measured on the engine's steady clock (real time in the
  // program) and short. Requests ahead of this one (a poll's) are dismissed
  // as they finish, so the queue moves on to it.
  const zv::SteadyClock& clock = *drive.Clock;
  const auto deadline = clock.Now() + std::chrono::milliseconds(timeoutMs);
  while (clock.Now() < deadline) {
    int32_t doneCommand = 0;
    int32_t doneParameter = 0;
    const int32_t state = devices._dvGetPerformedCommand(complex, doneCommand, doneParameter);
    if (state == zv::Devices::kNothing) return false;
    if (state != zv::Devices::kUnderWay) {
      if (doneCommand == command && doneParameter == parameter) return state == zv::Devices::kFinished;
      devices._dvKillCurrentKadr(complex);
      continue;
    }
    if (drive.Step) {
      drive.Step();
    } else {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  }
  return false;
}

bool MakeArchiveDirs(Station& station, const QDateTime& day) {
  const QString& root = station.Settings.ArchiveRoot;
  const QString month = MonthFolder(root, day.date());
  if (!station.Folders.PathExists(month) && !station.Folders.MakeFolders(month)) return false;
  station.Journal.SetJournalPath(JournalPathFor(root, day.date()));
  return MakeDayDir(station.Folders, root, day);
}

void AnswerLightsQuestion(Station& station, std::optional<int> item) {
  if (!station.Screen.LightsQuestion) return;
  station.Screen.LightsQuestion = false;
  DaylightOutcome outcome;
  if (item) {
    // Item + 1 of the list of the method in force: the lists of the question
    // are the main window's without "lights off".
    const bool oldMethod = station.Settings.RvrOldMethod;
    outcome |= ChooseLights(station, oldMethod, *item + 1, RvrCallsOf(station));
  }
  if (station.ProgramEnded()) return;
  ShowDaylightOutcome(station, outcome);
  TakeMinuteState(station.Minute, station.Clock.Now().time().minute());
}

StartResult Main(Station& station) {
  // The station's decisions reach the reports through its hooks.
  WireReportHooks(station);
  ObserverScreen& screen = station.Screen;
  const zv::Clock& clock = station.Clock;
  MainSettings& settings = station.Settings;

  // The settings file beside the program; no wind shear at either runway end.
  station.MainIniPath = station.Folders.FsPath(QStringLiteral("Velk2_N.ini"));
  station.Reports.WindShearFlags = {false, false};

  // One workstation per program folder: a second one stops here.
  if (!station.InstanceLock.TryAcquire(station.Folders.Home, QStringLiteral("ostrel"))) {
    station.Dialogs.ShowMessageBox(QStringLiteral("Программа уже запущена!"));
    station.EndProgram(1);
    return {false, 1};
  }

  // Nothing sent yet: the METAR and MET REPORT references are missing; the
  // manual visibility is no single-light distance.
  station.Manual.ManualSingleLight = false;
  ResetMetarReference(station);
  ResetMetReportReference(station);

  // The runway ends' MOR samples and manual winds missing, the TREND
  // converter's word tables filled, the winds of the sent METAR missing.
  station.RunwayEnd.MorSamples.fill(static_cast<float>(zv::NoData));
  RunInitTrendTokenTables(station);
  station.RunwayEnd.ManualWindTexts.fill(QStringLiteral("-1000"));
  station.References.SentMetarRef.MeanSpeed = -1000.0F;
  station.References.SentMetarRef.MaxSpeed = -1000.0F;

  // The soil values and their extremes missing, the two upper cloud layers
  // blank, the cloud-base meter in use taken as changed now.
  for (int i = 1; i <= 13; ++i) station.Soil.SoilValue[i] = static_cast<float>(zv::NoData);
  station.Soil.Tg0Max = station.Soil.Tg0Min = station.Soil.Ta2Min = static_cast<float>(zv::NoData);
  station.CurrentValues.CloudAmountUpper[UpperLayerIndex(2)] = QStringLiteral("      ");
  station.CurrentValues.CloudAmountUpper[UpperLayerIndex(3)] = QStringLiteral("      ");
  station.Cloud.CloudMeterChangeTime = clock.Now();

  // The decimal separator: numbers are formatted and read with "." whatever
  // the desktop's locale, so the user's account settings are never changed
  // here.

  // The lights table of the old RVR method.
  station.Daylight.LightsTableMor = kLightsMor;
  station.Daylight.LightsTableRvr = kLightsRvr;

  // The current values reset; the wind direction of the sent METAR missing.
  ResetCurrentValues(station.CurrentValues);
  station.References.SentMetarWindDir = -99;

  // Manual defaults, the two-minute wind windows, the forecaster's link taken
  // as up with no telegram pending, the illuminance thresholds of the old RVR
  // method, and the smallest wind speed, MOR and cloud base.
  station.Manual.ManualPressure = 1000;
  station.Manual.ManualTemperature = 10;
  station.Manual.ManualHumidity = 70;
  station.Wind.WindWindowLength = {40, 40};
  station.Reports.ForecasterLinkUp = true;
  station.Reports.Telegrams.Transmitter = {};
  station.Daylight.ThresholdIlluminanceOld = {0.001, 0.00005, std::pow(10.0, -6.1)};
  settings.MinWindSpeed = 1.0F;
  settings.MinMor = 50.0F;
  settings.MinCloudBase = 10.0F;

  // The main settings; what they switch off in the main window.
  const MainSettingsContext where{station.Folders, station.MainIniPath, station.Folders.Home, station.Folders.Home};
  const MainSettingsResult read =
      ReadMainSettings(settings, where, station.Dialogs, station.Tod, station.Comm, station.Ports);
  // A fault that ends the program ends it with its code, also when the
  // system asked the program to end during its notice.
  if (read.EndProgram) {
    station.EndProgram(1);
    return {false, 1};
  }
  if (StopRequested(station)) return StopDuringStartup(station);
  if (read.RadarButtonOff) screen.AdditionalInfo.RadarButtonShown = false;
  if (read.HideManualTimeOfDay) screen.Daylight.OldManualShown = false;
  screen.Pages.Enabled[kPageTable] = read.SpecialTableTabAvailable;
  station.RawLogs.WriteDatFiles = settings.WriteDatFiles;
  station.RawLogs.DailyLimitBytes = qint64{settings.RawLogLimitKb} * 1024;
  station.Devices = std::make_unique<zv::Devices>(station.Ports, *station.Exchanges.Clock, station.Exchanges.Drive);

  // The radar-folder scan, when a folder is named.
  if (!settings.RadarFolder.isEmpty()) screen.Timers.RadarScan = true;
  ScreenChanged(station);

  // Exchange folders and telegram templates (dispatch through the folders).
  if (settings.DispatchMode > 1) {
    if (settings.DispatchMode == 2 && !RunReadExchangeFolders(station)) {
      station.EndProgram(1);
      return {false, 1};
    }
    if (!RunReadTelegramTemplates(station)) {
      station.EndProgram(1);
      return {false, 1};
    }
    for (const ExtraTelegram& kind : station.Reports.Telegrams.Templates.ExtraTelegramNames) {
      screen.OtherTelegrams.Kinds << kind.Name;
    }
  }
  if (StopRequested(station)) return StopDuringStartup(station);

  // The cycle's times, and the day and hours the tables and the journal open on.
  const QDateTime now = clock.Now();
  station.Times.NowTime = now;
  station.Times.PrevTime = now;
  station.Times.HourlyViewTime = QDateTime(now.date(), QTime(0, 0), Qt::UTC);
  station.Times.JournalViewDate = station.Times.HourlyViewTime;
  station.Times.MinuteTableTime = QDateTime(now.date(), QTime(now.time().hour() / 3 * 3, 0), Qt::UTC);

  // Runway ends: the course captions, the wind roses' strips, the end in use.
  const int course = settings.RunwayCourse;
  screen.Ends.CourseCaptions = {zv::FormatNumber(course, u"000"), zv::FormatNumber((course + 180) % 360, u"000")};
  screen.Ends.StripDirs = {static_cast<float>((settings.MagneticDeviation + course + 360) % 360),
                           static_cast<float>((settings.MagneticDeviation + course + 540) % 360)};
  station.RunwayEnd.CourseIndex = 0;
  SetCourseInUse(station);
  ShowCourseInUse(station);

  // Season of the runway-state label: transparent April to September.
  screen.RunwayStateOpaque = RunwayStateBackStyle(station.Times.NowTime.date().month()) == 1;

  // Clouds: sky clear, no ceiling; the first cloud group shows it, as the
  // reports and the data frame say it.
  station.CurrentValues.CloudAmount1 = QStringLiteral("SKC");
  station.Labels.L_HNDL(0).Caption = FirstCloudLayerCaption(station.CurrentValues.CloudAmount1.ToString());
  station.Reports.SkyClearEntered = true;
  station.Reports.CeilingPresent = false;

  // SPECI thresholds and the METAR criteria bands.
  RunReadSpeciThresholds(station);
  RunShowMetarCriteriaBands(station);
  if (StopRequested(station)) return StopDuringStartup(station);

  // Instruments: the meters of every kind read from the settings, every key
  // of their sections checked whatever becomes of a meter's port.
  if (!ReadMorMeters(station) || !ReadCloudMeters(station) || !ReadWindMeters(station) ||
      !ReadBaroMeters(station) || !ReadItvMeters(station)) {
    // A reader that ends the program for want of a MOR meter at point 2
    // keeps its record of why for the journal: the one thing written for a
    // start that does not go on.
    if (!station.Journal.JournalLine().isEmpty() && MakeArchiveRoot(station.Folders, settings, station.Dialogs) &&
        MakeArchiveDirs(station, now)) {
      station.Journal.WriteKept();
    }
    station.EndProgram(1);
    return {false, 1};
  }
  // What the readers decided about the labels, the wind roses and the soil page.
  station.Changes.Changed(ValueGroup::MeterControls);
  if (StopRequested(station)) return StopDuringStartup(station);

  // Every check that can stop the program has passed: only now is anything
  // made, so that a program that does not start leaves no folder or journal
  // line behind. The archive folder, the folders of the day and the first
  // journal record.
  if (!MakeArchiveRoot(station.Folders, settings, station.Dialogs)) {
    station.EndProgram(1);
    return {false, 1};
  }
  if (!MakeArchiveDirs(station, now)) {
    return CannotGoOn(station, QStringLiteral("Невозможно создать каталог архива ") + settings.ArchiveRoot +
                                   DayFolder(QString(), now.date()) + LineBreak +
                                   QStringLiteral("Продолжение программы невозможно"));
  }
  station.Journal.WriteJournal(kStartText);
  station.Program.JournalStarted = true;
  // A radar folder that is named but missing is not made (it is the radar
  // system's) and stops nothing: the scan finds nothing until it is there,
  // which the journal says once, here.
  if (!settings.RadarFolder.isEmpty() && !QFileInfo(station.Folders.FsPath(settings.RadarFolder)).isDir()) {
    station.Journal.WriteJournal(QString::fromUtf16(kRadarFolderMissingJournal).arg(settings.RadarFolder));
  }

  // SPECIAL thresholds and bands (the day's).
  RunReadSpecialThresholds(station);
  station.Daylight.DayThresholdsInUse = true;
  const SpecialThresholds& t = station.Reports.Thresholds;
  const ThresholdList* dayLists[5] = {&t.SpecialCrossWindDay, &t.SpecialWindDay, &t.SpecialMorDay,
                                      &t.SpecialRvrDay, &t.SpecialCloudBaseDay};
  for (int b = 0; b < 5; ++b) {
    station.Reports.SpecialBand[b].BetterThreshold = (*dayLists[b])[1];
    station.Reports.SpecialBand[b].WorseThreshold = (*dayLists[b])[2];
  }
  RunShowMetReportCriteriaBands(station);
  if (StopRequested(station)) return StopDuringStartup(station);

  // Lights: the first choice, lights off, in the list of each method (the
  // station decides; the window paints the list of the method in force).
  ChooseLights(station, true, 0, RvrCallsOf(station));
  if (!settings.RvrOldMethod) {
    // The new method's lights list (lights off chosen in it too) and, without
    // a calculator, its manual time of day.
    const RvrNewWindow lights = InitRvrNew(station);
    if (lights.ShowManualTimeOfDayNew) {
      screen.Daylight.OldManualShown = false;
      screen.Daylight.NewManualShown = true;
    }
    screen.Daylight.OldLightsShown = false;
    screen.Daylight.NewLightsShown = true;
    ChooseLights(station, false, 0, RvrCallsOf(station));
  }

  // The data-table list, with the runway designators of the course.
  screen.DataTableItems = DataTableItems(course);

  // The daily database and the start rows.
  station.Database = std::make_unique<DailyDatabaseStore>(station.Folders, settings.ArchiveRoot, clock, &station.Files);
  if (!station.Database->OpenDailyDatabase(now)) {
    return CannotGoOn(station, DailyDatabaseFailureText(station.Database->LastError()));
  }
  if (!station.Database->WriteStartRow()) {
    return CannotGoOn(station, DailyDatabaseFailureText(station.Database->LastError()));
  }
  station.Program.StartRowWritten = true;
  if (!station.Database->WriteCourseRow(course)) {
    return CannotGoOn(station, DailyDatabaseFailureText(station.Database->LastError()));
  }

  // Pages out of use.
  if (settings.DispatchMode == 1) screen.Pages.ReportTabEnabled[kTabOtherTelegrams] = false;
  for (const ScreenPage page : {kPageDayTables, kPageThreeHourTables, kPageSpeci, kPageSynop}) {
    screen.Pages.Enabled[page] = false;
  }

  // The first time of day, when a calculator is named.
  bool askForLights = false;
  if (settings.TimeOfDayCalc > 0) {
    TimeOfDayState& daylight = station.Daylight;
    daylight.TimeOfDay = -1;
    const int32_t r = station.Tod.CalcTimeOfDay(settings.TimeOfDayCalc, zv::ToOleDate(now));
    if (r == zv::TodDay) {
      SetTimeOfDay(station, kDay, RvrCallsOf(station));
      daylight.TwilightBoxShown = true;
      if (!settings.RvrOldMethod) daylight.BrightDayBoxShown = true;
    } else if (r == zv::TodMorningTwilight || r == zv::TodEveningTwilight) {
      SetTimeOfDay(station, kTwilight, RvrCallsOf(station));
    } else if (r == zv::TodNight) {
      // The observer is asked for the lights once the work has begun (below);
      // until he answers they stay off.
      SetTimeOfDay(station, kNight, RvrCallsOf(station));
      askForLights = true;
    }
    ShowDaylight(station);
    station.Changes.Changed(ValueGroup::Daylight);
    if (StopRequested(station)) return StopDuringStartup(station);
  }

  // Minute state: watching for SPECI, or inside a METAR term window (taken
  // again when the lights question is answered).
  TakeMinuteState(station.Minute, clock.Now().time().minute());

  // The main cycle and the chart refresh.
  screen.Timers.MainCycle = true;
  screen.Timers.CloudChart = true;

  // One kept text per kind of other telegram.
  station.Reports.KeptSummaryTexts.assign(static_cast<size_t>(screen.OtherTelegrams.Kinds.size()) + 1, QString());

  // The main window, on its first pages, shown.
  screen.Pages.Shown = kPageMetar;
  screen.Pages.ReportTabShown = kTabParameters;
  station.Program.Running = true;
  screen.Shown = true;
  // The first kind chosen when telegram templates were read (the editor
  // takes it when the tab is first shown).
  if (!screen.OtherTelegrams.Kinds.isEmpty()) screen.OtherTelegrams.Chosen = 0;
  ShowSendSvodka(station);
  ScreenChanged(station);
  station.Minute.VapourNote = QStringLiteral(" ПР.Е=нет");
  // A start at night: the lights question, which holds nothing.
  if (askForLights) {
    screen.LightsQuestion = true;
    ScreenChanged(station);
  }
  return {true, 0};
}

bool ExitWorkstation(Station& station, ExitRequest request) {
  ProgramState& p = station.Program;
  if (p.Ended) return true;
  const auto silence = [&station] {
    if (station.SilenceDialogs) station.SilenceDialogs();
  };
  if (!p.Running) {
    // Start-up is still under way; the window is not shown yet, so only the
    // system can ask. Main ends the program at its next step.
    if (request == ExitRequest::System) {
      p.StopRequested = true;
      silence();
    }
    return false;
  }
  if (request == ExitRequest::System) {
    std::fprintf(stderr, "ostrel: the system asked the workstation to end; it ends without asking the operator\n");
    if (p.Exiting) {
      // The exit question is open: the system answers it.
      p.SystemStopPending = true;
      silence();
      return false;
    }
    p.Exiting = true;
    silence();  // a notice open over the window is closed; none opens any more
    FinishWork(station);
    return true;
  }
  if (p.Exiting) return false;  // the question is already open
  p.Exiting = true;
  QCoreApplication::processEvents();  // let pending events run once
  const bool confirmed =
      p.SystemStopPending || station.Services.AskQuestion(QString::fromUtf16(kExitQuestion));
  if (!confirmed && !p.SystemStopPending) {
    p.Exiting = false;
    return false;
  }
  FinishWork(station);
  return true;
}

}  // namespace ostrel
