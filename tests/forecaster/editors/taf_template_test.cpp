// The TAF template as data: the header's rules (first layer, layer and
// weather boxes, gust box, the move on from a full field) and the TAF
// composition: the header fields checked, the change group checked as the
// TREND template checks it, the TAF in today's coded form read back by the
// independent parser as written, the times it cannot state refused with
// their notices, NOSIG storing the header alone, a refusal keeping the
// stored TAF.
#include <gtest/gtest.h>

#include <QDate>
#include <QJsonArray>

#include <algorithm>
#include <array>
#include <vector>

#include "common/notice_text.h"
#include "forecaster/editors/taf_template.h"
#include "support/qstring_print.h"
#include "support/report_parser.h"
#include "support/utf8.h"

namespace {

using prenta::TafHeader;
using prenta::TemplateBlock;
using testing_support::Q;

// The program clock's date in the tests.
const QDate kToday(2026, 12, 10);

TafHeader LoadedHeader() {
  TafHeader h = prenta::DesignTafHeader();
  prenta::LoadTafHeader(h);
  return h;
}

TemplateBlock Group(int indicator) {
  TemplateBlock b = prenta::DesignTemplateBlock();
  b.ResetOnFocus = false;
  prenta::LoadTemplateBlock(b);
  b.cbPoint.Choose(indicator);
  prenta::ChangeIndicatorPicked(b);
  return b;
}

// A filled header: TAF UUEE 101130Z 1012/1112 27010G20MPS 9999 RA BKN015CB
// (the validity typed as "101212").
TafHeader FilledHeader() {
  TafHeader h = LoadedHeader();
  const char* texts[prenta::kTafHeaderFields] = {"UUEE", "101130Z", "101212", "270", "10 ", "20 ",
                                                 "9999 ", "RA  ",   "015",    "   ", "   "};
  for (int k = 0; k < prenta::kTafHeaderFields; ++k) h.MaskTAF[static_cast<size_t>(k)].Text = Q(texts[k]);
  h.cbPOGODA.Choose(1);
  h.cbLay11.Choose(3);
  prenta::TafFirstLayerPicked(h);
  h.ckTAF[1].Ticked = false;
  prenta::TafBoxTicked(h, 1);
  return h;
}

TEST(TafTemplateHeader, RulesOfTheHeaderBoxes) {
  TafHeader h = LoadedHeader();
  // SKC at the load: no height, no type, layers 2 and 3 off.
  EXPECT_FALSE(h.MaskTAF[8].On || h.cbCB11.On || h.MaskTAF[9].On || h.MaskTAF[10].On);
  EXPECT_FALSE(h.ckTAF[1].Enabled || h.ckTAF[2].Enabled);
  EXPECT_TRUE(h.ckTAF[1].Ticked && h.ckTAF[2].Ticked);
  EXPECT_TRUE(h.MaskTAF[7].On && h.cbPOGODA.On && h.MaskTAF[5].On);
  EXPECT_EQ(h.cbCB11.Text, Q("CB"));
  EXPECT_EQ(h.cbTAF.Text, Q("TAF"));
  EXPECT_EQ(h.cbPOGODA.Text, QString());
  // VV: the height alone; FEW: both layers behind it.
  h.cbLay11.Choose(5);
  prenta::TafFirstLayerPicked(h);
  EXPECT_TRUE(h.MaskTAF[8].On);
  EXPECT_FALSE(h.cbCB11.On || h.MaskTAF[9].On);
  h.cbLay11.Choose(1);
  prenta::TafFirstLayerPicked(h);
  EXPECT_TRUE(h.cbCB11.On && h.MaskTAF[9].On && h.MaskTAF[10].On && h.cbLay33.On && h.ckTAF[2].Enabled);
  // Clearing layer 2 closes both; ticking it opens layer 3 only when ticked.
  h.ckTAF[1].Ticked = false;
  prenta::TafBoxTicked(h, 1);
  EXPECT_FALSE(h.MaskTAF[9].On || h.MaskTAF[10].On || h.cbLay33.On || h.ckTAF[2].Enabled);
  h.ckTAF[2].Ticked = false;
  h.ckTAF[1].Ticked = true;
  prenta::TafBoxTicked(h, 1);
  EXPECT_TRUE(h.MaskTAF[9].On && h.ckTAF[2].Enabled);
  EXPECT_FALSE(h.MaskTAF[10].On);
  // The weather box and the gust box.
  h.ckTAF[0].Ticked = false;
  prenta::TafBoxTicked(h, 0);
  EXPECT_FALSE(h.MaskTAF[7].On || h.cbPOGODA.On);
  h.ckG.Ticked = false;
  prenta::TafGustTicked(h);
  EXPECT_FALSE(h.MaskTAF[5].On || h.ckP2.Enabled);
  EXPECT_TRUE(h.ckP1.Enabled);
}

TEST(TafTemplateHeader, FullFieldPassesTheFocusOn) {
  TafHeader h = LoadedHeader();
  EXPECT_EQ(prenta::TafFieldRefused(h, 0, 4), 1);  // a fifth letter in the location
  EXPECT_EQ(prenta::TafFieldRefused(h, 1, 7), 2);
  EXPECT_EQ(prenta::TafFieldRefused(h, 0, 2), prenta::kFocusStays);  // not full
  EXPECT_EQ(prenta::TafFieldRefused(h, 7, 4), prenta::kFocusStays);  // the height under SKC is off
  EXPECT_EQ(prenta::TafFieldRefused(h, 10, 3), prenta::kFocusStays);  // the last field
}

// The TAF in the form WMO FM 51 gives it since November 2008, read back by
// the independent parser as it is written, every group read (but the "P"
// wind the parser passes over) and each day the parser finds the one meant:
// the validity "1012/1112" from the typed "101212", a TEMPO or BECMG period
// from its typed FM and TL hours, the indicator typed as FM with its FM
// time as "FM101330", across midnight and across the end of a month.
TEST(TafTemplateCompose, Texts) {
  struct Case {
    const char* name;
    TafHeader header;
    int indicator;
    std::vector<std::pair<int, const char*>> fields;
    int intensity;  // -1: keep NSW
    const char* taf;
    QStringList unread = {};
    const char* typedIndicator = nullptr;  // typed over the picked one
    QDate today = kToday;
    // The parser's reading: validity and change period as start day and
    // hour, end day and hour (the FM group: day, hour, minutes, -1).
    std::array<int, 4> validity = {10, 12, 11, 12};
    std::array<int, 4> change = {};
  };
  TafHeader gusty = FilledHeader();
  gusty.MaskTAF[4].Text = Q("49 ");
  gusty.MaskTAF[5].Text = Q("60 ");
  gusty.ckP1.Ticked = true;
  gusty.ckP2.Ticked = true;
  gusty.ckTAF[0].Ticked = false;
  TafHeader calm = FilledHeader();
  calm.ckG.Ticked = false;
  calm.cbLay11.Choose(6);
  prenta::TafFirstLayerPicked(calm);
  TafHeader heavy = FilledHeader();  // HVY, a one-figure speed and height, VV
  heavy.cbPOGODA.Choose(2);
  heavy.MaskTAF[3].Text = Q("vrb");
  heavy.MaskTAF[4].Text = Q("5  ");
  heavy.ckG.Ticked = false;
  heavy.cbLay11.Choose(5);
  prenta::TafFirstLayerPicked(heavy);
  heavy.MaskTAF[8].Text = Q("2  ");
  TafHeader layers = FilledHeader();  // three layers, a blank type
  layers.cbPOGODA.Choose(0);
  layers.cbCB11.Choose(2);
  layers.ckTAF[1].Ticked = true;
  prenta::TafBoxTicked(layers, 1);
  layers.MaskTAF[9].Text = Q("030");
  layers.MaskTAF[10].Text = Q("100");
  TafHeader cavok = FilledHeader();  // CAVOK stands for weather and clouds
  cavok.MaskTAF[6].Text = Q("cavok");
  const auto validFrom = [&calm](const char* validity) {
    TafHeader h = calm;
    h.MaskTAF[2].Text = Q(validity);
    return h;
  };
  const Case cases[] = {
      {"filled header, NOSIG", FilledHeader(), 0, {}, -1, "TAF UUEE 101130Z 1012/1112 27010G20MPS 9999 RA BKN015CB"},
      {"both P", gusty, 0, {}, -1, "TAF UUEE 101130Z 1012/1112 270P49GP60MPS 9999 BKN015CB", {"270P49GP60MPS"}},
      {"HVY, VRB, zeros put in front, VV", heavy, 0, {}, -1, "TAF UUEE 101130Z 1012/1112 VRB05MPS 9999 +RA VV002"},
      {"three layers", layers, 0, {}, -1, "TAF UUEE 101130Z 1012/1112 27010G20MPS 9999 -RA BKN015 SCT030CB BKN100CB"},
      {"CAVOK", cavok, 0, {}, -1, "TAF UUEE 101130Z 1012/1112 27010G20MPS CAVOK"},
      {"TEMPO with NSW and SKC", calm, 2,
       {{0, "FM1300 TL1600"}, {1, "250"}, {2, "05"}, {3, "10"}, {4, "3000 "}}, -1,
       "TAF UUEE 101130Z 1012/1112 27010MPS 9999 RA NSC TEMPO 1013/1016 25005G10MPS 3000 NSW SKC",
       {}, nullptr, kToday, {10, 12, 11, 12}, {10, 13, 10, 16}},
      {"BECMG, CAVOK", calm, 1,
       {{0, "FM1800 TL2000 AT____"}, {1, "250"}, {2, "05"}, {3, "10"}, {4, "cavok"}}, 1,
       "TAF UUEE 101130Z 1012/1112 27010MPS 9999 RA NSC BECMG 1018/1020 25005G10MPS CAVOK",
       {}, nullptr, kToday, {10, 12, 11, 12}, {10, 18, 10, 20}},
      {"FM typed as the indicator", calm, 2,
       {{0, "FM1330 TL____"}, {1, "250"}, {2, "08"}, {3, "15"}, {4, "0800 "}, {5, "SN  "}}, 3,
       "TAF UUEE 101130Z 1012/1112 27010MPS 9999 RA NSC FM101330 25008G15MPS 0800 +SN SKC",
       {}, "FM", kToday, {10, 12, 11, 12}, {10, 13, 30, -1}},
      {"FBL trimmed, a period after midnight", calm, 2,
       {{0, "FM0300 TL0600"}, {1, "250"}, {2, "05"}, {3, "10"}, {4, "0800 "}, {5, "SN  "}}, 1,
       "TAF UUEE 101130Z 1012/1112 27010MPS 9999 RA NSC TEMPO 1103/1106 25005G10MPS 0800 -SN SKC",
       {}, nullptr, kToday, {10, 12, 11, 12}, {11, 3, 11, 6}},
      {"the blank intensity trims, PROB30 typed", calm, 2,
       {{0, "FM1200 TL1400"}, {1, "250"}, {2, "05"}, {3, "10"}, {4, "0800 "}, {5, "SN  "}}, 4,
       "TAF UUEE 101130Z 1012/1112 27010MPS 9999 RA NSC PROB30 1012/1014 25005G10MPS 0800 SN SKC",
       {}, "PROB30", kToday, {10, 12, 11, 12}, {10, 12, 10, 14}},
      {"a validity across midnight, a period across it", validFrom("101806"), 2,
       {{0, "FM2200 TL0200"}, {4, "0800 "}}, -1,
       "TAF UUEE 101130Z 1018/1106 27010MPS 9999 RA NSC TEMPO 1022/1102 25005G10MPS 0800 NSW SKC",
       {}, nullptr, kToday, {10, 18, 11, 6}, {10, 22, 11, 2}},
      {"the last hour 24, a period to 24", validFrom("100024"), 1,
       {{0, "FM2000 TL2400 AT____"}, {4, "0800 "}}, -1,
       "TAF UUEE 101130Z 1000/1024 27010MPS 9999 RA NSC BECMG 1020/1024 25005G10MPS 0800 NSW SKC",
       {}, nullptr, kToday, {10, 0, 10, 24}, {10, 20, 10, 24}},
      {"the last hour 00: the next day", validFrom("100600"), 2,
       {{0, "FM2200 TL0000"}, {4, "0800 "}}, -1,
       "TAF UUEE 101130Z 1006/1100 27010MPS 9999 RA NSC TEMPO 1022/1100 25005G10MPS 0800 NSW SKC",
       {}, nullptr, kToday, {10, 6, 11, 0}, {10, 22, 11, 0}},
      {"the end of November", validFrom("301212"), 2,
       {{0, "FM0200 TL0400"}, {4, "0800 "}}, -1,
       "TAF UUEE 101130Z 3012/0112 27010MPS 9999 RA NSC TEMPO 0102/0104 25005G10MPS 0800 NSW SKC",
       {}, nullptr, QDate(2026, 12, 1), {30, 12, 1, 12}, {1, 2, 1, 4}},
      {"a leap year's February", validFrom("281812"), 2,
       {{0, "FM0200 TL0400"}, {4, "0800 "}}, -1,
       "TAF UUEE 101130Z 2818/2912 27010MPS 9999 RA NSC TEMPO 2902/2904 25005G10MPS 0800 NSW SKC",
       {}, nullptr, QDate(2028, 2, 28), {28, 18, 29, 12}, {29, 2, 29, 4}},
  };
  QStringList texts;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TemplateBlock b = Group(c.indicator);
    if (c.indicator != 0) {
      const std::pair<int, const char*> wind[] = {{1, "250"}, {2, "05"}, {3, "10"}};
      for (const auto& [k, text] : wind) b.MaskEdBox[k].Text = Q(text);
    }
    for (const auto& [k, text] : c.fields) b.MaskEdBox[k].Text = Q(text);
    if (c.intensity >= 0) {
      b.cbIntensiv.Choose(c.intensity);
      prenta::IntensityPicked(b);
    }
    if (c.typedIndicator) b.cbPoint.Type(Q(c.typedIndicator));
    const prenta::TafComposition got = prenta::ComposeTaf(c.header, b, c.today);
    EXPECT_EQ(got.Notice, QString());
    EXPECT_EQ(got.Taf, Q(c.taf));
    EXPECT_EQ(got.Nosig.has_value(), c.indicator == 0);
    texts << got.Taf;
  }
  const std::vector<QJsonObject> read = testing_support::ParseReports(texts);
  ASSERT_EQ(read.size(), std::size(cases));
  const auto number = [](const QJsonValue& v, const char* key) {
    return v.toObject().value(QLatin1String(key)).toInt(-1);
  };
  for (size_t i = 0; i < read.size(); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.name);
    EXPECT_TRUE(testing_support::ReadWhole(read[i], c.unread));
    EXPECT_EQ(read[i].value(QStringLiteral("station")).toString(), QStringLiteral("UUEE"));
    const QJsonValue validity = read[i].value(QStringLiteral("validity"));
    EXPECT_EQ((std::array<int, 4>{number(validity, "startDay"), number(validity, "startHour"),
                                  number(validity, "endDay"), number(validity, "endHour")}),
              c.validity);
    const QJsonArray trends = read[i].value(QStringLiteral("trends")).toArray();
    ASSERT_EQ(trends.size(), c.indicator == 0 ? 0 : 1);
    if (c.indicator == 0) continue;
    const QJsonValue period = trends[0].toObject().value(QStringLiteral("validity"));
    const bool fm = c.change[3] == -1;
    EXPECT_EQ((std::array<int, 4>{number(period, "startDay"), number(period, "startHour"),
                                  number(period, fm ? "startMinutes" : "endDay"), fm ? -1 : number(period, "endHour")}),
              c.change);
  }
  // The header's three-figure height: 015 is 1500 ft.
  EXPECT_EQ(read[0].value(QStringLiteral("clouds"))[0].toObject().value(QStringLiteral("height")).toInt(), 1500);
}

