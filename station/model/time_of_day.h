#pragma once
// The time of day: 0 day, 1 twilight, 2 night, 3 bright day (only the
// operator sets bright day, and only under the new RVR method).
//
// It is set three ways: from the time-of-day calculator once a second (the
// forcing boxes "Сумерки" and "Яркий день" holding off the calculated day),
// and by hand with the day/twilight/night options when there is no
// calculator. Every change computes the RVR again for the runway ends,
// writes its journal line, chooses the day or night SPECIAL thresholds and
// has the SPECIAL bands computed again (Station::Hooks).
//
// The station decides: these functions take the observer's choices and the
// calculator's answers, change the state (TimeOfDayState: the time of day,
// the forcing boxes, the manual options, the caption of the time-of-day
// label) and tell the window (ValueGroup::Daylight), which paints the
// controls (station/window/daylight_controls.h). A choice that moves another
// control runs that control's decision here, as the system's handlers ran
// when code moved a control.
#include <QString>

#include <cstdint>
#include <optional>

#include "station/model/rvr_refresh.h"

namespace ostrel {

class Station;

inline constexpr int16_t kDay = 0;
inline constexpr int16_t kTwilight = 1;
inline constexpr int16_t kNight = 2;
inline constexpr int16_t kBrightDay = 3;

// What SetTimeOfDay did: nothing when the time of day was already the one
// asked; otherwise the caption of the time-of-day label (none for a code
// outside 0..3; also kept in TimeOfDayCaption).
struct TimeOfDayChange {
  bool Changed = false;
  std::optional<QString> Caption;
};

// The automatic (and forced) change of the time of day: TimeOfDay, the RVR
// refresh (meters, or the manual MOR of the end in use), the journal line
// "Автоматически установлено время суток - ..." and the choice of day or
// night thresholds, then the SPECIAL bands computed again
// (ComputeMetReportCriteriaBands). A code outside 0..3 is stored with no
// line, caption or threshold change.
TimeOfDayChange SetTimeOfDay(Station& station, int16_t newTimeOfDay, const RvrCalls& rvr);

// The manual options: the old method's day/twilight/night (`oldMethod`) or
// the new method's day/twilight/night/bright day. Always recomputes (no test
// against the time of day in force); the manual MOR's RVR only under the old
// method. Journal "Установлено время суток - ..." (none for bright day).
void SetTimeOfDayByHand(Station& station, int16_t index, bool oldMethod, const RvrCalls& rvr);

// What a decision leaves for the window beyond the controls it paints.
struct DaylightOutcome {
  // The time of day was switched by hand while the MOR is entered by hand:
  // the MOR meter's window (Form4) is to be shown, so that the observer
  // enters the MOR again for the new conditions.
  bool ManualMorAgain = false;
  DaylightOutcome& operator|=(const DaylightOutcome& o) {
    ManualMorAgain = ManualMorAgain || o.ManualMorAgain;
    return *this;
  }
};

// The observer's manual option `index` of the RVR method in force (the main
// window's OptionDay_Night.Click, `oldMethod`, or OptionDay_Nightnew.Click):
// the option chosen, SetTimeOfDayByHand, the SPECIAL bands computed again.
DaylightOutcome ChooseTimeOfDayByHand(Station& station, int16_t index, bool oldMethod, const RvrCalls& rvr);

// The forcing boxes.
enum class ForcingBox { Twilight, BrightDay };
// The journal line of a forcing box that has become checked or unchecked.
QString ForcingJournalLine(ForcingBox box, bool checked);
// A forcing box ticked or unticked by the observer (the main window's
// cbSumerki.Click, cbYarkiyDen.Click): unticked, its cancel line. Ticked, the
// other box unticked (its cancel line when it was ticked), the time of day
// set to twilight or bright day, then its line.
void TickForcingBox(Station& station, ForcingBox box, bool ticked, const RvrCalls& rvr);

// How the station's time-of-day controls stand when a calculator answer
// comes.
struct TimeOfDayControls {
  bool TwilightChecked = false;   // TwilightForced (cbSumerki)
  bool BrightDayChecked = false;  // BrightDayForced (cbYarkiyDen)
  int LightsItem = -1;            // LightsStage, the item of the lights list of the method in force
};

// What the main cycle does with one answer of the calculator, in this order:
// the lights list to `LightsBefore`; the boxes unchecked; the boxes shown or
// hidden; SetTimeOfDay(TimeOfDay); the lights list to `LightsAfter`.
struct TimeOfDayAnswerSteps {
  bool Act = false;  // false: the answer changes nothing
  std::optional<int> LightsBefore;
  bool UncheckTwilight = false;
  bool UncheckBrightDay = false;
  std::optional<bool> ShowTwilight;
  std::optional<bool> ShowBrightDay;
  int16_t TimeOfDay = kDay;
  std::optional<int> LightsAfter;
};

// The steps for `answer` (1 day, 0 or 2 twilight, 3 night; anything else
// nothing). A checked box holds off the day; twilight clears the boxes;
// night turns lights that are off on with `defaultLightsStage`; by day and at
// twilight the old method's lone "ОМИ" stage goes back to lights off.
TimeOfDayAnswerSteps PlanTimeOfDayAnswer(int32_t answer, const TimeOfDayControls& controls, bool oldMethod,
                                         int16_t lightsStage, int16_t defaultLightsStage);

// The main cycle's time-of-day step: the calculator's `answer` taken by the
// steps of PlanTimeOfDayAnswer, on the station's forcing boxes and lights
// stage: the lights before (ChooseLights), the boxes unticked (their cancel
// lines) and shown or hidden, SetTimeOfDay, the lights after.
DaylightOutcome TakeTimeOfDayAnswer(Station& station, int32_t answer, const RvrCalls& rvr);

}  // namespace ostrel
