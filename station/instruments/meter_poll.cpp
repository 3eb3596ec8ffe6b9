#include "station/instruments/meter_poll.h"

#include "station/model/station.h"

namespace ostrel {

void POS_All_Datch(Station&) {
  // Filled when the poll cycle is built.
}

bool IsActiveMorMeterOk(const Station& station, int16_t point) {
  // Until the poll cycle keeps the links: a meter in use counts as answering.
  return point >= 0 && point <= 2 && station.Meters.ActiveMorMeter.at(static_cast<size_t>(point)) != 0;
}

}  // namespace ostrel
