#pragma once
// The SPECI and SPECIAL checks, run each minute while SpeciWatch holds: plain
// functions of the reports' snapshot that return what they decided; the
// orchestration applies it and has the proposed reports composed
// (RunCriteriaChecks, station/app/report_runs.h).
#include <cstdint>
#include <vector>

#include "station/model/criteria_records.h"
#include "station/model/operator_messages.h"
#include "station/model/report_area.h"
#include "station/model/report_inputs.h"

namespace ostrel {

// One composition a check asks for: PrepareReport(Kind, Prompt).
struct ReportRequest {
  int16_t Kind = 0;
  bool Prompt = false;
  bool operator==(const ReportRequest&) const = default;
};

// What a check leaves. Every member holds the new value of what the check
// may change (as it came in where it changes nothing).
struct CriteriaCheck {
  // The reasons (LabelPrS, lbSPLmotiv) and the panel boxes lit.
  MainWindowReportArea ReportArea;
  // The bands with their improvement counters.
  SpeciBandArray SpeciBands{};
  SpecialBands SpecialBand{};
  // A proposal: txtMetar and/or txtMetRep painted light cyan, the MET REPORT
  // send button enabled.
  bool MetarProposedLook = false;
  bool MetReportProposedLook = false;
  bool SendMetReportEnabled = false;
  // The proposal's sound.
  OperatorMessages Messages;
  // The compositions of the proposal, in order, each on the snapshot as the
  // check and the compositions before it left the station.
  std::vector<ReportRequest> Compose;
};

// Compares the current values with the last METAR (SPECI criteria) and
// proposes a SPECI when one is met.
CriteriaCheck CheckSpeciProposal(const ReportInputs& in);
// Compares the current values with the last MET REPORT (SPECIAL thresholds
// of the day or night set) and proposes a SPECIAL when one is crossed.
CriteriaCheck ProvSPECIAL(const ReportInputs& in);

}  // namespace ostrel
