/*
 * Checks that zv::IsValueCode recognises every special code by its exact value, given as int or as
 * float, and rejects measured values, negative and fractional ones among them. It also checks that
 * the RVR "above" codes are negative metre counts from -2000 downwards, which RvrAboveMetres and
 * RvrAboveCode convert in each direction.
 */
#include "common/value_codes.h"

#include <gtest/gtest.h>

namespace {

TEST(ValueCodes, CodesAreRecognisedByValueNotBySign) {
  for (int code : {zv::NoData, zv::CloudAbove7500, zv::CloudAbove2000, zv::CloudBelowMin, zv::MorAboveMax,
                   zv::MorBelowMinMor, zv::ManualMorBelowRvrMin, zv::RvrAbove2000, zv::CloudAbove1000,
                   zv::RvrBelow200, zv::RvrBelow50, zv::MorReportedZero, zv::RvrNotDeterminable,
                   zv::ManualNotAvailable, zv::RvrAbove2200, zv::LowestMorAbove6000, zv::Mor10KmOrMore}) {
    EXPECT_TRUE(zv::IsValueCode(code)) << code;
    EXPECT_TRUE(zv::IsValueCode(static_cast<float>(code))) << code;
  }
  // Positive codes: a sign test would miss them.
  EXPECT_EQ(zv::LowestMorAbove6000, 6001);
  EXPECT_EQ(zv::Mor10KmOrMore, 9999);
  // Real values, negatives included, are not codes.
  for (double v : {0.0, 1.0, 6000.0, 9998.0, 10000.0, -1.0, -40.5, -99.0, -1013.0, -1014.0, -1999.0, -1000.5,
                   6001.5}) {
    EXPECT_FALSE(zv::IsValueCode(v)) << v;
  }
}

TEST(ValueCodes, RvrAboveCodesCarryTheirMetres) {
  EXPECT_TRUE(zv::IsRvrAboveCode(-2000));
  EXPECT_TRUE(zv::IsRvrAboveCode(zv::RvrAbove2200));
  EXPECT_TRUE(zv::IsRvrAboveCode(-3700));
  // -1999 is not an RVR "above" code while -2000 is, so the range of these codes starts at -2000.
  EXPECT_FALSE(zv::IsRvrAboveCode(-1999));
  EXPECT_FALSE(zv::IsRvrAboveCode(zv::NoData));
  EXPECT_FALSE(zv::IsRvrAboveCode(zv::Mor10KmOrMore));
  EXPECT_EQ(zv::RvrAboveMetres(-2200), 2200);
  EXPECT_EQ(zv::RvrAboveCode(3200), -3200);
}

}  // namespace
