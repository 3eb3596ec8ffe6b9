#pragma once
// What the meter types keep from one tick to the next beyond the meter
// records (for instance the МАРК-60's last status bits per course). Each
// type owns its member; nothing else writes it.
namespace ostrel {

struct MeterTypeStates {};

}  // namespace ostrel
