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

// Composes the opening groups of the SYNOP of the term of `in.Time`.
SynopComposition ComposeSynop(const SynopInputs& in);

}  // namespace ostrel
