// Positional reads of answer frames: numbers and hexadecimal fields read the
// instruments' lenient way, never outside the frame.
#include "station/instruments/base/frame_fields.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// Blanks anywhere are skipped, so " 1 2.5x" reads 12.5, and reading stops at the first other
// character. An unfinished exponent ("1e") keeps the mantissa. "\r" is not skipped the way tab and
// newline are, so "\r5" has no digits. "1e-400" underflows to 0 but still counts as digits.
TEST(FrameFields, NumbersAreReadLenientlyAndSayWhetherTheyHeldDigits) {
  struct Case {
    const char* text;
    double value;
    bool digits;
  } cases[] = {
      {"12.5", 12.5, true},      {" 1 2.5x", 12.5, true},  {"-3.5e2", -350, true},   {"1e", 1, true},
      {"1e+x", 1, true},         {".5", 0.5, true},        {"5.", 5, true},          {"+ 7", 7, true},
      {"-0", 0, true},           {"\t\n4", 4, true},       {"", 0, false},           {"   ", 0, false},
      {"-", 0, false},           {".", 0, false},          {"x5", 0, false},         {"&H10", 0, false},
      {"1e-400", 0, true},       {"\r5", 0, false},        {"0.941770\r", 0.94177, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const ostrel::FrameNumber n = ostrel::ReadFrameNumber(QByteArrayView(c.text));
    EXPECT_DOUBLE_EQ(n.Value, c.value);
    EXPECT_EQ(n.Digits, c.digits);
    // A negative zero such as "-0" must come back as +0.
    EXPECT_FALSE(n.Value == 0 && std::signbit(n.Value));  // never -0
  }
  // An overflow gives ±infinity; FitsSingle then tells apart 1e39, which is beyond a float, from
  // −3e38, which is within one.
  EXPECT_EQ(ostrel::ReadFrameNumber("1e400").Value, std::numeric_limits<double>::infinity());
  EXPECT_EQ(ostrel::ReadFrameNumber("-1e400").Value, -std::numeric_limits<double>::infinity());
  EXPECT_FALSE(ostrel::FitsSingle(1e39));
  EXPECT_TRUE(ostrel::FitsSingle(-3e38));
}

TEST(FrameFields, HexFieldsAndBoundsChecks) {
  // Hex reading skips leading blanks, accepts lower case and stops at the first non-hex character,
  // so "1G" reads 1 and "G1" has no digits.
  EXPECT_EQ(ostrel::ReadFrameHex("0F").Value, 15u);
  EXPECT_EQ(ostrel::ReadFrameHex(" f").Value, 15u);
  EXPECT_EQ(ostrel::ReadFrameHex("1G").Value, 1u);
  EXPECT_FALSE(ostrel::ReadFrameHex("G1").Digits);
  const QByteArray frame = "/A052";
  // Positions count from 1: FrameByte(frame, 1) is '/', and positions 0 and 6 give 0. A field that
  // runs past the end is cut short: position 4, length 5 gives "52".
  EXPECT_EQ(ostrel::FrameByte(frame, 1), '/');
  EXPECT_EQ(ostrel::FrameByte(frame, 0), 0);
  EXPECT_EQ(ostrel::FrameByte(frame, 6), 0);
  EXPECT_EQ(ostrel::FrameField(frame, 4, 5), QByteArrayView("52"));
  EXPECT_TRUE(ostrel::FrameField(frame, 9, 2).isEmpty());
  EXPECT_TRUE(ostrel::FrameField(frame, 0, 2).isEmpty());
  EXPECT_EQ(ostrel::FrameRest(frame, 3), QByteArrayView("052"));
  EXPECT_TRUE(ostrel::FrameRest(frame, 6).isEmpty());
}

}  // namespace
