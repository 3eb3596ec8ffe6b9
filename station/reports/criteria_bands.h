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
// determinable). As a current value it is no reading: it judges nothing. As
// a reference (a report that did not state the value) the bands place it on
// the safe side: above the range, where a fall is proposed and no rise can
// be measured. A MOR above the range, below the operator's limit, or an RVR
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
// their values), RefCeilingFlag from it, then ShowMetarCriteriaBands. A
// value the METAR did not state lies on the safe side: a visibility as
// MaxMor + 1, an RVR as 2001, a ceiling without height as 7500 m, each in a
// band without improvement threshold; a wind in none (the first threshold).
CriteriaBands ComputeMetarCriteriaBands(const ReportInputs& in);
// The SPECIAL bands around LastMetReportRef, from the day lists while
// DayThresholdsInUse, else from the night lists (a list that holds no
// thresholds leaves its row as it was), RefCeilingFlag from it, then
// ShowMetReportCriteriaBands. A value the report did not state: the
// visibility as MaxMor, the RVR as 2001, a ceiling without height as 7500 m
// (each without improvement threshold), the wind in the lowest band, and no
// crosswind leaves its row as it was.
CriteriaBands ComputeMetReportCriteriaBands(const ReportInputs& in);
// The SPECI bands in the threshold panel (TextP1, TextPB and TextPG 0..3,
// every box unlit), the SPECI improvement counters set: 9 where an
// improvement threshold is in force, else 0.
CriteriaBands ShowMetarCriteriaBands(const ReportInputs& in);
// The SPECIAL bands in the threshold panel (TextPB and TextPG 5..9, unlit),
// each quantity shown while its list in use holds thresholds.
CriteriaBands ShowMetReportCriteriaBands(const ReportInputs& in);

// The list of a SPECIAL row in use: the day list while `day`, else the night
// list; rows in the order of SpecialBandIndex.
const ThresholdList& SpecialListInUse(const SpecialThresholds& t, int row, bool day);
// A SPECIAL list holds thresholds: its closing sentinel stands at element 2
// or later.
bool HoldsThresholds(const ThresholdList& list);

// The SPECI list of a row in the order of SpeciBandIndex (empty: not read).
const std::vector<int32_t>& SpeciListOf(const ReportInputs& in, int row);

}  // namespace ostrel
