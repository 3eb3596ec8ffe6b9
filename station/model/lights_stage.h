#pragma once
// The runway lights stage: the item chosen in the lights list of the RVR
// method in force (0: lights off). It enters every RVR computation, limits
// which times of day may be set by hand, and when the lights go off the RVR
// bands of the criteria go back to their thresholds and the ten-minute RVR is
// cleared.
//
// These functions decide and change the state; ChooseLights runs them in the
// order of a choice, moving the manual time-of-day options in between. The
// main window's lights lists (station/window/daylight_controls.h) send the
// observer's choice in and paint the stage the station keeps.
#include <QString>
#include <QStringList>

#include <array>

#include "station/model/rvr_refresh.h"
#include "station/model/time_of_day.h"

namespace ostrel {

class Station;

// Items of the old method's list (ComboOgni): 0 lights off, 1..3 the edge
// lights' stages, 4..6 the low-intensity lights' stages, 7 the low-intensity
// lights alone; and of the new method's list (ComboOgniNew): 0 off, 1..3
// brightness steps.
const QStringList& OldLightsItems();
const QStringList& NewLightsItems();
inline constexpr int kLoneLowIntensityLights = 7;

// True when the choice is refused and the list goes back to the stage in
// force: with a calculator, lights off at night, and (old method) the lone
// low-intensity lights by day or at twilight (not before the first answer
// of the calculator has set the time of day).
bool LightsChoiceRefused(const Station& station, bool oldMethod, int item);

// Lights off: the RVR bands of the SPECI and SPECIAL criteria from their
// threshold lists, and the ten-minute RVR cleared ("Нет данных RVR").
void ResetRvrBandsForLightsOff(Station& station);

// The lone low-intensity lights force night: without a calculator the
// journal says so ("Установлено время суток - НОЧЬ"); night thresholds.
void LightsForceNight(Station& station);

// MOR and RVR for the stage just taken (the lights rule: meters whose meter
// in use answers, per `meterOk`; or the manual MOR of the end in use, by the
// old method's lights rule or the new method's time-of-day rule), then the
// journal line "Огни на ВПП установлены в режим " and the item's text.
void RefreshForLights(Station& station, bool oldMethod, int item, const std::array<bool, 3>& meterOk,
                      const RvrCalls& rvr);

// With a manual MOR: the manual MOR shown again with its RVR for the lights
// and time of day in force (after every choice, taken or not).
void ShowManualMorAgain(Station& station, const RvrCalls& rvr);

// A choice of `item` in the lights list of the RVR method `oldMethod` (the
// main window's ComboOgni.Click, ComboOgniNew.Click), by the observer or by
// the time-of-day step. A refused choice changes nothing: the list goes back
// to the stage in force. Lights off (taken): the RVR bands reset
// (ResetRvrBandsForLightsOff) and both band tables shown again. A stage that
// changes is taken: LightsStage, the manual time-of-day options follow the
// lights (lights on allow every time of day; the old method's lone
// low-intensity lights force night, choosing the night option; lights off
// forbid night, choosing day when night was chosen), then RefreshForLights.
// Last, ShowManualMorAgain.
DaylightOutcome ChooseLights(Station& station, bool oldMethod, int item, const RvrCalls& rvr);

}  // namespace ostrel
