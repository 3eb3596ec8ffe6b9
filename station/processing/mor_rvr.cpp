/*
 * Turns MOR samples and manual visibility entries into the reported MOR and RVR held in
 * CurrentValues, and into the main window's captions. ProcessMorSample keeps each raw sample in
 * RunwayEnd.MorSamples. Outside manual MOR mode it hands the sample to StoreMorAndRvr, which
 * rounds it and pairs it with an RVR from RvrFromMor or with a value code. ShowRvr switches the
 * station to manual MOR mode and wipes every meter's values. It then writes the manual values of
 * the runway end in use, so later meter samples only refresh MorSamples until that mode ends.
 * ForgetRvrWhileMorHigh runs separately and blanks meter RVR once visibility is high.
 */
#include "station/processing/mor_rvr.h"

#include <cmath>
#include <limits>

#include "common/value_codes.h"
#include "platform/numtext.h"
#include "platform/palette.h"
#include "station/model/current_values.h"
#include "station/model/shown_numbers.h"
#include "station/model/station.h"
#include "station/model/value_helpers.h"
#include "station/model/value_texts.h"
#include "station/processing/rvr.h"
#include "station/processing/samples.h"

namespace ostrel {

namespace {


// A meter limit of 20 or 50 m: MOR under it is reported as 0 and its RVR as
// below 50 m.
bool ZeroLimit(float limit) { return limit == 20 || limit == 50; }

// The manual RVR source: the table method for a single-light distance under
// the old method, otherwise the RVR of the unrounded manual MOR of the end
// plus 1 m; whole metres.
int32_t ManualRvrSource(const Station& station, float mor, int end) {
  // Under the old method, a single-light entry goes through the lights table with the MOR it is
  // given, and an empty table result gives 0.
  if (station.Settings.RvrOldMethod && station.Manual.ManualSingleLight) {
    float v = mor;
    const auto r = RvrFromTables(v, station.Daylight.TimeOfDay, station.Daylight.LightsStage);
    return r ? zv::CLng(*r) : 0;
  }
  // Every other case reads the stored sample of `end`, not the `mor` argument. ShowRvr has just
  // written the unrounded manual value there, so the RVR is of that value plus 1 m.
  return zv::CLng(RvrFromMor(station, zv::CSng(double(station.RunwayEnd.MorSamples[end]) + 1)));
}

}  // namespace

// The three calls capture `station` by reference, so the station must outlive the returned
// RvrCalls.
RvrCalls RvrCallsOf(Station& station) {
  return {[&station](float mor) { return RvrFromMor(station, mor); },
          [&station](int16_t point, int16_t slot, float mor) { StoreMorAndRvr(station, point, slot, mor); },
          [&station](float mor) { ShowRvr(station, mor); }};
}

void ForgetRvrWhileMorHigh(CurrentValuesRecord& values, const ActiveMeters& activeMorMeter, bool manualMorMode) {
  // In manual MOR mode the manual RVR is left alone. Otherwise nothing happens while the lowest
  // point MOR is under 1500 m.
  if (manualMorMode || LowestPointMor(values, activeMorMeter) < 1500) return;
  for (int point = 0; point <= 2; ++point) {
    // Only a point whose active meter is 1 or 2 has an Rvr entry to clear. A point with no meter
    // in use is skipped.
    const int16_t m = activeMorMeter[static_cast<size_t>(point)];
    if (m == 1 || m == 2) values.Rvr[static_cast<size_t>(PointMeterIndex(point, m))] = zv::NoData;
  }
}

void ForgetRvrWhileMorHigh(Station& station) {
  ForgetRvrWhileMorHigh(station.CurrentValues, station.Meters.ActiveMorMeter, station.RunwayEnd.ManualMorMode);
}

double RoundMorForReport(double mor) {
  // Each step rounds down, never to nearest. For example, 730 gives 700, 1234 gives 1200 and 6500
  // gives 6000.
  if (mor < 800) return std::floor(mor / 50) * 50;
  if (mor < 5000) return std::floor(mor / 100) * 100;
  if (mor < 9998) return std::floor(mor / 1000) * 1000;
  return zv::Mor10KmOrMore;
}

void ProcessMorSample(Station& station, int16_t point, int16_t slot, float mor, float /*flag*/) {
  if (!ValidPointSlot(point, slot)) return;
  // The meter's own reading beside the reported value; a ФИ-1 shows none.
  const bool fi1 = station.Meters.MorMeters[MorIndex(point, slot)].MeterType == kFi1;
  // Slot 1 captions are 0..2 and slot 2 captions are 3..5.
  station.Labels.L_MDV_Dop(slot == 1 ? point : point + 3).Caption =
      !fi1 ? MorReadingCaption(mor) : QString();

  CurrentValuesRecord& cv = station.CurrentValues;
  const int i = PointMeterIndex(point, slot);
  // A no-data sample clears the point's values before MorSamples is touched, so MorSamples keeps
  // the last real reading for later re-stores.
  if (mor == zv::NoData) {
    cv.Mor[i] = zv::NoData;
    cv.Rvr[i] = zv::NoData;
    return;
  }
  // The raw sample is kept at 3..8 before the MaxMor cap, because the lights and time-of-day
  // handlers re-store from it. Slots 1 and 2 hold the manual value of each end.
  station.RunwayEnd.MorSamples[point + 3 * slot] = mor;
  if (mor > station.Settings.MaxMor) mor = zv::MorAboveMax;
  if (!station.RunwayEnd.ManualMorMode) StoreMorAndRvr(station, point, slot, mor);
}

void StoreMorAndRvr(Station& station, int16_t point, int16_t slot, float mor) {
  if (!ValidPointSlot(point, slot)) return;
  CurrentValuesRecord& cv = station.CurrentValues;
  const MainSettings& settings = station.Settings;
  const int i = PointMeterIndex(point, slot);
  // Both above-range codes store the same Mor code, with the RVR of 6000 m.
  if (mor == zv::MorAboveMax || mor == zv::LowestMorAbove6000) {
    cv.Mor[i] = zv::MorAboveMax;
    cv.Rvr[i] = zv::CInt(RvrFromMor(station, 6000.0F));
    return;
  }
  if (mor == zv::NoData) {
    cv.Mor[i] = zv::NoData;
    cv.Rvr[i] = zv::NoData;
    return;
  }
  const bool manual = station.RunwayEnd.ManualMorMode;
  const float limit = manual ? settings.MinMorForRvr : settings.MinMor;
  double rvr = 0;
  // A MOR of 0 or less skips the below-limit substitutions and gets its plain RVR. It still takes
  // the below-limit Mor code further down whenever it is under the limit.
  if (mor >= limit || mor <= 0) {
    rvr = RvrFromMor(station, mor);
  } else if (manual) {
    rvr = RvrFromMor(station, limit);
  } else {
    // Outside manual mode the RVR is computed only to learn whether one exists. An existing one is
    // replaced by a code, and no-data stays no-data.
    rvr = RvrFromMor(station, mor);
    if (rvr != zv::NoData) rvr = ZeroLimit(limit) ? zv::RvrBelow50 : zv::RvrNotDeterminable;
  }
  if (mor < limit) {
    cv.Mor[i] = manual ? zv::ManualMorBelowRvrMin : ZeroLimit(limit) ? zv::MorReportedZero : zv::MorBelowMinMor;
    cv.Rvr[i] = zv::CInt(rvr);
    return;
  }
  const double reported = RoundMorForReport(mor);
  // Codes are not rounded. Every other RVR is rounded down in steps capped at MaxMor.
  if (rvr != zv::NoData && rvr != zv::RvrBelow200) rvr = RoundRvrDown(rvr, settings.MaxMor);
  cv.Mor[i] = zv::CInt(reported);
  cv.Rvr[i] = zv::CInt(rvr);
}

void ShowRvr(Station& station, float v) {
  CurrentValuesRecord& cv = station.CurrentValues;
  RunwayEndState& runway = station.RunwayEnd;
  MainWindowLabels& labels = station.Labels;
  // CourseIndex 1 means end 2, and every other value means end 1.
  const int end = runway.CourseIndex == 1 ? 2 : 1;
  const bool lightsOn = station.Daylight.LightsStage != 0;
  const bool singleLight = station.Manual.ManualSingleLight;

  runway.ManualMorMode = true;
  cv.Mor.fill(zv::NoData);
  cv.Rvr.fill(zv::NoData);
  cv.ManualRvr = 0;
  // Both ends get the unrounded entry, so ManualRvrSource reads it for whichever end is in use.
  runway.MorSamples[1] = v;
  runway.MorSamples[2] = v;

  LabelState& mdv = labels.L_MDV(end);
  if (v == 0) {  // nothing seen
    // With nothing seen, the RVR source is that of 0 m, or of 1 m through MorSamples. Only lights
    // decide between no RVR, the below-200 code and "below 50" shown with ManualRvr 0.
    const int32_t r = ManualRvrSource(station, v, end);
    cv.ManualMor = 0;
    if (!lightsOn) {
      ClearPointRvr(labels, end);
      ClearRvr10m(labels);
      cv.ManualRvr = zv::NoData;
    } else if (r == zv::RvrBelow200) {
      ShowManualPointRvr(labels, end, zv::RvrBelow200);
      cv.ManualRvr = zv::RvrBelow200;
    } else {
      ShowManualPointRvr(labels, end, zv::RvrBelow50);
      cv.ManualRvr = 0;
    }
    mdv.Caption = ManualMorCaption(0);
    KeepPointRvr(labels, end, runway.ManualRvrText, runway.ManualRvrShown);
    runway.ManualMorText = mdv.Caption;
  } else if (v == zv::ManualNotAvailable) {
    cv.ManualMor = zv::ManualNotAvailable;
    ShowManualPointRvr(labels, end, lightsOn ? zv::ManualNotAvailable : zv::NoData);
    cv.ManualRvr = zv::ManualNotAvailable;
    mdv.Caption = ManualMorCaption(zv::ManualNotAvailable);
    KeepPointRvr(labels, end, runway.ManualRvrText, runway.ManualRvrShown);
    runway.ManualMorText = mdv.Caption;
  } else if (v > 0) {
    const float rounded = zv::CSng(RoundMorForReport(v));
    // The MOR is rounded first; for example, an entry of 730 gives 700. ManualRvrSource still
    // works from the unrounded sample unless the old single-light table applies.
    int32_t r = ManualRvrSource(station, rounded, end);
    if (singleLight) {
      // With a single light, the caption and ManualMor show the observer's single-light distance
      // instead of the rounded MOR.
      mdv.Caption = ManualMorCaption(cv.SingleLightDistance);
      cv.ManualMor = cv.SingleLightDistance;
    } else {
      mdv.Caption = ManualMorCaption(rounded);
    }
    if (r == zv::RvrBelow200) {
      ShowManualPointRvr(labels, end, zv::RvrBelow200);
      cv.ManualRvr = zv::RvrBelow200;
    } else {
      // Infinity as the cap means no upper limit on the rounded manual RVR.
      r = zv::CLng(RoundRvrDown(static_cast<double>(r), std::numeric_limits<double>::infinity()));
      // The 1500 m bound matches ForgetRvrWhileMorHigh, so a high manual MOR carries no RVR.
      if (rounded >= 1500) r = zv::NoData;
      ShowManualPointRvr(labels, end, r);
      cv.ManualRvr = zv::CInt(r);
    }
    if (!singleLight) cv.ManualMor = zv::CInt(rounded);
    runway.ManualMorText = mdv.Caption;
    KeepPointRvr(labels, end, runway.ManualRvrText, runway.ManualRvrShown);
  } else {
    // A code other than "not observable" (no manual value at all): nothing
    // to show.
    cv.ManualMor = zv::NoData;
    cv.ManualRvr = zv::NoData;
    mdv.Caption.clear();
    ClearPointRvr(labels, end);
    runway.ManualMorText = QString();
    KeepPointRvr(labels, end, runway.ManualRvrText, runway.ManualRvrShown);
  }

  // Every branch ends here. The ten-minute MOR and RVR take the manual values directly, and with
  // lights on the RVR range collapses to that single value with no change shown.
  MarkFresh(station.FreshnessCounters, FreshMor);
  mdv.Back = zv::PaletteColour(11);  // the look of a manual value
  station.TenMinute.Mor10m = cv.ManualMor;
  station.TenMinute.Rvr10m = cv.ManualRvr;
  labels.L_MDVS.Caption = ManualMor10mCaption(cv.ManualMor);
  if (lightsOn) {
    ShowManualRvr10m(labels, cv.ManualRvr);
    station.TenMinute.RvrRange10m = {cv.ManualRvr, cv.ManualRvr};
    ShowRvrChange(labels, 0);
  }
}

}  // namespace ostrel
