#pragma once
// Value codes: the numbers that stand in a value's place in the current
// values, the database rows, the hour records, the data files and the serial
// link of all three programs, where a value is missing, not measurable or out
// of range.
//
// Almost every code is negative, but 6001 and 9999 are positive: a value is
// always tested against the particular codes, never by its sign alone. The
// RVR codes -2000 and below mean "RVR above the negated code in metres".
#include <cstdint>

namespace zv {

// -1000: no value (meter not configured, off, silent, in service mode, bad
// answer, nothing entered).
inline constexpr int NoData = -1000;
// Cloud base above the range of the meter.
inline constexpr int CloudAbove7500 = -1001;
inline constexpr int CloudAbove2000 = -1002;
inline constexpr int CloudAbove1000 = -1008;
// Cloud base below the smallest measurable height `MinCloudBase`.
inline constexpr int CloudBelowMin = -1003;
// MOR above the largest measurable MOR `MaxMor`.
inline constexpr int MorAboveMax = -1004;
// MOR below the operator's limit `MinMor` when that limit is neither 50 nor 20 ("////M").
inline constexpr int MorBelowMinMor = -1005;
// Manual MOR below the RVR limit `MinMorForRvr` ("M" and the limit).
inline constexpr int ManualMorBelowRvrMin = -1006;
// Manual RVR above 2000 m.
inline constexpr int RvrAbove2000 = -1007;
// RVR below 200 m.
inline constexpr int RvrBelow200 = -1009;
// RVR below 50 m: MOR under the operator's limit when that limit is 50 or 20.
inline constexpr int RvrBelow50 = -1010;
// MOR under the operator's limit when that limit is 50 or 20: reported as 0.
inline constexpr int MorReportedZero = -1011;
// RVR not determinable: MOR under the operator's limit (limit neither 50 nor 20).
inline constexpr int RvrNotDeterminable = -1012;
// Manual MOR or RVR not available ("////").
inline constexpr int ManualNotAvailable = -1015;
// RVR above 2200 m: the one RVR-above code the light tables give.
inline constexpr int RvrAbove2200 = -2200;
// The largest RVR-above code: every code from here down means "above -code m".
inline constexpr int RvrAboveCodeLimit = -2000;
// Lowest MOR of the points above 6000 m (">6000").
inline constexpr int LowestMorAbove6000 = 6001;
// MOR of 10 km or more (MOR from 9998 m upward).
inline constexpr int Mor10KmOrMore = 9999;

// True for an RVR-above code (-2000 and below).
constexpr bool IsRvrAboveCode(double v) { return v <= RvrAboveCodeLimit; }
// The metres of an RVR-above code: -2200 gives 2200.
constexpr int RvrAboveMetres(int code) { return -code; }
// The RVR-above code for "RVR above `metres`" (metres of 2000 or more).
constexpr int RvrAboveCode(int metres) { return -metres; }

// True when `v` is one of the codes of the table (the RVR-above codes
// included). Works for Integer and Single fields alike: a Single field holds
// a code as the exact whole number.
constexpr bool IsValueCode(double v) {
  if (IsRvrAboveCode(v)) return true;
  if (!(v > RvrAboveCodeLimit && v <= Mor10KmOrMore)) return false;  // NaN and far values too
  switch (static_cast<int>(v)) {
    case NoData: case CloudAbove7500: case CloudAbove2000: case CloudBelowMin:
    case MorAboveMax: case MorBelowMinMor: case ManualMorBelowRvrMin: case RvrAbove2000:
    case CloudAbove1000: case RvrBelow200: case RvrBelow50: case MorReportedZero:
    case RvrNotDeterminable: case ManualNotAvailable: case LowestMorAbove6000: case Mor10KmOrMore:
      return static_cast<int>(v) == v;
    default:
      return false;
  }
}

}  // namespace zv
