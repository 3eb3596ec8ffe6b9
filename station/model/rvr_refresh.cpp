#include "station/model/rvr_refresh.h"

#include <cmath>

#include "common/value_codes.h"
#include "platform/numtext.h"
#include "station/model/shown_numbers.h"
#include "station/model/station.h"
#include "station/model/value_texts.h"

namespace ostrel {

namespace {

// "s times the largest integer not above r / s".
int RoundDownTo(int r, int s) { return static_cast<int>(std::floor(static_cast<double>(r) / s)) * s; }

// The RVR function's answer as the Integer the captions are made of.
int RvrInteger(const RvrCalls& rvr, float mor) { return zv::CInt(rvr.RvrFromMor ? rvr.RvrFromMor(mor) : zv::NoData); }

// The point of the runway end in use, whose MOR and RVR labels the manual
// visibility writes.
int PointOfEndInUse(const Station& s) { return s.RunwayEnd.CourseIndex + 1; }

// The RVR caption of the end in use kept as shown (ManualRvrText and the RVR
// it shows).
void KeepManualRvr(Station& s) {
  KeepPointRvr(s.Labels, PointOfEndInUse(s), s.RunwayEnd.ManualRvrText, s.RunwayEnd.ManualRvrShown);
}

// The manual MOR "////": with the lights on the RVR reads "////" too; with
// the lights off the caption stays and is only kept again.
void ManualMorNotObserved(Station& s) {
  if (s.Daylight.LightsStage != 0) {
    ShowManualPointRvr(s.Labels, PointOfEndInUse(s), zv::ManualNotAvailable);
    s.CurrentValues.ManualRvr = static_cast<int16_t>(zv::ManualNotAvailable);
  }
  KeepManualRvr(s);
}

// The RVR of the manual MOR of the runway end in use (a MOR between the RVR
// limit and 1500 m): caption, ManualRvr and the kept captions.
void ManualRvrOfManualMor(Station& s, const RvrCalls& rvr, ManualRvrRule rule) {
  const int e = PointOfEndInUse(s);
  const float mor = s.RunwayEnd.MorSamples.at(static_cast<size_t>(e));
  int r = RvrInteger(rvr, mor);
  if (r == zv::RvrBelow200) {
    ShowManualPointRvr(s.Labels, e, zv::RvrBelow200);
    s.CurrentValues.ManualRvr = static_cast<int16_t>(zv::RvrBelow200);
  } else {
    r = RoundRvrDown(r, false);
    if (rule == ManualRvrRule::ManualSwitch) s.CurrentValues.ManualRvr = static_cast<int16_t>(r);
    if (r < 0) r = 0;
    ShowManualPointRvr(s.Labels, e, mor < 1500.0F && r != 0 ? r : int{zv::NoData});
    if (rule != ManualRvrRule::ManualSwitch) s.CurrentValues.ManualRvr = static_cast<int16_t>(r);
  }
  s.RunwayEnd.ManualMorText = s.Labels.L_MDV(e).Caption;
  KeepManualRvr(s);
}

void NoManualRvr(Station& s, int16_t stored) {
  ClearPointRvr(s.Labels, PointOfEndInUse(s));
  s.CurrentValues.ManualRvr = stored;
  KeepManualRvr(s);
}

}  // namespace

int RoundRvrDown(int rvr, bool keepAbove2000) {
  if (rvr < 400) return RoundDownTo(rvr, 25);
  if (rvr < 800) return RoundDownTo(rvr, 50);
  if (keepAbove2000 && rvr > 2000) return rvr;
  return RoundDownTo(rvr, 100);
}

void RefreshMeterMorForTimeOfDay(Station& s, const RvrCalls& rvr) {
  for (int16_t point = 0; point <= 2; ++point) {
    const int16_t slot = s.Meters.ActiveMorMeter.at(static_cast<size_t>(point));
    if (slot < 1 || slot > 2) continue;
    float m = s.RunwayEnd.MorSamples.at(static_cast<size_t>(point + 3 * slot));
    if (m > s.Settings.MaxMor) m = static_cast<float>(zv::LowestMorAbove6000);
    if (m > 0 && rvr.StoreMorAndRvr) rvr.StoreMorAndRvr(point, slot, m);
  }
}

void RefreshMeterMorForLights(Station& s, const RvrCalls& rvr, const std::array<bool, 3>& meterOk) {
  for (int16_t point = 0; point <= 2; ++point) {
    const int16_t slot = s.Meters.ActiveMorMeter.at(static_cast<size_t>(point));
    if (!meterOk.at(static_cast<size_t>(point)) || slot < 1 || slot > 2) continue;
    float m = s.RunwayEnd.MorSamples.at(static_cast<size_t>(point + 3 * slot));
    if (m > s.Settings.MaxMor) m = static_cast<float>(zv::MorAboveMax);
    if (rvr.StoreMorAndRvr) rvr.StoreMorAndRvr(point, slot, m);
  }
}

void RefreshManualRvr(Station& s, const RvrCalls& rvr, ManualRvrRule rule) {
  const int m = s.CurrentValues.ManualMor;
  const int n = zv::CInt(s.Settings.MinMorForRvr);
  if (m == zv::ManualNotAvailable) {
    ManualMorNotObserved(s);
    return;
  }
  if (m < n) {
    const int e = PointOfEndInUse(s);
    if (s.Daylight.LightsStage == 0 || m == 0) {
      ClearPointRvr(s.Labels, e);
      s.CurrentValues.ManualRvr = 0;
      KeepManualRvr(s);
      return;
    }
    int r = RvrInteger(rvr, s.Settings.MinMorForRvr);
    if (r == zv::RvrBelow200) {
      ShowManualPointRvr(s.Labels, e, zv::RvrBelow200);
      s.CurrentValues.ManualRvr = static_cast<int16_t>(zv::RvrBelow200);
    } else {
      r = RoundRvrDown(r, true);
      if (r == zv::NoData) r = n;
      ShowPointRvrBelowLimit(s.Labels, e, r);
      s.CurrentValues.ManualRvr = static_cast<int16_t>(r);
    }
    KeepManualRvr(s);
    return;
  }
  if (m >= 1500) {
    NoManualRvr(s, rule == ManualRvrRule::ManualSwitch ? static_cast<int16_t>(zv::NoData) : int16_t{0});
    return;
  }
  ManualRvrOfManualMor(s, rvr, rule);
}

void RefreshManualRvrForOldLights(Station& s, const RvrCalls& rvr) {
  const int m = s.CurrentValues.ManualMor;
  if (m == 0) {
    KeepManualRvr(s);
  } else if (m == zv::ManualNotAvailable) {
    ManualMorNotObserved(s);
  } else if (m >= 1500) {
    NoManualRvr(s, 0);
  } else {
    ManualRvrOfManualMor(s, rvr, ManualRvrRule::TimeOfDay);
  }
}

}  // namespace ostrel