// A time FM 51 cannot state is refused with a notice that names it, and so
// is a time typed in part or out of the clock's range; a validity out of
// range refuses the header. Nothing is composed, the fields keep what was
// typed.
TEST(TafTemplateCompose, TimesTheTafCannotStateAreRefused) {
  struct Case {
    const char* name;
    int indicator;
    const char* time;  // nullptr: the time group switched off
    const char* typedIndicator;
    QStringList notice;
  } const cases[] = {
      {"AT under BECMG", 1, "FM____ TL____ AT0900", nullptr,
       {Q("Группа AT0900 в TAF не применяется."),
        Q("Удалите пожалуйста время AT и укажите период изменения группами FM и TL."),
        Q("(Формат ввода FM0000 TL0000)")}},
      {"AT beside a period", 1, "FM1200 TL1400 AT1500", nullptr, {Q("Группа AT1500 в TAF не применяется.")}},
      {"TEMPO without its end", 2, "FM1300 TL____", nullptr,
       {Q("Группа TEMPO FM1300 в TAF требует времени окончания TL."),
        Q("Введите пожалуйста время окончания изменения."), Q("(Формат ввода FM0000 TL0000)")}},
      {"BECMG without its beginning", 1, "FM____ TL1800 AT____", nullptr,
       {Q("Группа BECMG TL1800 в TAF требует времени начала FM."), Q("Введите пожалуйста время начала изменения."),
        Q("(Формат ввода FM0000 TL0000)")}},
      {"TEMPO without a time", 2, nullptr, nullptr,
       {Q("Не сформирован период группы TEMPO."),
        Q("Включите пожалуйста время изменения и введите группы FM и TL."), Q("(Формат ввода FM0000 TL0000)")}},
      {"minutes in a period", 2, "FM1230 TL1400", nullptr,
       {Q("Период FM1230 TL1400 группы TEMPO в TAF задается целыми часами."),
        Q("Исправьте пожалуйста минуты на 00."), Q("(Формат ввода FM0000 TL0000)")}},
      {"a period ending after the validity", 2, "FM1100 TL1300", nullptr,
       {Q("Время FM1100 TL1300 вне периода действия TAF 1012/1112."),
        Q("Исправьте, пожалуйста вводимое Вами числовое значение."), Q("(Формат ввода FM0000 TL0000)")}},
      {"FM with an end", 2, "FM1300 TL1500", "FM",
       {Q("Группа FM в TAF не имеет времени окончания TL1500."), Q("Удалите пожалуйста время TL."),
        Q("(Формат ввода FM0000)")}},
      {"FM without its time", 2, "FM____ TL1500", "FM",
       {Q("Не сформировано время группы FM."), Q("Введите пожалуйста время начала изменения FM."),
        Q("(Формат ввода FM0000)")}},
      {"FM group off", 2, nullptr, "fm", {Q("Не сформировано время группы FM.")}},
      {"hour 25", 2, "FM2500 TL2600", nullptr, {Q("Неправильно сформирована  группа FM.")}},
      {"TL 2430", 2, "FM2000 TL2430", nullptr, {Q("Неправильно сформирована  группа TL.")}},
      {"typed in part", 2, "FM12__ TL1400", nullptr, {Q("Неправильно сформирована  группа FM или TL.")}},
      {"nothing typed", 2, "FM____ TL____", nullptr,
       {Q("Не сформирована  группа изменения."), Q("Введите пожалуйста необходимые числовые значения.")}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TemplateBlock b = Group(c.indicator);
    if (c.time) {
      b.MaskEdBox[0].Text = Q(c.time);
    } else {
      b.Check1[0].Ticked = false;
      prenta::ElementTicked(b, 0);
    }
    if (c.typedIndicator) b.cbPoint.Type(Q(c.typedIndicator));
    const TemplateBlock typed = b;
    const prenta::TafComposition got = prenta::ComposeTaf(FilledHeader(), b, kToday);
    EXPECT_EQ(got.Taf, QString());
    const QStringList lines = got.Notice.split(zv::LineBreak);
    EXPECT_EQ(c.notice.size() == 1 ? lines.mid(0, 1) : lines, c.notice);
    EXPECT_EQ(b, typed);
  }
  // The validity: first hour 00-23, last 00-24, a day the month near today has.
  for (const char* validity : {"101225", "102412", "001212", "321212"}) {
    TafHeader h = FilledHeader();
    h.MaskTAF[2].Text = Q(validity);
    EXPECT_EQ(prenta::ComposeTaf(h, Group(0), kToday).Notice.split(zv::LineBreak).at(0),
              Q("Неправильно заполнено поле \"Дата и период действия\" заголовка TAF."))
        << validity;
  }
  TafHeader h = FilledHeader();
  h.MaskTAF[2].Text = Q("311212");  // 31 November does not exist: 31 October
  EXPECT_EQ(prenta::ComposeTaf(h, Group(0), QDate(2026, 11, 10)).Taf.split(u' ').at(3), Q("3112/0112"));
}

// Mended: a change group with wind, visibility, weather and cloud all
// switched off was composed as its time alone ("... FM101500"), which FM 51
// does not allow: an FM group describes the whole weather from its time, a
// BECMG or TEMPO group states at least one element. Such a group is refused
// with a notice naming it as the TAF would write it, the fields kept; one
// element of any kind is enough.
TEST(TafTemplateCompose, AChangeGroupWithNothingAfterItsTimeIsRefused) {
  const char* const kHeader = "TAF UUEE 101130Z 1012/1112 27010G20MPS 9999 RA BKN015CB ";
  struct Case {
    const char* name;
    int indicator;
    const char* typedIndicator;
    const char* time;
    std::vector<int> on;  // the elements switched on: 1 wind, 4 visibility, 5 weather, 6 cloud
    std::vector<std::pair<int, const char*>> fields;
    const char* taf;     // behind the header; nullptr: refused
    const char* group;   // the group the notice names
  } const cases[] = {
      {"TEMPO", 2, nullptr, "FM1300 TL1600", {}, {}, nullptr, "TEMPO 1013/1016"},
      {"BECMG", 1, nullptr, "FM1800 TL2000 AT____", {}, {}, nullptr, "BECMG 1018/1020"},
      {"FM", 2, "FM", "FM1500 TL____", {}, {}, nullptr, "FM101500"},
      {"PROB30", 2, "PROB30", "FM1200 TL1400", {}, {}, nullptr, "PROB30 1012/1014"},
      {"wind alone", 2, nullptr, "FM1300 TL1600", {1}, {{1, "250"}, {2, "05"}, {3, "10"}},
       "TEMPO 1013/1016 25005G10MPS", nullptr},
      {"visibility alone", 1, nullptr, "FM1800 TL2000 AT____", {4}, {{4, "3000 "}}, "BECMG 1018/1020 3000", nullptr},
      {"CAVOK alone", 2, "FM", "FM1500 TL____", {4}, {{4, "CAVOK"}}, "FM101500 CAVOK", nullptr},
      {"NSW alone", 2, nullptr, "FM1300 TL1600", {5}, {}, "TEMPO 1013/1016 NSW", nullptr},
      {"cloud alone", 1, nullptr, "FM1800 TL2000 AT____", {6}, {}, "BECMG 1018/1020 SKC", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TemplateBlock b = Group(c.indicator);
    b.MaskEdBox[0].Text = Q(c.time);
    for (const int k : {1, 4, 5, 6}) {
      if (std::find(c.on.begin(), c.on.end(), k) != c.on.end()) continue;
      b.Check1[static_cast<size_t>(k)].Ticked = false;
      prenta::ElementTicked(b, k);
    }
    for (const auto& [k, text] : c.fields) b.MaskEdBox[static_cast<size_t>(k)].Text = Q(text);
    if (c.typedIndicator) b.cbPoint.Type(Q(c.typedIndicator));
    const TemplateBlock typed = b;
    const prenta::TafComposition got = prenta::ComposeTaf(FilledHeader(), b, kToday);
    EXPECT_EQ(b, typed);
    if (c.taf) {
      EXPECT_EQ(got.Notice, QString());
      EXPECT_EQ(got.Taf, Q(kHeader) + Q(c.taf));
      continue;
    }
    EXPECT_EQ(got.Taf, QString());
    EXPECT_EQ(got.Notice.split(zv::LineBreak),
              QStringList({Q("Группа ") + Q(c.group) + Q(" в TAF не содержит ни одного элемента прогноза."),
                           Q("Включите пожалуйста ветер, видимость, явления или облачность и введите их значения.")}));
  }
}

// A header field left empty, or not in its form, refuses the TAF with a
// notice naming the first such field; a field switched off is not looked at.
TEST(TafTemplateCompose, HeaderFieldsAreChecked) {
  struct Case {
    void (*change)(TafHeader&);
    const char* firstLine;  // nullptr: composed
  } const cases[] = {
      {[](TafHeader& h) { h = LoadedHeader(); }, "Не заполнено поле \"Местоположение\" заголовка TAF."},
      {[](TafHeader& h) { h.MaskTAF[0].Text = Q("UUE "); },
       "Неправильно заполнено поле \"Местоположение\" заголовка TAF."},
      {[](TafHeader& h) { h.MaskTAF[1].Text = Q("      Z"); },
       "Не заполнено поле \"Дата и время запуска\" заголовка TAF."},
      {[](TafHeader& h) { h.MaskTAF[1].Text = Q("1011  Z"); },
       "Неправильно заполнено поле \"Дата и время запуска\" заголовка TAF."},
      {[](TafHeader& h) { h.MaskTAF[2].Text = Q("1012  "); },
       "Неправильно заполнено поле \"Дата и период действия\" заголовка TAF."},
      {[](TafHeader& h) { h.MaskTAF[3].Text = Q("ABC"); },
       "Неправильно заполнено поле \"Ветер: направление\" заголовка TAF."},
      {[](TafHeader& h) { h.MaskTAF[4].Text = Q("   "); }, "Не заполнено поле \"Ветер: скорость\" заголовка TAF."},
      {[](TafHeader& h) { h.MaskTAF[5].Text = Q("   "); }, "Не заполнено поле \"Ветер: порыв\" заголовка TAF."},
      {[](TafHeader& h) { h.MaskTAF[5].Text = Q("   "); h.ckG.Ticked = false; }, nullptr},
      {[](TafHeader& h) { h.MaskTAF[6].Text = Q("12   "); }, "Неправильно заполнено поле \"Видимость\" заголовка TAF."},
      {[](TafHeader& h) { h.MaskTAF[7].Text = Q("    "); }, "Не заполнено поле \"Погода\" заголовка TAF."},
      {[](TafHeader& h) { h.MaskTAF[7].Text = Q("    "); h.ckTAF[0].Ticked = false; }, nullptr},
      {[](TafHeader& h) { h.MaskTAF[8].Text = Q("   "); }, "Не заполнено поле \"Обл. слой 1\" заголовка TAF."},
      {[](TafHeader& h) { h.ckTAF[1].Ticked = true; prenta::TafBoxTicked(h, 1); },
       "Не заполнено поле \"Обл. слой 2\" заголовка TAF."},
  };
  for (const Case& c : cases) {
    TafHeader h = FilledHeader();
    c.change(h);
    const prenta::TafComposition got = prenta::ComposeTaf(h, Group(0), kToday);
    SCOPED_TRACE(c.firstLine ? c.firstLine : "composed");
    if (c.firstLine == nullptr) {
      EXPECT_EQ(got.Notice, QString());
      continue;
    }
    EXPECT_EQ(got.Taf, QString());
    EXPECT_EQ(got.Notice.split(zv::LineBreak).at(0), Q(c.firstLine));
  }
  EXPECT_EQ(prenta::TafHeaderNoticeText(0, true),
            Q("Не заполнено поле \"Местоположение\" заголовка TAF.\rВведите пожалуйста необходимое значение.\r"
              "(Формат ввода CCCC)"));
  EXPECT_EQ(prenta::TafHeaderNoticeText(3, false),
            Q("Неправильно заполнено поле \"Ветер: направление\" заголовка TAF.\rИсправьте, пожалуйста вводимое Вами "
              "значение.\r(Формат ввода 000 или VRB)"));
}

TEST(TafTemplateCompose, CloudLayersOfTheChangeGroup) {
  TemplateBlock b = Group(2);
  b.MaskEdBox[0].Text = Q("FM1300 TL1600");
  b.Check1[1].Ticked = false;
  prenta::ElementTicked(b, 1);
  b.MaskEdBox[4].Text = Q("9999 ");
  b.cbLay1.Choose(3);
  prenta::FirstLayerPicked(b);
  b.cbCB1.Choose(2);  // the blank type adds nothing
  b.cbCB2.Choose(1);
  b.MaskEdBox[6].Text = Q("0150");
  b.MaskEdBox[7].Text = Q("0300");
  b.MaskEdBox[8].Text = Q("0900");
  EXPECT_EQ(prenta::ComposeTaf(FilledHeader(), b, kToday).Taf,
            Q("TAF UUEE 101130Z 1012/1112 27010G20MPS 9999 RA BKN015CB TEMPO 1013/1016 9999 NSW BKN005 SCT010TCU BKN030CB"));
  b.cbLay1.Choose(5);
  prenta::FirstLayerPicked(b);
  EXPECT_EQ(prenta::ComposeTaf(FilledHeader(), b, kToday).Taf,
            Q("TAF UUEE 101130Z 1012/1112 27010G20MPS 9999 RA BKN015CB TEMPO 1013/1016 9999 NSW VV005"));
}

TEST(TafTemplateCompose, RefusalKeepsTheStoredTaf) {
  prenta::TafTemplateState state;
  TemplateBlock b = Group(2);  // nothing typed in the time group
  const prenta::TafComposition refused = prenta::ComposeTaf(FilledHeader(), b, kToday);
  EXPECT_EQ(refused.Notice, Q("Не сформирована  группа изменения.\rВведите пожалуйста необходимые числовые значения."));
  prenta::StoreTafComposition(state, refused);
  EXPECT_FALSE(state.TrendOk);
  EXPECT_EQ(state.ManTAF, QString());
  // A visibility with a letter among its first four places.
  b.MaskEdBox[0].Text = Q("FM1200 TL1400");
  b.Check1[1].Ticked = false;
  prenta::ElementTicked(b, 1);
  b.MaskEdBox[4].Text = Q("9A99 ");
  EXPECT_EQ(prenta::ComposeTaf(FilledHeader(), b, kToday).Notice.split(zv::LineBreak).at(0),
            Q("Неправильно сформирована  группа видимости."));

  prenta::StoreTafComposition(state, prenta::ComposeTaf(FilledHeader(), Group(0), kToday));
  EXPECT_TRUE(state.TrendOk);
  EXPECT_EQ(state.ManTAF, Q("TAF UUEE 101130Z 1012/1112 27010G20MPS 9999 RA BKN015CB"));
  EXPECT_EQ(state.ManMetarTrend, Q("NOSIG"));
  EXPECT_EQ(state.ManMetrepTrend, Q("TREND NOSIG"));
  prenta::StoreTafComposition(state, refused);
  EXPECT_EQ(state.ManTAF, Q("TAF UUEE 101130Z 1012/1112 27010G20MPS 9999 RA BKN015CB"));
}

}  // namespace
