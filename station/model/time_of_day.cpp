/*
 * Turns the time-of-day calculator's answers, the observer's manual options and the forcing-box
 * ticks into changes of the station's daylight state. Automatic and forced changes all go through
 * SetTimeOfDay, which stores the code, refreshes the RVR, writes the caption and journal line,
 * picks day or night thresholds, has the SPECIAL bands computed again and tells the window.
 * PlanTimeOfDayAnswer only decides: it maps an answer and the current controls to a list of steps.
 * TakeTimeOfDayAnswer then applies them in a fixed order: lights before, boxes unticked, boxes
 * shown, time of day, lights after. TickForcingBox unticks the other box before its own change
 * takes effect, so at most one forcing box stays ticked.
 */
#include "station/model/time_of_day.h"

#include "platform/tod.h"
#include "station/model/lights_stage.h"
#include "station/model/screen_updates.h"
#include "station/model/station.h"

namespace ostrel {

namespace {

constexpr int kLoneLowIntensityItem = 7;  // "     ОМИ" of the old method's list

const char16_t* const kNames[] = {u"ДЕНЬ", u"СУМЕРКИ", u"НОЧЬ", u"ЯРКИЙ ДЕНЬ"};

// Name indexes the four-entry kNames, so callers only pass codes accepted here or known to be
// 0..3.
bool InTable(int16_t code) { return code >= kDay && code <= kBrightDay; }

QString Name(int16_t code) { return QString::fromUtf16(kNames[code]); }

// Metered MOR is refreshed for the new time of day; a hand-entered MOR is refreshed under the
// given rule instead.
void RefreshRvr(Station& s, const RvrCalls& rvr, ManualRvrRule rule) {
  if (!s.RunwayEnd.ManualMorMode) {
    RefreshMeterMorForTimeOfDay(s, rvr);
  } else {
    RefreshManualRvr(s, rvr, rule);
  }
}

// The time of day and the value labels changed: the window paints them.
void TellWindow(Station& s) {
  s.Changes.Changed(ValueGroup::ValueLabels);
  DaylightChanged(s);
}

}  // namespace

TimeOfDayChange SetTimeOfDay(Station& s, int16_t newTimeOfDay, const RvrCalls& rvr) {
  TimeOfDayState& d = s.Daylight;
  // An unchanged code returns the default change (Changed false, no caption): no RVR refresh,
  // journal line, band recomputation or window notice.
  if (d.TimeOfDay == newTimeOfDay) return {};
  d.TimeOfDay = newTimeOfDay;
  RefreshRvr(s, rvr, ManualRvrRule::TimeOfDay);
  TimeOfDayChange change;
  change.Changed = true;
  if (InTable(newTimeOfDay)) {
    change.Caption = QStringLiteral("Время суток определено автоматически: ") + Name(newTimeOfDay);
    d.TimeOfDayCaption = *change.Caption;
    s.Journal.WriteJournal(QStringLiteral("Автоматически установлено время суток - ") + Name(newTimeOfDay));
    // Bright day shares the day thresholds; twilight and night use the night ones.
    d.DayThresholdsInUse = newTimeOfDay == kDay || newTimeOfDay == kBrightDay;
  }
  s.Hooks.CallComputeMetReportCriteriaBands();
  TellWindow(s);
  return change;
}

void SetTimeOfDayByHand(Station& s, int16_t index, bool oldMethod, const RvrCalls& rvr) {
  TimeOfDayState& d = s.Daylight;
  d.TimeOfDay = index;
  // Unlike RefreshRvr, a hand-entered MOR is refreshed only under the old method; under the new
  // method it is left as it is.
  if (!s.RunwayEnd.ManualMorMode) {
    RefreshMeterMorForTimeOfDay(s, rvr);
  } else if (oldMethod) {
    RefreshManualRvr(s, rvr, ManualRvrRule::ManualSwitch);
  }
  // Under the old method, index kBrightDay gets neither a journal line nor a threshold change.
  if (index >= kDay && index <= kNight) {
    s.Journal.WriteJournal(QStringLiteral("Установлено время суток - ") + Name(index));
    d.DayThresholdsInUse = index == kDay;
  } else if (index == kBrightDay && !oldMethod) {
    d.DayThresholdsInUse = true;
  }
}

DaylightOutcome ChooseTimeOfDayByHand(Station& s, int16_t index, bool oldMethod, const RvrCalls& rvr) {
  (oldMethod ? s.Daylight.OldManualOptions : s.Daylight.NewManualOptions).Chosen = index;
  SetTimeOfDayByHand(s, index, oldMethod, rvr);
  s.Hooks.CallComputeMetReportCriteriaBands();
  TellWindow(s);
  // Under manual MOR the window shows the MOR entry again whenever the time of day is chosen by
  // hand.
  return {s.RunwayEnd.ManualMorMode};
}

QString ForcingJournalLine(ForcingBox box, bool checked) {
  const QString name = Name(box == ForcingBox::Twilight ? kTwilight : kBrightDay);
  return (checked ? QStringLiteral("Оператор принудительно установил время суток - ")
                  : QStringLiteral("Оператор отменил принудительную установку времени суток - ")) +
         name;
}

void TickForcingBox(Station& s, ForcingBox box, bool ticked, const RvrCalls& rvr) {
  TimeOfDayState& d = s.Daylight;
  const bool twilight = box == ForcingBox::Twilight;
  bool& self = twilight ? d.TwilightForced : d.BrightDayForced;
  bool& other = twilight ? d.BrightDayForced : d.TwilightForced;
  // Unticking calls this function again with ticked false, which only writes the cancel line and
  // notifies, so the recursion is one level deep.
  self = ticked;
  if (!ticked) {
    s.Journal.WriteJournal(ForcingJournalLine(box, false));
  } else {
    // Example: ticking BrightDay while Twilight is ticked first writes Twilight's cancel line,
    // then sets bright day, then writes BrightDay's line.
    if (other) TickForcingBox(s, twilight ? ForcingBox::BrightDay : ForcingBox::Twilight, false, rvr);
    SetTimeOfDay(s, twilight ? kTwilight : kBrightDay, rvr);
    s.Journal.WriteJournal(ForcingJournalLine(box, true));
  }
  DaylightChanged(s);
}

TimeOfDayAnswerSteps PlanTimeOfDayAnswer(int32_t answer, const TimeOfDayControls& c, bool oldMethod,
                                         int16_t lightsStage, int16_t defaultLightsStage) {
  TimeOfDayAnswerSteps steps;
  // Only under the old method can item 7 of the lights list be reset.
  const bool loneLowIntensity = oldMethod && c.LightsItem == kLoneLowIntensityItem;
  switch (answer) {
    case zv::TodDay:
      // A forced twilight, or under the new method a forced bright day, holds off the day answer;
      // Act stays false, so nothing is applied.
      if (c.TwilightChecked || (!oldMethod && c.BrightDayChecked)) return steps;
      if (loneLowIntensity) steps.LightsBefore = 0;
      steps.ShowTwilight = true;
      if (!oldMethod) steps.ShowBrightDay = true;
      steps.TimeOfDay = kDay;
      break;
    case zv::TodMorningTwilight:
    case zv::TodEveningTwilight:
      if (loneLowIntensity) steps.LightsBefore = 0;
      steps.UncheckTwilight = true;
      steps.ShowTwilight = false;
      if (!oldMethod) {
        steps.UncheckBrightDay = true;
        steps.ShowBrightDay = false;
      }
      steps.TimeOfDay = kTwilight;
      break;
    case zv::TodNight:
      steps.ShowTwilight = false;
      if (!oldMethod) steps.ShowBrightDay = false;
      steps.TimeOfDay = kNight;
      // Example: a night answer with lights stage 0 and default stage 3 gives LightsAfter 3.
      if (lightsStage == 0) steps.LightsAfter = defaultLightsStage;
      break;
    default:
      // Unknown answers leave Act false, so the caller changes nothing.
      return steps;
  }
  steps.Act = true;
  return steps;
}

DaylightOutcome TakeTimeOfDayAnswer(Station& s, int32_t answer, const RvrCalls& rvr) {
  TimeOfDayState& d = s.Daylight;
  const bool oldMethod = s.Settings.RvrOldMethod;
  const TimeOfDayControls controls{d.TwilightForced, d.BrightDayForced, d.LightsStage};
  const TimeOfDayAnswerSteps steps =
      PlanTimeOfDayAnswer(answer, controls, oldMethod, d.LightsStage, s.Settings.DefaultLightsStage);
  DaylightOutcome out;
  if (!steps.Act) return out;
  // A lights stage that changes is a choice of the lights, refusals and
  // cascades included; one that stays is no choice at all.
  if (steps.LightsBefore && *steps.LightsBefore != d.LightsStage) {
    out |= ChooseLights(s, oldMethod, *steps.LightsBefore, rvr);
  }
  // Only a box that is actually ticked is unticked, so no cancel line is written for a box that
  // was already clear.
  if (steps.UncheckTwilight && d.TwilightForced) TickForcingBox(s, ForcingBox::Twilight, false, rvr);
  if (steps.UncheckBrightDay && d.BrightDayForced) TickForcingBox(s, ForcingBox::BrightDay, false, rvr);
  if (steps.ShowTwilight) d.TwilightBoxShown = *steps.ShowTwilight;
  if (steps.ShowBrightDay) d.BrightDayBoxShown = *steps.ShowBrightDay;
  SetTimeOfDay(s, steps.TimeOfDay, rvr);
  if (steps.LightsAfter && *steps.LightsAfter != d.LightsStage) {
    out |= ChooseLights(s, oldMethod, *steps.LightsAfter, rvr);
  }
  // Box visibility changed above has no other notice, so the window is told even when SetTimeOfDay
  // returned early.
  DaylightChanged(s);
  return out;
}

}  // namespace ostrel
