#pragma once
// What the pressure meter and the temperature, humidity and precipitation
// channels keep from one poll tick to the next beyond their records
// (BaroMeter, ItvMeters), and the random numbers of the built-in imitators.
#include <QDateTime>

#include <array>
#include <cstdint>
#include <random>

namespace ostrel {

// The pressure meter (БАР1).
struct Bar1MeterState {
  // The last value was refused as out of range: the loss and restore
  // messages then speak of the readings ("Сбой в показаниях ...",
  // "Восстановлены показания ...") rather than of the link.
  bool BaroValuesDoubtful = false;
  // Ticks the exchange of the meter in use has been under way; at a poll
  // period it is dismissed and counted as a bad answer.
  int16_t UnderWayTicks = 0;
};

// The counter of the precipitation channel: the instrument counts the steps
// of its tipping bucket in a 16-bit counter; the hour's precipitation is the
// steps between two readings times the step (coefficient B of the slot).
struct PrecipitationCounter {
  bool BaseSet = false;       // a reading since start gave the base
  float PrecipPrevCount = 0;  // the count of the last reading
  bool PrecipLost = false;    // the channel was lost ...
  QDateTime PrecipLostTime;   // ... at this time
};

// The temperature (0), humidity (1) and precipitation (2) channels (ИТВ).
struct ItvMeterState {
  // Per channel: the last value was refused (out of range, or the meter
  // said it has none); chooses the wording of the loss and restore messages.
  std::array<bool, 3> ItvValuesDoubtful{};
  // The last frame decoded passed its checks; set by the ИТВ decoders and by
  // the soil sensors' answer readers (the soil sensors speak the same frames).
  bool ItvFrameOk = true;
  PrecipitationCounter Precipitation;
  std::array<int16_t, 3> UnderWayTicks{};  // as Bar1MeterState::UnderWayTicks, per channel
};

// The random numbers of the built-in imitators (type code 1000): uniform in
// [0, 1), from a generator a test can seed, so it sees the same values every
// run. The same on every platform (no library distribution).
class ImitatorRandom {
 public:
  void Seed(uint32_t seed) { generator_.seed(seed); }
  // Rnd: uniform in [0, 1) with 24 random bits.
  float Rnd() { return static_cast<float>(generator_() >> 8) / 16777216.0F; }

 private:
  std::mt19937 generator_{12345u};
};

}  // namespace ostrel
