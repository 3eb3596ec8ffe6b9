/*
 * Implements the bounds-checked positional reads and the lenient field parsers. FrameField and
 * FrameRest turn 1-based positions into views clipped to the frame. ReadFrameNumber copies a
 * number's characters into a local buffer in the form std::from_chars takes, then converts them.
 * ReadFrameHex accumulates hexadecimal digits. CalibrateReading uses FitsSingle to refuse readings
 * or results a float cannot hold.
 */
#include "station/instruments/base/frame_fields.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

#include "platform/codepage.h"
#include "platform/numtext.h"

namespace ostrel {

namespace {

bool IsSkipped(char c) { return c == ' ' || c == '\t' || c == '\n'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

QByteArrayView FrameField(QByteArrayView frame, qsizetype position, qsizetype count) {
  // The count is clipped to the frame. For a 10-byte frame, FrameField(frame, 8, 5) gives bytes
  // 8..10.
  if (position < 1 || count <= 0 || position > frame.size()) return {};
  const qsizetype from = position - 1;
  return frame.sliced(from, std::min(count, frame.size() - from));
}

QByteArrayView FrameRest(QByteArrayView frame, qsizetype position) {
  if (position < 1 || position > frame.size()) return {};
  return frame.sliced(position - 1);
}

FrameNumber ReadFrameNumber(QByteArrayView field) {
  // The number's characters without the skipped ones, in the form
  // from_chars takes: [-]digits[.digits][e[-]digits]. The frames are short;
  // a longer field is read as far as the text holds.
  char text[160];
  int n = 0;
  auto put = [&](char c) {
    // Characters past 160 are dropped, so an overlong field is converted from its first 160
    // characters.
    if (n < static_cast<int>(sizeof text)) text[n++] = c;
  };
  const qsizetype size = field.size();
  qsizetype i = 0;
  auto skip = [&](qsizetype& at) {
    while (at < size && IsSkipped(field[at])) ++at;
  };
  FrameNumber result;
  skip(i);
  // Only a '-' sign is written to the buffer; a '+' is stepped over.
  const bool negative = i < size && field[i] == '-';
  if (i < size && (field[i] == '+' || field[i] == '-')) ++i;
  if (negative) put('-');
  int mantissaDigits = 0;
  // Blanks are skipped between the digits too, so "1 2.5" reads as 12.5.
  for (skip(i); i < size && IsDigit(field[i]); ++i, skip(i)) {
    ++mantissaDigits;
    put(field[i]);
  }
  if (i < size && field[i] == '.') {
    // A leading point gets a "0" written first, so ".5" is converted as "0.5".
    if (mantissaDigits == 0) put('0');
    put('.');
    for (++i, skip(i); i < size && IsDigit(field[i]); ++i, skip(i)) {
      ++mantissaDigits;
      put(field[i]);
    }
  }
  // An exponent or a sign with no mantissa digit reads as 0 with Digits false.
  if (mantissaDigits == 0) return result;
  result.Digits = true;
  bool negativeExponent = false;
  if (i < size && (field[i] == 'E' || field[i] == 'e')) {
    qsizetype j = i + 1;
    skip(j);
    const char sign = j < size && (field[j] == '+' || field[j] == '-') ? field[j] : 0;
    if (sign != 0) ++j;
    skip(j);
    // The exponent is taken only when a digit follows it, so "1e" and "1e-" read as 1.
    if (j < size && IsDigit(field[j])) {
      negativeExponent = sign == '-';
      put('e');
      if (negativeExponent) put('-');
      for (; j < size && IsDigit(field[j]); ++j, skip(j)) put(field[j]);
    }
  }
  double value = 0;
  const auto converted = std::from_chars(text, text + n, value);
  // On overflow from_chars leaves the value untouched, so it is set here. "1e999" gives +infinity
  // and "1e-999" gives 0.
  if (converted.ec == std::errc::result_out_of_range) {
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    value = negativeExponent ? 0.0 : (negative ? -kInfinity : kInfinity);
  }
  result.Value = value == 0 ? 0.0 : value;  // never -0
  return result;
}

FrameHex ReadFrameHex(QByteArrayView field) {
  FrameHex result;
  int digits = 0;
  // Eight hexadecimal digits fill 32 bits, so the value cannot overflow.
  for (qsizetype i = 0; i < field.size() && digits < 8; ++i) {
    const char c = field[i];
    if (IsSkipped(c)) continue;
    const int v = zv::HexDigit(c);
    // The first non-blank character that is not a hexadecimal digit ends the read.
    if (v < 0) break;
    result.Value = result.Value * 16 + static_cast<uint32_t>(v);
    ++digits;
  }
  result.Digits = digits > 0;
  return result;
}

bool FitsSingle(double value) {
  return std::isfinite(value) && std::fabs(value) <= static_cast<double>(std::numeric_limits<float>::max());
}

bool CalibrateReading(double raw, float a, float b, float c, float& result) {
  if (!FitsSingle(raw)) return false;
  // The raw reading is rounded to a float first, then the polynomial is worked in double. For
  // example, raw 2 with A 0, B 1.5 and C 1 gives 4.
  const double x = static_cast<float>(raw);
  const double y = a * x * x + b * x + c;
  if (!FitsSingle(y)) return false;
  result = static_cast<float>(y);
  return true;
}

QString FrameText(QByteArrayView frame) { return zv::FromCp1251(frame); }

}  // namespace ostrel
