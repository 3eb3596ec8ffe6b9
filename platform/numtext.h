#pragma once
// Numbers and times as text, read and written by the rules of the system's
// number functions (Val, Format, Str, CInt ...): the files, frames and
// captions the three programs and their users exchange depend on these forms
// byte for byte. "." is the decimal point always, whatever the locale;
// nothing here depends on the C or Qt locale.
//
// Type words: Integer is int16_t, Long int32_t, Single float, Double double.
// A value beyond a type's range saturates to that range (it is no error), so
// a wild instrument value can never wrap into a plausible one.
#include <QDateTime>
#include <QString>
#include <QStringView>

#include <cstdint>

namespace zv {

// ---- Reading ----

// Val: blanks, tabs and line feeds are skipped wherever they stand; then an
// optional sign, digits with "." as the decimal point and an optional
// exponent (E, e, D or d, optional sign, digits); reading stops at the first
// character that cannot continue the number. No digits read as 0.
// " 1 2.5x" is 12.5, "abc" 0, "-3.5e2" -350, "1e" 1, "1e+x" 1.
// "&H" (hexadecimal) and "&O" (octal) prefixes, either case, read an integer
// typed as a literal is: a value up to &HFFFF is an Integer ("&HFFFF" is -1,
// "&H8000" -32768), a larger one up to &HFFFFFFFF a Long; a trailing "&"
// makes it a Long ("&HFFFF&" is 65535). Digits beyond 32 bits end the number.
// A decimal number beyond the double range reads as the largest double of its
// sign; one below it reads as 0. The result is never -0.
double Val(QStringView text);

// The value of a hexadecimal digit ("0".."9", "A".."F", "a".."f"), -1 for
// any other character. Bytes of a frame pass as they are: a byte above 127
// is no digit.
constexpr int HexDigit(char16_t c) {
  if (c >= u'0' && c <= u'9') return c - u'0';
  if (c >= u'A' && c <= u'F') return c - u'A' + 10;
  if (c >= u'a' && c <= u'f') return c - u'a' + 10;
  return -1;
}
constexpr int HexDigit(char c) { return HexDigit(static_cast<char16_t>(static_cast<unsigned char>(c))); }

// A hexadecimal field: blanks, tabs and line feeds skipped, then the
// hexadecimal digits (either case) up to the first other character, as an
// unsigned value ("0F" 15, "ff" 255, "1G" 1, "" 0). Digits beyond 32 bits
// end the number.
quint32 ValHex(QStringView text);

// ---- Rounding and conversions ----

// Round (Round, CInt, CLng): halves to the even neighbour: 7.5 -> 8,
// 8.5 -> 8, -2.5 -> -2. Decided on the binary value: 0.5000001 -> 1.
double RoundHalfEven(double x);
// Halves away from zero: 2.5 -> 3, -2.5 -> -3.
double RoundHalfAway(double x);

// CInt / CLng: RoundHalfEven, then saturated to the type's range; NaN gives
// 0.
int16_t CInt(double x);
int32_t CLng(double x);
// CSng: to single precision, saturated at the largest finite Single. A value
// kept as a Single (a field the files hold in single precision) goes through
// CSng.
float CSng(double x);

// ---- Writing numbers ----

// Format(value, pattern) with the number patterns "0" (a digit always shown),
// "#" (a digit shown only when significant) and "." (the decimal point);
// every other character stands as written.
// - The value is first written with 15 significant digits (a Single with 7,
//   FormatSingle), then rounded to the pattern's decimals on that decimal
//   text, halves away from zero: 0.125 "0.00" -> "0.13", 2.675 -> "2.68",
//   35.5 "00" -> "36", -2.5 "0" -> "-3".
// - Integer digits fill the placeholders from the right; a "0" placeholder
//   and every placeholder right of it show a digit ("#00": 5 -> "05",
//   "000#.##": 5 -> "0005."); more digits than placeholders all show.
//   A zero integer part shows nothing under "#" alone (0.5 "#.##" -> ".5").
// - Decimals: a "0" after the point always shows, a "#" only when a
//   significant digit follows ("#0.0#": 1.5 -> "1.5", 1.25 -> "1.25").
// - The point stays even when no decimal shows (25 "##0.##" -> "25.").
// - A negative value keeps its "-" in front even when it rounds to zero
//   (-0.3 "#0" -> "-0"), as the files have it.
// - An empty pattern gives CStrNumber(value); a value that is not finite
//   (no computation of the system makes one) gives the empty text.
QString FormatNumber(double value, QStringView pattern);
QString FormatSingle(float value, QStringView pattern);

// Str: the plain shortest text with up to 15 (Str) or 7 (StrSingle)
// significant digits, one leading blank for a value that is not negative and
// "-" otherwise, no trailing zeros, no zero before the point of a value below
// 1 (" .5", "-.25"), and the exponent form "1E+15", "1E-05" where the
// exponent is at least the digit count or below -4 (as printf "%G").
QString Str(double x);
QString StrSingle(float x);
// CStr, and a number joined to a text with "&": as Str, but without the
// leading blank and with the zero before the point ("0.5", "-0.25", "12",
// "1E+15").
QString CStrNumber(double x);
QString CStrSingle(float x);

// ---- Writing times ----

// Format(time, pattern), letters in either case: "hh" hour 00-23, "nn"
// minute, "ss" second, "dd" day, "yyyy" year, "yy" two-digit year, "mm" the
// minute when the token before it was "hh" (literal characters may stand
// between, as in "hh:mm" or "HHчас MM"), else the month; every other
// character, single letters included, stands as written.
// "YYYY_MM" -> "2026_12", "hh:mm:ss" -> "14:05:07", "DD.MM.YYYY" ->
// "10.12.2026". An invalid time gives the empty text.
QString FormatTime(const QDateTime& t, QStringView pattern);

}  // namespace zv
