#pragma once
// The state of the instruments beyond the meter records: the soil sensors and
// the values entered by hand in place of a meter.
#include <QString>

#include <array>
#include <cstdint>

namespace ostrel {

// Soil temperature sensors 1..13 (element 0 unused).
struct SoilState {
  std::array<float, 14> SoilValue{};  // last valid temperature, -1000 none
  float Tg0Max = 0;                   // running maximum of sensor 1 since the last term
  float Tg0Min = 0;                   // running minimum of sensor 1
  float Ta2Min = 0;                   // running minimum of sensor 2

  // The soil settings (Vekl_Pochva.ini), read once at start-up.
  bool SoilSensorsOn = false;  // the soil sensors are configured; else none is polled
  int16_t VremyaOprosa = 0;    // the file's poll interval; read and kept, used by nothing
  // Coefficients of each sensor (sections "Pochva_" + sensor, keys A, B, C, R0).
  std::array<float, 14> SoilA{}, SoilB{}, SoilC{}, SoilR0{};
  std::array<int32_t, 14> SoilSensorComplex{};  // exchange complex, 0 when none
  std::array<bool, 14> SoilSensorEnabled{};     // the sensor has a complex

  // Poll ticks since the last measuring request to sensors 1 and 2 (0..60).
  // (What the soil page shows is on the screen: ObserverScreen::Soil.)
  int16_t SoilRequestTicks = 0;
};

// Values the observer enters by hand in place of a meter (and the
// imitators' values), preset by start-up.
struct ManualEntries {
  bool ManualSingleLight = false;  // the manual visibility is a single-light distance
  float ManualPressure = 0;        // hPa, imitator and manual entry (a whole number)
  float ManualTemperature = 0;     // °C (a whole number)
  float ManualHumidity = 0;        // % (a whole number)
  float ManualPrecipitation = 0;   // mm, the precipitation imitator's base
};

}  // namespace ostrel
