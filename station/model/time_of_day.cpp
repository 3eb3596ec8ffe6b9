#include "station/model/time_of_day.h"

#include "platform/tod.h"
#include "station/model/station.h"

namespace ostrel {

namespace {

constexpr int kLoneLowIntensityItem = 7;  // "     ОМИ" of the old method's list

const char16_t* const kNames[] = {u"ДЕНЬ", u"СУМЕРКИ", u"НОЧЬ", u"ЯРКИЙ ДЕНЬ"};

bool InTable(int16_t code) { return code >= kDay && code <= kBrightDay; }

QString Name(int16_t code) { return QString::fromUtf16(kNames[code]); }

void RefreshRvr(Station& s, const RvrCalls& rvr, ManualRvrRule rule) {
  if (!s.RunwayEnd.ManualMorMode) {
    RefreshMeterMorForTimeOfDay(s, rvr);
  } else {
    RefreshManualRvr(s, rvr, rule);
  }
}

}  // namespace

TimeOfDayChange SetTimeOfDay(Station& s, int16_t newTimeOfDay, const RvrCalls& rvr) {
  TimeOfDayState& d = s.Daylight;
  if (d.TimeOfDay == newTimeOfDay) return {};
  d.TimeOfDay = newTimeOfDay;
  RefreshRvr(s, rvr, ManualRvrRule::TimeOfDay);
  TimeOfDayChange change;
  change.Changed = true;
  if (InTable(newTimeOfDay)) {
    change.Caption = QStringLiteral("Время суток определено автоматически: ") + Name(newTimeOfDay);
    s.Journal.WriteJournal(QStringLiteral("Автоматически установлено время суток - ") + Name(newTimeOfDay));
    d.DayThresholdsInUse = newTimeOfDay == kDay || newTimeOfDay == kBrightDay;
  }
  return change;
}

void SetTimeOfDayByHand(Station& s, int16_t index, bool oldMethod, const RvrCalls& rvr) {
  TimeOfDayState& d = s.Daylight;
  d.TimeOfDay = index;
  if (!s.RunwayEnd.ManualMorMode) {
    RefreshMeterMorForTimeOfDay(s, rvr);
  } else if (oldMethod) {
    RefreshManualRvr(s, rvr, ManualRvrRule::ManualSwitch);
  }
  if (index >= kDay && index <= kNight) {
    s.Journal.WriteJournal(QStringLiteral("Установлено время суток - ") + Name(index));
    d.DayThresholdsInUse = index == kDay;
  } else if (index == kBrightDay && !oldMethod) {
    d.DayThresholdsInUse = true;
  }
}

QString ForcingJournalLine(ForcingBox box, bool checked) {
  const QString name = Name(box == ForcingBox::Twilight ? kTwilight : kBrightDay);
  return (checked ? QStringLiteral("Оператор принудительно установил время суток - ")
                  : QStringLiteral("Оператор отменил принудительную установку времени суток - ")) +
         name;
}

TimeOfDayAnswerSteps PlanTimeOfDayAnswer(int32_t answer, const TimeOfDayControls& c, bool oldMethod,
                                         int16_t lightsStage, int16_t defaultLightsStage) {
  TimeOfDayAnswerSteps steps;
  const bool loneLowIntensity = oldMethod && c.LightsItem == kLoneLowIntensityItem;
  switch (answer) {
    case zv::TodDay:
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
      if (lightsStage == 0) steps.LightsAfter = defaultLightsStage;
      break;
    default:
      return steps;
  }
  steps.Act = true;
  return steps;
}

}  // namespace ostrel
