#pragma once
// What the station's decisions show on the observer screen
// (Station::Screen, observer_screen.h): the writers that copy a decision
// into the record, and the change notice that makes the window paint it.
#include "station/model/observer_screen.h"
#include "station/model/term_schedule.h"
#include "station/model/time_of_day.h"

namespace ostrel {

class Station;

// The time-of-day controls and the lights list as the station decided them
// (Station::Daylight) copied into the screen; no notice.
void ShowDaylight(Station& station);
// A decision changed the time of day or the lights: the controls shown and
// the window told (ValueGroup::Daylight).
void DaylightChanged(Station& station);
// After a decision of the time of day or the lights: the controls shown, and
// the MOR meter's dialog asked for when the decision wants the manual MOR
// again; the window is told (ValueGroup::Daylight).
void ShowDaylightOutcome(Station& station, const DaylightOutcome& outcome);

// The panel of the runway end in use titled "Рабочий курс " and its
// designator; both panels and wind roses in the colour of their end; the
// option of the end in use ticked. The window is told (ValueGroup::ValueLabels).
void ShowCourseInUse(Station& station);

// A look of the term schedule applied to the report boxes and the two send
// buttons; fields left empty are not touched.
void ApplyReportBoxesLook(ObserverScreen& screen, const ReportBoxesLook& look);

// The summary-send button of the tab "Другие телеграммы": usable while the
// station allows it (Commands.SendSvodkaEnabled) and a kind of the template
// file is chosen.
void ShowSendSvodka(Station& station);
// The index of the kind chosen on that tab among the template file's kinds,
// or -1 (none chosen, or the empty entry of a list without kinds).
int ChosenTelegramKind(const Station& station);

// The window is told that the rest of the screen changed
// (ValueGroup::Controls).
void ScreenChanged(const Station& station);

}  // namespace ostrel
