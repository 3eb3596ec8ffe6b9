#pragma once
// The value captions of the main window, as data: every 15 s OtobrInfo turns
// CurrentValues into the texts of the value labels (wind per runway end, cloud
// base, MOR and RVR per point, pressure, temperature and humidity) in
// Station::Labels. The window paints them; the report composer and the data
// link read them, so their texts are a shared format, byte for byte: the
// mean speed ends in " м/с" with a Cyrillic es, the maximum speed and the
// wind components in " м/c" with a Latin c.
//
// The caption texts are plain functions of values (the ...Caption
// functions); the Show... writers choose the meter in use of each place and
// write the labels.
#include <QString>

#include <cstdint>

#include "station/processing/value_texts.h"
#include "station/model/current_values.h"
#include "station/model/meter_records.h"

namespace ostrel {

class Station;
struct MainSettings;

// ---- Caption texts ----

// Mean wind speed: "#0.0" & " м/с" (Cyrillic es).
QString WindSpeedCaption(float speed);
// A direction or sector edge: "000" & "°" (5 gives "005°").
QString DirectionCaption(int degrees);
// The sector from `dirMin` clockwise to `dirMax` is wider than 180°, shown as
// "VRB": ((dirMax - dirMin + 360) Mod 360) > 180; equal edges never are.
bool IsVariableSector(int dirMax, int dirMin);
// Maximum speed and along-runway component: "#0.0" & " м/c" (Latin c).
QString SpeedCaption(float speed);
// Maximum crosswind, + from the left: "2.3 м/c Слева"; 0 and negative values
// from the right ("0.0 м/c Справа", -3 gives "3.0 м/c Справа").
QString CrosswindCaption(float crosswind);
// Cloud base of a point (m or a cloud code): ">1000", "<" & `minCloudBase`,
// ">2000", ">7500", else the number (the no-data code included: the writer
// skips it).
QString CloudBaseCaption(int16_t value, float minCloudBase);
// Two-minute cloud base: as CloudBaseCaption, but no data (-1000) is empty.
QString CloudBase2MinCaption(int16_t value, float minCloudBase);
// MOR of a point: no data empty, -1011 "0", -1006 "M" & `minMorForRvr`,
// -1005 "////M", -1004 ">" & `maxMor`, else the number.
QString MorCaption(int16_t mor, float minMorForRvr, float maxMor);
// RVR of a point: no data empty, -1009 "BLW 200", -1010 "BLW 50", -1012
// "////M", a number above -2000 as it is, else ">" & -rvr (-2200 gives
// ">2200").
QString RvrCaption(int16_t rvr);
// The pressure, temperature and humidity captions (PressureCaption,
// QnhCaption, QfeCaption, TemperatureCaption, HumidityCaption) are the
// processing's, station/processing/value_texts.h: the values' writers and the
// refresh use the same forms.
// The whole hectopascal of QNH as the QNH label's tag: the integer part of
// QNH rounded to one decimal ("1014" for 1013.96), "-1000" without QNH.
QString QnhTag(float qnh);
// The QNH change alarm: the tag changed from a whole hectopascal seen at the
// refresh before (not after start, not after a refresh without QNH) and
// there is a QNH now.
bool QnhChangeAlarm(const QString& oldTag, const QString& newTag, float qnh);

// ---- Lowest MOR of the points ----

// The lowest MOR of the points 0, 1, 2 with a meter in use (m or a code):
// -1006 or -1005 at a point gives -1005 at once; -1004 counts as 6001;
// no data is skipped; 9999 when no point has a value.
int16_t LowestPointMor(const CurrentValuesRecord& values, const MeterTables& meters);
// The same for the quick-look window: ">6000" for above 6000, "M" & `minMor`
// for -1005, empty when no point has a value (no data and 0 are skipped). A
// lowest value that is another code (-1006, -1011) is shown as the MOR
// caption shows it ("M" & `minMorForRvr`, "0"), never as the code.
QString LowestPointMorText(const CurrentValuesRecord& values, const MeterTables& meters, float minMor,
                           float minMorForRvr);

// ---- The caption writers ----

// Every 15 s: every value caption from CurrentValues, in this order:
// ShowWindValues(1), (2); ShowCloudBaseValues(0), (1), (2);
// ShowCloudBase2Min; ShowMorRvrValues(0), (1), (2); ShowPressureValues;
// ShowTemperatureHumidity.
void OtobrInfo(Station& station);
// The 2-minute wind of runway end `end` 1..2; nothing while the wind meter
// in use is not working or has no 2-minute mean.
void ShowWindValues(Station& station, int end);
// The latest cloud base of point `point` 0..2 (L_NGO); nothing while the
// cloud-base meter in use is not working or has no value.
void ShowCloudBaseValues(Station& station, int point);
// The 2-minute cloud base of both runway ends (Ngo_Ruch, pale cyan text); in
// manual cloud mode the end in use keeps the manual cloud base.
void ShowCloudBase2Min(Station& station);
// MOR and RVR of point `point` 0..2; nothing in manual MOR mode or when the
// point has no MOR meter in use. RVR is shown only while the lowest MOR of
// the points is below 1500 m; otherwise L_RVR is emptied and the point's
// stored RVR set to -1000.
void ShowMorRvrValues(Station& station, int point);
// Station pressure, QNH and QFE of both ends; a change of the whole
// hectopascal of QNH asks the window for the QNH blink
// (Station::Alarms.StartQnhBlink) and plays "izmQNH.wav".
void ShowPressureValues(Station& station);
// Air temperature ("##0.0"), humidity ("##0") and dew point ("##0.0").
void ShowTemperatureHumidity(Station& station);

// The lowest MOR of the three points as its caption (">6000", the value, the
// "M" form), empty when no point has data.
QString LowestPointMorText(const Station& station);

// The wind labels of runway end `end` (1 or 2) in the manual look (a manual
// wind is shown there) or back in the sensor look with their captions
// emptied.
void MarkWindManual(Station& station, int16_t end);
void MarkWindSensor(Station& station, int16_t end);

}  // namespace ostrel
