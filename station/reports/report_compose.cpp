#include "station/reports/report_compose.h"

namespace ostrel {

ReportProposal PrepareReport(const ReportInputs& in, int16_t /*kind*/, bool /*prompt*/) {
  // Filled when the report composition is built; until then nothing changes.
  ReportProposal out;
  out.ReportArea = in.ReportArea;
  out.References = in.References;
  out.ReportGust = {in.ReportWind[0].ReportGust, in.ReportWind[1].ReportGust};
  return out;
}

}  // namespace ostrel
