#pragma once
// Positional reads of instrument answer frames. Instrument bytes are outside
// input: every read here is bounds-checked, so a short, empty or garbled
// frame reads as missing characters, never outside the frame.
//
// Positions are numbered from 1, as the frame layouts are written.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <cstdint>

namespace ostrel {

// The byte at `position`, or 0 beyond the frame.
inline uint8_t FrameByte(QByteArrayView frame, qsizetype position) {
  return position >= 1 && position <= frame.size() ? static_cast<uint8_t>(frame[position - 1]) : 0;
}

// Up to `count` bytes from `position` (Mid): what the frame holds of them.
QByteArrayView FrameField(QByteArrayView frame, qsizetype position, qsizetype count);
// Everything from `position` on.
QByteArrayView FrameRest(QByteArrayView frame, qsizetype position);

// A number field read the lenient way of the instruments' frames: blanks,
// tabs and line feeds are skipped wherever they stand, then an optional sign,
// decimal digits with "." as the decimal point and an optional exponent
// (E or e, optional sign, digits); reading stops at the first character that
// cannot continue the number. A field without digits reads as 0 and says so
// in Digits; a value beyond the range of a double reads as an infinity of its
// sign, one too small for it as 0.
struct FrameNumber {
  double Value = 0;
  bool Digits = false;  // the field held at least one digit of the number
};
FrameNumber ReadFrameNumber(QByteArrayView field);

// A hexadecimal field read the same way: blanks, tabs and line feeds
// skipped, then the hexadecimal digits (either case) up to the first other
// character. At most 8 digits are taken.
struct FrameHex {
  uint32_t Value = 0;
  bool Digits = false;
};
FrameHex ReadFrameHex(QByteArrayView field);

// Whether `value` can be held by a Single (finite and within its range).
bool FitsSingle(double value);

// A meter's calibration A x² + B x + C of the raw reading `raw`, held as a
// Single as the meters' readings are; false when the reading or the result
// cannot be held by a Single.
bool CalibrateReading(double raw, float a, float b, float c, float& result);

// The frame as text of the system's code page (cp1251), every byte one
// character, NUL characters included: what the raw-frame logs record.
QString FrameText(QByteArrayView frame);

}  // namespace ostrel
