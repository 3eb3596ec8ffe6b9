#pragma once
// MOR and RVR for the reports: every MOR sample of a meter becomes the
// reported MOR of its point and slot, rounded to the steps of the reports,
// with the RVR of the lights and time of day in force, rounded too, or their
// value codes (StoreMorAndRvr). A visibility entered by hand (ShowRvr) puts
// the station into manual MOR mode and writes the manual MOR and RVR of the
// runway end in use with their captions.
//
// The sample intake ProcessMorSample is declared with the other intakes in
// samples.h; it calls StoreMorAndRvr unless the MOR is entered by hand.
#include <cstdint>

#include "station/model/current_values.h"
#include "station/model/rvr_refresh.h"
#include "station/model/value_helpers.h"

namespace ostrel {

class Station;

// The RVR calls of the time-of-day and lights decisions of the station
// (station/model/time_of_day.h, lights_stage.h): RvrFromMor, StoreMorAndRvr
// and ShowRvr of this station.
RvrCalls RvrCallsOf(Station& station);

// The RVR is neither shown nor kept while every point's MOR is 1500 m or
// more: each MOR meter in use gets the RVR -1000 while the lowest MOR of the
// points (LowestPointMor) is not below 1500 m. Nothing while the MOR is
// entered by hand. The main cycle runs it at every display refresh, before
// the captions are written and the fifteen-second record stores the values.
void ForgetRvrWhileMorHigh(CurrentValuesRecord& values, const ActiveMeters& activeMorMeter, bool manualMorMode);
void ForgetRvrWhileMorHigh(Station& station);

// Rounds `mor` for the reports and writes Mor and Rvr of CurrentValues at
// `point` 0..2, `slot` 1..2:
// - -1004 or 6001 (above MaxMor): Mor -1004, Rvr the RVR of 6000 m;
// - -1000: both -1000;
// - below the limit (MinMorForRvr in manual MOR mode, else MinMor): Mor
//   -1006 (manual mode), -1011 (limit 20 or 50) or -1005; Rvr the RVR of the
//   limit (manual mode), else -1010 (limit 20 or 50) or -1012, or -1000 when
//   there is no RVR;
// - otherwise the MOR rounded down (50 m below 800, 100 m below 5000, 1000 m
//   below 9998, then 9999) and its RVR rounded down (25 m below 400, 50 m
//   below 800, 100 m up to MaxMor).
// Called by the MOR samples and again, from the latest samples, by the
// handlers of the runway lights and of the time of day.
void StoreMorAndRvr(Station& station, int16_t point, int16_t slot, float mor);

// The visibility the observer entered for the runway end in use: a MOR (or,
// with ManualSingleLight, the MOR of a single-light distance), 0 (nothing
// seen) or -1015 (not observable). Sets ManualMorMode, clears every
// meter's Mor and Rvr, writes ManualMor, ManualRvr, Mor10m, Rvr10m,
// RvrRange10m and the captions L_MDV, L_RVR (end in use), L_MDVS, L_RVRS,
// L_DRVR, and keeps the manual captions in ManualMorText and ManualRvrText.
// Called by the MOR meter dialog and again by the runway-lights handlers with
// ManualMor while the manual mode lasts.
void ShowRvr(Station& station, float manualMor);

// ---- Pure parts ----

// The MOR rounded down for the reports: below 800 m to 50 m, below 5000 m to
// 100 m, below 9998 m to 1000 m; 9998 m and more give 9999.
double RoundMorForReport(double mor);

}  // namespace ostrel
