#include "station/app/main_cycle.h"

#include "platform/clock.h"
#include "platform/free_memory.h"
#include "platform/numtext.h"
#include "platform/paths.h"
#include "station/app/link_exchange.h"
#include "station/app/report_runs.h"
#include "station/app/startup.h"
#include "station/display/value_captions.h"
#include "station/instruments/meter_poll.h"
#include "station/instruments/sensor_snapshot.h"
#include "station/instruments/soil_sensors.h"
#include "station/model/archive_folders.h"
#include "station/model/daily_database.h"
#include "station/model/hour_store.h"
#include "station/model/screen_updates.h"
#include "station/model/station.h"
#include "station/model/time_of_day.h"
#include "station/processing/cloud_base.h"
#include "station/processing/fifteen_second_record.h"
#include "station/processing/mor_rvr.h"
#include "station/processing/ten_minute_values.h"
#include "station/reports/telegrams.h"
#include "station/display/stale_labels.h"

namespace ostrel {

namespace {

// The clock's time to the whole second: the cycle's times carry no fraction.
QDateTime WholeSeconds(const QDateTime& t) { return t.addMSecs(-t.time().msec()); }

TraceSink TraceTo(Station& station) {
  return [&station](const QString& text) { WriteTrace(station, text); };
}

HourTables TablesOf(Station& station) { return {station.HourTable, station.PrevHourTable, station.MinuteRing}; }

// Which calendar units differ between the previous pass and this one.
struct Changes {
  bool Day = false;
  bool Month = false;
  bool Hour = false;
  bool Minute = false;
};

Changes ChangesBetween(const QDateTime& prev, const QDateTime& now) {
  Changes c;
  const QDate pd = prev.date();
  const QDate nd = now.date();
  c.Day = pd != nd;
  c.Month = pd.month() != nd.month() || pd.year() != nd.year();
  c.Hour = c.Day || prev.time().hour() != now.time().hour();
  c.Minute = c.Hour || prev.time().minute() != now.time().minute();
  return c;
}

void OpenDayDatabase(Station& station, bool show);

// The day change.
void ChangeDay(Station& station) {
  const QDateTime& now = station.Times.NowTime;
  const QString& root = station.Settings.ArchiveRoot;
  station.Journal.WriteJournal(QStringLiteral("Сутки окончились. Система продолжает работу"));
  if (!MakeDayDir(station.Folders, root, now)) {
    WriteTrace(station, QStringLiteral("76 Path not found ") + DayFolder(root, now.date()));
  }
  station.Journal.SetJournalPath(JournalPathFor(root, now.date()));
  station.Journal.WriteJournal(QStringLiteral("Начат новый суточный журнал. Система продолжает работу"));
  OpenDayDatabase(station, true);
}

// The day's database at the day change: opened, the last three hours of the
// day before carried over, the course row written. A fault must not stop the
// cycle at midnight: it is traced (and, when `show`, put on the status line),
// and the cycle goes on; while the day has no database the open is tried
// again at each minute, so the day's records and the stop row are not lost.
// Each try first makes the day folder, which may be what was missing.
void OpenDayDatabase(Station& station, bool show) {
  if (!station.Database) return;
  DailyDatabaseStore& db = *station.Database;
  MakeDayDir(station.Folders, station.Settings.ArchiveRoot, station.Times.NowTime);
  const auto report = [&station, &db, show] {
    WriteTrace(station, db.LastError());
    if (!show) return;
    station.Services.SetStatusLine(
        12, true, zv::FormatTime(station.Clock.Now(), u"hh:mm:ss") + QStringLiteral(" - ") + db.LastError());
  };
  if (!db.OpenDailyDatabase(station.Times.NowTime)) {
    report();
    return;
  }
  if (!db.CarryOverLastHours()) report();
  if (!db.WriteCourseRow(station.Settings.RunwayCourse)) report();
}

// The backup marker, at seconds 0 and 30.
void WatchBackupMarker(Station& station) {
  const std::optional<QString> m = ReadBackupMarker(station.Folders, QString::fromUtf16(kBackupMarkerPath), TraceTo(station));
  if (!m) return;
  const QString journal = TakeBackupMarker(station.Cycle.Backup, *m);
  if (!journal.isEmpty()) station.Journal.WriteJournal(journal);
}

// The hour change, with the three-hour term.
void ChangeHour(Station& station, const Changes& changes) {
  const QDateTime& now = station.Times.NowTime;
  StoreEndedHour(TablesOf(station), station.HourRecords, station.Folders, station.Settings.ArchiveRoot, station.Times.PrevTime, now,
                 TraceTo(station), &station.Files);
  const int hour = now.time().hour();
  if (hour % 3 != 0) return;
  SoilState& soil = station.Soil;
  soil.Tg0Max = soil.SoilValue[1];
  soil.Tg0Min = soil.SoilValue[1];
  soil.Ta2Min = soil.SoilValue[2];
  if (hour == 3 && station.Database && !station.Database->PurgeOldRows()) {
    WriteTrace(station, station.Database->LastError());
  }
  MakeDayDir(station.Folders, station.Settings.ArchiveRoot, now);
  if (!changes.Day) RunComposeSynop(station, now);
  station.Screen.Boxes.SynopSentCaption = QStringLiteral("Это сообщение еще не отправлено");
}

// The minute steps of the report term schedule.
void RunTermSchedule(Station& station, int minute) {
  const TermSteps steps = TermStepsAt(minute, station.Reports.ForecasterLinkUp);
  OperatorServices& services = station.Services;
  if (steps.TrendReminder) {
    services.SetStatusLine(kTrendReminderColour, true, QString::fromUtf16(kTrendReminderText));
    station.Screen.Pages.Shown = kPageMetar;
  }
  if (steps.WindowWarning) services.PlaySound(QString::fromUtf16(kFormMetarSound));
  if (steps.WindowOpens) {
    RunPrepareReport(station, kRoutineReports, true);
    services.PlaySound(QString::fromUtf16(kFormMetarSound));
    ApplyReportBoxesLook(station.Screen, WindowOpensLook());
    OpenTermWindow(station.Minute);
  }
  if (steps.Term) {
    RunPrepareReport(station, kRoutineReports, true);
    services.PlaySound(QString::fromUtf16(kSendMetarSound));
    ApplyReportBoxesLook(station.Screen, TermLook());
    const VapourNoteTexts note = VapourNoteFor(station.CurrentValues.DewPoint);
    station.Minute.VapourNote = note.VapourNote;
    station.Labels.LabZ(20).ToolTip = note.Tooltip;
    station.Labels.L_TROSY.ToolTip = note.Tooltip;
  }
  if (steps.WindowCloses) {
    ApplyReportBoxesLook(station.Screen, WindowClosesLook());
    CloseTermWindow(station.Minute);
  }
}

// The minute change.
void ChangeMinute(Station& station, const Changes& changes) {
  const QDateTime& now = station.Times.NowTime;
  OprosPochvaDatchAll(station);
  WriteTrace(station, QStringLiteral(";; прошел Call OprosPochvaDatchAll"));
  // The soil request waits until this poll round is over.
  station.Screen.Soil.RequestEnabled = false;
  ++station.Screen.Soil.Rounds;

  if (changes.Hour) {
    ChangeHour(station, changes);
    // What the hour freed (and at midnight the day before's connection and
    // the copy of its last hours) goes back to the system: the C library
    // would keep it, and the program would creep up over the day.
    zv::ReturnFreeMemory();
  }
  SaveUnsavedHours(station.HourRecords, station.Folders, TraceTo(station), &station.Files);

  StoreMinute(TablesOf(station), station.HourRecords, now, station.CurrentValues);

  ProvRedLabel(station);
  WriteTrace(station, QStringLiteral(";; прошел Call ProvRedLabel"));
  // In the first pass of the minute, whatever its second: the ten-minute
  // values of the minute (their times are those of the minute).
  ObnovlTekLabel(station);
  WriteTrace(station, QStringLiteral(";; прошел Call ObnovlTekLabel"));

  RunTermSchedule(station, now.time().minute());

  if (station.Minute.SpeciWatch) {
    RunCriteriaChecks(station);
    WriteTrace(station, QString::fromUtf16(kProvSpecialTrace));
  }
}

// One pass.
void RunPass(Station& station) {
  CycleTimes& times = station.Times;
  const QDateTime now = times.NowTime;
  const Changes changes = ChangesBetween(times.PrevTime, now);
  const int second = now.time().second();
  MainCycleState& cycle = station.Cycle;
  const MainSettings& settings = station.Settings;

  if (changes.Day) ChangeDay(station);
  // While the day has no database its open is tried again at each minute,
  // before this pass records anything, so the minute's record is kept.
  if (changes.Minute && !changes.Day && station.Database && station.Database->DailyDatabase() == nullptr) {
    OpenDayDatabase(station, false);
  }
  if (changes.Month) {
    ChangeMonth(TablesOf(station), station.HourRecords, station.Folders, settings.ArchiveRoot, now, TraceTo(station));
  }

  WriteTrace(station, QStringLiteral(";Lab_DaTime"));
  station.Screen.CycleTime = zv::FormatTime(now, u"dd.mm.yyyy hh:nn:ss");

  if (cycle.LinkSilenceSeconds < kLinkCountStop) {
    ++cycle.LinkSilenceSeconds;
    if (cycle.LinkSilenceSeconds > kLinkSilenceLimit) ForecasterLinkLost(station);
  }

  if (settings.TimeOfDayCalc > 0) {
    ApplyTimeOfDayAnswer(station, station.Tod.CalcTimeOfDay(settings.TimeOfDayCalc, zv::ToOleDate(now)));
  }

  WriteTrace(station, QStringLiteral(";;POS_All_Datch"));
  POS_All_Datch(station);

  if (second % 15 == 0) {
    NGO2MinMain(station);
    WriteTrace(station, QStringLiteral(";; прошел NGO2MinMain"));
    // The RVR not kept while the MOR is high is dropped before it is shown
    // and recorded; the refresh only writes the captions.
    ForgetRvrWhileMorHigh(station);
    OtobrInfo(station);
    WriteTrace(station, QStringLiteral(";; прошел OtobrInfo"));
    InsertData15SecToDB(station);
    WriteTrace(station, QStringLiteral(";; прошел InsertData15SecToDB"));
    if (settings.LinkPort != 0) {
      cycle.LinkFrame.clear();
      ExchangeWithWorkstations(station);
    }
  }

  if ((second + 1) % 10 == 0) RunCheckTelegramReceipt(station);

  if (second % 30 == 0) WatchBackupMarker(station);

  if (second == 58 || second == 59) WriteSensorDat(station);

  if (WriteHeartbeat(station.Folders, QString::fromUtf16(kHeartbeatPath), station.Clock.Now(), TraceTo(station), &station.Files)) {
    WriteTrace(station, QStringLiteral(";; прошелOstrel.sys"));
  }

  if (changes.Minute) ChangeMinute(station, changes);

  times.PrevTime = now;
  KeepTelegramCounters(cycle.TelegramCounters, now.time().minute());
}

}  // namespace

void MainCycleTick(Station& station) {
  MainCycleState& cycle = station.Cycle;
  if (cycle.InPass) return;
  cycle.InPass = true;
  struct Leave {
    bool& flag;
    ~Leave() { flag = false; }
  } leave{cycle.InPass};

  CycleTimes& times = station.Times;
  times.NowTime = WholeSeconds(station.Clock.Now());
  if (!cycle.HourRecordsStarted) {
    // The folder that stands for drive C: holds the heartbeat and the backup
    // marker; on this system it may not exist yet.
    station.Folders.MakeFolders(QStringLiteral("c:\\"));
    // The tables of the start time (PrevTime): a month that has turned since
    // start-up is then changed by the pass below, moving the start month's
    // hours into PrevHourTable.
    StartHourRecords(TablesOf(station), station.HourRecords, station.Folders, station.Settings.ArchiveRoot, times.PrevTime,
                     TraceTo(station));
    cycle.HourRecordsStarted = true;
  }
  // A pass once per new second (start-up leaves PrevTime with its fraction).
  if (times.NowTime.toSecsSinceEpoch() != times.PrevTime.toSecsSinceEpoch()) {
    RunPass(station);
    // Whatever the pass changed on the screen (the value labels of the
    // display refresh, samples, meter faults, the soil page, the looks of
    // the term schedule) goes to the window.
    station.Changes.Changed(ValueGroup::Pass);
  }
  WriteTrace(station, QStringLiteral(";; EXIT TIMER1"));
  // The notice of a day database that cannot be written opens once the
  // tick is over, never inside a write; it holds nothing (operator_dialogs.h):
  // the next ticks run while it is open.
  if (station.Files.NoticeDue()) {
    cycle.InPass = false;
    station.Files.ShowDueNotice();
  }
}

void ApplyTimeOfDayAnswer(Station& station, int32_t answer) {
  ShowDaylightOutcome(station, TakeTimeOfDayAnswer(station, answer, RvrCallsOf(station)));
}

}  // namespace ostrel
