// The TREND converter: METAR TREND groups in, MET REPORT wording and the
// message of the last faulty group out.
#include <gtest/gtest.h>

#include "common/trend_converter.h"
#include "tests/support/utf8.h"

namespace {

using testing_support::Q;
using namespace zv;

const TrendConverter& Observer() {
  static const TrendConverter converter(ObserverTrendVocabulary());
  return converter;
}

const char kUnknown[] = "Неизвестная группа: \"";
const char kPeriod[] = "Ошибка в группе \"Период изменений\" -\"";
const char kWind[] = "Ошибка в группе \"Ветер\" -\"";
const char kWeather[] = "Ошибка в группе \"Погода\" -\"";
const char kCloud[] = "Ошибка в группе \"Облачность\" -\"";

QString Message(const char* head, const char* group, const char* tail = "\"") {
  return Q(head) + Q(group) + Q(tail);
}

TEST(TrendConverter, Vectors) {
  struct Row {
    const char* trend;
    const char* metReport;
    QString error;
  };
  const Row rows[] = {
      // The worked example, and the empty TREND.
      {"BECMG FM1030 25010G15MPS 3000 -SHRA BKN010CB",
       "TREND BECMG FM1030 250/10MPS MAX 15 VIS 3000M FBL SHRA CLD BKN CB 300M", {}},
      {"", "", {}},
      {"NOSIG", "TREND NOSIG", {}},
      {"becmg fm1030 skc bkn010", "TREND BECMG FM1030 CLD SKC BKN 300M", {}},
      {"TEMPO 0800 +TSRA", "TREND TEMPO VIS 0800M HVY TSRA", {}},
      // Wind: speeds as numbers, gusts as typed, "P" forms, VRB.
      {"25010MPS", "TREND 250/10MPS", {}},
      {"25005MPS", "TREND 250/5MPS", {}},
      {"VRB02MPS", "TREND VRB2MPS", {}},
      {"VRB02G12MPS", "TREND VRB2MPS MAX 12", {}},
      {"25010G05MPS", "TREND 250/10MPS MAX 05", {}},
      {"25040GP49MPS", "TREND 250/40MPS MAX ABV 49", {}},
      {"250P49MPS", "TREND 250/ABV 49MPS", {}},
      {"250P20G30MPS", "TREND 250/ABV 20MPS MAX 30", {}},
      {"250P20GP49MPS", "TREND 250/ABV 20MPS MAX ABV 49", {}},
      {"25010G15MPSX", "TREND 250/10MPS MAX 15", {}},  // characters after the tested ones are ignored
      {"25010G15KT", "TREND 25010G15KT", Message(kWind, "25010G15KT")},  // only MPS is known
      {"VRB02KT", "TREND VRB02KT", Message(kWind, "VRB02KT")},
      {"25010KT", "TREND 25010KT", Message(kWeather, "25010KT")},  // its word is KT, an other word
      {"2501MPS", "TREND 2501MPS", Message(kWind, "2501MPS")},
      {"MPS", "TREND MPS", Message(kWind, "MPS")},
      {"250P4MPS", "TREND 250P4MPS", Message(kWind, "250P4MPS")},
      {"25010G1MPS", "TREND 25010G1MPS", Message(kWind, "25010G1MPS")},
      {"25010GP4MPS", "TREND 25010GP4MPS", Message(kWind, "25010GP4MPS")},
      // Visibility: four digits; 5000 m and more in whole kilometres, halves up.
      {"9999", "TREND VIS 10KM", {}},
      {"6000", "TREND VIS 6KM", {}},
      {"5500", "TREND VIS 6KM", {}},
      {"5000", "TREND VIS 5KM", {}},
      {"4999", "TREND VIS 4999M", {}},
      {"0800", "TREND VIS 0800M", {}},
      {"1234", "TREND VIS 1234M", {}},
      {"12345", "TREND 12345", Message(kUnknown, "12345", "\" ")},
      // Weather: intensities, other words, faults.
      {"-RA", "TREND FBL RA", {}},
      {"+SHRA", "TREND HVY SHRA", {}},
      {"TSRA", "TREND MOD TSRA", {}},
      {"FZRASN", "TREND MOD FZRASN", {}},
      {"NSW", "TREND NSW", {}},
      {"CAVOK", "TREND CAVOK", {}},
      {"+FG", "TREND +FG", Message(kWeather, "+FG")},
      {"RWY09", "TREND RWY09", Message(kWeather, "RWY09")},
      {"SHRA1", "TREND SHRA1", Message(kWeather, "SHRA1")},
      // Clouds: heights in metres, CB and TCU, vertical visibility, "CLD " once.
      {"OVC100", "TREND CLD OVC 3000M", {}},
      {"SCT015CB", "TREND CLD SCT CB 450M", {}},
      {"FEW020TCU", "TREND CLD FEW TCU 600M", {}},
      {"VV002", "TREND CLD OBSC VER VIS 60M", {}},
      {"VV///", "TREND CLD OBSC VER VIS 0M", {}},
      {"NSC", "TREND CLD NSC", {}},
      {"SCT010 BKN020CB OVC100", "TREND CLD SCT 300M BKN CB 600M OVC 3000M", {}},
      {"TCU", "TREND CLD TCU", Message(kCloud, "TCU")},
      {"BKN01", "TREND CLD BKN01", Message(kCloud, "BKN01")},
      {"BKN010XX", "TREND CLD BKN010XX", Message(kCloud, "BKN010XX")},
      {"VV0020", "TREND CLD VV0020", Message(kCloud, "VV0020")},
      {"VV//1", "TREND CLD VV//1", Message(kCloud, "VV//1")},
      // Period groups.
      {"BECMG FM1030 TL1200", "TREND BECMG FM1030 TL1200", {}},
      {"TEMPO AT1230", "TREND TEMPO AT1230", {}},
      {"BECMG FM10301", "TREND BECMG FM10301", Message(kPeriod, "FM10301")},
      {"BECMG FM103", "TREND BECMG FM103", Message(kPeriod, "FM103")},
      // Words not in the vocabulary, the ten-letter word, two blanks.
      {"BECMG ABCDEFG", "TREND BECMG ABCDEFG", Message(kUnknown, "ABCDEFG", "\" ")},
      {"ABCDEFGHIJ", "TREND ABCDEFGHIJ", Message(kUnknown, "ABCDEFGHIJ", "\" ")},
      {"BECMG  NOSIG", "TREND BECMG  NOSIG", Message(kUnknown, "", "\" ")},
      {"БЕЗ", "TREND БЕЗ", Message(kUnknown, "БЕЗ", "\" ")},
      // Only the last faulty group is named.
      {"BECMG +FG ABCDEFG", "TREND BECMG +FG ABCDEFG", Message(kUnknown, "ABCDEFG", "\" ")},
      {"ABCDEFG BECMG +FG", "TREND ABCDEFG BECMG +FG", Message(kWeather, "+FG")},
  };
  for (const Row& row : rows) {
    const TrendConversion c = Observer().ConvertTrendToMetReport(Q(row.trend));
    EXPECT_EQ(c.Text, Q(row.metReport)) << row.trend;
    EXPECT_EQ(c.Error, row.error) << row.trend;
  }
}

TEST(TrendConverter, GroupsAreClassifiedByTheirFirstWord) {
  const struct {
    const char* group;
    int16_t wordClass;
  } rows[] = {
      {"+SHRA", kTrendWeather},   {"BKN010CB", kTrendCloud},   {"25010G15MPS", kTrendWind},
      {"250P49MPS", kTrendWind},  {"25040GP49MPS", kTrendWind}, {"FM1030", kTrendPeriod},
      {"9999", kTrendVisibility}, {"12345", kTrendUnknownWord}, {"", kTrendUnknownWord},
      {"NOSIG", kTrendChange},    {"CB", kTrendOtherWord},      {"ABCDEFG", kTrendUnknownWord},
  };
  for (const auto& row : rows) EXPECT_EQ(Observer().ClassifyTrendGroup(Q(row.group)), row.wordClass) << row.group;
}

TEST(TrendConverter, TheVocabularyIsTheConvertersOwn) {
  // The forecaster's editors know CB as a cloud word: alone it is a faulty
  // cloud group there, while the observer's converter copies it.
  const TrendConverter forecaster(TrendVocabulary::Of({{Q("BECMG"), kTrendChange}, {Q("CB"), kTrendCloud}}));
  EXPECT_EQ(forecaster.ConvertTrendToMetReport(Q("BECMG CB")), (TrendConversion{Q("TREND BECMG CLD CB"),
                                                                              Message(kCloud, "CB")}));
  EXPECT_EQ(Observer().ConvertTrendToMetReport(Q("BECMG CB")), (TrendConversion{Q("TREND BECMG CB"), {}}));
  // A word the smaller vocabulary lacks is unknown there.
  EXPECT_EQ(forecaster.ConvertTrendToMetReport(Q("NOSIG")).Error, Message(kUnknown, "NOSIG", "\" "));
  // Of several equal entries the last decides; words too long are left out.
  const TrendVocabulary twice = TrendVocabulary::Of({{Q("CB"), kTrendOtherWord}, {Q("CB"), kTrendCloud},
                                                     {Q("ABCDEFG"), kTrendChange}});
  EXPECT_EQ(twice.ClassOf(u"CB"), kTrendCloud);
  EXPECT_EQ(twice.ClassOf(u"ABCDEFG"), kTrendUnknownWord);
}

}  // namespace
