#include "station/reports/criteria_check.h"

namespace ostrel {

namespace {

// A check that decides nothing: everything as it came in.
CriteriaCheck NothingDecided(const ReportInputs& in) {
  CriteriaCheck out;
  out.ReportArea = in.ReportArea;
  out.SpeciBands = in.SpeciBands;
  out.SpecialBand = in.SpecialBand;
  return out;
}

}  // namespace

CriteriaCheck CheckSpeciProposal(const ReportInputs& in) {
  // Filled when the SPECI criteria are built.
  return NothingDecided(in);
}

CriteriaCheck ProvSPECIAL(const ReportInputs& in) {
  // Filled when the SPECIAL criteria are built.
  return NothingDecided(in);
}

}  // namespace ostrel
