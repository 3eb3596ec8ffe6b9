#pragma once
// The SYNOP of the three-hour terms.
#include <QDateTime>

namespace ostrel {

class Station;

// Composes the opening groups of the SYNOP of the term `time` into
// the main window's TextSynop.
void ComposeSynop(Station& station, QDateTime& time);

}  // namespace ostrel
