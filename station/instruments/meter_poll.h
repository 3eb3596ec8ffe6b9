#pragma once
// The poll cycle of the meters: once a second (one pass of the main cycle)
// one tick of every meter. A tick lets the meter's decoder look for a
// finished exchange (it never waits for a meter), turns the decoder's
// PollResult into link supervision (the link lost at the fourth bad answer
// counted since it was last restored, restored at the next good one) and
// samples for processing, and every poll period queues a new measuring
// request. The meter groups: wind (per runway course), cloud base and MOR
// (per point), then pressure, temperature and humidity, and the soil sensors.
#include <cstdint>
#include <functional>

#include "station/instruments/base/meter_type.h"
#include "station/model/meter_links.h"  // IsActiveWindMeterOk, IsActiveCloudMeterOk, IsActiveMorMeterOk
#include "station/model/meter_records.h"

namespace ostrel {

class Station;

// The decoder of a record's type in a group: the table's (TableDecoder,
// station/instruments/meter_types.h). nullptr: the type has none, its ticks
// give result 0.
using FindDecoderFn = DecodeAnswerFn (*)(MeterGroup group, int16_t code);
DecodeAnswerFn TableDecoder(MeterGroup group, int16_t code);

// What the poll is made of beyond the station: the program uses the
// defaults; tests and benchmarks give decoders of their own and watch the
// samples handed to processing.
struct PollSeams {
  FindDecoderFn Decoders = TableDecoder;
  // Sees each sample of a wind, cloud-base or MOR meter (place, slot and the
  // two values) before it goes to processing.
  std::function<void(MeterGroup group, int16_t place, int16_t slot, float value1, float value2)> OnSample;
};

// One tick of every meter group, called once per main-cycle pass.
void POS_All_Datch(Station& station, const PollSeams& seams = {});

// One tick of the wind, cloud-base and MOR meters.
void PollWindMeters(Station& station, const PollSeams& seams = {});
void PollCloudMeters(Station& station, const PollSeams& seams = {});
void PollMorMeters(Station& station, const PollSeams& seams = {});

// A meter's link restored (link flag up, error counter 0, and the group's
// effects on the main window) and lost (link flag down, and the group's
// effects on the main window and its service window). Also called by the
// meter dialogs and the ПЕЛЕНГ reader.
void MarkWindMeterRestored(Station& station, int16_t course, int16_t slot);
void MarkWindMeterFaulty(Station& station, int16_t course, int16_t slot);
void MarkCloudMeterRestored(Station& station, int16_t point, int16_t slot);
void MarkCloudMeterFaulty(Station& station, int16_t point, int16_t slot);
void MarkMorMeterRestored(Station& station, int16_t point, int16_t slot);
void MarkMorMeterFaulty(Station& station, int16_t point, int16_t slot);

// The texts of the link messages: the status line (after the time) and the
// journal, each followed by the meter name.
inline constexpr char16_t kLinkRestoredStatus[] = u" Восстановлена связь с измерителем ";
inline constexpr char16_t kLinkRestoredJournal[] = u" Восстановлена связь с измерителем: ";
inline constexpr char16_t kLinkLostStatus[] = u" Потеряна связь с измерителем ";
inline constexpr char16_t kLinkLostJournal[] = u" Потеряна связь с измерителем: ";
// What a service window shows for a lost meter (palette colour 4).
inline constexpr char16_t kMeterFaultyText[] = u"Измеритель неисправен";

}  // namespace ostrel
