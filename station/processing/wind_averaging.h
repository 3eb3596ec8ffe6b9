#pragma once
// Wind averaging: every wind sample of every wind meter (runway end 1..2,
// meter 1 main, 2 reserve) goes into that pair's 2-minute and 1-minute rings,
// and the pair's wind values in CurrentValues are computed again from them:
// the 2-minute vector mean with its maximum, crosswind and along-runway
// components, direction sector, and the 1-minute vector mean. A sample of
// the meter in use also goes to the report wind statistics, the last-sample
// captions and the wind rose of its runway end.
//
// Conventions: directions are degrees true, stored 1..360 (north is 360, 0
// stands for calm); degrees become radians with the constant 3.14159265. The
// true course of runway end e is ((e - 1) x 180 + RunwayCourse +
// MagneticDeviation) mod 360; the crosswind V x sin(course - direction) is
// positive from the left, the along-runway component -V x cos(course -
// direction) positive for a tailwind. Speeds below MinWindSpeed count as zero
// vectors in the means (the mean speed is a vector mean over the whole
// window). -1000 is no data.
#include <QtGlobal>

#include <cstdint>

#include "station/model/current_values.h"
#include "station/model/processing_state.h"

namespace ostrel {

struct MainSettings;

// Degrees to radians as the system converts them.
inline constexpr double kDegreesToRadians = 3.14159265 / 180.0;

// The sector edges: with the signed offset of a direction x from the
// reference r, ((x - r + 900) mod 360) - 180 (-180..179, clockwise positive),
// LeftDirection gives b when b lies further counter-clockwise than a, else a;
// RightDirection b when it lies further clockwise; a on a tie.
int16_t LeftDirection(int reference, int a, int b);
int16_t RightDirection(int reference, int a, int b);

// The true course of runway end `end` (1, 2), in Integer arithmetic.
int RunwayTrueCourse(int end, int runwayCourse, int magneticDeviation);

// The samples of the 2-minute window of runway end `end`: its
// WindWindowLength, taken as 2..60 (the ring's size; 40 when never set). The
// 1-minute window is half of it, rounded down.
int WindWindowSamples(const WindProcessing& wind, int end);

// The samples a window of `window` samples must hold for its mean: half of
// it, rounded up. A window with fewer (after a start, a gap, missing
// samples) has no mean: it is missing, never made up of the few there are.
int WindSamplesNeeded(int window);

// The two means of pair (end, meter) at `now` (the clock's ms since the
// epoch), as ProcessWindSample runs them after each sample, good or
// missing: the 2-minute and the 1-minute mean over the samples of their
// windows that were received within the window's time (120 s, 60 s, each
// with one poll period of slack). A missing sample, and one from before a
// gap in which none came (a meter not polled, a clock put back), takes part
// in neither the sum nor the count. A window with fewer samples than
// WindSamplesNeeded has no mean: the 2-minute values are cleared
// (ClearWindValues), the 1-minute mean is -1000.
void AverageWind2Min(const WindProcessing& wind, CurrentValuesRecord& values, const MainSettings& settings, int end,
                     int meter, qint64 now);
void AverageWind1Min(const WindProcessing& wind, CurrentValuesRecord& values, const MainSettings& settings, int end,
                     int meter, qint64 now);
// Sets WindNorth2m, WindEast2m, WindDir2m, WindSpeed2m, CrossMean2m,
// WindDirMin2m, WindDirMax2m, WindMax2m, CrossMax2m, AlongMean2m and
// AlongMax2m to -1000; the scalar and unit means keep their last values.
void ClearWindValues(CurrentValuesRecord& values, int end, int meter);

// The sample itself into the rings of pair (end, meter), stamped `now`:
// both ring positions advanced and the sample written, a missing one
// (-1000) as a slot without a sample.
void StoreWindSample(WindProcessing& wind, int end, int meter, float speed, float direction, qint64 now);

// ProcessWindSample (declared with the other sample intakes in samples.h).

}  // namespace ostrel
