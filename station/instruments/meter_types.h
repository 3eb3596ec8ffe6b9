#pragma once
// The table of meter types: every type the settings may name, by group and
// settings text, with its code and its decoder. The meter readers look a
// settings text up here; the poll looks a record's MeterType up here and
// calls the decoder it finds.
#include <QString>

#include <span>

#include "station/instruments/base/meter_type.h"

namespace ostrel {

// Every entry, in the order of the groups and of their settings texts.
std::span<const MeterTypeEntry> MeterTypeTable();

// The type of a settings text in a group, the whole text compared without
// regard to letter case; nullptr for a text that is no type of the group.
const MeterTypeEntry* MeterTypeOfText(MeterGroup group, const QString& text);

// The entry of a record's MeterType in a group (any code above 900 is the
// imitator); nullptr for 0 or a code the group does not have.
const MeterTypeEntry* FindMeterType(MeterGroup group, int16_t code);

}  // namespace ostrel
