#pragma once
// The caption forms of the values this processing computes, in one place:
// the processing writes them when a value arrives, the display refresh
// (station/display) when it refreshes the main window, and the report
// composer and the data link read them back, so every text here is a shared
// format. Pure functions.
#include <QString>

#include <cstdint>

namespace ostrel {

// Station pressure, hPa: "###0.0" ("1013.2").
QString PressureCaption(float hpa);
// QNH: "###0.0" & " гПа (" & mm Hg "###0.0" & "мм)", the millimetres from
// the unrounded hPa: 1013.2 gives "1013.2 гПа (759.9мм)".
QString QnhCaption(float hpa);
// QFE: as QNH, but the millimetres from the hPa as shown (rounded to one
// decimal): 745.26 gives "745.3 гПа (559.0мм)".
QString QfeCaption(float hpa);
// Air temperature and dew point, °C: "##0.0".
QString TemperatureCaption(float celsius);
// Relative humidity, %: "##0".
QString HumidityCaption(int16_t percent);

// A cloud base or its code as the captions show it: -1008 ">1000", -1003
// "<" & the minimum `minCloudBase` ("<10"), -1002 ">2000", -1001 ">7500",
// -1000 empty, any other value its plain number.
QString SpecialCodeText(int16_t value, float minCloudBase);

// The ten-minute RVR caption (L_RVRS) of a manual RVR: -1000 and -1015
// empty, 0 "M50", -1009 "M200", -1007 ">2000", any other value its number.
QString ManualRvrTenMinuteText(int16_t manualRvr);

}  // namespace ostrel
