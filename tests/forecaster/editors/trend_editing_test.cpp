// The accepts of the forecaster's TREND and RMK keypads as tables: what the
// boxes get, when the question comes, what is refused; the forecaster's
// vocabulary of the converter.
#include <gtest/gtest.h>

#include "common/notice_text.h"
#include "forecaster/editors/trend_editing.h"
#include "support/utf8.h"

namespace {

using prenta::AcceptRmkKeypad;
using prenta::AcceptTrendKeypad;
using prenta::KeypadAccept;
using prenta::TrendTexts;
using testing_support::Q;

struct TrendCase {
  const char* edit;
  const char* metReportBefore;
  const char* metar;
  const char* metReport;
  const char* question;  // empty: none
};

TEST(ForecasterTrendKeypad, AcceptsTable) {
  const TrendCase cases[] = {
      {"becmg", "", "BECMG", "TREND BECMG", ""},
      {"  NOSIG  ", "", "NOSIG", "TREND NOSIG", ""},
      {"NOSIG", "TREND TEMPO RMK WS WRNG", "NOSIG", "TREND NOSIG RMK WS WRNG", ""},
      {"", "TREND TEMPO RMK WS WRNG", "", "RMK WS WRNG", ""},
      {"", "TREND TEMPO", "", "", ""},
      {"BECMG 25010G15MPS 3000 -SHRA BKN010CB", "",
       "BECMG 25010G15MPS 3000 -SHRA BKN010CB", "TREND BECMG 250/10MPS MAX 15 VIS 3000M FBL SHRA CLD BKN CB 300M", ""},
      {"TEMPO 0800 FG VV002", "", "TEMPO 0800 FG VV002", "TREND TEMPO VIS 0800M FG CLD OBSC VER VIS 60M", ""},
      {"TEMPO SHGS", "", "TEMPO SHGS", "TREND TEMPO MOD SHGS", ""},
      // Two blanks make an empty group the converter does not know.
      {"NOSIG  BECMG", "", "NOSIG  BECMG", "TREND NOSIG  BECMG", "Неизвестная группа: \"\" . Принять TREND?"},
      // Keys the forecaster's converter rejects: the question every time.
      {"TEMPO GS", "", "TEMPO GS", "TREND TEMPO GS", "Неизвестная группа: \"GS\" . Принять TREND?"},
      {"25010KT", "", "25010KT", "TREND 25010KT", "Неизвестная группа: \"25010KT\" . Принять TREND?"},
      {"560001", "", "560001", "TREND 560001", "Неизвестная группа: \"560001\" . Принять TREND?"},
      // RMK typed into the TREND: the question, and the old RMK part still kept.
      {"NOSIG RMK", "TREND TEMPO RMK WS WRNG", "NOSIG RMK", "TREND NOSIG RMK RMK WS WRNG",
       "Неизвестная группа: \"RMK\" . Принять TREND?"},
  };
  for (const TrendCase& c : cases) {
    const KeypadAccept a = AcceptTrendKeypad(Q(c.edit), TrendTexts{Q("OLD"), Q(c.metReportBefore)});
    SCOPED_TRACE(c.edit);
    EXPECT_TRUE(a.Notice.isEmpty());
    EXPECT_EQ(a.Boxes.Metar, Q(c.metar));
    EXPECT_EQ(a.Boxes.MetReport, Q(c.metReport));
    EXPECT_EQ(a.Question, Q(c.question));
  }
}

TEST(ForecasterTrendKeypad, VocabularyIsTheForecastersOwn) {
  const zv::TrendConverter& converter = prenta::ForecasterTrendConverter();
  int words = 0;
  for (const auto& byLength : converter.Vocabulary().ByLength) words += static_cast<int>(byLength.size());
  EXPECT_EQ(words, 78);
  EXPECT_EQ(converter.ClassifyTrendGroup(u"CB"), zv::kTrendCloud);
  EXPECT_EQ(converter.ClassifyTrendGroup(u"VV002"), zv::kTrendCloud);
  EXPECT_EQ(converter.ClassifyTrendGroup(u"GS"), zv::kTrendUnknownWord);
  EXPECT_EQ(converter.ClassifyTrendGroup(u"SHGS"), zv::kTrendWeather);
  EXPECT_EQ(converter.ClassifyTrendGroup(u"RMK"), zv::kTrendUnknownWord);
  EXPECT_EQ(converter.ClassifyTrendGroup(u"KT"), zv::kTrendUnknownWord);
  EXPECT_EQ(converter.ClassifyTrendGroup(u"NW"), zv::kTrendUnknownWord);
  EXPECT_EQ(converter.ClassifyTrendGroup(u"CAVOK"), zv::kTrendOtherWord);
}

// A text the reply cannot carry is refused at accept, whichever keypad.
TEST(ForecasterTrendKeypad, RefusesWhatTheReplyCannotCarry) {
  const TrendTexts before{Q("NOSIG"), Q("TREND NOSIG RMK WS WRNG")};
  for (const char* bad : {"NOSIG;", "[NOSIG", "NOSIG]", "NOSIG 中"}) {
    SCOPED_TRACE(bad);
    for (const KeypadAccept& a : {AcceptTrendKeypad(Q(bad), before), AcceptRmkKeypad(Q(bad), before)}) {
      EXPECT_FALSE(a.Notice.isEmpty());
      EXPECT_TRUE(a.Question.isEmpty());
      EXPECT_EQ(a.Boxes, before);
    }
  }
  const KeypadAccept a = AcceptTrendKeypad(Q("NOSIG;"), before);
  EXPECT_EQ(a.Notice, Q("В тексте TREND недопустимый знак \";\"") + zv::LineBreak +
                          Q("Уберите его из текста и введите TREND снова") + zv::LineBreak + Q("Текст не принят"));
}

// Mended: the keypads took a TREND of any length. The TREND keypad refuses
// a text whose TREND for METAR or whose MET REPORT wording (with the RMK
// part kept) is past the TREND limit, the RMK keypad one whose RMK part
// makes the TREND for MET REPORT so long; the notice names the limit and
// the length, the boxes stay as they were and the keypad keeps its text.
// Two change groups with every element at its longest are taken.
TEST(ForecasterTrendKeypad, RefusesATrendPastTheLimit) {
  const TrendTexts before{Q("NOSIG"), Q("TREND NOSIG RMK WS WRNG")};
  const QString group = Q("FM1200 TL1400 270P49GP60MPS 4900 +TSRA OVC099TCU OVC240TCU OVC330TCU");
  const KeypadAccept two = AcceptTrendKeypad(Q("BECMG ") + group + Q(" TEMPO ") + group, {});
  EXPECT_TRUE(two.Notice.isEmpty());
  EXPECT_EQ(two.Boxes.Metar.size(), 149);
  EXPECT_EQ(two.Boxes.MetReport.size(), 221);
  const auto notice = [](const char* which, int length) {
    return Q("Текст TREND для %1 длиннее 250 знаков (%2).").arg(Q(which)).arg(length) + zv::LineBreak +
           Q("Сократите его: наблюдателю передается не более 250 знаков") + zv::LineBreak + Q("Текст не принят");
  };
  // The TREND for METAR itself, and its wording for the MET REPORT (longer).
  QString metar = Q("TEMPO 4900 BR");
  while (metar.size() < 251) metar += Q(" TEMPO 4900 BR");
  EXPECT_EQ(AcceptTrendKeypad(metar.left(251), before), (KeypadAccept{notice("METAR", 251), {}, before}));
  QString shorter = Q("TEMPO 0800 BR");
  while (shorter.size() + 14 <= 200) shorter += Q(" TEMPO 0800 BR");
  const KeypadAccept wording = AcceptTrendKeypad(shorter, before);
  ASSERT_LE(shorter.size(), 250);
  EXPECT_TRUE(wording.Notice.startsWith(Q("Текст TREND для MET REPORT длиннее 250 знаков")));
  EXPECT_EQ(wording.Boxes, before);
  // The RMK part counts with the TREND before it.
  const TrendTexts full{Q("NOSIG"), Q("TREND NOSIG")};
  const QString rmk = Q("RMK ") + QString(250 - 16, u'W');
  EXPECT_TRUE(AcceptRmkKeypad(rmk, full).Notice.isEmpty());
  EXPECT_EQ(AcceptRmkKeypad(rmk + u'W', full), (KeypadAccept{notice("MET REPORT", 251), {}, full}));
}

struct RmkCase {
  const char* metReportBefore;
  const char* start;
  const char* edit;
  const char* metReport;
  const char* question;
};

TEST(ForecasterRmkKeypad, OpensSplicesAndAsks) {
  const RmkCase cases[] = {
      {"TREND NOSIG", "RMK", "RMK WS WRNG", "TREND NOSIG RMK WS WRNG",
       "Неизвестная группа: \"WRNG\" . Принять RMK?"},
      {"TREND NOSIG RMK WS WRNG", "RMK WS WRNG", "RMK MOD WS IN APCH", "TREND NOSIG RMK MOD WS IN APCH",
       "Неизвестная группа: \"APCH\" . Принять RMK?"},
      // An empty edit removes the RMK part, without a question.
      {"TREND NOSIG RMK WS WRNG", "RMK WS WRNG", "", "TREND NOSIG", ""},
      {"", "RMK", "RMK WS WRNG", "RMK WS WRNG", "Неизвестная группа: \"WRNG\" . Принять RMK?"},
      {"TREND NOSIG", "RMK", "rmk sev ws", "TREND NOSIG RMK SEV WS", "Неизвестная группа: \"WS\" . Принять RMK?"},
      // The word RMK deleted (or typed elsewhere): put back in front, so the
      // remark never lands inside the TREND proper.
      {"TREND NOSIG RMK WS WRNG", "RMK WS WRNG", "WS WRNG", "TREND NOSIG RMK WS WRNG",
       "Неизвестная группа: \"WRNG\" . Принять RMK?"},
      {"TREND NOSIG", "RMK", "CAVOK", "TREND NOSIG RMK CAVOK", ""},
      {"TREND NOSIG", "RMK", " ws rmk wrng", "TREND NOSIG RMK WS RMK WRNG",
       "Неизвестная группа: \"WRNG\" . Принять RMK?"},
  };
  for (const RmkCase& c : cases) {
    SCOPED_TRACE(c.edit);
    EXPECT_EQ(prenta::RmkKeypadStart(Q(c.metReportBefore)), Q(c.start));
    const KeypadAccept a = AcceptRmkKeypad(Q(c.edit), TrendTexts{Q("NOSIG"), Q(c.metReportBefore)});
    EXPECT_TRUE(a.Notice.isEmpty());
    EXPECT_EQ(a.Boxes.Metar, Q("NOSIG"));
    EXPECT_EQ(a.Boxes.MetReport, Q(c.metReport));
    EXPECT_EQ(a.Question, Q(c.question));
  }
  // A box without an RMK part opens the keypad on "RMK".
  EXPECT_EQ(prenta::RmkKeypadStart(Q("TREND NOSIG")), Q("RMK"));
}

}  // namespace
