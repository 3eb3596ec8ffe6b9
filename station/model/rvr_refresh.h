#pragma once
// MOR and RVR computed again when the time of day or the runway lights
// change: the meters' latest MOR stored again with the RVR of the new
// conditions, or, while the visibility is entered by hand, the RVR caption
// of the runway end in use.
//
// The time-of-day change and the lights change each keep their own rule for
// the meters (the time of day stores MOR above 0 only, above the maximum as
// 6001; the lights store every MOR, above the maximum as -1004, 0 and codes
// included) and for a manual MOR (below).
#include <array>
#include <cstdint>
#include <functional>

namespace ostrel {

class Station;

// The RVR computation the refreshes use; the processing supplies it (tests a
// stand-in), so these rules are decided here and computed there.
struct RvrCalls {
  // RVR in metres for a MOR in metres, or a value code: -1009 below 200 m,
  // -1000 none, -2200 MOR above 2000 m.
  std::function<float(float mor)> RvrFromMor;
  // Rounds a MOR for the reports and stores it with its RVR at point 0..2
  // and slot 1..2.
  std::function<void(int16_t point, int16_t slot, float mor)> StoreMorAndRvr;
  // Shows a manual MOR (or code) with its RVR for the runway end in use.
  std::function<void(float mor)> ShowRvr;
};

// Time-of-day rule for the meters: every point with a meter in use whose
// latest MOR is above 0 stores it again (above MaxMor as 6001); points
// without data are left as they are.
void RefreshMeterMorForTimeOfDay(Station& station, const RvrCalls& rvr);

// Lights rule for the meters: every point whose meter in use answers
// (`meterOk`, per point) stores its latest MOR again, above MaxMor as -1004,
// 0 and codes included.
void RefreshMeterMorForLights(Station& station, const RvrCalls& rvr, const std::array<bool, 3>& meterOk);

// The manual RVR of the runway end in use computed again for the time of
// day and lights now in force, with its caption, ManualRvr, ManualRvrText
// and (between MinMorForRvr and 1500 m) ManualMorText.
//   TimeOfDay: the rule of the automatic time of day and of the forcing
//     boxes (and of the new method's lights): MOR of 1500 m and above stores
//     ManualRvr 0.
//   ManualSwitch: the rule of the old method's manual day/twilight/night:
//     MOR of 1500 m and above stores -1000, and a computed RVR is stored
//     before a negative one becomes 0.
// A MOR not observed (-1015, "////") is a value code, not a distance below
// MinMorForRvr: it gets the caption the lights change gives it.
enum class ManualRvrRule { TimeOfDay, ManualSwitch };
void RefreshManualRvr(Station& station, const RvrCalls& rvr, ManualRvrRule rule);

// The old method's lights rule for a manual MOR: 0 keeps the caption, -1015
// shows "////" while the lights are on, 1500 m and above empties the RVR,
// any other MOR takes the RVR of the manual MOR.
void RefreshManualRvrForOldLights(Station& station, const RvrCalls& rvr);

// RVR rounded down for a caption: below 400 m to 25 m, below 800 m to 50 m,
// then to 100 m (only up to 2000 m when `keepAbove2000`, larger kept).
int RoundRvrDown(int rvr, bool keepAbove2000);

}  // namespace ostrel
