#pragma once
// What the meters decide about main-window controls other than the value
// labels (Station::Labels) and the wind roses (Station::Roses, whose
// visibility the wind-meter readers and the restore and fault procedures
// set): whether the soil-sensor page is available. The window applies it
// after start-up's meter readers and after every pass of the main cycle.
#include <array>

namespace ostrel {

struct MeterDisplayState {
  // Page 1 ("Датчики почвы") of SSTab3.
  bool SoilTabAvailable = true;
};

}  // namespace ostrel
