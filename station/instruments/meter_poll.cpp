#include "station/instruments/meter_poll.h"

#include "station/model/station.h"

namespace ostrel {

void POS_All_Datch(Station&) {
  // Filled when the poll cycle is built.
}

}  // namespace ostrel
