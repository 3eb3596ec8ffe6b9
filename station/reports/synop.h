#pragma once
// The SYNOP of the three-hour terms.
#include <QDateTime>

namespace ostrel {

class Form1;
class Station;

// Composes the opening groups of the SYNOP of the term `time` into
// Form1.TextSynop.
void ComposeSynop(Station& station, Form1& form, QDateTime& time);

}  // namespace ostrel
