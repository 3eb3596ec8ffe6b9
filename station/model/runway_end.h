#pragma once
// The runway end in use.
#include <QString>
#include <QStringList>

namespace ostrel {

class Station;

// Derives the designator of the end in use (CourseIndex) and marks its panel.
void SetCourseInUse(Station& station);

// Designator of a runway end for the data-table list: a blank and the course
// / 10 as two digits, halves away from zero, " 00" becoming " 36"
// (0 -> " 36", 125 -> " 13", 355 -> " 36").
QString DataTableDesignator(int course);
// The 32 quantities of the data-table list for runway end 1 of
// `runwayCourse`, in order.
QStringList DataTableItems(int runwayCourse);

}  // namespace ostrel
