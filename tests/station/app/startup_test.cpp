// Start-up and exit of the workstation, run in-process on a fresh station in
// a temporary program folder: the start rows and the journal, the exit with
// and without confirmation, the minute state, the runway captions, the
// data-table list and the settings faults that end the program.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <memory>
#include <vector>

#include "common/window/winder.h"
#include "platform/clock.h"
#include "platform/codepage.h"
#include "platform/database.h"
#include "platform/numtext.h"
#include "platform/paths.h"
#include "station/app/startup.h"
#include "station/app/window_wiring.h"
#include "station/model/daily_database.h"
#include "station/model/operator_journal.h"
#include "station/model/station.h"
#include "station/window/form1.h"
#include "station/window/main_value_panel.h"
#include "tests/support/main_window_controls.h"
#include "tests/support/simulated_meters.h"
#include "tests/support/station_fixture.h"
#include "support/recording_dialogs.h"
#include "support/recording_sound.h"
#include "tests/support/utf8.h"

namespace {

using ostrel::ExitRequest;
using ostrel::Form1;
using ostrel::StartResult;
using ostrel::Station;
using testing_support::RecordingBeeper;
using testing_support::RecordingDialogs;
using testing_support::RecordingPlayer;
using Shown = RecordingDialogs::Shown;

using testing_support::Q;
// A lone carriage return (code 13). The expected notice texts below join their lines with it, not
// with "\r\n", so they compare character for character with what the station shows.
const QString CR(QChar(13));

// The demo station's settings with some keys replaced: "key=value" lines of
// `changes` replace the line of the same key; a change "key=" drops it.
QString DemoSettings(const std::vector<std::pair<QString, QString>>& changes = {}) {
  // The settings are read from the source tree's demo folder, not from the copied program folder,
  // so every call starts from the same unchanged text whatever an earlier Install wrote.
  QFile f(QStringLiteral(ZORVEK_SOURCE_DIR "/demo/Velk2_N.ini"));
  EXPECT_TRUE(f.open(QIODevice::ReadOnly));
  // The file is CP1251 text with CRLF line ends. Splitting on "\r\n" and joining on it again at
  // the end writes the same line ends back; a trailing CRLF gives an empty last element that the
  // join restores.
  QStringList lines = zv::FromCp1251(f.readAll()).split(QStringLiteral("\r\n"));
  for (const auto& [key, value] : changes) {
    bool found = false;
    for (int i = 0; i < lines.size(); ++i) {
      // The match needs '=' right after the key and ignores case. "Kurs1" therefore never hits the
      // "Kurs1Bok=" line, and "Heigh_Bar" still hits "Heigh_BAR=". Only the first matching line in
      // the whole file is changed, whatever its section.
      if (lines[i].startsWith(key + QLatin1Char('='), Qt::CaseInsensitive)) {
        found = true;
        // A null QString (as QString() gives) drops the line. An empty but non-null value would
        // instead write "key=" with nothing after it.
        if (value.isNull()) {
          lines.removeAt(i);
        } else {
          lines[i] = key + QLatin1Char('=') + value;
        }
        break;
      }
    }
    // A key not found with a null value changes nothing. A key not found with a value must be
    // written as "SECTION/key", and the new line goes right under the section header, before the
    // section's own lines.
    if (!found && !value.isNull()) {
      // A key the demo does not have goes into its section (given as "SECTION/key").
      const QString section = key.section(QLatin1Char('/'), 0, 0);
      const QString name = key.section(QLatin1Char('/'), 1);
      // The header must match a whole line exactly, case included. Example: "Ports/COM7" with
      // "/nonexistent/tty7" looks for the line "[Ports]" and inserts "COM7=/nonexistent/tty7"
      // after it.
      const int at = lines.indexOf(QLatin1Char('[') + section + QLatin1Char(']'));
      EXPECT_GE(at, 0) << section.toStdString();
      lines.insert(at + 1, name + QLatin1Char('=') + value);
    }
  }
  // Joined back with CRLF; Install turns the text into CP1251 again.
  return lines.join(QStringLiteral("\r\n"));
}

// A fresh workstation in a temporary program folder.
class Workstation : public testing_support::StationFixture {
 public:
  // The default start is 10 December 2026 at 09:15:00. The journal times, the day folder
  // BASE/2026_12/10_12 and the file GUR10_12.GUR that the tests expect all follow from it.
  explicit Workstation(const QDateTime& start = zv::WallTime(2026, 12, 10, 9, 15, 0)) : StationFixture(start) {
    EXPECT_TRUE(dir.isValid());
  }
  // The form was built on *station and is dropped first, in the destructor body, while the station
  // and the other fixture members still exist.
  ~Workstation() { form.reset(); }

  // The demo station's files, with `settings` in place of its Velk2_N.ini
  // (an empty text: no settings file at all).
  void Install(const QString& settings) {
    // The demo's own settings file is always removed after the copy, so an empty `settings` leaves
    // none at all; that is the "no settings file" case.
    EXPECT_TRUE(testing_support::CopyDemoStation(dir.path()));
    QFile::remove(dir.filePath(QStringLiteral("Velk2_N.ini")));
    // isEmpty is true for both a null and an empty QString, and either writes no file.
    if (!settings.isEmpty()) {
      QFile f(dir.filePath(QStringLiteral("Velk2_N.ini")));
      EXPECT_TRUE(f.open(QIODevice::WriteOnly));
      // Written in CP1251, the same encoding DemoSettings read it in.
      f.write(zv::ToCp1251(settings));
    }
  }

  // The steps run in a fixed order: attach the simulated meters, hook the end code, build the
  // form, answer modal windows, wire the window, report it active, run Main, and only then tell
  // the meters the station has started.
  StartResult Start() {
    // The demo's meters, played in-process by the simulator.
    if (QFileInfo::exists(dir.filePath(QStringLiteral("simulator/demo.scenario")))) {
      // The meters are attached only when the copied demo holds its scenario file. They start at
      // the clock's current time and report their error text on failure.
      EXPECT_TRUE(meters.Attach(*station, dir.path(), clock.Now())) << meters.error.toStdString();
    }
    // endedWith stays -1 until the station ends. The tests expect 0 after an exit and -1 while the
    // station still runs.
    station->OnEnd = [this](int code) { endedWith = code; };
    // A new form on each Start. The restart test resets the old one before calling Start again on
    // a new station.
    form = std::make_unique<Form1>(*station);
    // A start at night asks for the lights: "ВВОД" with the first stage.
    form->Host().ModalWindowHook = [](QDialog& window) {
      window.findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    };
    // Wired before Main, so the changes made during start-up already reach the window.
    ostrel::WireMainWindow(*station, *form);
    // The main window always counts as active for the station's services.
    station->Services.SetMainWindowActive([] { return true; });
    // Main runs the whole start-up before it returns. The result holds Running and the ExitCode
    // that the tests check: 0 when running, 1 after a fault.
    const StartResult r = ostrel::Main(*station);
    // Called whatever Main returned, including after a start that ended.
    meters.Started(*station);
    return r;
  }

