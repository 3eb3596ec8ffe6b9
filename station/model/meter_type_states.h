#pragma once
// What the meter types keep from one tick to the next beyond the meter
// records (for instance the МАРК-60's last status bits per course). Each
// type owns its member; nothing else writes it.
#include <QByteArray>

#include <array>
#include <cstdint>

namespace ostrel {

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
  Mark60State Mark60;
};

}  // namespace ostrel
