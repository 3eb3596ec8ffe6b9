#pragma once
// The criteria bands renewed on the station after a report is sent, and the
// compositions a minute check's proposal asks for. The plain functions of
// the bands and checks are in station/reports (criteria_bands.h,
// criteria_check.h); the other criteria runners (start-up readers, displays,
// the minute checks) are in station/app/report_runs.h.
#include "station/reports/criteria_check.h"

namespace ostrel {

class Form1;
class Station;

// After a METAR or SPECI is sent: the SPECI bands computed again around
// LastMetarRef and shown, RefCeilingFlag from it. The METAR box is settled:
// the next proposal composes it anew. From now on the SPECI check has a
// reference, and each criterion proposes again when it holds.
void ComputeMetarCriteriaBands(Station& station);
// After a report is sent: the SPECIAL bands computed again around
// LastMetReportRef for the time of day's lists and shown. The MET REPORT
// box is settled; the SPECIAL check has a reference, and each criterion
// proposes again when it holds.
void ComputeMetReportCriteriaBands(Station& station);

// One composition a minute check asks for. A proposal does not replace a
// box the observer has changed since its last composition (a second
// crossing before a send proposes again): the box, its caption and its
// reference stay, while the proposal's journal lines and prompt are said as
// always.
void RunProposedReport(Station& station, Form1& form, const ReportRequest& request);
// The boxes a composition of `kind` has just written, noted as composed.
void NoteComposedBoxes(Station& station, int16_t kind);

}  // namespace ostrel