  // The window's controls, found by their names.
  testing_support::MainWindowControls Controls() const { return testing_support::MainWindowControls(*form); }

  // The day folder under the program folder is BASE/YYYY_MM/DD_MM, taken from the clock now. At
  // 2026-12-10 it is BASE/2026_12/10_12.
  QString DayFolder() const {
    return dir.filePath(QStringLiteral("BASE/") + zv::FormatTime(clock.Now(), u"YYYY_MM/DD_MM"));
  }
  // The day's journal is GURDD_MM.GUR in the day folder (GUR10_12.GUR here), read back as rows of
  // "time text=".
  QStringList Journal() const {
    return ostrel::ReadJournal(DayFolder() + QStringLiteral("/GUR") + zv::FormatTime(clock.Now(), u"DD_MM") +
                               QStringLiteral(".GUR"));
  }
  // The SystemWork values in order of writing.
  std::vector<int> SystemWork() const { return Column(QStringLiteral("SELECT IsWorking FROM SystemWork ORDER BY rowid")); }
  // The MagKurs column of the Kurs table in order of writing. One row is added per start: two
  // starts give {125, 125}.
  std::vector<int> Courses() const { return Column(QStringLiteral("SELECT MagKurs FROM Kurs ORDER BY rowid")); }

  // The in-process meters that Start attaches when the demo scenario is present.
  testing_support::SimulatedMeters meters;
  // Null until Start; reset by the restart test and the destructor.
  std::unique_ptr<Form1> form;
  // -1 while the station has not ended; OnEnd sets it to the end code.
  int endedWith = -1;

