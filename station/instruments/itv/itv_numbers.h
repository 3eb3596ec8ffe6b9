#pragma once
// The frames and numbers of the ИТВ temperature, humidity and precipitation
// meter, which the soil temperature sensors speak too.
//
// Two protocols (the main setting Type_ITV chooses):
//   - the older one (Type_ITV 0): a frame begins "\0001"; its digits are the
//     characters with the codes 48..63, "0".."9" and ":".."?", each standing
//     for the low four bits of its code (":" is 10 ... "?" is 15); a frame
//     is good when its character pairs from the second character on, each
//     read as a byte, add up to 0 modulo 256 (CheckItvFrame). Numbers are
//     written in the meter's own floating-point notation (HexToItvFloat).
//   - the newer one: a start character, pairs of hexadecimal digits, an end
//     character; the bytes add up to 0 modulo 256 (HexSumOk). Numbers are
//     IEEE-754 singles in eight hexadecimal digits (HexToSingle).
//
// Character positions in the comments count from 1, as the meter's
// description counts them; frames are the bytes as they arrived.
#include <QByteArrayView>

#include <algorithm>
#include <cstdint>
#include <optional>

namespace ostrel {

// Characters position .. position + count - 1 (1-based) of a frame, as far
// as the frame reaches.
inline QByteArrayView ItvField(QByteArrayView frame, qsizetype position, qsizetype count) {
  const qsizetype from = position - 1;
  if (from >= frame.size()) return {};
  return frame.sliced(from, std::min(count, frame.size() - from));
}

// The frame holds `text` from character `position` (1-based) on.
inline bool ItvFieldIs(QByteArrayView frame, qsizetype position, QByteArrayView text) {
  return frame.size() >= position - 1 + text.size() && frame.sliced(position - 1, text.size()) == text;
}

// What HexToSingle and HexToItvFloat give for a text that is not eight
// characters long or begins "??" (the meter has no value).
inline constexpr float kNoItvNumber = -99.8F;

// 16 x (code of the first character And 15) + (code of the second And 15).
int HexPairValue(char first, char second);

// The older protocol's frame check: the frame begins "\0001" and the
// HexPairValue of its pairs starting at characters 2, 4, ... up to the
// length - 1 add up to 0 modulo 256.
bool CheckItvFrame(QByteArrayView frame);

// The newer protocol's frame check: the hexadecimal pairs starting at
// characters 2, 4, ... up to the length - 1 add up to 0 modulo 256; a pair
// that is not two hexadecimal digits counts 0.
bool HexSumOk(QByteArrayView frame);
// The same over the pairs starting at characters 2, 4, ... up to the
// length - 2 (the byte sum of a frame with its end character).
bool HexByteSumOk(QByteArrayView frame);

// A pair of hexadecimal digits (either case) as a byte; nothing when either
// is no hexadecimal digit.
std::optional<uint8_t> StrictHexByte(char first, char second);
// Every character of `text` is a hexadecimal digit (and there is one).
bool AllHexDigits(QByteArrayView text);

// The IEEE-754 single whose bits the eight hexadecimal characters give, the
// first pair the most significant byte ("41200000" is 10.0); no special case
// for the exponents 0 and 255. kNoItvNumber for a text that is not eight
// characters long or begins "??". A pair is read as far as it is
// hexadecimal ("3G" is 3).
float HexToSingle(QByteArrayView text);

// The older protocol's number in eight characters: bytes b1..b4 as
// HexPairValue reads them; sign = bit 7 of b1, exponent E = b1 And 127,
// value = ±(b2/256 + b3/65536 + b4/16777216) x 2^(E - 64)
// ("41800000" is 1.0, "<2:00000" is -2.5). kNoItvNumber for a text that is
// not eight characters long or begins "??".
float HexToItvFloat(QByteArrayView text);

// The older protocol writes the precipitation counter with its own digits:
// each character above "9" stands for the one seven codes higher (":" for
// "A" ... "?" for "F"). The counter field of a precipitation frame,
// characters 10..15: the count (four hexadecimal digits, a 16-bit signed
// number: 8000..FFFF are negative) and the status byte (two digits).
struct PrecipitationField {
  int16_t Count = 0;
  uint8_t Status = 0;
};
// `shiftedDigits`: the older protocol's digits (the shift applies to it
// only; the newer protocol writes real hexadecimal digits).
PrecipitationField ReadPrecipitationField(QByteArrayView frame, bool shiftedDigits);

}  // namespace ostrel
