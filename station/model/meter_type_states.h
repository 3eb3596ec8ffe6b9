#pragma once
// What the meter types keep from one tick to the next beyond the meter
// records (for instance the МАРК-60's last status bits per course). Each
// type owns its member; nothing else writes it, except where a member says
// so.
#include <QByteArray>

#include <array>
#include <cstdint>

#include "station/model/itv_meter_state.h"

namespace ostrel {

// A ПЕЛЕНГ MOR meter, per point and slot (index point + 3 x (slot - 1)).
struct PelengMeterState {
  // Reads without a message from the meter; the link restore of the MOR poll
  // sets it to 0.
  uint8_t SilenceCount = 0;
};

// The МАРК-60's: its last answer and the status bits of each course.
struct Mark60State {
  // The last answer read (its 32-character buffer), of whichever course and slot.
  QByteArray LastMark60Answer;
  // Status bits 0..7 (0 or 1) of the last answer of each course (index
  // course - 1) whose frame held; the main and the reserve meter of a course
  // share a row.
  std::array<std::array<uint8_t, 8>, 2> Mark60StatusBits{};
};

struct MeterTypeStates {
  std::array<PelengMeterState, 6> Peleng{};
  Mark60State Mark60;
  Bar1MeterState Bar1;      // the pressure meter
  ItvMeterState Itv;        // the temperature, humidity and precipitation channels
  ImitatorRandom Imitator;  // the imitators of the pressure and ИТВ channels
};

}  // namespace ostrel
