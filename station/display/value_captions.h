#pragma once
// The value captions of the main window, as data: every 15 s OtobrInfo turns
// CurrentValues into the texts of the value labels (wind per runway end, cloud
// base, MOR and RVR per point, pressure, temperature and humidity) in
// Station::Labels. The window paints them; the report composer and the data
// link read them, so their texts are a shared format, byte for byte: the
// mean speed ends in " м/с" with a Cyrillic es, the maximum speed and the
// wind components in " м/c" with a Latin c.
//
// The caption texts are the forms of station/model/value_texts.h (one home
// for every caption form); the Show... writers choose the meter in use of
// each place and write the labels. Nothing here changes the station's
// values: the RVR that is not kept while every point's MOR is 1500 m or more
// is dropped by the processing before the refresh (ForgetRvrWhileMorHigh,
// station/processing/mor_rvr.h).
#include <QString>

#include <cstdint>

#include "station/model/current_values.h"
#include "station/model/meter_records.h"
#include "station/model/value_texts.h"

namespace ostrel {

class Station;

// The QNH change alarm: the tag (QnhTag) changed from a whole hectopascal
// seen at the refresh before (not after start, not after a refresh without
// QNH) and there is a QNH now.
bool QnhChangeAlarm(const QString& oldTag, const QString& newTag, float qnh);

// ---- Lowest MOR of the points ----

// The lowest MOR of the points as a number is LowestPointMor
// (station/model/value_helpers.h).
// The lowest MOR for the quick-look window: ">6000" for above 6000, "M" & `minMor`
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
// the points is below 1500 m; otherwise L_RVR is emptied (the processing has
// dropped the stored RVR then).
void ShowMorRvrValues(Station& station, int point);
// Station pressure, QNH and QFE of both ends; a change of the whole
// hectopascal of QNH asks the window for the QNH blink
// (Screen.Alarms.QnhBlinkOn: its timer runs) and plays "izmQNH.wav".
void ShowPressureValues(Station& station);
// Air temperature ("##0.0"), humidity ("##0") and dew point ("##0.0").
void ShowTemperatureHumidity(Station& station);

// The lowest MOR of the three points as its caption (">6000", the value, the
// "M" form), empty when no point has data.
QString LowestPointMorText(const Station& station);

}  // namespace ostrel
