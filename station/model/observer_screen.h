#pragma once
// The observer's main window as data: everything it shows and enables.
//
// Whoever decides what the window shows writes it here: the display refresh
// and the processing the value labels, the meters the roses and the soil
// page, the reports' runners the report area and the looks of its boxes and
// buttons, start-up the pages in use and the timers that run, the station's
// services the status line. No code below the window names a control. The
// main window (its Paint) applies what differs from what its controls show
// after every event and every pass of the main cycle, told by the station's
// change notice (change_notice.h); the main cycle and start-up run without a
// window at all (the cycle tests and benchmarks build none).
//
// What the observer types into the window (the report boxes, the additional
// information, the other telegram's editor) and what he chooses on it (the
// page shown, the telegram kind) the window writes back here as it happens,
// so the record always says what the window shows.
//
// A field whose comment says "as built" leaves its control as the window
// built it while it holds its default (an empty text, an invalid colour).
#include <QColor>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <optional>

#include "station/model/core_state.h"
#include "station/model/main_window_alarms.h"
#include "station/model/wind_roses.h"

namespace ostrel {

// The colours of the value panel: light cyan captions and white titles on
// dark green (&H4000).
inline const QColor kValuePanelBack{0, 64, 0};
inline const QColor kValuePanelText{0, 255, 255};
inline const QColor kValuePanelTitle{255, 255, 255};

// The pages of the main tab control SSTab1.
enum ScreenPage : int {
  kPageMetar = 0,            // "METAR"
  kPageSpeci = 1,            // "SPECI"
  kPageSynop = 2,            // "SYNOP"
  kPageTable = 3,            // "Таблица"
  kPageGraphs = 4,           // "Графики"
  kPageDayTables = 5,        // "Таблицы сут."
  kPageThreeHourTables = 6,  // "Таблицы 3час"
  kPageJournal = 7,          // "Журнал"
  kPageCloudChart = 8,       // " 10мин. НГО граф."
};
inline constexpr int kScreenPages = 9;

// The tabs of TabReport on the page "METAR".
enum ReportTab : int {
  kTabParameters = 0,         // "Параметры "
  kTabOtherTelegrams = 1,     // "Другие телеграммы"
  kTabSpeciThresholds = 2,    // "Пороги SPECI"
  kTabSpecialThresholds = 3,  // "Пороги SPECIAL"
  kTabCor = 4,                // "COR"
  kTabLate = 5,               // "Опоз."
};
inline constexpr int kReportTabs = 6;

// The pages of SSTab3 on the page "SYNOP".
enum SynopTab : int {
  kSynopValuesPage = 0,  // "SYNOP"
  kSoilPage = 1,         // "Датчики почвы"
};

// Which pages can be chosen and which is shown.
struct ScreenPages {
  std::array<bool, kScreenPages> Enabled{true, true, true, true, true, true, true, true, true};
  int Shown = kPageMetar;  // SSTab1; the window writes the observer's choice back
  std::array<bool, kReportTabs> ReportTabEnabled{true, true, true, true, true, true};
  int ReportTabShown = kTabParameters;  // TabReport, written back as well
  bool SoilTabAvailable = true;         // SSTab3 page 1, as the meter readers decide
  bool operator==(const ScreenPages&) const = default;
};

// The panels of the two runway ends: indexed by the course index (0 the end
// of the runway course, 1 the reciprocal end), as FrameV and OptionKurs are.
struct RunwayEndPanels {
  std::array<QString, 2> CourseCaptions;  // OptionKurs: the courses in three digits; empty as built
  int CourseChosen = 0;                   // the OptionKurs option ticked
  std::array<QString, 2> FrameTitles;     // "Рабочий курс " and the designator over the end in use
  std::array<QColor, 2> FrameBacks;       // the panels' background; invalid as built
  // The runway strip of each end's wind rose (Winder1(1), (2)), degrees.
  std::array<std::optional<float>, 2> StripDirs;
  bool operator==(const RunwayEndPanels&) const = default;
};

// The time-of-day controls of the page "Параметры ": what the station
// decided (Station::Daylight, copied by ShowDaylight) and which controls the
// settings leave in sight.
struct DaylightControls {
  QString Caption;  // lTOD; empty as built
  bool TwilightTicked = false, TwilightShown = false;    // cbSumerki
  bool BrightDayTicked = false, BrightDayShown = false;  // cbYarkiyDen
  ManualTimeOfDayOptions OldOptions;                     // OptionDay_Night
  ManualTimeOfDayOptions NewOptions;                     // OptionDay_Nightnew
  // The lights stage, the item of the list of the method in force (ComboOgni
  // for the old RVR method, ComboOgniNew for the new); -1 none chosen yet.
  int LightsStage = -1;
  bool OldMethod = true;
  bool OldManualShown = true;    // frTOD
  bool NewManualShown = false;   // frTODNew
  bool OldLightsShown = true;    // ComboOgni
  bool NewLightsShown = false;   // ComboOgniNew
  bool operator==(const DaylightControls&) const = default;
};

// The look of a report box: read-only or open for editing, its background.
struct BoxLook {
  bool Locked = false;
  QColor Back;  // invalid as built
  bool operator==(const BoxLook&) const = default;
};

// The boxes of the report area the window does not type into for the
// observer, by name: where the focus goes after a send.
enum class ScreenBox { None, Metar, MetReport, CorMetar, CorSpeci, Late, Synop };

// The looks of the report boxes and the send buttons, as the term schedule,
// the proposals and the sends leave them.
struct ReportBoxLooks {
  BoxLook Metar;                  // txtMetar
  BoxLook MetReport;              // txtMetRep
  BoxLook Synop{true, QColor()};  // TextSynop: locked until a double click
  bool SendMetarEnabled = true;      // cmSendMETAR
  bool SendMetReportEnabled = true;  // cmSendMETREP
  QString SynopSentCaption;          // LTimeSYNOP: when the SYNOP was sent
  // The box that takes the focus, asked for anew with each FocusRequests.
  ScreenBox Focus = ScreenBox::None;
  int FocusRequests = 0;
  bool operator==(const ReportBoxLooks&) const = default;
};

// The observer's additional information for the other workstations (Messa)
// with its hand-over caption, and the radar button.
struct AdditionalInfoLooks {
  QString MessaText;         // what the box holds; written back as typed
  bool MessaLocked = true;   // it shows what was handed over
  QColor MessaBack;          // invalid as built
  QString HandOverCaption;   // Label_Soob_Nabl; empty as built
  bool RadarButtonShown = true;  // cbMRLTel in sight and usable (the settings may take it away)
  bool RadarButtonRed = false;   // it flashes red while a radar telegram waits
  bool operator==(const AdditionalInfoLooks&) const = default;
};

// The tab "Другие телеграммы": the kinds of the template file (one empty
// entry when there are none), the one chosen, the editor, the send button.
struct OtherTelegramsLooks {
  QStringList Kinds;
  int Chosen = -1;
  // The tab has been shown: until then choosing a kind leaves the editor
  // as it is, so that its date group is the one of the first showing.
  bool Shown = false;
  QString EditorText;  // EditSvodka, its lines joined by "\n"; written back as typed
  bool SendEnabled = false;
  bool operator==(const OtherTelegramsLooks&) const = default;
};

// The soil page (SSTab3 page 1): the temperature of each sensor "#0.00" or
// "---" (PochDatch(1..13)), the extremes of sensor 1 and the minimum of
// sensor 2; the request button "Запрос", unusable for the 30 s of a poll
// round, and the round's count (each one starts the 30 s anew).
struct SoilPageLooks {
  std::array<QString, 14> PochDatch{"", "---", "---", "---", "---", "---", "---",
                                    "---", "---", "---", "---", "---", "---", "---"};
  QString PochDatchMin = QStringLiteral("---");
  QString PochDatchMax = QStringLiteral("---");
  QString PochDatchMin2cm = QStringLiteral("---");
  bool RequestEnabled = true;
  int Rounds = 0;
  bool operator==(const SoilPageLooks&) const = default;
};

// The status line LabelMSG: its background and text.
struct StatusLineLook {
  QColor Back;  // invalid as built
  QString Text;
  bool operator==(const StatusLineLook&) const = default;
};

// The window's timers, as the station runs them. A timer starts when its
// flag turns on and stops when it turns off.
struct ScreenTimers {
  bool MainCycle = false;    // Timer1, 20 ms: the main cycle
  bool CloudChart = false;   // Timer3, 10 s: the cloud-base chart
  bool RadarScan = false;    // TimerMRLTel, 1 s: the radar folder
  bool FolderWatch = false;  // Svodka_Timer, 1 s: the exchange folder
  bool operator==(const ScreenTimers&) const = default;
};

struct ObserverScreen {
  // ---- The value panel ----
  MainWindowRoses Roses;     // the wind roses
  MainWindowAlarms Alarms;   // the blinking titles
  RunwayEndPanels Ends;
  QString CycleTime;          // DaTime, the date and time of the main cycle's pass
  // The runway-state group L_HNDL(4) fills its background (October to
  // March) or not (April to September).
  bool RunwayStateOpaque = true;

  // ---- The pages ----
  ScreenPages Pages;
  DaylightControls Daylight;
  ReportBoxLooks Boxes;
  AdditionalInfoLooks AdditionalInfo;
  OtherTelegramsLooks OtherTelegrams;
  SoilPageLooks Soil;
  QStringList DataTableItems;  // lData's quantities (start-up fills it)

  // ---- Around the pages ----
  StatusLineLook Status;
  ScreenTimers Timers;

  // ---- Windows over the main window ----
  bool Shown = false;           // the main window is on the screen (start-up shows it at its end)
  bool LightsQuestion = false;  // the night lights question waits for the observer
  // The MOR meter dialog asked for again (the manual MOR for new
  // conditions); each request opens it once.
  int MorDialogRequests = 0;
};

}  // namespace ostrel
