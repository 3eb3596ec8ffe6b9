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

// The three steps of a good or missing sample of pair (end, meter), as
// ProcessWindSample runs them: the 2-minute and 1-minute means over the
// rings, and the clearing after a -1000 sample.
void AverageWind2Min(const WindProcessing& wind, CurrentValuesRecord& values, const MainSettings& settings, int end,
                     int meter);
void AverageWind1Min(const WindProcessing& wind, CurrentValuesRecord& values, const MainSettings& settings, int end,
                     int meter);
// Sets WindNorth2m, WindEast2m, WindDir2m, WindSpeed2m, CrossMean2m,
// WindDirMin2m, WindDirMax2m, WindMax2m and CrossMax2m to -1000, unless
// WindNorth2m already is; the along-runway values, the 1-minute mean and the
// scalar and unit means keep their last values.
void ClearWindValues(CurrentValuesRecord& values, int end, int meter);

// The sample itself into the rings of pair (end, meter): the whole window
// refilled with it when the pair has no 2-minute wind (WindDir2m -1000), then
// both ring positions advanced and the sample written.
void StoreWindSample(WindProcessing& wind, const CurrentValuesRecord& values, int end, int meter, float speed,
                     float direction);

// ProcessWindSample (declared with the other sample intakes in samples.h).

}  // namespace ostrel
