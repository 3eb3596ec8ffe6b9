#pragma once
// The main window's side of the time of day and the runway lights: the
// forcing boxes "Сумерки" and "Яркий день", the manual day/twilight/night
// options of both RVR methods and the two lights lists. Each handler runs the
// station's decisions (station/model/time_of_day.h, lights_stage.h) in the
// order of the system and moves the controls in between; a control moved by
// code runs its own handler (Qt's signals), as an operator's click would.
// Every handler counts how deep it is running inside itself and stops at
// kMaxCascade, so a cascade can never run on without end.
#include <cstdint>

#include "station/model/rvr_refresh.h"
#include "station/model/time_of_day.h"

namespace ostrel {

class Form1;
class Station;

// Deepest a handler may run inside itself (a refused lights choice runs the
// lights handler once more for the stage in force: two levels).
inline constexpr int kMaxCascade = 4;

// How deep each group of handlers is running.
struct CascadeDepth {
  int Lights = 0;
  int Forcing = 0;
  int Manual = 0;
};

// The RVR computation of the processing, for the refreshes.
RvrCalls RvrCallsOf(Station& station);

// SetTimeOfDay with its window: the time-of-day label, the SPECIAL bands
// computed again and shown, and the value labels painted.
void SetTimeOfDay(Station& station, Form1& form, int16_t newTimeOfDay);

// Form1.cbSumerki.Click and Form1.cbYarkiyDen.Click.
void ForcingBoxClicked(Station& station, Form1& form, ForcingBox box);

// Form1.OptionDay_Night.Click (old method) and Form1.OptionDay_Nightnew.Click.
void ManualTimeOfDayClicked(Station& station, Form1& form, int index, bool oldMethod);

// Form1.ComboOgni.Click (old method) and Form1.ComboOgniNew.Click.
void LightsListClicked(Station& station, Form1& form, bool oldMethod);

}  // namespace ostrel
