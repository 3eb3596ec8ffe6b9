#pragma once
// What the meter types keep from one tick to the next beyond the meter
// records (for instance the МАРК-60's last status bits per course). Each
// type owns its member; nothing else writes it, except where a member says
// so.
#include <array>
#include <cstdint>

namespace ostrel {

// A ПЕЛЕНГ MOR meter, per point and slot (index point + 3 x (slot - 1)).
struct PelengMeterState {
  // Reads without a message from the meter; the link restore of the MOR poll
  // sets it to 0.
  uint8_t SilenceCount = 0;
};

struct MeterTypeStates {
  std::array<PelengMeterState, 6> Peleng{};
};

}  // namespace ostrel
