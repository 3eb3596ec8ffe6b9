#pragma once
// Composition of the reports METAR, SPECI, MET REPORT and SPECIAL: a plain
// function of the reports' snapshot (station/model/report_inputs.h) that
// returns the proposal; the orchestration applies it (RunPrepareReport,
// station/app/report_runs.h).
//
// PrepareReport writes the captions over the report boxes and the prompt on
// the status line, then ComposeReports builds the texts group by group: the
// MET REPORT or SPECIAL (station/reports/met_report_groups.h) and then the
// METAR or SPECI (station/reports/metar_groups.h), each ended by its TREND,
// box and journal lines (station/reports/report_endings.h). Each branch
// starts its reference (LastMetReportRef, LastMetarRef) afresh, so after a
// composition the reference describes that report alone.
#include <QDateTime>
#include <QString>

#include <array>
#include <cstdint>

#include "station/model/operator_messages.h"
#include "station/model/report_area.h"
#include "station/model/report_inputs.h"
#include "station/model/report_reference.h"

namespace ostrel {

// The report kinds of PrepareReport.
inline constexpr int16_t kSpecialReport = 0;   // SPECIAL: the MET REPORT branch only
inline constexpr int16_t kRoutineReports = 1;  // METAR and MET REPORT of the half-hour term
inline constexpr int16_t kSpeciReport = 2;     // SPECI: the METAR branch only

// The prompt of the status line (palette colour 14, no beep).
inline constexpr int kReportPromptColour = 14;
// The reason of a report the observer asked for with a compose button.
inline constexpr char16_t kObserverRequestReason[] = u"По требованию наблюдателя";

// What a composition leaves. Every member holds the new value of what the
// composition may change (as it came in where it changes nothing).
struct ReportProposal {
  // The report area after the composition: txtMetar, txtMetRep, TxtOpoz and
  // the captions LabelSROK(0) and (1).
  MainWindowReportArea ReportArea;
  // LastMetarRef and LastMetReportRef of the composed reports.
  ReportReferences References;
  // ReportGust of both runway ends (index end - 1) as the MET REPORT wind
  // group leaves it.
  std::array<float, 2> ReportGust{};
  // txtMetRep painted light cyan (a SPECIAL proposed).
  bool MetReportProposedLook = false;
  // The prompt on the status line and the proposal journal lines, in order.
  OperatorMessages Messages;
};

// The time of the routine reports: the latest half hour not later than
// `now` + 0.0022 day (190.08 s), computed on the day count as
// Int((now + 0.0022) x 48) / 48: from hh:26:50 on the term is hh:30, from
// hh:56:50 on the next hour (the next day's 00:00 from 23:56:50).
QDateTime TermTime(const QDateTime& now);

// The beginning of every report's header: AerodromeCode & " " & "DDHHMM" &
// "Z ", the time the term's (kind 1) or now (kinds 2 and 0).
QString ReportHeaderPrefix(const ReportInputs& in, int16_t kind);

// PrepareReport(kind, prompt): the captions over the boxes and the prompt
// (always for kind 1; for kinds 2 and 0 when `prompt`), then ComposeReports.
// Kind 0 paints the MET REPORT box light cyan. A kind other than 0, 1, 2
// changes nothing.
ReportProposal PrepareReport(const ReportInputs& in, int16_t kind, bool prompt);

// The reports of `kind` composed from `in` into `out` (boxes, references,
// gusts, journal lines): kind 1 the MET REPORT and then the METAR, kind 2 the
// SPECI, kind 0 the SPECIAL.
void ComposeReports(const ReportInputs& in, int16_t kind, ReportProposal& out);

}  // namespace ostrel
