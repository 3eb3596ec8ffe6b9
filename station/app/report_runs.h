#pragma once
// The reports run on the station. Each Run... builds the reports' snapshot of
// the station (ReportInputsOf and its kin, station/model/report_inputs.h),
// calls the reports' plain function of the same name (station/reports) and
// applies its result with the matching Apply...: the station's state (the
// report area, references, bands, lists), the operator's messages in their
// order (journal, status line, notices, sounds: SayToOperator), the looks of
// the report boxes on the observer screen (Station::Screen), and the change
// notice on which the main window paints the screen. Nothing in
// station/reports sees the station or a window, nothing here a window.
//
// WireReportHooks gives the station's own decisions (the time of day, the
// runway lights; later the entry windows) their calls of the reports
// (Station::Hooks).
#include <QDateTime>

#include <cstdint>

#include "station/reports/criteria_bands.h"
#include "station/reports/criteria_check.h"
#include "station/reports/criteria_thresholds.h"
#include "station/reports/exchange_folders.h"
#include "station/reports/other_telegrams.h"
#include "station/reports/report_compose.h"
#include "station/reports/synop.h"
#include "station/reports/telegrams.h"
#include "station/reports/transmitter.h"

namespace ostrel {

class Station;

// ---- Composition ----
void ApplyReportProposal(Station& station, const ReportProposal& proposal);
void RunPrepareReport(Station& station, int16_t kind, bool prompt);
// The compose buttons beside the report boxes. genMETAR: in the term window
// the routine pair (once), during the SPECI watch a SPECI "По требованию
// наблюдателя"; the METAR box unlocked; during the watch a SPECIAL of the
// same reason; the MET REPORT box unlocked. genMETREP: in the term window
// the routine pair, during the watch the MET REPORT send button enabled and
// a SPECIAL of the observer's request; the MET REPORT box unlocked. Outside both only the boxes unlock.
void GenMetarClick(Station& station);
void GenMetrepClick(Station& station);

// ---- Criteria ----
// Applies what a check decided (reasons, lit boxes, counters, looks, the
// sound); its compositions are not run here.
void ApplyCriteriaCheck(Station& station, const CriteriaCheck& check);
// The minute's checks: CheckSpeciProposal, then ProvSPECIAL on the station
// as the SPECI check left it, then the compositions of both proposals
// (MinuteCompositions): each report of the minute composed and journalled
// once, the SPECIAL with the last reason.
void RunCriteriaChecks(Station& station);
void ApplyCriteriaBands(Station& station, const CriteriaBands& bands);
void RunComputeMetReportCriteriaBands(Station& station);
void RunShowMetarCriteriaBands(Station& station);
void RunShowMetReportCriteriaBands(Station& station);

// ---- SYNOP ----
void ApplySynopComposition(Station& station, const SynopComposition& synop);
void RunComposeSynop(Station& station, const QDateTime& time);

// ---- Transmitter ----
// Writes what the step sends to the communications-station line and hands
// its telegrams for the exchange folders over.
void ApplyTransmitterStep(Station& station, const TransmitterStep& step);
// One run; reads the communications-station line only while a telegram is
// pending.
void RunCheckTelegramReceipt(Station& station);
// Arms the transmitter with a telegram and the box text it was built from
// (the senders); true when it is armed now, false when it waits behind the
// telegram pending.
bool RunArmTelegram(Station& station, const QString& telegram, const QString& journalText);

// ---- Exchange folders ----
// DispatchTelegram: hands a telegram to the exchange folder (an empty name
// is taken from the text); written at once when the folder is free, else
// queued. The watch (Screen.Timers.FolderWatch, the window's Svodka_Timer) runs while a telegram
// is in the folder or waits for it.
void RunDispatchTelegram(Station& station, const QString& text, const QString& name,
                         const QString& journalText);
// A tick of the watch.
void RunSvodkaTimerTick(Station& station);

// ---- Other telegrams ----
// The send of the other-telegrams tab: the telegram of the kind `kind` (its
// index in VidTelegr) from the editor's text, handed to the exchange folder
// (the send button off until its outcome), or in dispatch mode 4 armed and
// transmitted at once.
void RunSendSummary(Station& station, int kind, const QString& editorText);

// ---- Start-up readers ----
void RunInitTrendTokenTables(Station& station);
// False: the program must end (the reader has said why).
bool RunReadExchangeFolders(Station& station);
bool RunReadTelegramTemplates(Station& station);
void RunReadSpeciThresholds(Station& station);
void RunReadSpecialThresholds(Station& station);

// Station::Hooks: PrepareReport, ComputeMetReportCriteriaBands,
// ShowMetarCriteriaBands, ShowMetReportCriteriaBands, SendSummary and
// SvodkaTimerTick run here on the station.
void WireReportHooks(Station& station);

}  // namespace ostrel
