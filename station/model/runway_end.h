#pragma once
// The runway end in use (the working start): its two-digit designator, the
// report groups that carry it, and the move of everything the observer
// entered by hand from the panel of the old end to that of the new end, so
// that manual values always belong to the end in use. The main window's
// side (station/window/runway_end_panel.h) marks the panels and runs the
// switch in its order.
#include <QString>
#include <QStringList>

#include <cstdint>

namespace ostrel {

class Station;
struct MainSettings;

// Colours of the runway-end panels (&HBBGGRR): the end in use, the other end,
// and the background of a value entered by hand.
inline constexpr quint32 kEndInUseColour = 101;
inline constexpr quint32 kOtherEndColour = 16384;
inline constexpr quint32 kManualValueColour = 0xFFFF80;

// Designator of a magnetic course: course / 10 rounded half away from zero,
// two digits, "00" becoming "36" (245 gives "25", 4 gives "36").
QString CourseDesignatorOf(int course);
// Magnetic course of runway end `courseIndex` + 1 (0: RunwayCourse).
int CourseOfEnd(const MainSettings& settings, int courseIndex);

// The runway-state group with the designator replaced: "R25/290050"
// (trimmed; starts with "R", "/" fourth). Any other text ("", "R/SNOCLO")
// comes back unchanged.
QString RunwayStateWithDesignator(const QString& label, const QString& designator);

// The season of the runway-state label (L_HNDL(4)) in month `month` 1..12:
// its back style 0 (transparent) in summer, April to September, 1 (opaque)
// in winter, October to March.
int RunwayStateBackStyle(int month);

// The designator of the end in use (CourseIndex) and the runway-state group,
// which follows it. The wind-shear group keeps its designator: the shear was
// reported for a given end (WindShearFlags), whichever end is in use.
void SetCourseInUse(Station& station);

// The runway-end switch to end `newEnd` (1 or 2), in the order it runs:
// 1. the manual cloud base and the manual MOR move to the new end's labels
//    (and the cloud base to its slot), the old end's are emptied;
void MoveManualCloudAndMor(Station& station, int newEnd);
// 2. with manual wind, after the wind labels of both ends have their looks:
//    the manual wind on the new end's labels, crosswind and along-runway
//    wind turned round (the new end looks the other way);
void MoveManualWind(Station& station, int newEnd);
// 3. the end taken into use (SetCourseInUse) and the journal line
//    "Установлен рабочий старт ВПП - " with the designator.
void TakeRunwayEnd(Station& station, int16_t courseIndex);

// The observer's switch of the end (OptionKurs(index)): the end `index` + 1
// taken into use with every value entered by hand moved to it (the three
// steps above), shown on the screen (ShowCourseInUse), and the MOR meter's
// dialog asked for again while the MOR is entered by hand; nothing when it
// is in use already.
void RunwayEndChosen(Station& station, int index);

// Designator of a runway end for the data-table list: a blank and the course
// / 10 as two digits, halves away from zero, " 00" becoming " 36"
// (0 -> " 36", 125 -> " 13", 355 -> " 36").
QString DataTableDesignator(int course);
// The 32 quantities of the data-table list for runway end 1 of
// `runwayCourse`, in order.
QStringList DataTableItems(int runwayCourse);

}  // namespace ostrel
