#pragma once
// The station's lights table of the old RVR method (MOR and RVR by step).
#include "station/processing/rvr.h"

namespace processing_testing {

inline constexpr ostrel::LightsTable kLightsMor = {
    75,  100, 125, 150, 200,  250,  300,  350,  400,  450,  500,  550,  600,  650,  700, 750,
    800, 850, 900, 950, 1000, 1100, 1200, 1300, 1400, 1500, 1600, 1700, 1800, 1900, 2000};
inline constexpr ostrel::LightsTable kLightsRvr = {
    250,  300,  350,  450,  550,  650,  750,  800,  900,  1000, 1100, 1100, 1200, 1200, 1200, 1200,
    1200, 1200, 1300, 1300, 1400, 1500, 1600, 1700, 1800, 1800, 1900, 1900, 2000, 2100, 2200};

}  // namespace processing_testing
