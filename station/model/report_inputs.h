#pragma once
// The snapshots the reports' plain functions take (station/reports): the
// report composer, the criteria checks and bands, the SYNOP builder, the
// threshold and telegram readers and the transmitter step. Each is plain
// data copied out of the station at one moment: the main window's captions
// and report area as they are shown, the typed values, the meters in use and
// the settings. The reports never see the station or a window; they return
// a result that the orchestration applies (station/app/report_runs.h).
//
// The work that builds a report extends these structs with what it reads; a
// member is named as the system names what it holds.
#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "common/value_codes.h"
#include "platform/paths.h"
#include "station/model/criteria_records.h"
#include "station/model/current_values.h"
#include "station/model/link_state.h"
#include "station/model/main_window_labels.h"
#include "station/model/report_area.h"
#include "station/model/report_reference.h"
#include "station/model/telegram_state.h"
#include "station/model/value_helpers.h"

namespace ostrel {

class Station;

// The report wind statistics of one runway end.
struct ReportWindInputs {
  int16_t ReportDirLeft = 0;   // magnetic
  int16_t ReportDirRight = 0;  // magnetic
  int16_t ReportDirRange = 0;  // 0 below 60
  float ReportSpeedMin = 0;    // whole m/s
  float ReportSpeedMax = 0;    // whole m/s
  float ReportGust = 0;
};

// What the composer, the criteria checks and the criteria bands read.
struct ReportInputs {
  // ---- When and where ----
  QDateTime NowTime;
  QString AerodromeCode;  // NameAp
  QString StationIndex;   // NameMeteo
  int16_t RunwayCourse = 0;
  int16_t MagneticDeviation = 0;
  int16_t CourseIndex = 0;   // 0: the end of Kurs1 in use, 1: the reciprocal end
  QString CourseDesignator;  // two digits of the end in use
  float MaxMor = 0;
  float MinMor = 0;
  float MinMorForRvr = 0;
  float MinCloudBase = 0;

  // ---- Modes ----
  bool ManualMorMode = false;
  bool ManualCloudMode = false;
  int16_t LightsStage = 0;  // 0 = lights off
  bool DayThresholdsInUse = false;
  bool SpeciWatch = false;
  bool MetarTermWindow = false;

  // ---- Meters in use ----
  ActiveMeters ActiveMorMeter{};          // per point 0..2: 0 none, 1 main, 2 reserve
  ActiveMeters ActiveCloudMeter{};        // per point 0..2
  std::array<int16_t, 2> ActiveWindMeter{};  // per runway end - 1
  std::array<bool, 2> WindMeterOk{};      // IsActiveWindMeterOk, per runway end - 1

  // ---- The main window as shown ----
  MainWindowLabels Labels;          // the value labels with the numbers they show (Labels.Shown)
  MainWindowReportArea ReportArea;  // the report boxes, reasons, SYNOP values, threshold panel

  // ---- Typed values ----
  CurrentValuesRecord Values;
  int16_t Mor10m = 0;                    // the MOR the METAR and the SPECI check take
  int16_t Rvr10m = 0;                    // its RVR
  std::array<int16_t, 2> RvrRange10m{};  // lowest and highest RVR of the period
  std::array<ReportWindInputs, 2> ReportWind{};  // per runway end - 1

  // ---- The observer's groups ----
  // The recent weather group (without "RE"), empty for none; the runway ends
  // with wind shear (1: the end of RunwayCourse, 2: the reciprocal end).
  // The present weather, the cloud codes and the runway-state code are in
  // Values.
  QString RecentWeather;
  std::array<bool, 2> WindShearFlags{};

