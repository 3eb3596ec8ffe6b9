// The forecaster's records: the number part of captions, the record read
// back from the captions, the hour summary's rules and the bytes as stored.
#include "forecaster/model/received_values.h"

#include <gtest/gtest.h>

#include <cstring>

namespace prenta {
namespace {

// The run starts at the first digit or minus and stops at the first other character except '.'. So
// ">", "BLW " and "M" before the digits are skipped, and the unit after them is dropped. A caption
// without a digit gives the fallback, or "0" when the fallback is empty.
TEST(NumericPartTest, TakesTheFirstRunOfNumberCharacters) {
  const struct {
    const char* caption;
    const char* fallback;
    const char* expected;
  } cases[] = {
      {"1013.2 гПа (759.9 мм)", "", "1013.2"},
      {">6000", "", "6000"},
      {"BLW 50", "", "50"},
      {"12.5°", "-99.9", "12.5"},
      {"////M", "-99.9", "-99.9"},
      {"////M", "", "0"},
      {"", "", "0"},
      {"M50", "", "50"},  // "M50" is stored as 50
      {"-3.5", "", "-3.5"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(NumericPart(QString::fromUtf8(c.caption), QString::fromUtf8(c.fallback)), QString::fromUtf8(c.expected))
        << c.caption;
  }
}

// Each case starts from these captions, where only Lisva[32] is set; it fills QfeHpa1 with 1013.2.
ShownCaptions Captions() {
  ShownCaptions shown;
  shown.Lisva[32] = QStringLiteral("1013.2 гПа (759.9 мм)");
  return shown;
}

TEST(ValuesFromCaptionsTest, FillsNumbersAndDefaults) {
  ShownCaptions shown = Captions();
  shown.Lisva[5] = QStringLiteral("5");
  shown.Lisva[4] = QStringLiteral("VRB");
  shown.Lisva[34] = QStringLiteral("-2.5");
  shown.Lisva[36] = QStringLiteral("84");
  shown.Lisva[26] = QStringLiteral("800.5");  // a half goes to the even neighbour
  shown.Lisva[24] = QStringLiteral("801.5");
  shown.PresentWeather = QStringLiteral("+SHRA BR FG TSRA VCSH");  // 21 characters
  shown.CloudMain = QStringLiteral("BKN005CB");
  // Lisva 5 fills WindMean1, 4 fills WindDir1, 34 AirTemp, 36 Humidity, 26 MorMid and 24 Mor1.
  // "VRB" has no number, so the direction is 0. The weather is cut to its 18 bytes and the cloud
  // to 6.
  const ReceivedValuesRecord r = ValuesFromCaptions(shown);
  EXPECT_FLOAT_EQ(r.QfeHpa1, 1013.2F);
  EXPECT_EQ(r.QfeHpa2, 0.0F);            // empty caption: 0
  EXPECT_FLOAT_EQ(r.WindMax1, -99.9F);   // empty caption of a single: -99.9
  EXPECT_FLOAT_EQ(r.WindMean1, 5.0F);
  EXPECT_EQ(r.WindDir1, 0);
  EXPECT_FLOAT_EQ(r.AirTemp, -2.5F);
  EXPECT_EQ(r.Humidity, 84);
  EXPECT_EQ(r.MorMid, 800);
  EXPECT_EQ(r.Mor1, 802);
  EXPECT_EQ(QByteArray(r.PresentWeather.data(), 18), QByteArray("+SHRA BR FG TSRA V"));
  EXPECT_EQ(QByteArray(r.CloudMain.data(), 6), QByteArray("BKN005"));
  // The hour summary keeps the first 9 characters of the present weather, and Recorded becomes -1.
  const HourSummaryRecord h = HourSummaryOf(r, HourSummaryRecord{});
  EXPECT_EQ(QByteArray(h.Weather.data(), 9), QByteArray("+SHRA BR "));
  EXPECT_EQ(h.Recorded, -1);
}

TEST(HourSummaryTest, MinMorRvrAndCloudBaseRules) {
  const auto values = [](std::initializer_list<std::pair<int, const char*>> captions) {
    ShownCaptions shown = Captions();
    for (const auto& [index, text] : captions) shown.Lisva[static_cast<std::size_t>(index)] = QString::fromUtf8(text);
    return ValuesFromCaptions(shown);
  };
  // MOR middle, end 1, end 2 are Lisva 26, 24, 28.
  EXPECT_EQ(HourSummaryOf(values({{26, "9999"}, {24, "800"}, {28, "////M"}}), {}).MinMor, 800);
  // Here the smallest MOR is 40 and the ends give 0, yet 1 is stored. With no MOR captions at all,
  // 1 is stored too.
  EXPECT_EQ(HourSummaryOf(values({{26, "40"}, {24, "0"}, {28, "0"}}), {}).MinMor, 1);
  EXPECT_EQ(HourSummaryOf(values({}), {}).MinMor, 1);
  // RVR middle, end 1, end 2 are Lisva 27, 25, 29.
  EXPECT_EQ(HourSummaryOf(values({{27, "BLW 50"}, {25, "550"}, {29, "300"}}), {}).Rvr, 50);
  EXPECT_EQ(HourSummaryOf(values({{29, "1100"}}), {}).Rvr, 1100);
  EXPECT_EQ(HourSummaryOf(values({{27, "510"}}), {}).Rvr, 1);
  EXPECT_EQ(HourSummaryOf(values({{27, ">2000"}, {25, "1500"}}), {}).Rvr, 1500);
  // Cloud base end 1, end 2 are Lisva 18, 21.
  EXPECT_EQ(HourSummaryOf(values({{18, "0"}, {21, "450"}}), {}).CloudBase, 450);
  EXPECT_EQ(HourSummaryOf(values({{18, "1200"}}), {}).CloudBase, 1200);
  EXPECT_EQ(HourSummaryOf(values({{18, "0"}, {21, "-2"}}), {}).CloudBase, 0);
}

TEST(RecordBytesTest, FieldsAtTheirOffsetsLittleEndian) {
  ReceivedValuesRecord r;
  r.MorMid = 0x1234;
  r.CloudBase2 = -2;
  r.WindMax1 = 1.0F;
  r.WindDir1 = 270;
  r.SectorFrom2 = 90;
  r.AirTemp = -99.9F;
  r.Humidity = 77;
  r.QfeHpa1 = 1013.2F;
  r.QfeHpa2 = 2.0F;
  std::memcpy(r.PresentWeather.data(), "RA                ", 18);
  std::memcpy(r.CloudMain.data(), "OVC010", 6);
  // The record is packed little-endian at fixed offsets. MorMid is two bytes at 0, CloudBase2 is
  // at 14 (-2 gives FE FF) and WindMax1 is a single at 16. WindDir1 is two bytes at 48,
  // SectorFrom2 one byte at 58 and Humidity one byte at 80. QfeHpa2 is a single at 86,
  // PresentWeather takes 18 bytes from 96 and CloudMain 6 bytes from 114. Fields left at their
  // defaults are zero bytes, and reading the bytes back gives an equal record.
  const QByteArray b = RecordBytes(r);
  ASSERT_EQ(b.size(), kReceivedValuesRecordSize);
  EXPECT_EQ(uint8_t(b[0]), 0x34);
  EXPECT_EQ(uint8_t(b[1]), 0x12);
  EXPECT_EQ(uint8_t(b[14]), 0xFE);
  EXPECT_EQ(uint8_t(b[15]), 0xFF);
  EXPECT_EQ(b.mid(16, 4), QByteArray("\x00\x00\x80\x3F", 4));  // 1.0 as a single
  EXPECT_EQ(uint8_t(b[48]) | (uint8_t(b[49]) << 8), 270);
  EXPECT_EQ(uint8_t(b[58]), 90);
  EXPECT_EQ(b.mid(60, 16), QByteArray(16, '\0'));
  EXPECT_EQ(uint8_t(b[80]), 77);
  EXPECT_EQ(b.mid(86, 4), QByteArray("\x00\x00\x00\x40", 4));  // 2.0
  EXPECT_EQ(b.mid(90, 6), QByteArray(6, '\0'));
  EXPECT_EQ(b.mid(96, 2), QByteArray("RA"));
  EXPECT_EQ(b.mid(114, 6), QByteArray("OVC010"));
  EXPECT_EQ(ReceivedValuesFromBytes(b.constData()), r);

  HourSummaryRecord h;
  h.MinMor = 800;
  h.Qfe = 2.0F;
  h.WindDir = 180;
  h.Recorded = -1;
  // MinMor is two bytes at 8, Qfe a single at 14 and WindDir one byte at 26. Recorded takes two
  // bytes at 43, so -1 gives FF FF. Unset cloud and weather texts are stored as blanks, not zeros.
  const QByteArray hb = RecordBytes(h);
  ASSERT_EQ(hb.size(), kHourSummaryRecordSize);
  EXPECT_EQ(uint8_t(hb[8]) | (uint8_t(hb[9]) << 8), 800);
  EXPECT_EQ(hb.mid(14, 4), QByteArray("\x00\x00\x00\x40", 4));
  EXPECT_EQ(uint8_t(hb[26]), 180);
  EXPECT_EQ(hb.mid(28, 6), QByteArray(6, ' '));
  EXPECT_EQ(hb.mid(34, 9), QByteArray(9, ' '));
  EXPECT_EQ(hb.mid(43, 2), QByteArray("\xFF\xFF", 2));
  EXPECT_EQ(HourSummaryFromBytes(hb.constData()), h);
}

}  // namespace
}  // namespace prenta
