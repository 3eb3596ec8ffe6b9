#pragma once
// What the meters decide about main-window controls other than the value
// labels (those are Station::Labels): whether each wind rose is shown and
// whether the soil-sensor page is available. The meter readers and the
// wind-meter restore and fault procedures write here; the window applies it
// after start-up's meter readers and after every pass of the main cycle.
#include <array>

namespace ostrel {

struct MeterDisplayState {
  // Winder1(1) and Winder1(2): the wind rose of runway end 1 and 2 (index end - 1).
  std::array<bool, 2> WinderVisible{true, true};
  // Page 1 ("Датчики почвы") of SSTab3.
  bool SoilTabAvailable = true;
};

}  // namespace ostrel
