// The numbers and frame checks of the ИТВ family and the resistance
// thermometer's temperature.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "station/instruments/itv/itv_numbers.h"
#include "station/instruments/itv/resistance_temperature.h"

namespace {

using namespace ostrel;

TEST(ItvNumbers, HexToSingleReadsIeeeSingles) {
  struct Case {
    const char* text;
    float value;
  } cases[] = {
      {"41200000", 10.0F},  {"C1200000", -10.0F}, {"3F800000", 1.0F},       {"42C80000", 100.0F},
      {"42c80000", 100.0F}, {"42DB75C3", 109.73F}, {"??200000", -99.8F},   {"4120000", -99.8F},
      {"412000000", -99.8F},
  };
  for (const Case& c : cases) EXPECT_FLOAT_EQ(HexToSingle(c.text), c.value) << c.text;
  // No special case for the exponents 0 and 255: the formula holds there too.
  EXPECT_FLOAT_EQ(HexToSingle("00000000"), static_cast<float>(std::ldexp(1.0, -127)));
  EXPECT_FLOAT_EQ(HexToSingle("7F800000"), std::numeric_limits<float>::max());
  // A pair is read as far as it is hexadecimal.
  EXPECT_FLOAT_EQ(HexToSingle("4G200000"), HexToSingle("04200000"));
}

TEST(ItvNumbers, HexToItvFloatReadsTheOlderNotation) {
  struct Case {
    const char* text;
    float value;
  } cases[] = {
      {"41800000", 1.0F}, {"<2:00000", -2.5F}, {"42:00000", 2.5F}, {"47<80000", 100.0F},
      {"40000000", 0.0F}, {"????????", -99.8F}, {"??000000", -99.8F}, {"4180000", -99.8F},
  };
  for (const Case& c : cases) EXPECT_FLOAT_EQ(HexToItvFloat(c.text), c.value) << c.text;
  // The digits stand for the low four bits of their codes.
  EXPECT_EQ(HexPairValue('<', '2'), 0xC2);
  EXPECT_EQ(HexPairValue('?', '?'), 0xFF);
}

TEST(ItvNumbers, FrameChecksOfBothProtocols) {
  EXPECT_TRUE(CheckItvFrame("\\0001661147<8000079"));
  EXPECT_TRUE(CheckItvFrame("\\0001661147<8000079\r"));  // the end character is no pair of the sum
  EXPECT_FALSE(CheckItvFrame("\\0001661147<8000078"));
  EXPECT_FALSE(CheckItvFrame("\\0002661147<8000078"));  // another beginning
  EXPECT_FALSE(CheckItvFrame("/0001661147<8000079"));
  EXPECT_FALSE(CheckItvFrame(""));

  EXPECT_TRUE(HexSumOk(":010442C80000F1\r"));
  EXPECT_TRUE(HexByteSumOk(":010442C80000F1\r"));
  EXPECT_FALSE(HexSumOk(":010442C80000F2\r"));
  EXPECT_FALSE(HexByteSumOk(":010442C80000F2\r"));
  // A pair that is not hexadecimal counts 0.
  EXPECT_TRUE(HexSumOk(":0104G2C8000033\r"));
}

TEST(ItvNumbers, TheDigitShiftOfThePrecipitationCounterIsTheOlderProtocolsOnly) {
  struct Case {
    const char* frame;
    bool shifted;
    int count;
    int status;
  } cases[] = {
      {"\\00016630003:00002?", true, 0x003A, 0},
      {"\\000166300:3?000020", true, 0x0A3F, 0},
      {"\\00016630????0100", true, -1, 1},  // FFFF is -1
      {"\\000166308000????", true, -32768, 0xFF},
      // The newer protocol writes A..F: a shift would misread them.
      {":010466300AB000AB\r", false, 0x0AB0, 0},
      {":01046630FFFE0100\r", false, -2, 1},
  };
  for (const Case& c : cases) {
    const PrecipitationField f = ReadPrecipitationField(c.frame, c.shifted);
    EXPECT_EQ(f.Count, c.count) << c.frame;
    EXPECT_EQ(f.Status, c.status) << c.frame;
  }
  EXPECT_NE(ReadPrecipitationField(":010466300AB000AB\r", true).Count, 0x0AB0);
}

// A Pt100: R0 100 Ω, the IEC 60751 coefficients.
constexpr float kA = 3.9083e-3F;
constexpr float kB = -5.775e-7F;
constexpr float kC = -4.183e-12F;

double Pt100(double t) { return 100 * (1 + kA * t + kB * t * t + (t < 0 ? kC * (t - 100) * t * t * t : 0)); }

TEST(ResistanceTemperature, Pt100FromItsResistance) {
  for (const double t : {-50.0, -20.0, -0.5, 0.0, 0.5, 12.34, 25.0, 60.0, 100.0}) {
    const std::optional<float> got = SoilValueToTemperature(static_cast<float>(Pt100(t)), kA, kB, kC, 100);
    ASSERT_TRUE(got) << t;
    EXPECT_NEAR(*got, t, 0.002) << t;
  }
}

TEST(ResistanceTemperature, TheResultIsTheEstimateBeforeTheLastStep) {
  // At R = R0 the first step gives -B/A and the next one differs from it by
  // less than 0.001: the result is -B/A, not the last estimate (near 0).
  const std::optional<float> t = SoilValueToTemperature(100, kA, kB, kC, 100);
  ASSERT_TRUE(t);
  EXPECT_FLOAT_EQ(*t, static_cast<float>(-double(kB) / double(kA)));
  EXPECT_GT(*t, 1e-4F);
}

TEST(ResistanceTemperature, CoefficientsThatMakeItFailGiveNothing) {
  EXPECT_FALSE(SoilValueToTemperature(110, 0, kB, kC, 100));  // A = 0
  EXPECT_FALSE(SoilValueToTemperature(110, kA, kB, kC, 0));   // R0 = 0
  // T := 1 - T² swings between 1 and 0 for ever: the bounded iteration gives up.
  EXPECT_FALSE(SoilValueToTemperature(2, 1, 1, 0, 1));
  // T := 1 + T² runs beyond the single range.
  EXPECT_FALSE(SoilValueToTemperature(2, 1, -1, 0, 1));
}

}  // namespace
