#pragma once
// Small value helpers of the reports, the SPECI/SPECIAL criteria, the RVR
// computation and the wind averaging. Pure functions: they read what they
// are given and change nothing.
#include "station/model/current_values.h"

#include <array>
#include <cstdint>

namespace ostrel {

// Meter in use per point 0..2: 0 none, 1 main, 2 reserve.
using ActiveMeters = std::array<int16_t, 3>;

// The lowest MOR of the aerodrome for the reports, or a value code.
// With manual MOR input: `ManualMor`, codes included. Otherwise the lowest
// Mor of the meters in use, where "////M" (-1005) counts as 0, MOR above
// `maxMor` (-1004) as maxMor + 1 and no data as nothing; an other code is
// lower than any distance and wins. No data at all gives -1000, a lowest 0
// gives -1005, a lowest 6001 gives -1004. A meter number other than 1 or 2
// counts as no meter in use.
float LowestMorForReport(const CurrentValuesRecord& values, const ActiveMeters& activeMorMeter,
                         bool manualMorInput, float maxMor);

// The lowest MOR of the points 0, 1, 2 with a meter in use, as the display
// refresh compares it with 1500 m (m or a code): -1006 or -1005 at a point
// gives -1005 at once; -1004 counts as 6001; no data is skipped; 9999 when
// no point has a value.
int16_t LowestPointMor(const CurrentValuesRecord& values, const ActiveMeters& activeMorMeter);

// The MOR at the touchdown point of the runway end in use (point
// `courseIndex` + 1), m or a value code: with manual MOR input `ManualMor` as
// entered (codes included); otherwise that point's MOR from its meter in use,
// or -1000 when the point has no meter in use (a meter number other than 1 or
// 2 counts as none).
int16_t RunwayVisibilityInUse(const CurrentValuesRecord& values, const ActiveMeters& activeMorMeter,
                              bool manualMorInput, int courseIndex);

// The cloud base of the runway end in use as it is kept, codes included:
// with manual cloud input `ManualCloudBase`(courseIndex), otherwise the
// 2-minute cloud base of its meter in use, -1000 without one.
int16_t CloudBaseCodeInUse(const CurrentValuesRecord& values, const ActiveMeters& activeCloudMeter,
                           bool manualCloudInput, int courseIndex);
// A cloud-base code of a base above the meter's range (-1008, -1002, -1001).
bool IsCloudAboveRange(int code);

// The cloud base of the runway end in use (`courseIndex` 0 or 1) in metres,
// with the codes turned into plain numbers: 1 no cloud base (no meter, no
// data), 0 below the minimum, 1000 / 2000 / 7500 above the meter's range.
// With manual cloud input: `ManualCloudBase`(courseIndex), -1003 giving 0.
float CloudBaseInUse(const CurrentValuesRecord& values, const ActiveMeters& activeCloudMeter,
                     bool manualCloudInput, int courseIndex);

// The root x > 0 of ln(x) + x + c = 0, bracketed by decades from 100 and
// bisected to a relative width of 1e-4. Always ends: a NaN or infinite c,
// and a c whose root lies outside 1e-300 .. 1e300 (c above about 690 or
// below about -1e300), give the no-data code -1000 rather than search on
// past the range of doubles.
double SolveLnEquation(double c);

// Direction of the vector (x, y) in degrees, 0 <= d < 360, clockwise from
// the positive y axis (north) to the vector; 0 for (0, 0).
float WindDirFromComponents(float x, float y);

}  // namespace ostrel
