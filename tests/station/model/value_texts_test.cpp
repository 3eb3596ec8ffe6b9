// The caption forms of the main window's values: the texts the reports and
// the link read back, byte for byte.
#include "station/model/value_texts.h"

#include <gtest/gtest.h>

namespace {

// The units the readers of the captions rely on, spelt out.
const QString kCyrillicEs = QString(QChar(0x0441));

// Speeds print with one decimal, and 4.25 rounds up to 4.3. Directions pad to three digits before
// the degree sign.
TEST(WindCaptions, TextsOfTheTwoMinuteWind) {
  EXPECT_EQ(ostrel::WindSpeedCaption(4.25F), QStringLiteral("4.3 м/") + kCyrillicEs);
  EXPECT_EQ(ostrel::WindSpeedCaption(0), QStringLiteral("0.0 м/") + kCyrillicEs);
  // The maximum and the components end in a Latin c.
  EXPECT_EQ(ostrel::SpeedCaption(12.04F), QStringLiteral("12.0 \u043C/c"));
  EXPECT_EQ(ostrel::SpeedCaption(-3.16F), QStringLiteral("-3.2 \u043C/c"));
  EXPECT_EQ(ostrel::DirectionCaption(5), QStringLiteral("005°"));
  EXPECT_EQ(ostrel::DirectionCaption(90), QStringLiteral("090°"));
  EXPECT_EQ(ostrel::DirectionCaption(360), QStringLiteral("360°"));
  struct {
    float cross;
    const char16_t* text;
  } crosswinds[] = {
      {0.0F, u"0.0 \u043C/c \u0421\u043F\u0440\u0430\u0432\u0430"},     // exactly 0: right, never "-0.0"
      {-0.0F, u"0.0 \u043C/c \u0421\u043F\u0440\u0430\u0432\u0430"},
      {2.26F, u"2.3 \u043C/c \u0421\u043B\u0435\u0432\u0430"},          // from the left
      {-3.0F, u"3.0 \u043C/c \u0421\u043F\u0440\u0430\u0432\u0430"},
      {0.04F, u"0.0 \u043C/c \u0421\u043B\u0435\u0432\u0430"},
  };
  // The side word follows the sign before rounding. So 0.04 still reads as from the left, though
  // its number shows 0.0, while both zeros read as right.
  for (const auto& c : crosswinds) EXPECT_EQ(ostrel::CrosswindCaption(c.cross), QString::fromUtf16(c.text)) << c.cross;
}

// The sector is the clockwise arc from min to max, taken modulo 360, and it is VRB only when that
// arc exceeds 180 degrees. For example, 281 and 100 give 181, which is VRB.
TEST(WindCaptions, VariableSectorAboveHalfACircleOnly) {
  struct {
    int max, min;
    bool vrb;
  } cases[] = {
      {10, 350, false},   // 350 to 010: 20 degrees through north
      {300, 100, true},   // 100 to 300 clockwise: 200 degrees
      {280, 100, false},  // exactly 180: not VRB
      {281, 100, true},
      {120, 120, false},  // equal edges: 0
      {90, 100, true},    // 100 clockwise round to 090: 350 degrees
  };
  for (const auto& c : cases) EXPECT_EQ(ostrel::IsVariableSector(c.max, c.min), c.vrb) << c.max << " " << c.min;
}

// Code -1003 reads as below the height passed second. The other codes map to fixed above-texts,
// and -1000 in the two-minute form gives an empty caption.
TEST(CloudAndVisibilityCaptions, CodesAndNumbers) {
  EXPECT_EQ(ostrel::CloudBaseCaption(-1003, 30), QStringLiteral("<30"));
  EXPECT_EQ(ostrel::CloudBaseCaption(-1003, 10), QStringLiteral("<10"));
  EXPECT_EQ(ostrel::CloudBaseCaption(450, 10), QStringLiteral("450"));
  EXPECT_EQ(ostrel::CloudBaseCaption(-1008, 10), QStringLiteral(">1000"));
  EXPECT_EQ(ostrel::CloudBaseCaption(-1002, 10), QStringLiteral(">2000"));
  EXPECT_EQ(ostrel::CloudBaseCaption(-1001, 10), QStringLiteral(">7500"));
  EXPECT_EQ(ostrel::CloudBase2MinCaption(-1000, 10), QString());
  EXPECT_EQ(ostrel::CloudBase2MinCaption(-1003, 30), QStringLiteral("<30"));
  EXPECT_EQ(ostrel::CloudBase2MinCaption(120, 10), QStringLiteral("120"));

  struct {
    int16_t mor;
    float maxMor;
    const char* text;
  } mors[] = {
      {-1000, 6000, ""},   {-1011, 6000, "0"},     {-1006, 6000, "M50"}, {-1005, 6000, "////M"},
      {-1004, 6000, ">6000"}, {-1004, 2000, ">2000"}, {800, 6000, "800"},  {9999, 6000, "9999"},
  };
  // With 50 as the second argument, -1006 reads M50 and -1004 reads as above maxMor. Plain
  // distances, 9999 included, print as numbers.
  for (const auto& c : mors) EXPECT_EQ(ostrel::MorCaption(c.mor, 50, c.maxMor), QString::fromLatin1(c.text)) << c.mor;

  struct {
    int16_t rvr;
    const char* text;
  } rvrs[] = {
      {-1000, ""},        {-1009, "BLW 200"}, {-1010, "BLW 50"}, {-1012, "////M"},
      {550, "550"},       {-2000, ">2000"},   {-2200, ">2200"},  {-1999, "-1999"},
  };
  // RVR codes -1009, -1010 and -1012 have fixed texts. -2000 and -2200 read as above their
  // magnitude, while -1999 prints as a plain number.
  for (const auto& c : rvrs) EXPECT_EQ(ostrel::RvrCaption(c.rvr), QString::fromLatin1(c.text)) << c.rvr;
}

TEST(PressureCaptions, HectopascalsAndMillimetres) {
  // The millimetres of QFE come from the hPa already rounded: 745.3 x 0.75006.
  EXPECT_EQ(ostrel::QfeCaption(745.26F), QStringLiteral("745.3 гПа (559.0мм)"));
  // Those of QNH from the unrounded value: 1013.2 x 0.75006 = 759.96.
  EXPECT_EQ(ostrel::QnhCaption(1013.2F), QStringLiteral("1013.2 гПа (760.0мм)"));
  EXPECT_EQ(ostrel::QnhCaption(1024.0F), QStringLiteral("1024.0 гПа (768.1мм)"));
  EXPECT_EQ(ostrel::QfeCaption(1001.19F), QStringLiteral("1001.2 гПа (751.0мм)"));
  // PressureCaption keeps one decimal and adds no unit. QnhTag rounds to whole hPa, 1013.96 to
  // 1014 and 1013.94 to 1013, and prints -1000 unchanged.
  EXPECT_EQ(ostrel::PressureCaption(987.65F), QStringLiteral("987.7"));
  EXPECT_EQ(ostrel::QnhTag(1013.96F), QStringLiteral("1014"));
  EXPECT_EQ(ostrel::QnhTag(1013.94F), QStringLiteral("1013"));
  EXPECT_EQ(ostrel::QnhTag(-1000), QStringLiteral("-1000"));
}

// The two-minute form maps -1008, -1002 and -1001 to the same fixed texts as CloudBaseCaption and
// prints heights as they are.
TEST(CloudAndVisibilityCaptions, TwoMinuteCloudBaseCodesAndHeights) {
  EXPECT_EQ(ostrel::CloudBase2MinCaption(-1008, 10), QStringLiteral(">1000"));
  EXPECT_EQ(ostrel::CloudBase2MinCaption(-1003, 10), QStringLiteral("<10"));
  EXPECT_EQ(ostrel::CloudBase2MinCaption(-1003, 30), QStringLiteral("<30"));
  EXPECT_EQ(ostrel::CloudBase2MinCaption(-1002, 10), QStringLiteral(">2000"));
  EXPECT_EQ(ostrel::CloudBase2MinCaption(-1001, 10), QStringLiteral(">7500"));
  EXPECT_EQ(ostrel::CloudBase2MinCaption(-1000, 10), QString());
  EXPECT_EQ(ostrel::CloudBase2MinCaption(450, 10), QStringLiteral("450"));
}

}  // namespace
