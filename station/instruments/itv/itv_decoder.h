#pragma once
// The ИТВ meter's answers: air temperature (channel 0), relative humidity
// (1) and precipitation (2), in the older protocol (DecodeItvAnswer, main
// setting Type_ITV 0) or the newer one (DecodeItvAnswer2).
//
// The pure part reads a frame (ReadItvFrame), turns a raw reading into the
// channel's value (ItvChannelValue, ItvRangeCheck) and a precipitation count
// into an amount (PrecipitationAmount). The decoder procedures ask the
// exchange engine for the channel's finished exchange, decode it, write the
// meter dialog's labels while it serves the channel, and dismiss the
// exchange; the poll (PollItvMeters) turns their PollResult into link
// supervision and values for the processing.
#include <QByteArrayView>
#include <QDateTime>
#include <QString>

#include <cstdint>
#include <optional>

#include "station/model/itv_meter_state.h"

namespace ostrel {

class Station;

enum class ItvProtocol { Older, Newer };
// Type_ITV 0 is the older protocol, any other value the newer one.
inline ItvProtocol ItvProtocolOf(int16_t typeItv) { return typeItv == 0 ? ItvProtocol::Older : ItvProtocol::Newer; }

// The "no amount" of precipitation: the counter could not be read into an
// amount after the channel had been lost for more than 30 minutes. It never
// enters a sum.
inline constexpr float kNoPrecipitationAmount = -99999.0F;

// The answers of the ИТВ family (the ИТВ channels and the soil sensors) are
// one frame, read into a buffer of this many characters (ReceivedFrame).
inline constexpr int kItvFrameBuffer = 32;

// What a frame of a channel holds.
struct ItvFrameReading {
  enum Kind {
    kBadFrame,  // fails its checks (a checksum fault)
    kNoValue,   // the meter says it has no value (newer protocol, FF)
    kRaw,       // a raw temperature or humidity reading
    kCount,     // a precipitation counter and its status
  } kind = kBadFrame;
  float Raw = 0;
  int16_t Count = 0;
  uint8_t Status = 0;
};

// Older protocol, temperature and humidity: bad unless CheckItvFrame passes,
// characters 6..9 are "6611" and characters 10..11 are not "??"; the raw
// value is HexToItvFloat of characters 10..17. Precipitation: bad unless
// CheckItvFrame passes and characters 6..9 are "6630".
// Newer protocol: bad unless the bytes add up (HexByteSumOk and HexSumOk);
// temperature and humidity: FF at characters 6..7 is no value, else the raw
// value is HexToSingle of characters 6..13 (a value field with characters
// that are no hexadecimal digits is a bad frame); precipitation: bad unless
// characters 6..9 are "6630". The counter of both: characters 10..15
// (ReadPrecipitationField, the digit shift in the older protocol only).
ItvFrameReading ReadItvFrame(QByteArrayView frame, int channel, ItvProtocol protocol);

// The value of a raw temperature or humidity reading with the calibration of
// the slot in use: A r² + B r + C when R0 is 0, else the resistance
// thermometer's temperature (SoilValueToTemperature). Nothing when the
// coefficients make the computation fail.
std::optional<float> ItvChannelValue(float r, float a, float b, float c, float r0);

// The range check of a channel's value: temperature -45..50 °C, humidity
// 5..105 % with values above 100 taken as 100. Nothing when it is out of
// range (the value is doubtful).
std::optional<float> ItvRangeCheck(int channel, float value);

// The amount of precipitation of a counter reading, mm, with `step` mm per
// count (coefficient B of the slot in use), and the counter state moved on:
//   - the first reading after start only sets the base (amount 0);
//   - status 0 and the count up by d: d steps;
//   - status 0 and a small step back (at most kPrecipitationStepBack): nothing;
//   - status 0 and a drop that is a plausible 16-bit wrap (at most
//     kPrecipitationWrapSteps steps across it): the steps across the wrap;
//   - anything else (a status, a drop that is no wrap): nothing, the new
//     count is the base; kNoPrecipitationAmount instead of 0 when the channel
//     had been lost for more than 30 minutes.
inline constexpr int kPrecipitationStepBack = 50;
inline constexpr int kPrecipitationWrapSteps = 1000;
float PrecipitationAmount(PrecipitationCounter& counter, int16_t count, uint8_t status, float step,
                          const QDateTime& now);

// The decoder procedures: the PollResult of the channel's exchange on
// `complex` (0 nothing finished, 1 under way or a control command done,
// 2 a good value in `value`, 3 a bad or missing answer, or a doubtful value).
int16_t DecodeItvAnswer(Station& station, int16_t channel, int32_t complex, float& value);
int16_t DecodeItvAnswer2(Station& station, int16_t channel, int32_t complex, float& value);

// The texts the decoders show and write.
inline constexpr char16_t kItvCoefficientFault[] =
    u"Для ИТВ записанны неверные коэффициенты. Датчик исключается из конфигурации.";
inline constexpr char16_t kItvCommandFailed1[] = u"Команда управления измерителем";
inline constexpr char16_t kItvCommandFailed2[] = u"НЕ ВЫПОЛНЕНА";
// Repeats of a failed control command before the observer is told.
inline constexpr int16_t kItvCommandRetries = 6;

}  // namespace ostrel
