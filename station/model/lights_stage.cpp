#include "station/model/lights_stage.h"

#include "common/value_codes.h"
#include "station/model/meter_links.h"
#include "station/model/screen_updates.h"
#include "station/model/shown_numbers.h"
#include "station/model/station.h"
#include "station/model/time_of_day.h"
#include "station/model/value_texts.h"

namespace ostrel {

namespace {

std::array<bool, 3> MorMetersAnswering(const Station& s) {
  return {IsActiveMorMeterOk(s.Meters, 0), IsActiveMorMeterOk(s.Meters, 1), IsActiveMorMeterOk(s.Meters, 2)};
}

// The manual options of the method follow the lights: lights on allow every
// time of day; the lone low-intensity lights force night; lights off forbid
// night. An option that becomes chosen runs the manual switch.
DaylightOutcome AdjustManualOptions(Station& s, bool oldMethod, int item, const RvrCalls& rvr) {
  ManualTimeOfDayOptions& o = oldMethod ? s.Daylight.OldManualOptions : s.Daylight.NewManualOptions;
  DaylightOutcome out;
  const auto choose = [&](int16_t option) {
    if (o.Chosen != option) out |= ChooseTimeOfDayByHand(s, option, oldMethod, rvr);
  };
  bool& day = o.Usable[kDay];
  bool& twilight = o.Usable[kTwilight];
  bool& night = o.Usable[kNight];
  if (oldMethod && item == kLoneLowIntensityLights) {
    night = true;
    choose(kNight);
    day = false;
    twilight = false;
    LightsForceNight(s);
  } else if (item == 0) {
    night = false;
    if (!day) {
      choose(kDay);
      twilight = true;
      day = true;
      s.Daylight.DayThresholdsInUse = true;
    }
    if (o.Chosen == kNight) choose(kDay);
  } else {
    day = twilight = night = true;
  }
  return out;
}

}  // namespace

const QStringList& OldLightsItems() {
  static const QStringList kItems = {QStringLiteral("  Выключены"),        QStringLiteral("ОВИ ступень 4"),
                                     QStringLiteral("ОВИ ступень 5"),      QStringLiteral("ОВИ ступень 6"),
                                     QStringLiteral("     ОМИ ступень 4"), QStringLiteral("     ОМИ ступень 5"),
                                     QStringLiteral("     ОМИ ступень 6"), QStringLiteral("     ОМИ")};
  return kItems;
}

const QStringList& NewLightsItems() {
  static const QStringList kItems = {QStringLiteral("Выключены"), QStringLiteral("10%"), QStringLiteral("30%"),
                                     QStringLiteral("100%")};
  return kItems;
}

bool LightsChoiceRefused(const Station& s, bool oldMethod, int item) {
  if (s.Settings.TimeOfDayCalc <= 0) return false;
  const int16_t t = s.Daylight.TimeOfDay;
  if (t == kNight && item == 0) return true;
  // Outside the night: while the time of day is known. Before the first
  // answer has taken effect (-1) nothing is refused: the night lights dialog
  // of a start at night comes just before the night is set, and the lights
  // the observer chooses there are taken.
  const bool knownOutsideNight = t == kDay || t == kTwilight || t == kBrightDay;
  return oldMethod && knownOutsideNight && item == kLoneLowIntensityLights;
}

void ResetRvrBandsForLightsOff(Station& s) {
  ReportState& r = s.Reports;
  // Positions 1 and 0 of the SPECI list of the RVR (0 when the list was not
  // read: the criterion is left out then).
  const auto at = [&r](std::size_t i) {
    return i < r.SpeciRvrThresholds.size() ? static_cast<float>(r.SpeciRvrThresholds[i]) : 0.0F;
  };
  r.SpeciBands[SpeciRvrRow].WorseThreshold = at(1);
  r.SpeciBands[SpeciRvrRow].BetterThreshold = at(0);
  r.SpecialBand[BandRvr].BetterThreshold = r.Thresholds.SpecialRvrDay[1];
  r.SpecialBand[BandRvr].WorseThreshold = r.Thresholds.SpecialRvrDay[2];
  ClearRvr10m(s.Labels);
  ShowNoRvrChange(s.Labels);
  s.TenMinute.Rvr10m = static_cast<int16_t>(zv::NoData);
  s.Labels.LabelToscRVR.Caption = NoRvr10mCaption();
}

void LightsForceNight(Station& s) {
  if (s.Settings.TimeOfDayCalc == 0) s.Journal.WriteJournal(QStringLiteral("Установлено время суток - НОЧЬ"));
  s.Daylight.DayThresholdsInUse = false;
}

void RefreshForLights(Station& s, bool oldMethod, int item, const std::array<bool, 3>& meterOk,
                      const RvrCalls& rvr) {
  if (!s.RunwayEnd.ManualMorMode) {
    RefreshMeterMorForLights(s, rvr, meterOk);
  } else if (oldMethod) {
    RefreshManualRvrForOldLights(s, rvr);
  } else {
    RefreshManualRvr(s, rvr, ManualRvrRule::TimeOfDay);
  }
  const QStringList& items = oldMethod ? OldLightsItems() : NewLightsItems();
  s.Journal.WriteJournal(QStringLiteral("Огни на ВПП установлены в режим ") + items.value(item).trimmed());
}

void ShowManualMorAgain(Station& s, const RvrCalls& rvr) {
  if (s.RunwayEnd.ManualMorMode && rvr.ShowRvr) rvr.ShowRvr(static_cast<float>(s.CurrentValues.ManualMor));
}

DaylightOutcome ChooseLights(Station& s, bool oldMethod, int item, const RvrCalls& rvr) {
  DaylightOutcome out;
  if (item < 0) return out;
  int16_t& stage = s.Daylight.LightsStage;
  const bool refused = LightsChoiceRefused(s, oldMethod, item);
  // A refused choice changes nothing: the bands and the ten-minute RVR are
  // reset only when the lights really go off.
  if (item == 0 && !refused) {
    ResetRvrBandsForLightsOff(s);
    s.Hooks.CallShowMetarCriteriaBands();
    s.Hooks.CallShowMetReportCriteriaBands();
  }
  const int taken = refused ? stage : item;
  if (taken != stage) {
    stage = static_cast<int16_t>(taken);
    out |= AdjustManualOptions(s, oldMethod, taken, rvr);
    RefreshForLights(s, oldMethod, taken, MorMetersAnswering(s), rvr);
  }
  ShowManualMorAgain(s, rvr);
  s.Changes.Changed(ValueGroup::ValueLabels);
  DaylightChanged(s);
  return out;
}

}  // namespace ostrel
