/*
 * Implements the ИТВ frame checks and number readers of both protocols. Lenient readers take a
 * pair as far as it is hexadecimal, while strict ones refuse it. PairSum adds the pairs at 1-based
 * starts 2, 4, ..., so the three checks differ only in their pair reader and last start.
 * ReadPrecipitationField undoes the older protocol's digit shift before it reads the count and the
 * status.
 */
#include "station/instruments/itv/itv_numbers.h"

#include <cmath>

#include "platform/numtext.h"

namespace ostrel {

namespace {

// A pair read as "&H" & pair reads it: as far as it is hexadecimal.
int LenientHexPair(char first, char second) {
  // A non-hexadecimal first digit gives 0, and a non-hexadecimal second digit leaves the first
  // alone, so "3G" is 3 and "G3" is 0.
  const int hi = zv::HexDigit(first);
  if (hi < 0) return 0;
  const int lo = zv::HexDigit(second);
  return lo < 0 ? hi : hi * 16 + lo;
}

bool NoValue(QByteArrayView text) { return text.size() != 8 || (text[0] == '?' && text[1] == '?'); }

// The pairs starting at characters 2, 4, ... up to `lastStart` (1-based)
// added up, each read by `pair`.
template <class Pair>
unsigned PairSum(QByteArrayView frame, qsizetype lastStart, Pair pair) {
  unsigned sum = 0;
  // k is a 1-based start, so the pair is frame[k - 1], frame[k]; CheckItvFrame on 6 characters
  // takes starts 2 and 4 and never the sixth character.
  for (qsizetype k = 2; k <= lastStart && k + 1 <= frame.size(); k += 2) {
    sum += static_cast<unsigned>(pair(frame[k - 1], frame[k]));
  }
  return sum;
}

int StrictPairOrZero(char first, char second) {
  const std::optional<uint8_t> b = StrictHexByte(first, second);
  return b ? *b : 0;
}

}  // namespace

int HexPairValue(char first, char second) {
  // Only the low four bits count, so '0'..'9' read 0..9 and ':'..'?' read 10..15, while 'A' reads
  // 1.
  return 16 * (static_cast<unsigned char>(first) & 15) + (static_cast<unsigned char>(second) & 15);
}

bool CheckItvFrame(QByteArrayView frame) {
  if (!frame.startsWith(QByteArrayView("\\0001"))) return false;
  return PairSum(frame, frame.size() - 1, HexPairValue) % 256 == 0;
}

bool HexSumOk(QByteArrayView frame) { return PairSum(frame, frame.size() - 1, StrictPairOrZero) % 256 == 0; }

bool HexByteSumOk(QByteArrayView frame) { return PairSum(frame, frame.size() - 2, StrictPairOrZero) % 256 == 0; }

std::optional<uint8_t> StrictHexByte(char first, char second) {
  const int hi = zv::HexDigit(first);
  const int lo = zv::HexDigit(second);
  if (hi < 0 || lo < 0) return std::nullopt;
  return static_cast<uint8_t>(hi * 16 + lo);
}

bool AllHexDigits(QByteArrayView text) {
  if (text.isEmpty()) return false;
  for (const char c : text) {
    if (zv::HexDigit(c) < 0) return false;
  }
  return true;
}

float HexToSingle(QByteArrayView text) {
  if (NoValue(text)) return kNoItvNumber;
  const int b1 = LenientHexPair(text[0], text[1]);
  const int b2 = LenientHexPair(text[2], text[3]);
  const int b3 = LenientHexPair(text[4], text[5]);
  const int b4 = LenientHexPair(text[6], text[7]);
  const double sign = (b1 & 0x80) != 0 ? -1.0 : 1.0;
  // The exponent's eight bits span b1's low seven bits and b2's top bit: "41200000" gives 2 x 65 +
  // 0 = 130 and mantissa 1 + 32/128 = 1.25, so the value is 1.25 x 2^3 = 10.
  const int exponent = 2 * (b1 & 127) + (b2 >> 7);
  const double mantissa = 1.0 + (b2 & 127) / 128.0 + b3 / 32768.0 + b4 / 8388608.0;
  const double value = sign * std::ldexp(mantissa, exponent - 127);
  // Exponent 255 gives a value beyond the single range: the largest single
  // of its sign, as storing it into a single saturates here.
  if (std::fabs(value) > 3.4028234663852886e38) return sign > 0 ? 3.4028234663852886e38F : -3.4028234663852886e38F;
  return static_cast<float>(value);
}

float HexToItvFloat(QByteArrayView text) {
  if (NoValue(text)) return kNoItvNumber;
  const int b1 = HexPairValue(text[0], text[1]);
  const int b2 = HexPairValue(text[2], text[3]);
  const int b3 = HexPairValue(text[4], text[5]);
  const int b4 = HexPairValue(text[6], text[7]);
  const double sign = (b1 & 0x80) != 0 ? -1.0 : 1.0;
  // There is no implicit leading 1 here and the exponent is a power of 2 biased by 64: "40800000"
  // gives 0.5 x 2^0 = 0.5.
  const double mantissa = b2 / 256.0 + b3 / 65536.0 + b4 / 16777216.0;
  return static_cast<float>(sign * std::ldexp(mantissa, (b1 & 127) - 64));
}

PrecipitationField ReadPrecipitationField(QByteArrayView frame, bool shiftedDigits) {
  char field[6] = {};
  for (int i = 0; i < 6; ++i) {
    const qsizetype at = 9 + i;  // characters 10..15
    const unsigned char c = at < frame.size() ? static_cast<unsigned char>(frame[at]) : 0;
    // Missing characters become 0, which stops the count below; the shift moves every code above
    // '9' up seven, so ':' becomes 'A'.
    field[i] = static_cast<char>(shiftedDigits && c > '9' ? c + 7 : c);
  }
  // Each part as far as it is hexadecimal, as "&H" & text reads it.
  unsigned count = 0;
  for (int i = 0; i < 4; ++i) {
    const int d = zv::HexDigit(field[i]);
    if (d < 0) break;
    count = count * 16 + static_cast<unsigned>(d);
  }
  PrecipitationField out;
  // The count goes through 16 unsigned bits so that FFFF reads -1.
  out.Count = static_cast<int16_t>(static_cast<uint16_t>(count));
  out.Status = static_cast<uint8_t>(LenientHexPair(field[4], field[5]));
  return out;
}

}  // namespace ostrel
