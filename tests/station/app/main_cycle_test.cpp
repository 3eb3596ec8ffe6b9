// The main cycle run on a started demo workstation and a manual clock: the
// pass and its trace, the day and month change, the link silence, the report
// terms, the stale values, the time of day, the heartbeat and backup marker.
// The day's edges on shorter spans are in day_edges_test.cpp.
#include "station/app/main_cycle.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

#include "platform/database.h"
#include "station/model/daily_database.h"
#include "station/model/hour_store.h"
#include "station/processing/samples.h"
#include "tests/support/cycle_station.h"
#include "tests/support/window_cycle_station.h"
#include "tests/support/utf8.h"

namespace {

using testing_support::CycleStation;
using testing_support::WindowCycleStation;
using zv::WallTime;

using testing_support::Q;

// The texts of trace lines without their times.
QStringList Texts(const QStringList& lines) {
  QStringList out;
  for (const QString& l : lines) out << l.mid(9);
  return out;
}

// The records of a journal without their times.
QStringList JournalTexts(const QStringList& records) {
  QStringList out;
  for (const QString& r : records) out << r.mid(9).chopped(1);
  return out;
}

QColor Base(const QPlainTextEdit* box) { return box->palette().color(QPalette::Base); }
QColor Text(const QLabel* label) { return label->palette().color(QPalette::WindowText); }

TEST(MainCycle, APassTracesItsStepsInOrderAndExtraTicksOnlyLeave) {
  WindowCycleStation w(WallTime(2026, 12, 10, 9, 15, 0));
  ASSERT_TRUE(w.Start());
  w.RunUntil(WallTime(2026, 12, 10, 9, 15, 14));
  const qsizetype before = w.Trace(w.clock.Now()).size();
  w.RunSeconds(1, 50);  // 09:15:15, fifty ticks
  const QStringList lines = w.Trace(w.clock.Now()).mid(before);
  ASSERT_EQ(lines.size(), 14 + 49);
  EXPECT_EQ(Texts(lines.mid(0, 14)),
            (QStringList{";Lab_DaTime", ";;POS_All_Datch", ";;;Veter", ";;;NGO", ";;;MDV", ";;;BAR", ";;;ITV",
                         ";;;Pochva", ";;;OprosPochvaFirstDatch Norm exit", Q(";; прошел NGO2MinMain"),
                         Q(";; прошел OtobrInfo"),
                         Q(";; прошел InsertData15SecToDB"), Q(";; прошелOstrel.sys"), ";; EXIT TIMER1"}));
  EXPECT_TRUE(lines[0].startsWith(QStringLiteral("09:15:15 ")));
  for (const QString& l : lines.mid(14)) EXPECT_EQ(l.mid(9), QStringLiteral(";; EXIT TIMER1"));
  EXPECT_EQ(w.Controls().DaTime->text(), QStringLiteral("10.12.2026 09:15:15"));
  EXPECT_EQ(w.station->Times.PrevTime, WallTime(2026, 12, 10, 9, 15, 15));
  EXPECT_EQ(w.station->Times.NowTime, WallTime(2026, 12, 10, 9, 15, 15));  // whole seconds

  // A minute change adds the minute steps after the heartbeat.
  w.RunUntil(WallTime(2026, 12, 10, 9, 16, 0));
  const QStringList minute = w.Trace(w.clock.Now());
  EXPECT_EQ(Texts(minute.mid(minute.size() - 18)),
            (QStringList{";Lab_DaTime", ";;POS_All_Datch", ";;;Veter", ";;;NGO", ";;;MDV", ";;;BAR", ";;;ITV",
                         ";;;Pochva", ";;;OprosPochvaFirstDatch Norm exit", Q(";; прошел NGO2MinMain"),
                         Q(";; прошел OtobrInfo"),
                         Q(";; прошел InsertData15SecToDB"), Q(";; прошелOstrel.sys"),
                         Q(";; прошел Call OprosPochvaDatchAll"), Q(";; прошел Call ProvRedLabel"),
                         Q(";; прошел Call ObnovlTekLabel"), Q(";; прошел Call ProvSPECIAL"), ";; EXIT TIMER1"}));
  EXPECT_FALSE(w.Controls().Command6->isEnabled());

  // A skipped stretch loses the seconds' work but not the minute's.
  const qsizetype mark = w.Trace(w.clock.Now()).size();
  w.clock.SetTo(WallTime(2026, 12, 10, 9, 17, 16));
  w.Tick();
  const QStringList skipped = Texts(w.Trace(w.clock.Now()).mid(mark));
  EXPECT_FALSE(skipped.contains(Q(";; прошел NGO2MinMain")));
  EXPECT_TRUE(skipped.contains(Q(";; прошел Call ProvRedLabel")));
}

TEST(MainCycle, DayChangeGivesTheJournalsOfBothDaysAndANewDayFolder) {
  CycleStation w(WallTime(2026, 12, 10, 23, 59, 50));
  ASSERT_TRUE(w.Start());
  const QDateTime day1 = WallTime(2026, 12, 10);
  const QDateTime day2 = WallTime(2026, 12, 11);
  w.RunSeconds(20);
  // A start at night: night, then the lights chosen in the night dialog.
  EXPECT_EQ(JournalTexts(w.Journal(day1)),
            (QStringList{Q("Начали работу с системой"), Q("Автоматически установлено время суток - НОЧЬ"),
                         Q("Огни на ВПП установлены в режим 10%"),
                         Q("Сутки окончились. Система продолжает работу")}));
  // The new day's journal begins with its opening line; the term of 00:00 then proposes its reports.
  const QStringList journal2 = w.Journal(day2);
  ASSERT_EQ(journal2.size(), 3);
  EXPECT_EQ(journal2[0], Q("00:00:00 Начат новый суточный журнал. Система продолжает работу="));
  EXPECT_TRUE(journal2[1].startsWith(Q("00:00:00 Предложено MET REPORT ZQDM 110000Z "))) << journal2[1].toStdString();
  // Ten seconds after the start the wind has no 2-minute mean yet: missing.
  EXPECT_EQ(journal2[2], Q("00:00:00 Предложено METAR ZQDM 110000Z /////MPS 9999 SKC ="));
  EXPECT_TRUE(QFileInfo(w.DayFolder(day2) + QStringLiteral("/vekl2.mdb")).isFile());
  EXPECT_EQ(w.Trace(day2).value(0), QStringLiteral("00:00:00 ;Lab_DaTime"));
  // The finished day's trace, compressed by now, holds the day's last second.
  const QStringList trace1 = w.Trace(day1);
  ASSERT_FALSE(trace1.isEmpty());
  EXPECT_EQ(trace1.last(), QStringLiteral("23:59:59 ;; EXIT TIMER1"));
  zv::Database db;
  ASSERT_TRUE(db.Open(w.DayFolder(day2) + QStringLiteral("/vekl2.mdb"), zv::Database::OpenMode::ReadOnly));
  const auto rows = db.Query(QStringLiteral("SELECT MagKurs FROM Kurs"));
  ASSERT_TRUE(rows.has_value());
  ASSERT_EQ(rows->rows.size(), 1U);
  EXPECT_EQ(rows->rows[0].at(0).toInt(), 125);
}

TEST(MainCycle, ADayDatabaseThatCannotBeOpenedAtMidnightIsTriedAgainEachMinute) {
  CycleStation w(WallTime(2026, 12, 10, 23, 59, 50));
  ASSERT_TRUE(w.Start());
  const QDateTime day2 = WallTime(2026, 12, 11);
  // Something that is not a database stands in the new day's place.
  const QString blocker = w.DayFolder(day2) + QStringLiteral("/vekl2.mdb");
  ASSERT_TRUE(QDir().mkpath(blocker));
  w.RunSeconds(20);  // past midnight
  EXPECT_EQ(w.station->Database->DailyDatabase(), nullptr);
  ASSERT_TRUE(QDir(blocker).removeRecursively());
  w.RunSeconds(60);  // the next minute change opens it
  ASSERT_NE(w.station->Database->DailyDatabase(), nullptr);
  zv::Database db;
  ASSERT_TRUE(db.Open(blocker, zv::Database::OpenMode::ReadOnly));
  const auto course = db.Query(QStringLiteral("SELECT MagKurs FROM Kurs"));
  ASSERT_TRUE(course.has_value());
  EXPECT_EQ(course->rows.size(), 1U);
  // The start row of the day before came over with the last three hours.
  const auto work = db.Query(QStringLiteral("SELECT IsWorking FROM SystemWork"));
  ASSERT_TRUE(work.has_value());
  ASSERT_EQ(work->rows.size(), 1U);
  EXPECT_EQ(work->rows[0].at(0).toInt(), 1);
}

TEST(MainCycle, ADayFolderThatCannotBeMadeAtMidnightIsMadeByTheNextMinutesTry) {
  CycleStation w(WallTime(2026, 12, 10, 23, 59, 50));
  ASSERT_TRUE(w.Start());
  const QDateTime day2 = WallTime(2026, 12, 11);
  // A file stands where the new day's folder must be made.
  QFile blocker(w.DayFolder(day2));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  w.RunSeconds(20);  // past midnight
  EXPECT_EQ(w.station->Database->DailyDatabase(), nullptr);
  ASSERT_TRUE(blocker.remove());
  w.RunSeconds(60);  // the next minute's try makes the folder and opens the day
  ASSERT_NE(w.station->Database->DailyDatabase(), nullptr);
  EXPECT_TRUE(QFileInfo::exists(w.DayFolder(day2) + QStringLiteral("/vekl2.mdb")));
  // The journal records kept while the folder was missing go out with the next one.
  w.station->Journal.WriteJournal(Q("проверка"));
  EXPECT_EQ(w.Journal(day2).filter(Q("Начат новый суточный журнал")).size(), 1);
}

// No criteria lists: no SPECI or SPECIAL proposal takes the status line
// (the demo's wind proposes a SPECIAL each minute until a MET REPORT is sent).
void WithoutCriteria(ostrel::Station& s) {
  s.Reports.Thresholds = {};
  s.Reports.SpeciWindThresholds.clear();
  s.Reports.SpeciMorThresholds.clear();
  s.Reports.SpeciRvrThresholds.clear();
  s.Reports.SpeciCloudBaseThresholds.clear();
}

TEST(MainCycle, ASilentForecasterIsReportedOnceAfter61Seconds) {
  CycleStation w(WallTime(2026, 12, 10, 9, 15, 0));
  ASSERT_TRUE(w.Start());
  WithoutCriteria(*w.station);
  const QString lost = Q("*** Потеряна связь с АРМ синоптика ***");
  w.RunSeconds(60);
  EXPECT_FALSE(w.Journal(w.clock.Now()).join(QString()).contains(lost));
  EXPECT_TRUE(w.station->Reports.ForecasterLinkUp);
  w.RunSeconds(240);
  const QStringList journal = w.Journal(w.clock.Now());
  EXPECT_EQ(journal.filter(lost).size(), 1);
  EXPECT_EQ(journal.filter(lost).value(0), QStringLiteral("09:16:01 ") + lost + QLatin1Char('='));
  EXPECT_FALSE(w.station->Reports.ForecasterLinkUp);
  EXPECT_EQ(w.station->Cycle.LinkSilenceSeconds, 101);
  EXPECT_EQ(w.station->Services.StatusColour(), 12);
  EXPECT_EQ(w.station->Services.StatusText(), Q("09:16:01 - Потеряна связь с АРМ синоптика"));

  // A valid reply sets the count back; the next silence is reported again.
  w.station->Cycle.LinkSilenceSeconds = 0;
  w.RunSeconds(61);
  EXPECT_EQ(w.Journal(w.clock.Now()).filter(lost).size(), 2);
}

TEST(MainCycle, ReportBoxesThroughATerm) {
  // No meters: the dew point is only the one the test sets.
  WindowCycleStation w(WallTime(2026, 12, 10, 9, 26, 30), WindowCycleStation::Meters::None);
  ASSERT_TRUE(w.Start());
  const testing_support::MainWindowControls f = w.Controls();
  ostrel::Station& s = *w.station;
  EXPECT_TRUE(s.Minute.SpeciWatch);

  w.RunUntil(WallTime(2026, 12, 10, 9, 27, 0));
  EXPECT_EQ(w.player.Names(), QStringList{"formMetar.wav"});

  w.RunUntil(WallTime(2026, 12, 10, 9, 29, 0));
  EXPECT_TRUE(f.txtMetar->isReadOnly());
  EXPECT_TRUE(f.txtMetRep->isReadOnly());
  EXPECT_EQ(Base(f.txtMetar), QColor(255, 255, 0));
  EXPECT_EQ(Base(f.txtMetRep), QColor(255, 255, 0));
  EXPECT_FALSE(f.cmSendMETAR->isEnabled());
  EXPECT_FALSE(f.cmSendMETREP->isEnabled());
  EXPECT_FALSE(s.Minute.SpeciWatch);
  EXPECT_TRUE(s.Minute.MetarTermWindow);
  EXPECT_EQ(s.Services.SoundQueue(), QStringLiteral("formMetar.wav;"));  // the first still plays

  w.RunUntil(WallTime(2026, 12, 10, 9, 30, 0));
  EXPECT_FALSE(f.txtMetar->isReadOnly());
  EXPECT_FALSE(f.txtMetRep->isReadOnly());
  EXPECT_EQ(Base(f.txtMetar), QColor(255, 255, 0));  // unlocked, still yellow
  EXPECT_TRUE(f.cmSendMETAR->isEnabled());
  EXPECT_TRUE(f.cmSendMETREP->isEnabled());
  EXPECT_EQ(s.Services.SoundQueue(), QStringLiteral("formMetar.wav;sendMetar.wav;"));
  EXPECT_EQ(s.Minute.VapourNote, Q(" ПР.Е=нет"));  // no dew point
  EXPECT_TRUE(f.L_TROSY->toolTip().isEmpty());
  EXPECT_EQ(s.Cycle.TelegramCounters, (ostrel::TelegramCounterArray{192, 192, 192}));

  w.RunUntil(WallTime(2026, 12, 10, 9, 32, 0));
  EXPECT_TRUE(f.txtMetar->isReadOnly());
  EXPECT_EQ(Base(f.txtMetar), QColor(192, 192, 192));
  EXPECT_FALSE(f.txtMetRep->isReadOnly());
  EXPECT_EQ(Base(f.txtMetRep), QColor(255, 255, 0));
  EXPECT_TRUE(s.Minute.SpeciWatch);
  EXPECT_FALSE(s.Minute.MetarTermWindow);

  // A dew point at the next term gives the vapour-pressure note.
  s.CurrentValues.DewPoint = 10.0f;
  w.RunUntil(WallTime(2026, 12, 10, 10, 0, 0));
  EXPECT_FALSE(f.txtMetar->isReadOnly());  // the term of minute 0 as that of minute 30
  EXPECT_FALSE(f.txtMetRep->isReadOnly());
  EXPECT_TRUE(f.cmSendMETAR->isEnabled());
  EXPECT_TRUE(s.Services.SoundQueue().endsWith(QStringLiteral(";formMetar.wav;sendMetar.wav;")));
  EXPECT_EQ(s.Minute.VapourNote, Q(" ПР.E=12.27"));
  EXPECT_EQ(f.L_TROSY->toolTip(), Q("E=12.27  A=9.40 ПР.E=12.27"));
  EXPECT_EQ(f.LabZ(20)->toolTip(), f.L_TROSY->toolTip());
}

TEST(MainCycle, TrendReminderWhileTheForecasterIsSilent) {
  WindowCycleStation w(WallTime(2026, 12, 10, 9, 54, 30));
  ASSERT_TRUE(w.Start());
  WithoutCriteria(*w.station);
  w.station->Reports.ForecasterLinkUp = false;
  w.Controls().SSTab1->setCurrentIndex(ostrel::kPageTable);
  const int beeps = w.beeper.beeps;
  w.RunUntil(WallTime(2026, 12, 10, 9, 55, 0));
  EXPECT_EQ(w.station->Services.StatusText(), Q("Уточните текущий TREND"));
  EXPECT_EQ(w.station->Services.StatusColour(), 14);
  EXPECT_EQ(w.beeper.beeps - beeps, 2);
  EXPECT_EQ(w.Controls().SSTab1->currentIndex(), ostrel::kPageMetar);
}

TEST(MainCycle, StaleGroupsTurnRedAtTheMinuteChange) {
  // No meters: no value comes in unless the test brings it.
  WindowCycleStation w(WallTime(2026, 12, 10, 9, 15, 20), WindowCycleStation::Meters::None);
  ASSERT_TRUE(w.Start());
  ostrel::MarkFresh(w.station->FreshnessCounters, ostrel::FreshHumidity);
  w.RunUntil(WallTime(2026, 12, 10, 9, 16, 0));
  const QColor red(255, 0, 0);
  EXPECT_EQ(Text(w.Controls().L_ITV(0)), red);
  EXPECT_EQ(Text(w.Controls().L_Vsr2m(2)), red);
  EXPECT_EQ(Text(w.Controls().L_HNDL(3)), red);
  EXPECT_EQ(Text(w.Controls().L_HNDL(0)), red);
  EXPECT_EQ(w.Controls().L_HNDL(0)->text(), QStringLiteral("SKC   "));
  EXPECT_NE(Text(w.Controls().L_ITV(1)), red);
  EXPECT_NE(Text(w.Controls().L_MDV(0)), red);  // the MOR group has no labels
  EXPECT_EQ(w.station->FreshnessCounters[ostrel::FreshHumidity], 29);
  // Counted down at 09:16 .. 09:45, painted at 09:46.
  w.RunUntil(WallTime(2026, 12, 10, 9, 45, 0));
  EXPECT_NE(Text(w.Controls().L_ITV(1)), red);
  w.RunUntil(WallTime(2026, 12, 10, 9, 46, 0));
  EXPECT_EQ(Text(w.Controls().L_ITV(1)), red);
  // On the red of the sky-clear alarm the stale caption is white, readable.
  w.station->Labels.L_HNDL(0).Back = red;
  w.RunUntil(WallTime(2026, 12, 10, 9, 47, 0));
  EXPECT_EQ(Text(w.Controls().L_HNDL(0)), QColor(255, 255, 255));
}

TEST(MainCycle, AFreshValueTakesTheRedOfItsStaleGroupAway) {
  WindowCycleStation w(WallTime(2026, 12, 10, 9, 15, 20), WindowCycleStation::Meters::None);
  ASSERT_TRUE(w.Start());
  w.RunUntil(WallTime(2026, 12, 10, 9, 16, 0));
  const QColor red(255, 0, 0);
  ASSERT_EQ(Text(w.Controls().L_Vsr2m(1)), red);
  ASSERT_EQ(Text(w.Controls().L_NGO(0)), red);
  // Samples of a wind meter and of the main point's cloud-base meter: both
  // groups are fresh again and no longer look stale, also at the next minute.
  ostrel::ProcessWindSample(*w.station, 1, 1, 3.0F, 200.0F);
  ostrel::ProcessCloudSample(*w.station, 0, 1, 600.0F, 0.0F);
  w.RunUntil(WallTime(2026, 12, 10, 9, 17, 0));
  for (int end : {1, 2}) {
    EXPECT_NE(Text(w.Controls().L_Fsr2m(end)), red) << end;
    EXPECT_NE(Text(w.Controls().L_Vsr2m(end)), red) << end;
  }
  EXPECT_NE(Text(w.Controls().L_NGO(0)), red);
  EXPECT_EQ(Text(w.Controls().L_ITV(0)), red);  // no temperature came
}

TEST(MainCycle, HeartbeatAndBackupMarker) {
  CycleStation w(WallTime(2026, 12, 10, 11, 59, 50));
  ASSERT_TRUE(w.Start());
  const auto marker = [&w](const char* text) {
    QFile f(w.DriveC("reserv.sys"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text);
  };
  const auto readHeartbeat = [&w] {
    QFile f(w.DriveC("Ostrel.sys"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  };
  w.RunSeconds(1);
  EXPECT_EQ(readHeartbeat(), QByteArray("\"10.12.2026 11:59:51\"\r\n"));
  marker("\"2026-12-10 11:00\",1\r\n");
  w.RunUntil(WallTime(2026, 12, 10, 12, 0, 0));
  marker("\"2026-12-10 12:00\",2\r\n");
  w.RunUntil(WallTime(2026, 12, 10, 12, 0, 30));
  w.RunUntil(WallTime(2026, 12, 10, 12, 1, 0));
  EXPECT_EQ(readHeartbeat(), QByteArray("\"10.12.2026 12:01:00\"\r\n"));
  const QStringList journal = w.Journal(w.clock.Now());
  EXPECT_EQ(journal.filter(Q("резервное")), (QStringList{Q("12:00:30 Начато резервное копирование баз="),
                                                         Q("12:01:00 Прекращено резервное копирование баз=")}));
}

TEST(MainCycle, TimeOfDayAnswersMoveTheForcingBoxesAndTheLights) {
  WindowCycleStation w(WallTime(2026, 12, 10, 9, 15, 0));
  ASSERT_TRUE(w.Start());
  const testing_support::MainWindowControls f = w.Controls();
  ostrel::Station& s = *w.station;
  s.Settings.RvrOldMethod = true;
  s.Settings.DefaultLightsStage = 1;

  // The lone low-intensity lights can be chosen at night only.
  ostrel::ApplyTimeOfDayAnswer(s, zv::TodNight);
  EXPECT_EQ(f.ComboOgni->currentIndex(), 1);
  f.ComboOgni->setCurrentIndex(7);
  EXPECT_EQ(s.Daylight.LightsStage, 7);
  f.cbSumerki->setChecked(true);
  ostrel::ApplyTimeOfDayAnswer(s, zv::TodDay);  // a ticked box holds off the day
  EXPECT_EQ(f.ComboOgni->currentIndex(), 7);
  ostrel::ApplyTimeOfDayAnswer(s, zv::TodEveningTwilight);
  EXPECT_EQ(f.ComboOgni->currentIndex(), 0);
  EXPECT_FALSE(f.cbSumerki->isChecked());
  EXPECT_TRUE(f.cbSumerki->isHidden());
  ostrel::ApplyTimeOfDayAnswer(s, zv::TodDay);
  EXPECT_FALSE(f.cbSumerki->isHidden());
  s.Daylight.LightsStage = 0;
  f.cbSumerki->setChecked(true);
  ostrel::ApplyTimeOfDayAnswer(s, zv::TodNight);  // lights off: the default stage
  EXPECT_EQ(f.ComboOgni->currentIndex(), 1);
  EXPECT_TRUE(f.cbSumerki->isHidden());
  EXPECT_TRUE(f.cbSumerki->isChecked());  // hidden with its tick kept
  ostrel::ApplyTimeOfDayAnswer(s, 9);  // not an answer: nothing
  EXPECT_TRUE(f.cbSumerki->isHidden());

  s.Settings.RvrOldMethod = false;
  f.cbSumerki->setChecked(false);
  ostrel::ApplyTimeOfDayAnswer(s, zv::TodDay);
  EXPECT_FALSE(f.cbSumerki->isHidden());
  EXPECT_FALSE(f.cbYarkiyDen->isHidden());
  f.cbYarkiyDen->setChecked(true);
  ostrel::ApplyTimeOfDayAnswer(s, zv::TodMorningTwilight);
  EXPECT_FALSE(f.cbYarkiyDen->isChecked());
  EXPECT_TRUE(f.cbYarkiyDen->isHidden());
}

TEST(MainCycle, AMonthTurningBeforeTheFirstTickKeepsTheStartMonthAsThePreviousOne) {
  // Started in the last second of January; the first tick falls into February.
  CycleStation w(WallTime(2027, 1, 31, 23, 59, 59));
  auto january = std::make_unique<ostrel::HourRecordTable>();
  january->Slot(744).Qfe = 1012.5f;
  january->Slot(744).Filled = 1;
  ASSERT_TRUE(QDir().mkpath(w.dir.filePath(QStringLiteral("BASE/2027_01"))));
  ASSERT_TRUE(ostrel::WriteMonthFile(w.dir.filePath(QStringLiteral("BASE/2027_01/ALLmonth.TCH")), *january));
  ASSERT_TRUE(w.Start());
  ostrel::Station& s = *w.station;
  s.HourRecords.HourPrecipitation = 0.3f;
  w.RunSeconds(1);
  EXPECT_EQ(s.PrevHourTable.Slot(744).Qfe, 1012.5f);
  EXPECT_EQ(s.PrevHourTable.Slot(744).Filled, 1);
  EXPECT_FLOAT_EQ(s.PrevHourTable.Slot(744).Precipitation, 0.3f);
  EXPECT_EQ(s.HourTable.Slot(744), ostrel::HourRecord{});
  EXPECT_EQ(s.HourRecords.HourSlot, 1);
}

}  // namespace
