#pragma once
// The main window's side of the time of day and the runway lights: the
// time-of-day label, the forcing boxes "Сумерки" and "Яркий день", the manual
// day/twilight/night options of both RVR methods and the two lights lists.
// The station decides (station/model/time_of_day.h, lights_stage.h): each
// handler sends the observer's choice in, and the controls are painted from
// what the station keeps (PaintDaylightControls, also on the station's
// change notice ValueGroup::Daylight). Painting moves no control's handler.
#include <cstdint>

#include "station/model/time_of_day.h"

namespace ostrel {

class Form1;
class Station;

// Paints the time-of-day controls and the lights list of the RVR method in
// force from Station::Daylight, only what differs from the controls.
void PaintDaylightControls(const Station& station, Form1& form);

// After a decision: the controls painted, and the MOR meter's window shown
// when the decision asks for the manual MOR again.
void ShowDaylightOutcome(Station& station, Form1& form, const DaylightOutcome& outcome);

// Form1.cbSumerki.Click and Form1.cbYarkiyDen.Click.
void ForcingBoxClicked(Station& station, Form1& form, ForcingBox box);

// Form1.OptionDay_Night.Click (old method) and Form1.OptionDay_Nightnew.Click.
void ManualTimeOfDayClicked(Station& station, Form1& form, int index, bool oldMethod);

// Form1.ComboOgni.Click (old method) and Form1.ComboOgniNew.Click.
void LightsListClicked(Station& station, Form1& form, bool oldMethod);

}  // namespace ostrel
