#pragma once
// What the meter types keep from one tick to the next beyond the meter
// records (for instance the МАРК-60's last status bits per course). Each
// type owns its member; nothing else writes it, except where a member says
// so.
#include <QByteArray>

#include <array>
#include <cstdint>

#include "station/model/itv_meter_state.h"
#include "station/model/timed_series.h"

namespace ostrel {

// A ПЕЛЕНГ MOR meter, per point and slot (index point + 3 x (slot - 1)): what
// its last message said and how long it has been silent.
struct PelengMeterState {
  uint8_t StatusCode = 0;  // status digit of the last message
  uint8_t ModeCode = 0;    // mode digit of the last message (base and period)
  // Line reads without valid data from the meter, 0..60 (60: the link is
  // declared lost); the link restore of the MOR poll sets it to 0.
  uint8_t SilenceCount = 0;
  uint8_t LastStatusCode = 0;  // the status the driver last acted on
  // MOR of the message being handled: 0 nothing, -1000 the message carried
  // 0 (or no base); between two reads it is always 0.
  float MorValue = 0;
  // Silence count while the MOR service window shows the meter's point, 0..16.
  int32_t ServiceSilentTicks = 0;
  int32_t NearBaseValue = 0;  // near-base value of the last message, m
  int32_t FarBaseValue = 0;   // far-base value of the last message, m
};

// A serial line of the ПЕЛЕНГ meters (at most two).
struct PelengPort {
  int16_t PortNumber = 0;  // n of "COMn"
  int32_t Handle = 0;      // the serial-line handle
};

// Which line and channel a ПЕЛЕНГ meter of a point and slot sends on.
struct PelengAssignment {
  int16_t PortIndex = 0;  // 1 or 2; 0: no ПЕЛЕНГ meter at this point and slot
  int16_t Channel = 0;    // 1..4
};

// The ПЕЛЕНГ lines: opened at start-up by the MOR meter set-up, read by the
// MOR poll.
struct PelengLineTable {
  int16_t PelengPortCount = 0;               // lines open, 0..2
  std::array<PelengPort, 2> PelengPorts{};   // index line - 1
  // What each line delivered and is not yet cut into messages (bounded).
  std::array<QByteArray, 2> PelengRecvBuffers{};
  std::array<PelengAssignment, 6> PelengAssignments{};  // index point + 3 x (slot - 1)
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
  PelengLineTable PelengLines;
  // The one-minute MOR window of each ПЕЛЕНГ meter (index point + 3 x (slot
  // - 1)); emptied by the MOR meter set-up.
  std::array<TimedSeries, 6> PelengMorSeries{};
  Mark60State Mark60;
  Bar1MeterState Bar1;      // the pressure meter
  ItvMeterState Itv;        // the temperature, humidity and precipitation channels
  ImitatorRandom Imitator;  // the imitators of the pressure and ИТВ channels
};

}  // namespace ostrel