  // ---- The reports' own state ----
  bool CeilingPresent = false;
  bool SkyClearEntered = false;
  ReportReferences References;
  SpeciBandArray SpeciBands{};
  SpecialBands SpecialBand{};
  int16_t RefCeilingFlag = 0;  // the ceiling flag of the bands' reference
  SpecialThresholds Thresholds;
  std::vector<int32_t> SpeciWindThresholds, SpeciMorThresholds, SpeciRvrThresholds, SpeciCloudBaseThresholds;
  // A report of each family has been sent since the start: the bands stand
  // around a reference (the checks propose nothing before).
  bool SpeciReferenceSent = false;
  bool SpecialReferenceSent = false;
  // The criteria that held at the last check of each kind (Criterion bits of
  // station/reports/criteria_check.h).
  uint16_t SpeciCriteriaHeld = 0;
  uint16_t SpecialCriteriaHeld = 0;
};

// The snapshot of `station` now.
ReportInputs ReportInputsOf(const Station& station);

// What the start-up readers of the reports read: the threshold file, the
// exchange folders and the telegram templates.
struct ReportFileInputs {
  zv::ProgramFolders Folders;    // maps the Windows paths below
  QString MainIniPath;           // file-system path of Velk2_N.ini (section VEKL_Svyaz)
  QString ProgramFolder;         // Windows path & "\" of the telegram template file
  QString WorkFolder;            // Windows path & "\"; the threshold file lies under "izmerit\"
  QString SpecialThresholdFile;  // Special_P; empty: none named
  int16_t DispatchMode = 1;
};

ReportFileInputs ReportFileInputsOf(const Station& station);

// The 15-second record of a SYNOP term in the day database (NGO_MDV_RVR):
// the cloud base and the MOR of the point of the runway end in use.
struct SynopTermRow {
  float CloudBase = 0;  // NGO
  float Mor = 0;        // MDV
};

// What the SYNOP builder reads.
struct SynopInputs {
  QDateTime Time;  // the time whose three-hour term is composed
  QString StationIndex;
  int16_t CourseIndex = 0;
  float MaxMor = 6000;  // the MOR meters' upper limit: the visibility code of "above the range"
  // The record of the term; none: the day database has no row at the term
  // (or it cannot be read).
  std::optional<SynopTermRow> TermRow;
};

// The start of the three-hour term (00, 03 ... 21 h) that `t` falls in.
QDateTime SynopTerm(const QDateTime& t);

// The snapshot of the SYNOP of the term of `time`; the term's row is read
// from the day database (NGO_MDV_RVR, the touchdown point of the runway end
// in use stamped exactly at the term), the first in the order written, so the
// main meter's row before the reserve's. No row, no day database or a failed
// read: no TermRow.
SynopInputs SynopInputsOf(const Station& station, const QDateTime& time);

// What one run of the communications-station transmitter reads.
struct TransmitterInputs {
  QDateTime NowTime;
  int16_t DispatchMode = 1;
  TransmitterState Transmitter;          // the armed telegram and those waiting
  std::array<QString, 4> ModeFourReplies;  // ModeFourReply; dispatch mode 4
  QByteArray Received;  // what the line brought since the last run (read only while a telegram is pending)
};

TransmitterInputs TransmitterInputsOf(const Station& station, const QByteArray& received);

// What the send of the other-telegrams tab reads.
struct SummaryInputs {
  QDateTime NowTime;
  int16_t DispatchMode = 1;
  ExtraTelegram Kind;   // the kind chosen: its name and template
  QString EditorText;   // the editor's text, lines joined by CR LF
  TelegramCounterArray Counters{};
};

// `kind`: the index of the kind in the main window's VidTelegr (an index
// without a kind gives an empty one).
SummaryInputs SummaryInputsOf(const Station& station, int kind, const QString& editorText);

// What the send buttons of the report area read.
struct SendInputs {
  QDateTime NowTime;
  int16_t DispatchMode = 1;
  MainWindowReportArea ReportArea;  // the boxes and reasons as shown
  ShownNumber Direction10m;         // the ten-minute mean wind direction L_Fsr10m shows
  ReportReferences References;
  LinkTexts Link;                   // the texts the next data frame carries
  std::array<QString, kTelegramTemplateCount> TelegramTemplates;
  TelegramCounterArray Counters{};
  QString AerodromeCode;  // NameAp: the header a correction must begin with
  // The 2-minute cloud base of each runway end's cloud-base meter in use
  // (index end - 1; m or a value code), no data where no meter is in use or
  // the one in use does not answer; and the smallest measurable height.
  std::array<int16_t, 2> MeasuredCloudBase{zv::NoData, zv::NoData};
  float MinCloudBase = 0;
  // The texts of the press (ReportSend::QuestionFor) for which the observer
  // answered yes to sending "SKC" over a measured cloud base (the runner sets
  // them after the question).
  QStringList SkyClearConfirmed;
};

SendInputs SendInputsOf(const Station& station);

}  // namespace ostrel
