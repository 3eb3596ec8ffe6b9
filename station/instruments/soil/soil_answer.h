#pragma once
// The answers of the soil temperature sensors. They speak the ИТВ's frames
// (station/instruments/itv): format A in the older protocol (main setting
// Type_ITV 0), format B in the newer one, for all sensors alike; the raw
// value is the resistance of the sensor, turned into a temperature with the
// sensor's coefficients (SoilValueToTemperature).
//
//   format A: the frame passes CheckItvFrame, characters 6..9 are "6611",
//             characters 10..11 "??" mean no value, characters 10..17 the
//             raw value in the older protocol's notation (HexToItvFloat);
//   format B: the frame passes HexSumOk, the byte at characters 6..7 FF
//             means no value, characters 6..13 the raw value as an IEEE
//             single (HexToSingle).
#include <QByteArrayView>
#include <QString>

#include <cstdint>

namespace ostrel {

class Station;

// What a frame holds.
struct SoilFrameReading {
  enum Kind {
    kRaw,         // a raw value
    kBad,         // fails its checks or has no value: "---", nothing reported
    kFrameFault,  // a field that must be hexadecimal is not: reported as a frame fault
  } kind = kBad;
  float Raw = 0;
  bool FrameOk = true;  // format A: the frame passed its checks (ItvFrameOk)
};
SoilFrameReading ReadSoilFrameA(QByteArrayView frame);
SoilFrameReading ReadSoilFrameB(QByteArrayView frame);

// The temperatures a sensor can give, °C, limits included.
inline constexpr float kSoilLowest = -50.0F;
inline constexpr float kSoilHighest = 100.0F;
inline bool SoilTemperatureAccepted(float t) { return t >= kSoilLowest && t <= kSoilHighest; }

// The answer of soil sensor `sensor` (1..13) on `complex`: 0 no command,
// 1 under way, 2 a good temperature in `value`, 3 a bad or failed answer. A
// finished command is always dismissed. Wrong coefficients switch the
// sensor off for the rest of the run and tell the observer (after the poll);
// a frame fault is journalled and shown on the status line.
int16_t ParseSoilAnswerA(Station& station, int16_t sensor, int32_t complex, float& value);
int16_t ParseSoilAnswerB(Station& station, int16_t sensor, int32_t complex, float& value);

// The notice of wrong coefficients of a sensor.
QString SoilCoefficientFaultText(int sensor);
// The journal line of a frame fault (the status line has it after the time
// "hh:nn:ss " and a blank).
inline constexpr char16_t kSoilFrameFault[] = u"Ошибка контрольной суммы принятого кадра в измерителе ИТВ!!!!";

}  // namespace ostrel
