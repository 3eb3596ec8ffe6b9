#pragma once
// The SYNOP of the three-hour terms: a plain function of the SYNOP's snapshot
// (station/model/report_inputs.h) that returns the composed texts; the
// orchestration applies them (RunComposeSynop, station/app/report_runs.h).
#include <QString>

#include <array>
#include <optional>

#include "station/model/report_inputs.h"

namespace ostrel {

// What a composition leaves; none where it writes nothing.
struct SynopComposition {
  std::optional<QString> TextSynop;                 // the SYNOP box
  std::optional<QString> TermCaption;               // LabelSROK(2), the caption over the box
  std::optional<std::array<QString, 14>> L_Synop;  // the values the SYNOP was composed from
};

// The cloud-height code h (one character) of a cloud base in metres or its
// value code, by the height classes of WMO code table 1600 (a height on a
// class limit belongs to the higher class); "/" without a value.
QString SynopCloudHeightCode(float height);

// The visibility code VV (two characters) of a MOR in metres or its value
// code, by WMO code table 4377, rounded down to a step: "00" below 100 m,
// 01-50 to 5 km in steps of 100 m, 56-80 for 6-30 km, 81-88 for 35-70 km,
// 89 beyond; below the meter's range "00" (a manual MOR below the RVR
// limit, one reported as 0), above it the code of `maxMor`; a value that
// cannot be stated (-1005, below the operator's limit) or none "//".
QString SynopVisibilityCode(float mor, float maxMor);

// Composes the opening groups of the SYNOP of the term of `in.Time`:
// "AAXX DDHH1 IIiii 42hVV", with "42///" when the day database has no row
// at the term; the term caption and the values frame (every value "----"
// but the MOR and the cloud base of the row).
SynopComposition ComposeSynop(const SynopInputs& in);

}  // namespace ostrel
