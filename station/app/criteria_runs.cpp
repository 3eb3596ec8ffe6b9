#include "station/app/criteria_runs.h"

#include <optional>

#include "station/app/report_runs.h"
#include "station/model/report_inputs.h"
#include "station/model/station.h"
#include "station/reports/criteria_bands.h"
#include "station/reports/report_compose.h"

namespace ostrel {

void ComputeMetarCriteriaBands(Station& station) {
  station.Reports.ProposedMetar.reset();
  ApplyCriteriaBands(station, ComputeMetarCriteriaBands(ReportInputsOf(station)));
}

void ComputeMetReportCriteriaBands(Station& station) {
  station.Reports.ProposedMetRep.reset();
  RunComputeMetReportCriteriaBands(station);
}

void RunProposedReport(Station& station, Form1& form, const ReportRequest& request) {
  ReportState& reports = station.Reports;
  const MainWindowReportArea& shown = station.ReportArea;
  // The box of the kind (the SPECI the METAR box, the SPECIAL the MET
  // REPORT box) is kept when the observer has changed it since the previous
  // proposal put its text there.
  const bool metar = request.Kind == kSpeciReport;
  const std::optional<QString>& proposed = metar ? reports.ProposedMetar : reports.ProposedMetRep;
  const QString& box = metar ? shown.txtMetar : shown.txtMetRep;
  const bool keep = proposed.has_value() && *proposed != box;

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
      for (size_t e = 0; e < 2; ++e) proposal.ReportGust[e] = station.Wind.ReportWind[e].ReportGust;
    }
  }
  ApplyReportProposal(station, form, proposal);
  // A box composed anew holds this proposal; a kept one still differs from
  // the previous proposal, so the next one keeps it too.
  if (!keep) {
    (metar ? reports.ProposedMetar : reports.ProposedMetRep) = metar ? station.ReportArea.txtMetar
                                                                     : station.ReportArea.txtMetRep;
  }
}

}  // namespace ostrel
