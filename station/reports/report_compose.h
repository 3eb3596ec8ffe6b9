#pragma once
// Composition of the reports METAR, SPECI, MET REPORT and SPECIAL: a plain
// function of the reports' snapshot (station/model/report_inputs.h) that
// returns the proposal; the orchestration applies it (RunPrepareReport,
// station/app/report_runs.h).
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

// PrepareReport(kind, prompt): the term captions and the prompt, then the
// reports of `kind` composed from `in` into the boxes, each proposal
// journalled, the references kept.
ReportProposal PrepareReport(const ReportInputs& in, int16_t kind, bool prompt);

}  // namespace ostrel
