/*
 * Clears the stored compositions and resets the SPECI/SPECIAL references after a send, and applies
 * a minute check's proposal without overwriting a box the observer has edited. ComposedMetar and
 * ComposedMetRep hold the text last composed into each box. RunProposedReport compares that text
 * with what the box shows now to decide whether to keep the box, and NoteComposedBoxes records a
 * new composition afterwards.
 */
#include "station/app/criteria_runs.h"

#include <optional>

#include "station/app/report_runs.h"
#include "station/model/report_inputs.h"
#include "station/model/station.h"
#include "station/reports/criteria_bands.h"
#include "station/reports/report_compose.h"

namespace ostrel {

void ComputeMetarCriteriaBands(Station& station) {
  ReportState& reports = station.Reports;
  // With no stored composition, keep is false in RunProposedReport, so the next proposal replaces
  // the METAR box.
  reports.ComposedMetar.reset();
  // The new reference: the SPECI criteria are judged against it, each one
  // proposing again when it holds.
  reports.SpeciReferenceSent = true;
  reports.SpeciCriteriaHeld = 0;
  ApplyCriteriaBands(station, ComputeMetarCriteriaBands(ReportInputsOf(station)));
}

void ComputeMetReportCriteriaBands(Station& station) {
  ReportState& reports = station.Reports;
  reports.ComposedMetRep.reset();
  reports.SpecialReferenceSent = true;
  reports.SpecialCriteriaHeld = 0;
  RunComputeMetReportCriteriaBands(station);
}

void RunProposedReport(Station& station, Form1& form, const ReportRequest& request) {
  const ReportState& reports = station.Reports;
  const MainWindowReportArea& shown = station.ReportArea;
  // The box of the kind: the SPECI's the METAR box, the SPECIAL's the MET
  // REPORT box.
  const bool metar = request.Kind == kSpeciReport;
  const std::optional<QString>& composed = metar ? reports.ComposedMetar : reports.ComposedMetRep;
  // The box is kept only when a composition was recorded and the shown text now differs from it.
  // If the observer edited the box, keep is true. A box never composed, or one still unchanged, is
  // replaced.
  const bool keep = composed.has_value() && *composed != (metar ? shown.txtMetar : shown.txtMetRep);

  ReportProposal proposal = PrepareReport(ReportInputsOf(station), request.Kind, request.Prompt);
  if (keep) {
    MainWindowReportArea& area = proposal.ReportArea;
    if (metar) {
      area.txtMetar = shown.txtMetar;
      area.LabelSROK[0] = shown.LabelSROK[0];
      proposal.References.LastMetarRef = station.References.LastMetarRef;
    } else {
      area.txtMetRep = shown.txtMetRep;
      area.LabelSROK[1] = shown.LabelSROK[1];
      proposal.References.LastMetReportRef = station.References.LastMetReportRef;
      // Both gust entries come from the station, so the kept MET REPORT box and its gusts stay in
      // agreement.
      for (size_t e = 0; e < 2; ++e) proposal.ReportGust[e] = station.Wind.ReportWind[e].ReportGust;
    }
  }
  ApplyReportProposal(station, form, proposal);
  // A kept box still differs from its last composition.
  if (!keep) NoteComposedBoxes(station, request.Kind);
}

void NoteComposedBoxes(Station& station, int16_t kind) {
  ReportState& reports = station.Reports;
  // A routine composition writes both boxes, so it records both; SPECI and SPECIAL each record
  // only their own box.
  if (kind == kRoutineReports || kind == kSpeciReport) reports.ComposedMetar = station.ReportArea.txtMetar;
  if (kind == kRoutineReports || kind == kSpecialReport) reports.ComposedMetRep = station.ReportArea.txtMetRep;
}

}  // namespace ostrel
