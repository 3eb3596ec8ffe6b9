#pragma once
// The БАР1 station-pressure meter.
//
// Its answer: a start character, the status (character 2: "0" when the
// reading is valid), the pressure in hundredths of a hectopascal as six
// hexadecimal digits (characters 3..8) and an end character. A valid
// reading outside 650..1100 hPa is doubtful: it does not reach the
// processing and turns the loss and restore messages into those of the
// readings.
#include <QByteArrayView>

#include <cstdint>

namespace ostrel {

class Station;

// The range a pressure must lie in, hPa, limits included.
inline constexpr float kBaroLowest = 650.0F;
inline constexpr float kBaroHighest = 1100.0F;

struct BaroReading {
  enum Kind {
    kGood,      // a valid pressure within the range
    kDoubtful,  // a valid pressure outside the range
    kInvalid,   // the meter's status says the reading is not valid
  } kind = kInvalid;
  float Pressure = 0;  // hPa, whatever the kind
};

// The reading of an answer frame (the bytes as they arrived).
BaroReading ReadBaroFrame(QByteArrayView frame);

// The decoder procedure: the PollResult of the meter's exchange on `complex`
// (0 nothing finished or a control command done, 1 under way, 2 a good
// pressure in `pressure`, 3 a failed exchange, an invalid or a doubtful
// reading).
int16_t DecodeBaroAnswer(Station& station, int32_t complex, float& pressure);

// What the status line shows when the meter says its reading is not valid.
inline constexpr char16_t kBaroInvalidStatus[] = u"Текущие показания барометра недостоверны";

}  // namespace ostrel
