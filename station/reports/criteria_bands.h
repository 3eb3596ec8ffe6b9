#pragma once
// The SPECI and SPECIAL bands: for each quantity the two neighbouring
// thresholds of its list that enclose the value of the last report (the
// deterioration and the improvement threshold) with the improvement
// counter, and the threshold panel of the main window that shows them.
// Plain functions of the reports' snapshot; the orchestration applies the
// result (station/app/report_runs.h, station/app/criteria_runs.h).
#include <cstdint>
#include <vector>

#include "station/model/criteria_records.h"
#include "station/model/report_area.h"
#include "station/model/report_inputs.h"

namespace ostrel {

// What a band computation or a panel display leaves: the band tables with
// their counters, the ceiling flag of the reference and the threshold panel
// (each as it came in where it changes nothing).
struct CriteriaBands {
  SpeciBandArray SpeciBands{};
  SpecialBands SpecialBand{};
  int16_t RefCeilingFlag = 0;
  ThresholdPanel Panel;
};

// The MOR codes shown "////M" (-1005) and "M" (-1006).
bool IsMorShownCode(int v);

// A MOR, respectively an RVR, that nobody measured: no data, the observer's
// "////" (not available), and for the RVR the meter's "////M" (not
// determinable). As a reference it is no reference; as a current value it is
// no reading. A MOR above the range, below the operator's limit, or an RVR
// above or below what can be measured are measurements.
bool IsMorMissing(int v);
bool IsRvrMissing(int v);

// Half-up rounding of wind speeds: 9.5 gives 10, 9.49 gives 9, -2.5 gives -2.
float RoundHalfUp(float x);

// The band of a falling SPECI list (99999, thresholds falling, -1) that
// holds `v`: the first position i with v >= list(i) gives the deterioration
// threshold list(i) and the improvement threshold list(i - 1); a value at or
// above the opening sentinel gives the outermost band (list(1), list(0)).
// False, nothing set, when no position holds it (a value below -1).
bool FallingSpeciBand(const std::vector<int32_t>& list, float v, SpeciBandRow& row);

// The SPECI bands around LastMetarRef (rows whose list was not read keep
// their values), RefCeilingFlag from it, then ShowMetarCriteriaBands.
// Once a METAR/SPECI has been sent since the start (SpeciReferenceSent), a
// quantity the reference does not hold (ReferenceHolds) gets no band: its
// row is marked NoReference. Before, no check runs and the bands are the
// start's.
CriteriaBands ComputeMetarCriteriaBands(const ReportInputs& in);
// The SPECIAL bands around LastMetReportRef, from the day lists while
// DayThresholdsInUse, else from the night lists (a list that holds no
// thresholds leaves its row as it was), RefCeilingFlag from it, then
// ShowMetReportCriteriaBands. Once a report has been sent since the start
// (SpecialReferenceSent), a quantity the reference does not hold gets no
// band (NoReference, its counter at 9), as for the SPECI bands.
CriteriaBands ComputeMetReportCriteriaBands(const ReportInputs& in);
// The SPECI bands in the threshold panel (TextP1, TextPB and TextPG 0..3,
// every box unlit), the SPECI improvement counters set: 9 where an
// improvement threshold is in force, else 0. A row without a reference shows
// nothing, its improvement off.
CriteriaBands ShowMetarCriteriaBands(const ReportInputs& in);
// The SPECIAL bands in the threshold panel (TextPB and TextPG 5..9, unlit),
// each quantity shown while its list in use holds thresholds and its row has
// a reference.
CriteriaBands ShowMetReportCriteriaBands(const ReportInputs& in);

// Whether a report's reference holds a value of each quantity the criteria
// measure from it: a value the report states, not one nobody measured.
//   wind       the maximum speed (-1000: the wind group said "/////MPS")
//   crosswind  the maximum crosswind (-1000: none at the end in use)
//   MOR        Visibility not missing (IsMorMissing)
//   RVR        an RVR not missing, or none needed: a visibility of 1500 m or
//              more, above the range or CAVOK's 10 km (no RVR is reported
//              then, the RVR counts as above the range)
//   cloud base any height, or no ceiling in the report (CeilingFlag false:
//              the base counts as 7500 m); a ceiling without a height (1 or
//              -1000) is none
// The appearance and disappearance of a ceiling are judged by the ceiling
// flag alone, which every report states.
struct ReferenceHolds {
  bool Wind = false;
  bool CrossWind = false;
  bool Mor = false;
  bool Rvr = false;
  bool CloudBase = false;
};
ReferenceHolds ReferenceHoldsOf(const ReportReference& ref);

// The list of a SPECIAL row in use: the day list while `day`, else the night
// list; rows in the order of SpecialBandIndex.
const ThresholdList& SpecialListInUse(const SpecialThresholds& t, int row, bool day);
// A SPECIAL list holds thresholds: its closing sentinel stands at element 2
// or later.
bool HoldsThresholds(const ThresholdList& list);

// The SPECI list of a row in the order of SpeciBandIndex (empty: not read).
const std::vector<int32_t>& SpeciListOf(const ReportInputs& in, int row);

}  // namespace ostrel
