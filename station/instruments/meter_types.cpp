/*
 * Holds every meter type in one constant array and answers two lookups on it: by settings text and
 * by a record's type code, each within a group. Both scan in array order and return the first
 * match, so codes shared by several groups, such as kImitator and kPelengOrPromin, resolve by
 * group. Entries with a null decoder are types the settings accept but whose polls decode nothing.
 */
#include "station/instruments/meter_types.h"

#include "station/instruments/dvo/dvo_decoder.h"
#include "station/instruments/fi1/fi1.h"
#include "station/instruments/lvvh/lvvh_decoder.h"
#include "station/instruments/m63/m63.h"
#include "station/instruments/mark60/mark60.h"
#include "station/instruments/promin/promin_decoder.h"
#include "station/instruments/vv1/vv1.h"

namespace ostrel {

namespace {

// The decoders are the types' own (station/instruments/<type>/); a type
// without one is configured but hands nothing to the poll.
constexpr MeterTypeEntry kTable[] = {
    {kImitator, MeterGroup::Mor, u"Imit", nullptr},
    {kPelengOrPromin, MeterGroup::Mor, u"ПЕЛЕНГ", nullptr},
    {kVv1, MeterGroup::Mor, u"ВВ-1", DecodeVv1Answer},
    {kFi1, MeterGroup::Mor, u"ФИ-1", DecodeFi1Answer},
    {kDvo, MeterGroup::Cloud, u"ДВО", DecodeDvoAnswer},
    {kLvvh, MeterGroup::Cloud, u"ЛВВХ", DecodeLvvhAnswer},
    {kPelengOrPromin, MeterGroup::Cloud, u"ПРОМИНЬ", DecodeProminAnswer},
    {kImitator, MeterGroup::Wind, u"Imit", nullptr},
    {kMark60, MeterGroup::Wind, u"МАРК-60", DecodeMark60Answer},
    {kM63, MeterGroup::Wind, u"М63", DecodeM63Answer},
    {kImitator, MeterGroup::Pressure, u"Imit", nullptr},
    {kBar1, MeterGroup::Pressure, u"БАР1", nullptr},
    {kImitator, MeterGroup::Itv, u"Imit", nullptr},
    {kItv, MeterGroup::Itv, u"ИТВ_Тв", nullptr},
    {kItv, MeterGroup::Itv, u"ИТВ_Вл", nullptr},
    {kItv, MeterGroup::Itv, u"ИТВ_Ос", nullptr},
};

}  // namespace

std::span<const MeterTypeEntry> MeterTypeTable() { return kTable; }

const MeterTypeEntry* MeterTypeOfText(MeterGroup group, const QString& text) {
  for (const MeterTypeEntry& e : kTable) {
    // The Itv group has three kItv rows that differ only by text, so this text lookup tells them
    // apart.
    if (e.Group == group && text.compare(QString::fromUtf16(e.SettingsText), Qt::CaseInsensitive) == 0) return &e;
  }
  return nullptr;
}

const MeterTypeEntry* FindMeterType(MeterGroup group, int16_t code) {
  if (code == kNoMeter) return nullptr;
  // Every imitator code folds into kImitator, so one row per group serves all of them.
  const int16_t key = IsImitator(code) ? int16_t{kImitator} : code;
  for (const MeterTypeEntry& e : kTable) {
    // Group Itv with code kItv always finds the first of its rows, ИТВ_Тв.
    if (e.Group == group && e.Code == key) return &e;
  }
  return nullptr;
}

}  // namespace ostrel
