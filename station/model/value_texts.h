#pragma once
// The caption forms of the main window's values, each in one place.
//
// The captions are a shared format: the display refresh, the processing when
// a value arrives, the manual entries and the runway-end switch write them,
// and the report composer and the data link read them back, byte for byte.
// Every writer hands its number (or value code) to the function of its
// caption here; nothing else formats a value caption. Pure functions.
//
// The captions the reports read have a Shown... companion: the number the
// caption shows, exactly as the caption rounds it, which the writer keeps
// beside the caption (ShownNumbers, station/model/main_window_labels.h).
//
// Units: the 2-minute mean speed and the instantaneous speed end in " м/с"
// with a Cyrillic es; the maximum speed, the wind components and the manual
// wind's speeds in " м/c" with a Latin c; the manual crosswind in " м/с" with
// a Cyrillic es; the ten-minute speeds in "м/с" without a blank. The number
// type of an overload is the writer's own (a Single, a Double or an Integer):
// a Single is written with 7 significant digits, a Double with 15.
#include <QString>

#include <cstdint>
#include <optional>

namespace ostrel {

// ---- Wind ----

// 2-minute mean speed (L_Vsr2m) and the last sample's speed (L_Vmgn):
// "#0.0" & " м/с" (Cyrillic es).
QString WindSpeedCaption(float speed);
// The number WindSpeedCaption(speed) begins with: the speed the window shows.
double ShownWindSpeed(float speed);
// Maximum speed and along-runway component (L_VMax2m, L_VMaxProd), and the
// manual wind's speeds (L_Vsr2m too): "#0.0" & " м/c" (Latin c).
QString SpeedCaption(float speed);
QString SpeedCaption(double speed);
// The number SpeedCaption(speed) begins with.
double ShownSpeed(double speed);
// Maximum crosswind of a meter, + from the left: "2.3 м/c Слева"; 0 and
// negative values from the right ("0.0 м/c Справа", -3 gives "3.0 м/c
// Справа"), Latin c.
QString CrosswindCaption(float crosswind);
// The manual wind's crosswind, + from the left: "##0.0" of its size & " м/с
// Слева" or " м/с Справа" (0 and below), Cyrillic es.
QString ManualCrosswindCaption(double crosswind);
// A direction or sector edge: "000" & "°" (5 gives "005°").
QString DirectionCaption(int degrees);
QString DirectionCaption(float degrees);
QString DirectionCaption(double degrees);
// The number DirectionCaption(degrees) shows.
double ShownDirection(int degrees);
double ShownDirection(float degrees);
double ShownDirection(double degrees);
// The 2-minute mean direction of a sector wider than 180° (L_Fsr2m).
QString VariableDirectionCaption();
// The sector from `dirMin` clockwise to `dirMax` is wider than 180°, shown as
// "VRB": ((dirMax - dirMin + 360) Mod 360) > 180; equal edges never are.
bool IsVariableSector(int dirMax, int dirMin);
// Ten-minute mean and maximum speed (L_Vsr10m, L_VMax10m): "##0.0" & "м/с",
// no blank, Cyrillic es.
QString Speed10mCaption(float speed);
// The number Speed10mCaption(speed) shows.
double ShownSpeed10m(float speed);
// The period of the ten-minute wind (LabelToscWind): minutes & " мин".
QString WindPeriodCaption(int minutes);
// Span of the ten-minute directions (L_DFsr10m): "##0" & "°".
QString DirectionSpanCaption(int degrees);
// The magnetic course of runway end `end` (1: the end of `runwayCourse`, the
// setting Kurs1; 2: the reciprocal end) as three digits, as the runway-end
// options and the wind meters' journal lines show it: ((end - 1) x 180 +
// Kurs1) Mod 360 with "000" (end 2 of 250 gives "070", end 1 of 360 "000").
QString RunwayEndCourseText(int runwayCourse, int end);

// ---- Cloud base ----

// Cloud base of a point (L_NGO; m or a cloud code): -1008 ">1000", -1003 "<"
// & `minCloudBase` ("<10"), -1002 ">2000", -1001 ">7500", else the number
// (the no-data code included: the writer skips it).
QString CloudBaseCaption(int16_t value, float minCloudBase);
// Two-minute cloud base (Ngo_Ruch): as CloudBaseCaption, but no data (-1000)
// is empty.
QString CloudBase2MinCaption(int16_t value, float minCloudBase);
// A cloud base entered by hand (Ngo_Ruch of the end in use), a whole number
// of metres or -1003: "####0", or "<" & `minCloudBase`.
QString ManualCloudBaseCaption(int16_t value, float minCloudBase);

// The observer's first cloud layer (L_HNDL(0)): the code cut or padded with
// blanks to 6 characters ("FEW" gives "FEW   ").
QString FirstCloudLayerCaption(const QString& code);
// A further cloud layer (L_HNDL(1), (2)): a blank, the height as a whole
// number after one blank, two blanks, the code: 600 and "BKN" give
// "  600  BKN".
QString UpperCloudLayerCaption(double height, const QString& code);
// The height UpperCloudLayerCaption(height, code) shows.
double ShownUpperCloudLayerHeight(double height);

// ---- Present weather ----

// The present weather group (L_HNDL(3)): the code cut or padded with blanks
// to 18 characters, the field the reports and the link carry.
QString PresentWeatherCaption(const QString& code);

// ---- MOR and RVR ----

// MOR of a point (L_MDV): no data empty, -1011 "0", -1006 "M" &
// `minMorForRvr`, -1005 "////M", -1004 ">" & `maxMor`, else the number.
QString MorCaption(int16_t mor, float minMorForRvr, float maxMor);
// The manual MOR (L_MDV of the end in use): no data empty, -1015 (not
// observed) "////", else the number ("0" for nothing seen).
QString ManualMorCaption(float mor);
// RVR of a point (L_RVR): no data empty, -1009 "BLW 200", -1010 "BLW 50",
// -1012 "////M", a number above -2000 as it is, else ">" & -rvr (-2200 gives
// ">2200").
QString RvrCaption(int16_t rvr);
// The RVR of the manual MOR (L_RVR of the end in use): no data empty, -1009
// "BLW 200", -1010 "BLW 50" (nothing seen), -1015 (not observed) "////",
// anything else its plain number.
QString ManualRvrCaption(int rvr);
// The RVR of a manual MOR below the RVR limit (L_RVR): "M" & the RVR of the
// limit.
QString RvrBelowLimitCaption(int rvr);
// The ten-minute MOR (L_MDVS) of the meters: no data empty, -1004 ">6000",
// -1005 and -1011 " 0" (with its blank), else the number.
QString Mor10mCaption(float mor);
// The reading of a MOR meter beside the reported value (L_MDV_Dop): "#0000"
// of a reading of 0 or more, else empty.
QString MorReadingCaption(float mor);
// The ten-minute RVR (L_RVRS) of the meters: "###0" (1234.5 gives "1235").
QString Rvr10mCaption(double rvr);
// The ten-minute RVR above what the meter measures (L_RVRS): ">" & the RVR.
QString Rvr10mAboveCaption(double rvr);
// The ten-minute RVR (L_RVRS) below what the lights let be measured: "M200"
// for -1009 (below 200 m), else "M50".
QString Rvr10mBelowCaption(int rvrCode);
// The RVR after the "M" of Rvr10mBelowCaption(rvrCode): 200 or 50.
double ShownRvr10mBelow(int rvrCode);
// The ten-minute RVR (L_RVRS) below the lowest RVR the smallest MOR gives:
// "M" & "###0" of that RVR.
QString Rvr10mBelowLowestCaption(double rvr);
// The RVR after its "M".
double ShownRvr10mBelowLowest(double rvr);
// The ten-minute MOR (L_MDVS) of a manual MOR: -1015 "////", no data empty,
// else the number.
QString ManualMor10mCaption(int16_t manualMor);
// The ten-minute RVR caption (L_RVRS) of a manual RVR: -1000 and -1015
// empty, 0 "M50", -1009 "M200", -1007 ">2000", any other value its number.
QString ManualRvr10mCaption(int16_t manualRvr);
// The RVR after the "M" of ManualRvr10mCaption(manualRvr) (50 or 200); none
// for the captions without one.
std::optional<double> ShownManualRvr10mBelow(int16_t manualRvr);
// The same while the manual MOR is below the RVR limit (-1006): a positive
// RVR "M" & the number, -1009 "M200", anything else empty.
QString ManualRvr10mBelowLimitCaption(int16_t manualRvr);
// The RVR after the "M" of ManualRvr10mBelowLimitCaption(manualRvr); none
// for an empty caption.
std::optional<double> ShownManualRvr10mBelowLimit(int16_t manualRvr);

// The RVR change over the ten-minute period (L_DRVR), `change` a whole number
// of tens of metres: 50 or more "ув." & the change, -50 or less "ум." & its
// size, else " - нет".
QString RvrChangeCaption(int change);
// The change RvrChangeCaption(change) shows, + up and - down; none for
// " - нет".
std::optional<double> ShownRvrChange(int change);
// L_DRVR without an RVR: " ".
QString NoRvrChangeCaption();
// The period of the ten-minute RVR (LabelToscRVR) without an RVR.
QString NoRvr10mCaption();
// The period of the ten-minute RVR (LabelToscRVR): "RVR за " & minutes &
// " мин".
QString RvrPeriodCaption(int minutes);
// The period of a ten-minute RVR of the last minute alone (LabelToscRVR).
QString RvrLastMinuteCaption();

// ---- Pressure, temperature, humidity ----

// Station pressure, hPa: "###0.0" ("1013.2").
QString PressureCaption(float hpa);
// QNH: "###0.0" & " гПа (" & mm Hg "###0.0" & "мм)", the millimetres from
// the unrounded hPa: 1013.2 gives "1013.2 гПа (759.9мм)".
QString QnhCaption(float hpa);
// The hPa QnhCaption(hpa) shows.
double ShownQnh(float hpa);
// QFE: as QNH, but the millimetres from the hPa as shown (rounded to one
// decimal): 745.26 gives "745.3 гПа (559.0мм)".
QString QfeCaption(float hpa);
// The hPa QfeCaption(hpa) shows.
double ShownQfe(float hpa);
// The whole hectopascal of QNH as the QNH label's tag: the integer part of
// QNH rounded to one decimal ("1014" for 1013.96), "-1000" without QNH.
QString QnhTag(float qnh);
// Air temperature and dew point, °C: "##0.0".
QString TemperatureCaption(float celsius);
// The number TemperatureCaption(celsius) shows.
double ShownTemperature(float celsius);
// Relative humidity, %: "##0".
QString HumidityCaption(int16_t percent);

}  // namespace ostrel
