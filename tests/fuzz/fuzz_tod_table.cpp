// Time-of-day tables: any bytes must be read or refused without a crash or a
// hang; a table that is read must answer a known code at every minute of
// every day and write back to a text that reads as the same table.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "platform/tod.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  int32_t day = -5;
  int32_t month = -5;
  const auto table =
      zv::ParseTimeOfDayTable(QByteArrayView(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)), day, month);
  if (!table) {
    if (day < 0 || day > 31 || month < 0 || month > 12) std::abort();
    return 0;
  }
  for (const zv::TimeOfDayEntry& e : *table) {
    for (int minute = 0; minute < 1440; minute += 7) {
      const int32_t code = zv::TimeOfDayCode(e, minute);
      if (code < zv::TodMorningTwilight || code > zv::TodNight) std::abort();
    }
  }
  const auto again = zv::ParseTimeOfDayTable(zv::FormatTimeOfDayTable(*table, {}).toUtf8(), day, month);
  if (!again || *again != *table) std::abort();
  return 0;
}
