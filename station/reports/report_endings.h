#pragma once
// How both branches of the composer end: the TREND appended, the blanks
// collapsed, the observer's remarks merged (MET REPORT and SPECIAL only),
// the text put into its box and the proposal written into the journal.
#include <QString>

#include "station/model/operator_messages.h"
#include "station/model/report_area.h"
#include "station/model/report_inputs.h"

namespace ostrel {

// Journal lines of a proposal.
inline constexpr char16_t kProposedPrefix[] = u"Предложено ";
inline constexpr char16_t kSpecialReasonPrefix[] = u"Причина формирования SPECIAL: ";
inline constexpr char16_t kSpeciReasonPrefix[] = u"Причина формирования SPECI: ";

// The remarks of the RMK box merged into a MET REPORT.
struct RemarksMerge {
  QString Report;  // the MET REPORT as the journal records it
  QString Box;     // what its box receives: the report, then the remarks' part from "*"
};

// Merges the remarks `remarks` (txtRMK) into `report`. Remarks that carry the
// keyword "RMK" take the place of the report's own "RMK" (the TREND's
// remarks follow them) or go to its end; remarks without it follow the
// report's remarks and are dropped when the report has none. The part from
// "*" on goes to the very end of the box only, after a blank; without "RMK"
// in the remarks, what stands before "*" is dropped. Keywords are found
// whatever their letter case. Empty remarks change nothing.
RemarksMerge MergeRemarks(const QString& report, const QString& remarks);

// The end of the MET REPORT or SPECIAL `text`: the TREND of TextTrendMetrep,
// the blank collapse, the remarks of txtRMK; txtMetRep of `area` takes the
// box text; the journal gets "Предложено " & the report, and, when it
// contains "SPECIAL", "Причина формирования SPECIAL: " & lbSPLmotiv.
void EndMetReport(const ReportInputs& in, QString text, MainWindowReportArea& area, OperatorMessages& messages);

// The end of the METAR or SPECI `text`: the TREND of TextTrend, the blank
// collapse; txtMetar of `area` takes it, and TxtOpoz too when it contains
// "METAR"; the journal gets "Предложено " & the text, and, when it contains
// "SPECI", "Причина формирования SPECI: " & LabelPrS.
void EndMetar(const ReportInputs& in, QString text, MainWindowReportArea& area, OperatorMessages& messages);

}  // namespace ostrel
