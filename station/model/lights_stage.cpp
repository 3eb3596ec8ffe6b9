#include "station/model/lights_stage.h"

#include "common/value_codes.h"
#include "station/model/station.h"
#include "station/model/time_of_day.h"

namespace ostrel {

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
  r.SpeciBands[6] = at(1);
  r.SpeciBands[7] = at(0);
  r.SpecialBand[BandRvr].Lower = r.Thresholds.SpecialRvrDay[1];
  r.SpecialBand[BandRvr].Upper = r.Thresholds.SpecialRvrDay[2];
  s.Labels.L_RVRS.Caption.clear();
  s.Labels.L_DRVR.Caption = QStringLiteral(" ");
  s.TenMinute.Rvr10m = static_cast<int16_t>(zv::NoData);
  s.Labels.LabelToscRVR.Caption = QStringLiteral("Нет данных RVR");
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

}  // namespace ostrel
