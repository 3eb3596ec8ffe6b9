#include "station/instruments/itv_poll.h"

namespace ostrel {

void PollBaroMeters(Station&) {
  // Filled when the pressure meters are built.
}

void PollItvMeters(Station&) {
  // Filled when the temperature and humidity meters are built.
}

}  // namespace ostrel
