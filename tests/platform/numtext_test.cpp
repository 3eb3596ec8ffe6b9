/*
 * Tests for the zv text and number helpers. They cover lenient reading of decimal, &H and &O text
 * with Val, ValHex and HexDigit, half-even and half-away rounding, the saturating conversions
 * CInt, CLng and CSng, pattern formatting with FormatNumber and FormatSingle, the Str and CStr
 * texts, and date-time patterns with FormatTime. Most tests are tables of input and expected
 * result checked in a loop, with the input streamed into the failure message so a failing row
 * names itself. Q turns each row's char text into the QString the functions take.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "platform/clock.h"
#include "platform/numtext.h"
#include "tests/support/utf8.h"

namespace {

using testing_support::Q;
// Texts compared as UTF-8 so that a failure prints them readably.
std::string U(const QString& text) { return text.toStdString(); }

// Val skips blanks, tabs and line feeds even inside a number (" 1 2.5x" is 12.5, "- 3" is -3, "1e
// 2" is 100), but a carriage return ends it ("1\r2" is 1). Reading stops at the first other
// character, and text with no leading digits gives 0. D works like E, and an exponent without
// digits is ignored ("1e+x" is 1).
TEST(Val, ReadsLeniently) {
  // &H and &O read hex and octal: up to 16 bits is signed ("&HFFFF" is -1, "&O177777" is -1),
  // while a trailing & or a wider value gives 32 bits ("&HFFFF&" is 65535, "&H10000" is 65536).
  // Only eight hex digits are read ("&H123456789" is 0x12345678), and a bad digit or an unknown
  // letter after & gives 0.
  const struct {
    const char* text;
    double value;
  } cases[] = {
      {" 1 2.5x", 12.5},      {"abc", 0},           {"-3.5e2", -350},   {"+7", 7},
      {"- 3", -3},            {"\t4\n2", 42},       {".5", 0.5},        {"5.", 5},
      {"1.2.3", 1.2},         {"1,5", 1},           {"12 м/с", 12},     {"1e", 1},
      {"1e+x", 1},            {"2E-3", 0.002},      {"1D2", 100},       {"1d-1", 0.1},
      {"1e 2", 100},          {"--3", 0},           {"", 0},            {"-", 0},
      {".", 0},               {"-0", 0},            {"0.000", 0},       {"007", 7},
      {"1\r2", 1},            {"e5", 0},            {"3.25%", 3.25},    {"1E0003", 1000},
      {"&H1F", 31},           {"&h ff", 255},       {"&HFFFF", -1},     {"&H8000", -32768},
      {"&HFFFF&", 65535},     {"&H10000", 65536},   {"&HFFFFFFFF", -1}, {"&H80000008", -2147483640.0},
      {"&O17", 15},           {"&O177777", -1},     {"&HG", 0},         {"&X1", 0},
      {" &H4000", 16384},     {"&H123456789", 0x12345678},
  };
  for (const auto& c : cases) EXPECT_EQ(zv::Val(Q(c.text)), c.value) << c.text;
}

// Overflow gives plus or minus the largest double rather than infinity, and underflow gives 0,
// even with a huge exponent. "-0.0" must give positive zero, which only signbit can tell, because
// EXPECT_EQ holds -0.0 equal to 0.
TEST(Val, ExactDecimalAndRangeLimits) {
  // Correctly rounded, as a literal of the same digits.
  EXPECT_EQ(zv::Val(u"0.1"), 0.1);
  EXPECT_EQ(zv::Val(u"1013.25"), 1013.25);
  EXPECT_EQ(zv::Val(u"123456789012345678"), 123456789012345678.0);
  EXPECT_EQ(zv::Val(u"1e400"), std::numeric_limits<double>::max());
  EXPECT_EQ(zv::Val(u"-1e400"), -std::numeric_limits<double>::max());
  EXPECT_EQ(zv::Val(u"1e-400"), 0.0);
  EXPECT_EQ(zv::Val(u"0.0000001e-400"), 0.0);
  EXPECT_EQ(zv::Val(u"1e99999999999999999999"), std::numeric_limits<double>::max());
  EXPECT_FALSE(std::signbit(zv::Val(u"-0.0")));
}

// ValHex takes bare digits without &H and skips blanks (" 1 A" is 26). It stops at the first
// non-digit ("1G" is 1) and accepts no sign ("-1" is 0). Its result is unsigned, so "FFFFFFFF"
// stays 0xFFFFFFFF rather than -1, and digits past the eighth are dropped.
TEST(ValHex, ReadsBase16EitherCase) {
  const struct {
    const char* text;
    quint32 value;
  } cases[] = {
      {"0F", 15}, {"ff", 255}, {"fF", 255}, {" 1 A", 26}, {"1G", 1}, {"", 0},
      {"G1", 0},  {"-1", 0},   {"FFFF", 0xFFFF}, {"FFFFFFFF", 0xFFFFFFFF}, {"123456789", 0x12345678},
  };
  for (const auto& c : cases) EXPECT_EQ(zv::ValHex(Q(c.text)), c.value) << c.text;
}

// HexDigit is usable at compile time. The rejected characters include the direct neighbours of
// each digit range, '/', ':', '@', 'G', '`' and 'g', and bytes with the high bit set.
TEST(HexDigit, DigitsOfEitherCaseAndNothingElse) {
  static_assert(zv::HexDigit('7') == 7 && zv::HexDigit(u'b') == 11 && zv::HexDigit('F') == 15);
  for (const char c : {'/', ':', '@', 'G', '`', 'g', ' ', '\0', '\xC1', '\xFF'}) EXPECT_EQ(zv::HexDigit(c), -1) << int(c);
  // A character whose low byte is a digit is none.
  EXPECT_EQ(zv::HexDigit(u'\u0141'), -1);
  EXPECT_EQ(zv::HexDigit(u'\uFF21'), -1);
}

// Exact halves go to the even neighbour (8.5 to 8) or away from zero (8.5 to 9).
// 0.49999999999999994 is the double just below 0.5, and floor(x + 0.5) would give 1 for it because
// the sum rounds to 1.0. 4503599627370497 is 2^52 + 1, where adding 0.5 would land on 2^52 + 2.
TEST(Rounding, HalfEvenAndHalfAway) {
  const struct {
    double x, even, away;
  } cases[] = {
      {7.5, 8, 8},     {8.5, 8, 9},     {-2.5, -2, -3},  {-3.5, -4, -4}, {0.5, 0, 1},
      {-0.5, 0, -1},   {1.5, 2, 2},     {2.4999, 2, 2},  {2.5000001, 3, 3}, {-7.6, -8, -8},
      {0.49999999999999994, 0, 0},      {4503599627370497.0, 4503599627370497.0, 4503599627370497.0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(zv::RoundHalfEven(c.x), c.even) << c.x;
    EXPECT_EQ(zv::RoundHalfAway(c.x), c.away) << c.x;
  }
  // Rounding -0.4 gives 0, and that 0 must not carry a minus sign.
  EXPECT_FALSE(std::signbit(zv::RoundHalfEven(-0.4)));
}

// CInt and CLng round half-even, then clamp to the 16-bit or 32-bit range. NaN gives 0 and
// infinity gives the maximum. CSng clamps to plus or minus the largest float instead of
// overflowing.
TEST(Conversions, CIntCLngRoundHalfEvenAndSaturate) {
  EXPECT_EQ(zv::CInt(2.5), 2);
  EXPECT_EQ(zv::CInt(3.5), 4);
  EXPECT_EQ(zv::CInt(-2.5), -2);
  EXPECT_EQ(zv::CInt(32767.4), 32767);
  EXPECT_EQ(zv::CInt(32767.5), 32767);  // 32768 after rounding: saturated
  // -32768.5 rounds half-even to -32768, which is in range, so the result is not clamped.
  EXPECT_EQ(zv::CInt(-32768.5), -32768);
  EXPECT_EQ(zv::CInt(1e9), 32767);
  EXPECT_EQ(zv::CInt(-1e9), -32768);
  EXPECT_EQ(zv::CInt(std::nan("")), 0);
  EXPECT_EQ(zv::CInt(std::numeric_limits<double>::infinity()), 32767);
  EXPECT_EQ(zv::CLng(359.5), 360);
  EXPECT_EQ(zv::CLng(358.5), 358);
  EXPECT_EQ(zv::CLng(2147483647.6), 2147483647);
  EXPECT_EQ(zv::CLng(-3e10), std::numeric_limits<int32_t>::min());
  EXPECT_EQ(zv::CSng(1e300), std::numeric_limits<float>::max());
  EXPECT_EQ(zv::CSng(-1e300), -std::numeric_limits<float>::max());
  EXPECT_EQ(zv::CSng(0.1), 0.1f);
}

// '0' always prints a digit and '#' only prints one that is needed, so 0 with "#" is empty. The
// integer part is never cut (1234 with "000" is "1234"). Because rounding works on the 15-digit
// decimal value, 2.675 and 1.005, whose doubles lie just below those values, still round up.
TEST(FormatNumber, Patterns) {
  const struct {
    double value;
    // A point in the pattern is always printed, even when no decimals follow ("25." and "."). A
    // large value shows 15 significant digits padded with zeros (123456789012345678 becomes
    // 123456789012346000).
    const char* pattern;
    const char* text;
  } cases[] = {
      // Halves away from zero, on the 15-digit decimal value.
      {35.5, "00", "36"},        {2.5, "0", "3"},           {-2.5, "0", "-3"},
      {0.125, "0.00", "0.13"},   {2.675, "0.00", "2.68"},   {1.005, "0.00", "1.01"},
      {-1.005, "0.00", "-1.01"}, {0.285, "0.00", "0.29"},   {1.45, "0.0", "1.5"},
      {9.95, "#0.0", "10.0"},    {99.96, "##0.0", "100.0"}, {0.05, "0.0", "0.1"},
      {0.04999, "0.0", "0.0"},   {0.0005, "0.000", "0.001"},
      // Integer placeholders.
      {5, "000", "005"},         {90, "000", "090"},        {360, "000", "360"},
      {1234, "000", "1234"},     {5, "#00", "05"},          {5, "##0", "5"},
      {0, "##0", "0"},           {0, "#", ""},              {123456, "####0", "123456"},
      {7, "#0000", "0007"},      {5, "0000", "0005"},       {12, "#", "12"},
      // Decimal point and decimals.
      {25, "##0.##", "25."},     {25.5, "##0.##", "25.5"},  {0.5, "#.##", ".5"},
      {0.5, "#0.0", "0.5"},      {12, "#0.0", "12.0"},      {1013.25, "###0.0", "1013.3"},
      {1.5, "#0.0#", "1.5"},     {1.25, "#0.0#", "1.25"},   {1.256, "#0.0#", "1.26"},
      {2, "#0.0#", "2.0"},       {0, "#.##", "."},          {3.14159, "##0.0000", "3.1416"},
      {5.3, "000#.##", "0005.3"}, {-1000, "000#.##", "-1000."}, {1.5, ".00", "1.50"},
      {12.345, "#000.0", "012.3"}, {0.25, "0", "0"},        {0.5, "0", "1"},
      // Negative values keep their sign even when they round to zero.
      {-0.3, "#0", "-0"},        {-0.49, "#0", "-0"},       {-1.49, "#0", "-1"},
      {-0.001, "0.00", "-0.00"}, {-12.34, "##0.0", "-12.3"}, {-5, "000", "-005"},
      // Literal characters stand as written.
      {5, "0 м", "5 м"},         {5.25, "0.0 гПа", "5.3 гПа"}, {7, "(0)", "(7)"},
      // Large values.
      {1e20, "0", "100000000000000000000"}, {123456789012345678.0, "0", "123456789012346000"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(U(zv::FormatNumber(c.value, Q(c.pattern))), c.text) << c.value << " \"" << c.pattern << "\"";
  }
}

TEST(FormatNumber, NegativeHalfTrickOfTemperatures) {
  // Format(v + 0.01, "#0") rounds negative halves towards zero and shows
  // "-0" between -0.5 and 0.
  const struct {
    double v;
    const char* text;
  } cases[] = {{-0.5, "-0"}, {-0.2, "-0"}, {-1.5, "-1"}, {-2.6, "-3"}, {0.0, "0"}};
  // Worked through: -0.5 + 0.01 is -0.49, which rounds to zero but keeps its sign as "-0". -1.5 +
  // 0.01 is -1.49, giving "-1", and -2.6 + 0.01 is -2.59, giving "-3".
  for (const auto& c : cases) EXPECT_EQ(U(zv::FormatNumber(c.v + 0.01, u"#0")), c.text) << c.v;
}

TEST(FormatNumber, SingleUsesSevenDigitsAndEdgeCases) {
  // The Single 2.675 is 2.67499995..., but a Single is written with 7
  // digits before rounding.
  EXPECT_EQ(zv::FormatSingle(2.675f, u"0.00"), QStringLiteral("2.68"));
  // FormatSingle writes 0.1f to seven digits, so its tail is zeros. The same float widened to a
  // double is 0.100000001490116..., which shows a 1 in the ninth place.
  EXPECT_EQ(zv::FormatSingle(0.1f, u"0.000000000"), QStringLiteral("0.100000000"));
  EXPECT_EQ(zv::FormatNumber(static_cast<double>(0.1f), u"0.000000000"), QStringLiteral("0.100000001"));
  // A negative zero prints "0", unlike a negative value that only rounds to zero. An empty pattern
  // gives the shortest text. NaN and infinity give an empty string.
  EXPECT_EQ(zv::FormatNumber(-0.0, u"0"), QStringLiteral("0"));
  EXPECT_EQ(zv::FormatNumber(0.5, u""), QStringLiteral("0.5"));
  EXPECT_EQ(zv::FormatNumber(std::nan(""), u"0.0"), QString());
  EXPECT_EQ(zv::FormatNumber(std::numeric_limits<double>::infinity(), u"0"), QString());
}

// Str puts a blank where a sign would go for values that are not negative, and drops the zero
// before the point; CStrNumber does neither. Both use 15 significant digits, so 0.1 + 0.2 prints
// .3. They switch to E notation with an explicit sign and at least two exponent digits from 1e15
// up and below 0.0001; 123456789012345 still fits, while 1e15 needs 16 digits.
TEST(Str, LeadingBlankAndShortestText) {
  const struct {
    double x;
    const char* str;
    const char* cstr;
  } cases[] = {
      {0, " 0", "0"},          {5, " 5", "5"},             {-5, "-5", "-5"},
      {0.5, " .5", "0.5"},     {-0.25, "-.25", "-0.25"},   {12.5, " 12.5", "12.5"},
      {1013.2, " 1013.2", "1013.2"}, {6000, " 6000", "6000"}, {0.1 + 0.2, " .3", "0.3"},
      {1.0 / 3, " .333333333333333", "0.333333333333333"},
      {123456789012345.0, " 123456789012345", "123456789012345"},
      {1e15, " 1E+15", "1E+15"}, {1e16, " 1E+16", "1E+16"}, {-1.5e20, "-1.5E+20", "-1.5E+20"},
      {0.0001, " .0001", "0.0001"}, {0.00001, " 1E-05", "1E-05"}, {1.25e-7, " 1.25E-07", "1.25E-07"},
      {1e100, " 1E+100", "1E+100"}, {-0.0, " 0", "0"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(U(zv::Str(c.x)), c.str) << c.x;
    EXPECT_EQ(U(zv::CStrNumber(c.x)), c.cstr) << c.x;
  }
}

// 16777216 needs eight digits, so at seven it becomes 1.677722E+07, while 1234567 fits as it is.
TEST(Str, SingleHasSevenDigits) {
  const struct {
    float x;
    const char* str;
    const char* cstr;
  } cases[] = {
      {0.1f, " .1", "0.1"},      {1234.5f, " 1234.5", "1234.5"}, {-3.3f, "-3.3", "-3.3"},
      {1.0f / 3, " .3333333", "0.3333333"}, {16777216.0f, " 1.677722E+07", "1.677722E+07"},
      {1234567.0f, " 1234567", "1234567"}, {850.0f, " 850", "850"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(U(zv::StrSingle(c.x)), c.str) << c.x;
    EXPECT_EQ(U(zv::CStrSingle(c.x)), c.cstr) << c.x;
  }
  // The same number as a Double shows its binary error.
  EXPECT_EQ(zv::CStrNumber(static_cast<double>(0.1f)), QStringLiteral("0.100000001490116"));
}

// Field letters ignore case. YYYY and yy give the year, DD the day, HH the hour, and NN and SS the
// minutes and seconds. MM means minutes when the last field before it is the hour ("HHчас MM"
// gives 05) and the month otherwise ("hh dd.mm" gives 10.12). Single letters and all other
// characters are copied as written.
TEST(FormatTime, Patterns) {
  const QDateTime t = zv::WallTime(2026, 12, 10, 14, 5, 7);
  const struct {
    const char* pattern;
    const char* text;
  } cases[] = {
      {"YYYY_MM", "2026_12"},
      {"hh:mm:ss", "14:05:07"},
      {"hh:nn:ss ", "14:05:07 "},
      {"HH:NN:SS", "14:05:07"},
      {"DD_MM", "10_12"},
      {"DD_HH", "10_14"},
      {"DDHHNN", "101405"},
      {"DDHHMM", "101405"},
      {"dd.mm.yyyy hh:mm", "10.12.2026 14:05"},
      {"DD.MM.YYYY hh:mm:ss", "10.12.2026 14:05:07"},
      {"dd.mm.yyyy HH:NN:SS", "10.12.2026 14:05:07"},
      {"HH час NN мин", "14 час 05 мин"},
      {"HHчас.NNмин", "14час.05мин"},
      {"HHчас MM", "14час 05"},
      {"DD.MM.YYYYг.", "10.12.2026г."},
      {"yy", "26"},
      {"hh dd.mm", "14 10.12"},
      {"mm/dd", "12/10"},
      {"h-m-d-y", "h-m-d-y"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(U(zv::FormatTime(t, Q(c.pattern))), c.text) << c.pattern;

  // Fields are padded to two digits, yy keeps the last two digits of the year, and an invalid
  // QDateTime gives an empty string.
  EXPECT_EQ(zv::FormatTime(zv::WallTime(2026, 1, 2, 3, 4, 5), u"DD.MM.YYYY hh:mm:ss"), QStringLiteral("02.01.2026 03:04:05"));
  EXPECT_EQ(zv::FormatTime(zv::WallTime(2005, 1, 2), u"YYYY yy"), QStringLiteral("2005 05"));
  EXPECT_EQ(zv::FormatTime(QDateTime(), u"hh:mm"), QString());
}

}  // namespace
