/*
 * Checks the meter-type lookups of each MeterGroup. MeterTypeOfText must match a settings text
 * against the types of one group only, whole and without regard to case. FindMeterType must find a
 * type by group and code: 901 gives the imitator, and code 12 gives a different type in Mor and in
 * Cloud.
 */
#include "station/instruments/meter_types.h"

#include <gtest/gtest.h>

namespace {

using ostrel::MeterGroup;

// Each case pins down a rule. "фи-1" matches but "ФИ 1" does not, so the hyphen counts. "ИТВ_Тв "
// fails on its trailing space. Latin "M63" is not Cyrillic "М63". "imit" is found in Mor but
// "Imit" is not found in Cloud.
TEST(MeterTypes, SettingsTextsAreMatchedWholeWithoutRegardToCase) {
  struct Case {
    MeterGroup group;
    const char16_t* text;
    int16_t code;  // 0: no type of the group
  } cases[] = {
      {MeterGroup::Mor, u"imit", 1000},     {MeterGroup::Mor, u"фи-1", 9},
      {MeterGroup::Mor, u"ФИ 1", 0},        {MeterGroup::Mor, u"ПЕЛЕНГ", 12},
      {MeterGroup::Cloud, u"Проминь", 12},  {MeterGroup::Cloud, u"Imit", 0},
      {MeterGroup::Wind, u"марк-60", 5},    {MeterGroup::Wind, u"М63", 6},
      {MeterGroup::Wind, u"M63", 0},        {MeterGroup::Pressure, u"бар1", 10},
      {MeterGroup::Itv, u"итв_ос", 11},     {MeterGroup::Itv, u"ИТВ_Тв ", 0},
  };
  for (const Case& c : cases) {
    const auto* e = ostrel::MeterTypeOfText(c.group, QString::fromUtf16(c.text));
    // A null result reads as code 0, and the streamed text names the case that failed.
    EXPECT_EQ(e == nullptr ? 0 : e->Code, c.code) << QString::fromUtf16(c.text).toStdString();
  }
}

TEST(MeterTypes, EveryCodeAbove900IsTheImitatorAndTheGroupTellsTwelveApart) {
  EXPECT_EQ(ostrel::FindMeterType(MeterGroup::Wind, 901)->Code, ostrel::kImitator);
  EXPECT_EQ(ostrel::FindMeterType(MeterGroup::Wind, 0), nullptr);
  EXPECT_EQ(ostrel::FindMeterType(MeterGroup::Cloud, 1000), nullptr);
  // The same code 12 names ПЕЛЕНГ in Mor and ПРОМИНЬ in Cloud, so a code alone does not identify a
  // type.
  EXPECT_EQ(QString::fromUtf16(ostrel::FindMeterType(MeterGroup::Mor, 12)->SettingsText), QStringLiteral("ПЕЛЕНГ"));
  EXPECT_EQ(QString::fromUtf16(ostrel::FindMeterType(MeterGroup::Cloud, 12)->SettingsText), QStringLiteral("ПРОМИНЬ"));
}

}  // namespace
