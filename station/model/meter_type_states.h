#pragma once
// What the meter types keep from one tick to the next beyond the meter
// records (for instance the МАРК-60's last status bits per course). Each
// type owns its member; nothing else writes it, except where a member says
// so.
#include "station/model/itv_meter_state.h"

namespace ostrel {

struct MeterTypeStates {
  Bar1MeterState Bar1;     // the pressure meter
  ItvMeterState Itv;       // the temperature, humidity and precipitation channels
  ImitatorRandom Imitator;  // the imitators of the pressure and ИТВ channels
};

}  // namespace ostrel