 private:
  // Opens the day's vekl2.mdb read-only and returns the first column of each row as an int. A
  // database that is absent or cannot be opened, or a failed query, gives an empty vector; the
  // failed-start cases rely on that no-database state.
  std::vector<int> Column(const QString& sql) const {
    std::vector<int> out;
    zv::Database db;
    if (!db.Open(DayFolder() + QStringLiteral("/vekl2.mdb"), zv::Database::OpenMode::ReadOnly)) return out;
    if (const auto rows = db.Query(sql)) {
      for (const auto& r : rows->rows) out.push_back(r.at(0).toInt());
    }
    return out;
  }
};

// A journal row as ReadJournal returns it: time, a space, the text and a trailing '='. Example:
// Record("09:15:00", "Начали работу с системой") gives "09:15:00 Начали работу с системой=".
QString Record(const QString& time, const char* text) { return time + QLatin1Char(' ') + Q(text) + QLatin1Char('='); }

TEST(Startup, DemoStationStartsRecordsItsStartAndShowsTheWindow) {
  Workstation w;
  w.Install(DemoSettings());
  const StartResult r = w.Start();
  ASSERT_TRUE(r.Running);
  // On failure this prints the texts of every dialog shown, joined with '|'.
  EXPECT_TRUE(w.dialogs.shown.empty()) << w.dialogs.Texts().join(QLatin1Char('|')).toStdString();
  EXPECT_TRUE(w.form->isVisible());
  EXPECT_TRUE(w.Controls().Timer1->isActive());
  // Timer1 runs every 20 ms and Timer3 every 10000 ms, checked right after start-up.
  EXPECT_EQ(w.Controls().Timer1->interval(), 20);
  EXPECT_TRUE(w.Controls().Timer3->isActive());
  EXPECT_EQ(w.Controls().Timer3->interval(), 10000);
  EXPECT_TRUE(w.Controls().TimerMRLTel->isActive());  // the demo has a radar folder
  // Exactly two rows, both stamped 09:15:00, because the fixture's clock does not move during
  // start-up.
  EXPECT_EQ(w.Journal(), (QStringList{Record(QStringLiteral("09:15:00"), "Начали работу с системой"),
                                      Record(QStringLiteral("09:15:00"), "Автоматически установлено время суток - ДЕНЬ")}));
  // The start writes a single 1. An exit later appends 0 and a restart appends 1 again.
  EXPECT_EQ(w.SystemWork(), std::vector<int>{1});
  EXPECT_EQ(w.Courses(), std::vector<int>{125});
  // Pages out of use; the threshold table is in use. The demo dispatches
  // through the exchange folders (mode 2): the other telegrams are in use,
  // their kinds from the template file, the first chosen.
  const std::vector<bool> pages = {true, false, false, true, true, false, false, true, true};
  ASSERT_EQ(w.Controls().SSTab1->count(), static_cast<int>(pages.size()));
  for (int i = 0; i < w.Controls().SSTab1->count(); ++i) EXPECT_EQ(w.Controls().SSTab1->isTabEnabled(i), pages[i]) << i;
  EXPECT_TRUE(w.Controls().TabReport->isTabEnabled(ostrel::kTabOtherTelegrams));
  // Three kinds of other telegram, with "STORM" as the second; index 0 is the one chosen.
  ASSERT_EQ(w.Controls().VidTelegr->count(), 3);
  EXPECT_EQ(w.Controls().VidTelegr->itemText(1), QStringLiteral("STORM"));
  EXPECT_EQ(w.Controls().VidTelegr->currentIndex(), 0);
  // The out-box folder keeps the backslash form in which the settings give it.
  EXPECT_EQ(w.station->Settings.OutBoxFolder, QStringLiteral("exchange\\out\\"));
  EXPECT_EQ(w.station->Settings.FolderWait, 3);
  EXPECT_FALSE(w.Controls().Svodka_Timer->isActive());
  EXPECT_EQ(w.Controls().SSTab1->currentIndex(), ostrel::kPageMetar);
  EXPECT_EQ(w.Controls().TabReport->currentIndex(), ostrel::kTabParameters);
  // Presets of the station.
  const Station& s = *w.station;
  EXPECT_EQ(s.Daylight.LightsTableMor[0], 75);
  EXPECT_EQ(s.Daylight.LightsTableRvr[30], 2200);
  EXPECT_EQ(s.Daylight.LightsTableMor[20], 1000);
  // A tolerance of 1e-20 on a value near 1e-6, so only the last digits of the double may differ.
  EXPECT_NEAR(s.Daylight.ThresholdIlluminanceOld[2], 7.94328234724282e-7, 1e-20);
  EXPECT_EQ(s.CurrentValues.CloudAmount1.ToString(), QStringLiteral("SKC   "));
  EXPECT_EQ(s.CurrentValues.CloudAmountUpper[0].ToString(), QStringLiteral("      "));
  EXPECT_EQ(s.CurrentValues.Mor[0], -1000);
  EXPECT_EQ(s.RunwayEnd.MorSamples[4], -1000.0F);
  EXPECT_EQ(s.RunwayEnd.ManualWindTexts[2], QStringLiteral("-1000"));
  EXPECT_EQ(s.References.SentMetarWindDir, -99);
  EXPECT_EQ(s.References.LastMetarRef, ostrel::ReportReference{});
  EXPECT_EQ(s.Soil.SoilValue[13], -1000.0F);
  EXPECT_TRUE(s.Reports.SkyClearEntered);
  EXPECT_FALSE(s.Reports.CeilingPresent);
  EXPECT_TRUE(s.Reports.ForecasterLinkUp);
  EXPECT_TRUE(s.Daylight.DayThresholdsInUse);
  EXPECT_EQ(s.Settings.MinMor, 250.0F);
  EXPECT_EQ(s.Reports.KeptSummaryTexts.size(), 4U);  // one per kind and one more
  EXPECT_EQ(s.Minute.VapourNote, Q(" ПР.Е=нет"));
  // A start at 09:15 sets the minute table time to 09:00 of the same day.
  EXPECT_EQ(s.Times.MinuteTableTime, zv::WallTime(2026, 12, 10, 9, 0, 0));
  // The journal view date is midnight of the start day.
  EXPECT_EQ(s.Times.JournalViewDate, zv::WallTime(2026, 12, 10));
  // The SPECIAL bands start from the day lists of the threshold file.
  EXPECT_EQ(s.Reports.SpecialBand[ostrel::BandCrossWind].BetterThreshold, s.Reports.Thresholds.SpecialCrossWindDay[1]);
  // The cross-wind band takes its better threshold from entry 1 of SpecialCrossWindDay. The MOR
  // band takes its worse threshold from entry 2 of SpecialMorDay.
  EXPECT_EQ(s.Reports.SpecialBand[ostrel::BandMor].WorseThreshold, s.Reports.Thresholds.SpecialMorDay[2]);
}

// Mended: a radar folder that the settings name and that is missing was met
// with silence: the scan found nothing, and nothing said why. The journal
// says so right after the start; a folder that is there is not mentioned
// (the demo's, above).
TEST(Startup, AMissingRadarFolderIsJournalledAtStart) {
  Workstation w;
  // The radar folder is renamed to one the copied demo does not have.
  w.Install(DemoSettings({{QStringLiteral("MRLTelDirectory"), QStringLiteral("NO_MRL\\")}}));
  ASSERT_TRUE(w.Start().Running);
  EXPECT_TRUE(w.dialogs.shown.empty()) << w.dialogs.Texts().join(QLatin1Char('|')).toStdString();
  EXPECT_TRUE(w.Controls().TimerMRLTel->isActive());  // it is looked for every second all the same
  const QStringList journal = w.Journal();
  // Asserted first so that reading journal[1] is always in range.
  ASSERT_GE(journal.size(), 2);
  // The notice is the second row, right after the start row, and is stamped with the start time.
  EXPECT_EQ(journal[1], Record(QStringLiteral("09:15:00"),
                               "Нет каталога телеграмм МРЛ NO_MRL\\: телеграммы МРЛ будут приниматься, когда он "
                               "появится"));
}

TEST(Startup, ExitConfirmedRecordsTheStopAndEnds) {
  Workstation w;
  w.Install(DemoSettings());
  ASSERT_TRUE(w.Start().Running);
  // 65 seconds on, so the stop row is stamped 09:16:05 and cannot be mistaken for a start row at
  // 09:15:00.
  w.clock.AdvanceSeconds(65);
  // The recorded dialogs answer the exit question with yes.
  w.dialogs.answer = true;
  // ExitWorkstation returns true when the station really ends.
  EXPECT_TRUE(ostrel::ExitWorkstation(*w.station, ExitRequest::Operator));
  ASSERT_EQ(w.dialogs.shown.size(), 1U);
  EXPECT_EQ(w.dialogs.shown[0].kind, Shown::Question);
  EXPECT_EQ(w.dialogs.shown[0].text, Q("Вы действительно хотите завершить работу ОСТРЕЛ?"));
  EXPECT_EQ(w.Journal().last(), Record(QStringLiteral("09:16:05"), "Окончили работу с системой"));
  // The stop appends 0 after the start's 1 in the same day's database.
  EXPECT_EQ(w.SystemWork(), (std::vector<int>{1, 0}));
  EXPECT_EQ(w.endedWith, 0);
  EXPECT_FALSE(w.Controls().Timer1->isActive());
  // After the exit, the daily database is no longer held.
  EXPECT_EQ(w.station->Database->DailyDatabase(), nullptr);  // released
}

TEST(Startup, ExitDeclinedWritesNothingAndRunsOn) {
  Workstation w;
  w.Install(DemoSettings());
  ASSERT_TRUE(w.Start().Running);
  w.dialogs.answer = false;
  // Declined: the call returns false, and no journal row or SystemWork row is written.
  EXPECT_FALSE(ostrel::ExitWorkstation(*w.station, ExitRequest::Operator));
  EXPECT_EQ(w.Journal().size(), 2);  // the start and the time of day
  EXPECT_EQ(w.SystemWork(), std::vector<int>{1});
  EXPECT_EQ(w.endedWith, -1);
  EXPECT_TRUE(w.Controls().Timer1->isActive());
  // Asked again later, the operator is asked again.
  w.dialogs.answer = true;
  EXPECT_TRUE(ostrel::ExitWorkstation(*w.station, ExitRequest::Operator));
  EXPECT_EQ(w.SystemWork(), (std::vector<int>{1, 0}));
}

TEST(Startup, ClosingTheWindowGoesThroughTheExitWithItsQuestion) {
  Workstation w;
  w.Install(DemoSettings());
  ASSERT_TRUE(w.Start().Running);
  w.dialogs.answer = false;
  // Closing the window goes through the same exit. A declined question makes close() return false
  // and leaves the window shown.
  EXPECT_FALSE(w.form->close());  // declined: the window stays
  EXPECT_TRUE(w.form->isVisible());
  EXPECT_EQ(w.SystemWork(), std::vector<int>{1});
  w.dialogs.answer = true;
  w.form->close();
  // Two questions: one for each close.
  EXPECT_EQ(w.dialogs.shown.size(), 2U);
  EXPECT_EQ(w.SystemWork(), (std::vector<int>{1, 0}));
  // section(' ', 1) drops the time stamp and keeps the rest of the row, spaces included.
  EXPECT_EQ(w.Journal().last().section(QLatin1Char(' '), 1), Q("Окончили работу с системой="));
  EXPECT_EQ(w.endedWith, 0);
}

TEST(Startup, SystemStopEndsWithoutAQuestion) {
  Workstation w;
  w.Install(DemoSettings());
  ASSERT_TRUE(w.Start().Running);
  // No dialog is recorded at all, so the answer set here is never read.
  w.dialogs.answer = false;  // would decline, but is never asked
  // A system request ends the station without the question the operator gets.
  EXPECT_TRUE(ostrel::ExitWorkstation(*w.station, ExitRequest::System));
  EXPECT_TRUE(w.dialogs.shown.empty());
  EXPECT_EQ(w.SystemWork(), (std::vector<int>{1, 0}));
  EXPECT_EQ(w.Journal().last().section(QLatin1Char(' '), 1), Q("Окончили работу с системой="));
  EXPECT_EQ(w.endedWith, 0);
  // Once ended, nothing more is written.
  EXPECT_TRUE(ostrel::ExitWorkstation(*w.station, ExitRequest::Operator));
  EXPECT_EQ(w.SystemWork(), (std::vector<int>{1, 0}));
}

TEST(Startup, SecondInstanceOnTheSameFolderSaysSoAndWritesNothing) {
  Workstation first;
  first.Install(DemoSettings());
  ASSERT_TRUE(first.Start().Running);

  // A second workstation on the same program folder.
  RecordingDialogs dialogs;
  RecordingPlayer player;
  RecordingBeeper beeper;
  // A second station on the first one's clock and program folder, with its own recording dialogs,
  // player and beeper so its messages are kept apart from the first's.
  Station second(first.clock, dialogs, player, beeper, zv::FoldersIn(first.dir.path()));
  Form1 form(second);
  const testing_support::MainWindowControls controls(form);
  // The clock is shared, so the first station's clock moves with it as well.
  first.clock.AdvanceSeconds(30);
  ostrel::WireMainWindow(second, form);
  // Main refuses to run a second station on the same folder: not running, exit code 1, and one
  // message box.
  const StartResult r = ostrel::Main(second);
  EXPECT_FALSE(r.Running);
  EXPECT_EQ(r.ExitCode, 1);
  ASSERT_EQ(dialogs.shown.size(), 1U);
  EXPECT_EQ(dialogs.shown[0].kind, Shown::MessageBox);
  EXPECT_EQ(dialogs.shown[0].text, Q("Программа уже запущена!"));
  // The first station's journal and database are left exactly as its own start wrote them.
  EXPECT_EQ(first.Journal().size(), 2);  // the start and the time of day
  EXPECT_EQ(first.SystemWork(), std::vector<int>{1});
  EXPECT_FALSE(form.isVisible());
}

TEST(Startup, RestartOnTheSameDayAddsRowsToTheDaysFiles) {
  Workstation w;
  w.Install(DemoSettings());
  ASSERT_TRUE(w.Start().Running);
  // Ended with a system request so that no question is asked.
  ASSERT_TRUE(ostrel::ExitWorkstation(*w.station, ExitRequest::System));
  // The old form goes before the new station replaces the one it was built on.
  w.form.reset();
  w.NewStation();
  // 120 seconds after the start, so the restart rows read 09:17:00.
  w.clock.AdvanceSeconds(120);
  ASSERT_TRUE(w.Start().Running);
  // The same day's database receives the new rows after the old ones: start, stop, start.
  EXPECT_EQ(w.SystemWork(), (std::vector<int>{1, 0, 1}));
  EXPECT_EQ(w.Courses(), (std::vector<int>{125, 125}));
  // Only the last two rows are compared; the first run's rows come before them.
  EXPECT_EQ(w.Journal().mid(w.Journal().size() - 2),
            (QStringList{Record(QStringLiteral("09:17:00"), "Начали работу с системой"),
                         Record(QStringLiteral("09:17:00"), "Автоматически установлено время суток - ДЕНЬ")}));
}

// The minute of the start decides between the term window and the watch
// (the rule: MinuteWatchAt, station/model/term_schedule.h), here through the
// clock setting the program takes from OSTREL_CLOCK.
TEST(Startup, StartMinuteThroughTheProgramClockSetting) {
  // A clock setting and whether a start at that minute falls in the term window. The watch is
  // expected to be exactly the opposite.
  struct Case {
    const char* setting;
    bool termWindow;
  };
  // A start at 14:30 falls in the term window; a start at 14:02 falls in the watch.
  for (const Case c : {Case{"2026-12-10T14:30:00", true}, Case{"2026-12-10T14:02:00", false}}) {
    SCOPED_TRACE(c.setting);
    // The variable is set only long enough for ProgramClock to read it, then removed so later
    // cases and tests do not see it.
    qputenv("OSTREL_TEST_START_CLOCK", c.setting);
    const auto clock = zv::ProgramClock("OSTREL_TEST_START_CLOCK");
    qunsetenv("OSTREL_TEST_START_CLOCK");
    Workstation w;
    w.Install(DemoSettings());
    // The fixture serves only for the program folder and the recorders. This station runs on the
    // clock taken from the setting instead of the fixture's.
    Station station(*clock, w.dialogs, w.player, w.beeper, zv::FoldersIn(w.dir.path()));
    Form1 form(station);
    const testing_support::MainWindowControls controls(form);
    // The same answer to modal windows that Start gives.
    form.Host().ModalWindowHook = [](QDialog& window) {
      window.findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    };
    ostrel::WireMainWindow(station, form);
    ASSERT_TRUE(ostrel::Main(station).Running);
    EXPECT_EQ(station.Minute.MetarTermWindow, c.termWindow);
    EXPECT_EQ(station.Minute.SpeciWatch, !c.termWindow);
    // The journal path names the setting's day with backslashes: month folder 2026_12, day folder
    // 10_12, file GUR10_12.GUR.
    EXPECT_TRUE(station.Journal.JournalPath().contains(QStringLiteral("2026_12\\10_12\\GUR10_12.GUR")));
  }
}

// Kinds of other telegrams read at start: the first is chosen at the end of
// start-up, once the kept texts of every kind exist, and its handler runs then.
TEST(Startup, FirstKindOfOtherTelegramIsChosenAtTheEnd) {
  Workstation w;
  w.Install(DemoSettings());
  // The station and form are built here rather than through Start, so a listener can be in place
  // before the wiring and Main run.
  Station station(w.clock, w.dialogs, w.player, w.beeper, zv::FoldersIn(w.dir.path()));
  Form1 form(station);
  const testing_support::MainWindowControls controls(form);
  station.Services.SetMainWindowActive([] { return true; });
  // Every change of the kind chosen the window is told of, with the kept
  // texts at that moment; the window paints as before.
  std::vector<std::pair<int, size_t>> chosen;  // index, kept texts at that moment
  // Records the chosen index and the number of kept texts each time the index changes. The first
  // record is made only once the index is no longer -1. Every change is still painted, as the
  // wired window would be.
  station.Changes.Listen([&](ostrel::ValueGroup) {
    const int index = station.Screen.OtherTelegrams.Chosen;
    if (chosen.empty() ? index != -1 : chosen.back().first != index) {
      chosen.emplace_back(index, station.Reports.KeptSummaryTexts.size());
    }
    form.Paint(station.Screen);
  });
  // As the telegram templates add them.
  station.Screen.OtherTelegrams.Kinds << QStringLiteral("ШТОРМ") << QStringLiteral("АВИА");
  ostrel::WireMainWindow(station, form);
  ASSERT_TRUE(ostrel::Main(station).Running);
  // The kind is chosen only once during the whole start-up.
  ASSERT_EQ(chosen.size(), 1U);
  EXPECT_EQ(chosen[0].first, 0);
  EXPECT_EQ(chosen[0].second, 6U);  // two added here, three of the demo's template file, one more
  // Five entries: the two added here and the three the demo brings.
  EXPECT_EQ(controls.VidTelegr->count(), 5);
  EXPECT_EQ(controls.VidTelegr->currentIndex(), 0);
  // The listener is removed before the locals it captures go out of scope.
  station.Changes.Listen(nullptr);
}

// Runway captions, wind-rose strips and the designators of the data-table list.
TEST(Startup, RunwayCaptionsStripsAndDesignators) {
  // Settings in (the course and the deviation), then the expected option captions, wind-rose strip
  // directions and the first and sixth items of the data-table list.
  struct Case {
    const char* course;
    const char* deviation;
    const char* option0;
    const char* option1;
    float strip1;
    float strip2;
    const char* firstItem;
    const char* sixthItem;
  };
  // Strips are course plus deviation, with the reciprocal 180 degrees on. Example: course 125 with
  // deviation 10 gives 135 and 315. The designators follow the course, not the strip: course 5
  // gives 01 and 19 although its strip is 355.
  const Case cases[] = {
      {"0", "0", "000", "180", 0, 180, "ddd 36", "ddd 18"},
      {"355", "0", "355", "175", 355, 175, "ddd 36", "ddd 18"},
      {"5", "-10", "005", "185", 355, 175, "ddd 01", "ddd 19"},  // (-10 + 5 + 360) mod 360
      {"125", "10", "125", "305", 135, 315, "ddd 13", "ddd 31"},
  };
  for (const Case& c : cases) {
    Workstation w;
    // Each case sets the course and the deviation and drops Kurs_Synop from the demo settings.
    w.Install(DemoSettings({{QStringLiteral("Kurs1"), Q(c.course)},
                            {QStringLiteral("Kurs_Synop"), QString()},
                            {QStringLiteral("M_Deviac"), Q(c.deviation)}}));
    ASSERT_TRUE(w.Start().Running) << c.course;
    EXPECT_EQ(w.Controls().OptionKurs(0)->text(), Q(c.option0));
    EXPECT_EQ(w.Controls().OptionKurs(1)->text(), Q(c.option1));
    EXPECT_TRUE(w.Controls().OptionKurs(0)->isChecked());
    // Compared as exact floats; every expected direction is a whole number of degrees.
    EXPECT_EQ(w.Controls().Winder1(1)->StripDir(), c.strip1) << c.course;
    EXPECT_EQ(w.Controls().Winder1(2)->StripDir(), c.strip2) << c.course;
    // The list always holds 32 items; only items 0 and 5 are checked.
    ASSERT_EQ(w.Controls().lData->count(), 32);
    EXPECT_EQ(w.Controls().lData->item(0)->text(), Q(c.firstItem));
    EXPECT_EQ(w.Controls().lData->item(5)->text(), Q(c.sixthItem));
    // The first runway course is the one in use, matching OptionKurs(0) being checked.
    EXPECT_EQ(w.station->RunwayEnd.CourseIndex, 0);
  }
}

// The lights list of the RVR method in force; the new method's tables and,
// without a time-of-day calculator, its manual time of day.
TEST(Startup, LightsListOfTheRvrMethod) {
  {
    // The demo settings give the new RVR method: only ComboOgniNew is shown, and neither
    // time-of-day frame is.
    Workstation w;  // the demo: light intensities and a calculator
    w.Install(DemoSettings());
    ASSERT_TRUE(w.Start().Running);
    EXPECT_TRUE(w.Controls().ComboOgni->isHidden());
    EXPECT_FALSE(w.Controls().ComboOgniNew->isHidden());
    EXPECT_EQ(w.Controls().ComboOgniNew->currentIndex(), 0);
    EXPECT_TRUE(w.Controls().frTOD->isHidden());
    EXPECT_TRUE(w.Controls().frTODNew->isHidden());
    const ostrel::MorRvrProcessing& t = w.station->MorRvr;
    // Exact compare: the table holds exactly 8e-7 here, unlike the old table's value checked in
    // the first test.
    EXPECT_EQ(t.ThresholdIlluminance[2], 8e-7);
    EXPECT_EQ(t.MorAtRvr200[ostrel::RvrNewIndex(0, 0, 3)], 85);  // 5000 cd centre-line lights by day
    EXPECT_EQ(t.MorAtRvr550[ostrel::RvrNewIndex(1, 0, 3)], 285);  // 10000 cd edge lights by day
    EXPECT_EQ(t.MorAtRvr200[ostrel::RvrNewIndex(0, 2, 0)], 1);
  }
  {
    Workstation w;  // no calculator: the new method's manual time of day
    // Dropping NameTOD leaves no calculator, so the new method's manual time-of-day frame is
    // shown.
    w.Install(DemoSettings({{QStringLiteral("NameTOD"), QString()}}));
    ASSERT_TRUE(w.Start().Running);
    EXPECT_TRUE(w.Controls().frTOD->isHidden());
    EXPECT_FALSE(w.Controls().frTODNew->isHidden());
    EXPECT_FALSE(w.Controls().ComboOgniNew->isHidden());
  }
  {
    Workstation w;  // no intensities: the old method
    // Dropping Kurs1Bok switches to the old method; the Kurs1 line stays, because the match
    // includes '='.
    w.Install(DemoSettings({{QStringLiteral("Kurs1Bok"), QString()}}));
    ASSERT_TRUE(w.Start().Running);
    EXPECT_TRUE(w.station->Settings.RvrOldMethod);
    EXPECT_FALSE(w.Controls().ComboOgni->isHidden());
    EXPECT_TRUE(w.Controls().ComboOgniNew->isHidden());
    EXPECT_EQ(w.Controls().ComboOgni->currentIndex(), 0);
    // Under the old method the new method's table is left at 0.
    EXPECT_EQ(w.station->MorRvr.MorAtRvr200[ostrel::RvrNewIndex(0, 0, 3)], 0);
  }
}

// The runway-state label takes the season of the start's month (the rule:
// RunwayStateBackStyle, station/model/runway_end.h): transparent on the first
// of April.
TEST(Startup, SeasonOfTheRunwayStateLabel) {
  // A start on 1 April at 10:10.
  Workstation w(zv::WallTime(2026, 4, 1, 10, 10, 0));
  w.Install(DemoSettings());
  ASSERT_TRUE(w.Start().Running);
  // Back style 0 of the label L_HNDL(4) is the transparent back named above.
  EXPECT_EQ(ostrel::BackStyle(w.Controls().L_HNDL(4)), 0);
}

TEST(Startup, ExistingFoldersAreKeptAndMissingOnesMade) {
  Workstation w;
  w.Install(DemoSettings());
  // The month folder exists with a file in it; the day folder does not.
  ASSERT_TRUE(QDir().mkpath(w.dir.filePath(QStringLiteral("BASE/2026_12"))));
  QFile keep(w.dir.filePath(QStringLiteral("BASE/2026_12/keep.txt")));
  ASSERT_TRUE(keep.open(QIODevice::WriteOnly));
  keep.write("x");
  keep.close();
  ASSERT_TRUE(w.Start().Running);
  // Start-up makes only what is missing and leaves the file already in the month folder.
  EXPECT_TRUE(QFileInfo::exists(w.dir.filePath(QStringLiteral("BASE/2026_12/keep.txt"))));
  EXPECT_TRUE(QFileInfo(w.DayFolder()).isDir());
  // The journal and the day's database are both created during start-up.
  EXPECT_TRUE(QFileInfo::exists(w.DayFolder() + QStringLiteral("/GUR10_12.GUR")));
  EXPECT_TRUE(QFileInfo::exists(w.DayFolder() + QStringLiteral("/vekl2.mdb")));
}

TEST(Startup, ArchiveThatCannotBeMadeStopsWithAMessage) {
  Workstation w;
  w.Install(DemoSettings());
  // A file where the month folder should be.
  ASSERT_TRUE(QDir().mkpath(w.dir.filePath(QStringLiteral("BASE"))));
  // An empty file takes the month folder's name, so the folder cannot be made.
  QFile blocker(w.dir.filePath(QStringLiteral("BASE/2026_12")));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  const StartResult r = w.Start();
  EXPECT_FALSE(r.Running);
  EXPECT_EQ(r.ExitCode, 1);
  ASSERT_EQ(w.dialogs.shown.size(), 1U);
  EXPECT_EQ(w.dialogs.shown[0].kind, Shown::MessageBox);
  // The middle of the message, between this start and the ending, is not compared.
  EXPECT_TRUE(w.dialogs.shown[0].text.startsWith(Q("Невозможно создать каталог архива ")));
  // The last line follows a single CR.
  EXPECT_TRUE(w.dialogs.shown[0].text.endsWith(CR + Q("Продолжение программы невозможно")));
  // The window is never shown after the fault.
  EXPECT_FALSE(w.form->isVisible());
}

TEST(Startup, DatabaseThatCannotBeOpenedStopsWithAMessage) {
  Workstation w;
  w.Install(DemoSettings());
  // Something that is no database where the day's database should be.
  ASSERT_TRUE(QDir().mkpath(w.DayFolder()));
  QFile junk(w.DayFolder() + QStringLiteral("/vekl2.mdb"));
  ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
  // 4096 bytes of 'x', which cannot be opened as a database.
  junk.write(QByteArray(4096, 'x'));
  junk.close();
  const StartResult r = w.Start();
  EXPECT_FALSE(r.Running);
  EXPECT_EQ(r.ExitCode, 1);
  ASSERT_EQ(w.dialogs.shown.size(), 1U);
  EXPECT_EQ(w.dialogs.shown[0].kind, Shown::MessageBox);
  // Only the ending is compared; what comes before it is free.
  EXPECT_TRUE(w.dialogs.shown[0].text.endsWith(Q("Продолжение программы невозможно")));
  EXPECT_FALSE(w.form->isVisible());
}

// ---- Settings faults at start-up: which notices appear and which end the program ----

QString Three(const char* a, const char* b, const char* c) { return Q(a) + CR + CR + Q(b) + CR + Q(c); }
// Two lines joined by a single CR. Three puts two CRs after its first line and one after its
// second.
QString Two(const QString& a, const char* b) { return a + CR + Q(b); }

// One start-up with its settings, the dialogs expected in order, whether the station runs, and
// extra files to write.
struct SettingsCase {
  const char* name;
  QString settings;  // empty: no settings file
  // Each dialog's kind and exact text, in the order shown; an empty list means no dialog at all.
  std::vector<std::pair<Shown::Kind, QString>> shown;
  // Also gives the expected exit code: 0 when running, 1 otherwise.
  bool runs;
  // Files put into the program folder besides the demo's: name, content.
  std::vector<std::pair<QString, QByteArray>> files = {};
};

// The demo's time-of-day table with the 15 March line carrying the wrong date.
QByteArray FaultyTimeOfDayTable() {
  QFile f(QStringLiteral(ZORVEK_SOURCE_DIR "/demo/TOD.TXT"));
  EXPECT_TRUE(f.open(QIODevice::ReadOnly));
  QByteArray table = f.readAll();
  // The line must be there, or the table would come back unchanged.
  EXPECT_TRUE(table.contains("\n15.03 "));
  // Changes the date of that line. The expected notice n20 names month 3, day 15.
  return table.replace("\n15.03 ", "\n16.03 ");
}

// The demo's telegram template file with `from` replaced by `to`.
QByteArray DemoTemplates(const char* from, const char* to) {
  QFile f(QStringLiteral(ZORVEK_SOURCE_DIR "/demo/Vekl_Tel.ini"));
  EXPECT_TRUE(f.open(QIODevice::ReadOnly));
  QString text = zv::FromCp1251(f.readAll());
  // Asserts that `from` is present, so a case that would change nothing fails here.
  EXPECT_TRUE(text.contains(Q(from))) << from;
  // Every occurrence of `from` is replaced, then the text is encoded back to CP1251.
  return zv::ToCp1251(text.replace(Q(from), Q(to)));
}

TEST(Startup, SettingsFaultsGiveTheirNoticesAndTheFatalOnesEndTheProgram) {
  // Each notice must match exactly, including its leading spaces and its CR breaks.
  const QString n1 = Three(" Не определен код аэродрома или нет файла velk2_n.INI !!!",
                           "Укажите параметр NameAp=ZQWX в секции VELK_ALL в файле velk2_n.INI",
                           "Без этого работа системы НЕВОЗМОЖНА!");
  const QString n2 = Three(" Не определен курс ВПП или нет файла velk2_n.INI !!!",
                           "Укажите параметр Kurs1=NNN в секции VELK_ALL в файле velk2_n.INI",
                           "Без этого работа системы НЕВОЗМОЖНА!");
  const QString n3 = Two(Q(" Неверно введен СИНОПТИЧЕСКИЙ курс ВПП!!!"),
                         "Работа пограммы с неверным СИНОПТИЧЕСКИМ курсом НЕВОЗМОЖНА!");
  const QString n14 = Q("                                    Не определен  каталог ЗЕФРА") + CR + CR +
                      Q("Укажите параметр ZEFRA_Path=путь в секции VEKL_Svyaz в файле velk2_n.INI") + CR +
                      Q("                    Дальнейшие выполнение программы невозможно!!!");
  const QString n10 = Three(" Не определена девиация (в угл.град) магнитного компаса (-)=поправка к западу",
                            "Укажите параметр M_Deviac=NNN в секции VELK_ALL в файле velk2_n.INI",
                            "По умолчанию эта величина равна 0");
  const QString n12 = Three(" Не определена максмальная измеряемая величина МДВ",
                            "Укажите параметр MaxValMDV в секции VELK_ALL в файле velk2_n.INI",
                            "По умолчанию эта величина равна 6000 м");
  const QString n17 =
      Two(Q("Не определен параметр \"NameTOD\"=Имя файла  в секции VELK_ALL в файле velk2_n.INI"),
          "Переключение День-Сумерки-Ночь будет осуществлятся в ручном режиме!!!");
  const QString n19 =
      Two(Q("Не найден файл указанный параметром \"NameTOD\"  в секции VELK_ALL в файле velk2_n.INI"),
          "Переключение День-Сумерки-Ночь будет осуществлятся в ручном режиме!!!");
  const QString n4 = Three(" Не задана официальная высота аэродрома над уровнем моря !!!",
                           "Укажите параметр Heigh_Offic=NNN в секции VELK_ALL в файле velk2_n.INI",
                           "По умолчанию эта величина равна 200м");
  const QString n5 = Three(" Не задана высота установки барометра над уровнем моря !!!",
                           "Укажите параметр Heigh_BAR=NNN в секции VELK_ALL в файле velk2_n.INI",
                           "По умолчанию эта величина равна официальной высоте аэродрома");
  const QString n6 = Three(" Не определена высота 1-го раб.старта над уровнем моря !!!",
                           "Укажите параметр Heigh1=NNN в секции VELK_ALL в файле velk2_n.INI",
                           "По умолчанию эта величина равна высоте установки барометра");
  const QString n7 = Three(" Не определена высота 2-го раб.старта над уровнем моря !!!",
                           "Укажите параметр Heigh2=NNN в секции VELK_ALL в файле velk2_n.INI",
                           "По умолчанию эта величина равна высоте установки барометра");
  const QString n8 = Three(" Не определено превышение места установки ИВНГО-1 над ОПН !!!",
                           "Укажите параметр DH_IVO1=NNN в секции VELK_ALL в файле velk2_n.INI",
                           "По умолчанию эта величина равна 0");
  const QString n9 = Three(" Не определено превышение места установки ИВНГО-1 над ОПН !!!",
                           "Укажите параметр DH_IVO2=NNN в секции VELK_ALL в файле velk2_n.INI",
                           "По умолчанию эта величина равна 0");
  const QString n11 = Three(" Не определена минимальная измеряемая скорость ветра !!!",
                            "Укажите параметр MinValWind=N.N в секции VELK_ALL в файле velk2_n.INI",
                            "По умолчанию минимальная измеряемая скорость ветра =1м/с");
  const QString n13 = Three(" Не определена минимальная измеряемая величина высоты НГО",
                            "Укажите параметр MinValNGO=NNN в секции VELK_ALL в файле velk2_n.INI",
                            "По умолчанию эта величина равна 10м");
  const QString n15 = Three(" Не определен рабочий каталог или нет файла velk2_n.INI !!!",
                            "Укажите параметр PathWork=путь в секции VELK_ALL в файле velk2_n.INI",
                            "Без этого рабочим каталогом будет текущая директория");
  const QString n16 = Three(" Не определен каталог для архивов или нет файла velk2_n.ini !!!",
                            "Укажите параметр PathArh=путь в секции VELK_ALL в файле velk2_n.ini",
                            "Без этого архивным каталогом будет ..\\BASE в текущей директории");
  const QString n18 = Two(Q("Не определен параметр \"DefaultOgni\"=  в секции VELK_ALL в файле velk2_n.INI"),
                          "По умолчанию установлены огни \"ОВИ 4-я ступень\"");
  const QString n20 = Two(Q("Ошибка в таблице определения День-Сумерки-Ночь: Месяц 3 День15."),
                          "Переключение День-Сумерки-Ночь будет осуществлятся в ручном режиме!!!");
  // The port notices name the device and the system's reason.
  const QString n21 = Two(Q("Невозможно открыть порт COM7 (/nonexistent/tty7) для связи с ПД и АРМ синоптика: "
                            "No such file or directory"),
                          "Он или не существует, или занят другой задачей");
  const QString n23 = Two(Q("Невозможно открыть порт COM8 (/nonexistent/tty8) для связи с ПЭВМ телеграфной связи: "
                            "No such file or directory"),
                          "Он или не существует, или занят другой задачей");
  const QString noErrorBox = Q("                                       Не определен  каталог связи") + CR + CR +
                            Q("Укажите параметр SendErrorBox=путь в секции Vekl_Svyaz в файле velk2_n.ini") + CR +
                            Q("                    Дальнейшие выполнение программы невозможно!!!");
  const QString vekl = QStringLiteral("Vekl_Tel.ini");

  // Fatal cases stop at their first notice or message box. Non-fatal ones show every notice in the
  // order the settings are read and still run. An empty Vekl_Tel.ini is reported first as the
  // missing Shablon of Metar_M.
  const std::vector<SettingsCase> cases = {
      {"no settings file", QString(), {{Shown::Notice, n1}}, false},
      {"no aerodrome code", DemoSettings({{QStringLiteral("NameAp"), QString()}}), {{Shown::Notice, n1}}, false},
      {"no runway course", DemoSettings({{QStringLiteral("Kurs1"), QString()}}), {{Shown::Notice, n2}}, false},
      {"runway course written as -1", DemoSettings({{QStringLiteral("Kurs1"), QStringLiteral("-1")}}),
       {{Shown::Notice, n2}}, false},
      {"synoptic course of neither end", DemoSettings({{QStringLiteral("Kurs_Synop"), QStringLiteral("430")}}),
       {{Shown::Notice, n3}}, false},
      {"exchange folders without ZEFRA_Path", DemoSettings({{QStringLiteral("ZEFRA_Path"), QString()}}),
       {{Shown::MessageBox, n14}}, false},
      {"synoptic course of the reciprocal end", DemoSettings({{QStringLiteral("Kurs_Synop"), QStringLiteral("305")}}),
       {}, true},
      {"deviation and MOR limit missing",
       DemoSettings({{QStringLiteral("M_Deviac"), QString()}, {QStringLiteral("MaxValMDV"), QString()}}),
       {{Shown::Notice, n10}, {Shown::Notice, n12}}, true},
      {"every other missing key that keeps its preset",
       DemoSettings({{QStringLiteral("Heigh_Offic"), QString()},
                     {QStringLiteral("Heigh_Bar"), QString()},
                     {QStringLiteral("Heigh1"), QString()},
                     {QStringLiteral("Heigh2"), QString()},
                     {QStringLiteral("DH_IVO1"), QString()},
                     {QStringLiteral("DH_IVO2"), QString()},
                     {QStringLiteral("MinValWind"), QString()},
                     {QStringLiteral("MinValNGO"), QString()},
                     {QStringLiteral("PathWork"), QString()},
                     {QStringLiteral("PathArh"), QString()}}),
       {{Shown::Notice, n4}, {Shown::Notice, n5}, {Shown::Notice, n6}, {Shown::Notice, n7}, {Shown::Notice, n8},
        {Shown::Notice, n9}, {Shown::Notice, n11}, {Shown::Notice, n13}, {Shown::Notice, n15},
        {Shown::Notice, n16}},
       true},
      {"old RVR method without the default lights, faulty time-of-day table",
       DemoSettings({{QStringLiteral("Kurs1Bok"), QString()},
                     {QStringLiteral("DefaultOgni"), QString()},
                     {QStringLiteral("NameTOD"), QStringLiteral("BADTOD.TXT")}}),
       {{Shown::Notice, n18}, {Shown::Notice, n20}}, true, {{QStringLiteral("BADTOD.TXT"), FaultyTimeOfDayTable()}}},
      {"no time-of-day table named", DemoSettings({{QStringLiteral("NameTOD"), QString()}}),
       {{Shown::Notice, n17}}, true},
      {"time-of-day table missing", DemoSettings({{QStringLiteral("NameTOD"), QStringLiteral("NOTOD.TXT")}}),
       {{Shown::Notice, n19}}, true},
      {"no folder for the telegrams the exchange system cannot send",
       DemoSettings({{QStringLiteral("SendErrorBox"), QString()}}), {{Shown::MessageBox, noErrorBox}}, false},
      {"no telegram template file", DemoSettings(),
       {{Shown::MessageBox, Q("Не определен параметр Shablon в секции Metar_M")}}, false, {{vekl, QByteArray()}}},
      {"no template of the routine METAR for minute 30", DemoSettings(),
       {{Shown::MessageBox, Q("Не определен параметр Shablon в секции Metar_D")}}, false,
       {{vekl, DemoTemplates("[Metar_D]\r\nShablon=", "[Metar_D]\r\nShablon_old=")}}},
      {"no template of an extra kind", DemoSettings(),
       {{Shown::MessageBox, Q("Не определен параметр Shablon в секции STORM")}}, false,
       {{vekl, DemoTemplates("[STORM]\r\nShablon=", "[STORM]\r\n")}}},
      {"angle brackets without a character code in a template", DemoSettings(), {}, true,
       {{vekl, DemoTemplates("[Speci]\r\nShablon=ZCZC", "[Speci]\r\nShablon=<ZCZC <1x> 5< <>")}}},
      {"communications station (mode 4) without its SPECI rejection", DemoSettings({{QStringLiteral("VidPosilkiSvodki"),
                                                                                     QStringLiteral("4")}}),
       {{Shown::MessageBox, Q("Не определен параметр Error в секции Pelvik_Otvet_Speci")}}, false,
       {{vekl, DemoTemplates("Error=<1>QTA SPECI", "")}}},
      {"link ports that do not exist",
       DemoSettings({{QStringLiteral("VELK_ALL/PortPDSinopt"), QStringLiteral("7")},
                     {QStringLiteral("VELK_ALL/PortTlgrf"), QStringLiteral("8")},
                     {QStringLiteral("Ports/COM7"), QStringLiteral("/nonexistent/tty7")},
                     {QStringLiteral("Ports/COM8"), QStringLiteral("/nonexistent/tty8")}}),
       {{Shown::Notice, n21}, {Shown::Notice, n23}}, true},
  };
  // A fresh workstation for each case, so no case sees another's files.
  for (const SettingsCase& c : cases) {
    SCOPED_TRACE(c.name);
    Workstation w;
    w.Install(c.settings);
    for (const auto& [name, content] : c.files) {
      QFile f(w.dir.filePath(name));
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
      f.write(content);
    }
    const StartResult r = w.Start();
    EXPECT_EQ(r.Running, c.runs);
    // A running station returns 0 and a stopped one returns 1.
    EXPECT_EQ(r.ExitCode, c.runs ? 0 : 1);
    // The count is asserted before the loop indexes both lists. On a mismatch every text shown is
    // printed.
    ASSERT_EQ(w.dialogs.shown.size(), c.shown.size()) << w.dialogs.Texts().join(QLatin1Char('|')).toStdString();
    for (size_t i = 0; i < c.shown.size(); ++i) {
      EXPECT_EQ(w.dialogs.shown[i].kind, c.shown[i].first) << i;
      EXPECT_EQ(w.dialogs.shown[i].text, c.shown[i].second) << i;
    }
    // The window is shown exactly when the station runs.
    EXPECT_EQ(w.form->isVisible(), c.runs);
    if (c.runs) {
      // A station that runs has written its single start row.
      EXPECT_EQ(w.SystemWork(), std::vector<int>{1});
    } else {
      // Ended before anything was written.
      EXPECT_FALSE(QFileInfo::exists(w.DayFolder()));
    }
  }
}

TEST(Startup, SystemStopDuringStartupEndsQuietly) {
  Workstation w;
  w.Install(DemoSettings({{QStringLiteral("M_Deviac"), QString()}}));  // one notice during the settings
  // The system asks the program to end while the notice is open.
  struct StopWhileNotice : RecordingDialogs {
    // Run after each notice is recorded, while the notice still counts as open.
    std::function<void()> onNotice;
    void ShowMessage(const QString& text) override {
      // Recorded first, so the notice still appears in `shown`.
      RecordingDialogs::ShowMessage(text);
      if (onNotice) onNotice();
    }
  };
  StopWhileNotice dialogs;
  RecordingPlayer player;
  RecordingBeeper beeper;
  Station station(w.clock, dialogs, player, beeper, zv::FoldersIn(w.dir.path()));
  Form1 form(station);
  const testing_support::MainWindowControls controls(form);
  // A system exit requested from inside the notice, while Main is still running.
  dialogs.onNotice = [&] { ostrel::ExitWorkstation(station, ExitRequest::System); };
  ostrel::WireMainWindow(station, form);
  // Main stops at once without starting: not running, and exit code 0 rather than the 1 of a
  // fault.
  const StartResult r = ostrel::Main(station);
  EXPECT_FALSE(r.Running);
  EXPECT_EQ(r.ExitCode, 0);
  // The station counts as ended even though it never finished starting.
  EXPECT_TRUE(station.ProgramEnded());
  EXPECT_FALSE(QFileInfo::exists(w.DayFolder()));  // stopped before the archive was touched
  // The window is never shown.
  EXPECT_FALSE(form.isVisible());
}

}  // namespace
