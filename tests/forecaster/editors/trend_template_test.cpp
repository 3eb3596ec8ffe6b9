// The TREND template's composition as tables over the field block: NOSIG,
// the worked BECMG example, the time groups, the wind marks, CAVOK, the
// visibility's forms, weather and clouds, each notice by its trigger; the
// TREND for METAR read back by the independent parser inside a METAR, the
// TREND for MET REPORT in the converter's wording; the question over a group
// the converter cannot read; the stored texts and "Ввод" only after a
// composition that succeeded.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "common/notice_text.h"
#include "forecaster/editors/change_group.h"
#include "forecaster/editors/trend_template.h"
#include "support/qstring_print.h"
#include "support/report_parser.h"
#include "support/utf8.h"

namespace {

using prenta::TemplateBlock;
using prenta::TemplateNotice;
using testing_support::Q;

// A loaded block with a change group picked, the first layer BKN and the
// lower layers cleared; the fields as the forecaster typed them.
struct Fields {
  int indicator = 1;
  const char* time = "FM1200 TL1400 AT____";
  const char* dir = "250";
  const char* speed = "15";
  bool gust = false;
  const char* gustText = "__";
  bool speedAbove = false, gustAbove = false;
  const char* vis = "5000 ";
  int intensity = 1;  // FBL
  const char* weather = "RA  ";
  int layer1 = 3;     // BKN
  const char* height1 = "0300";
  int type1 = 0;      // CB
  bool layer2 = false, layer3 = false;
  const char* height2 = "____";
  const char* height3 = "____";
};

TemplateBlock BlockOf(const Fields& f) {
  TemplateBlock b = prenta::DesignTemplateBlock();
  prenta::LoadTemplateBlock(b);
  b.cbPoint.Choose(f.indicator);
  prenta::ChangeIndicatorPicked(b);
  b.cbLay1.Choose(f.layer1);
  prenta::FirstLayerPicked(b);
  b.Check1[3].Ticked = f.gust;
  prenta::ElementTicked(b, 3);
  for (int j : {7, 8}) {
    b.Check1[j].Ticked = j == 7 ? f.layer2 : f.layer3;
    prenta::ElementTicked(b, j);
  }
  b.cbIntensiv.Choose(f.intensity);
  prenta::IntensityPicked(b);
  b.cbCB1.Choose(f.type1);
  b.Check2[1].Ticked = f.speedAbove;
  b.Check2[2].Ticked = f.gustAbove;
  const char* texts[9] = {f.time, f.dir, f.speed, f.gustText, f.vis, f.weather, f.height1, f.height2, f.height3};
  for (int k = 0; k < 9; ++k) b.MaskEdBox[k].Text = Q(texts[k]);
  return b;
}

struct ComposeCase {
  const char* name;
  Fields fields;
  const char* metar;
  const char* metReport;
  // The groups the independent parser passes over: forms it does not know.
  QStringList unread = {};
};

// Each TREND for METAR in the coded form of the METAR (the parser reads
// every group of it inside a METAR), the TREND for MET REPORT the
// converter's wording of the same TREND.
TEST(TrendTemplateCompose, Texts) {
  const auto with = [](auto change) {
    Fields f;
    change(f);
    return f;
  };
  const ComposeCase cases[] = {
      {"the worked example", Fields{}, "BECMG FM1200 TL1400 25015MPS 5000 -RA BKN010CB",
       "TREND BECMG FM1200 TL1400 250/15MPS VIS 5KM FBL RA CLD BKN CB 300M"},
      {"NOSIG whatever the fields", with([](Fields& f) { f.indicator = 0; f.dir = "2__"; }), "NOSIG",
       "TREND NOSIG"},
      {"AT alone under BECMG", with([](Fields& f) { f.time = "FM1200 TL1400 AT1500"; f.layer1 = 0; }),
       "BECMG AT1500 25015MPS 5000 -RA SKC", "TREND BECMG AT1500 250/15MPS VIS 5KM FBL RA CLD SKC"},
      {"TEMPO reads no AT", with([](Fields& f) { f.indicator = 2; f.time = "FM____ TL1800 AT1500"; f.layer1 = 0; }),
       "TEMPO TL1800 25015MPS 5000 -RA SKC", "TREND TEMPO TL1800 250/15MPS VIS 5KM FBL RA CLD SKC"},
      {"FM alone", with([](Fields& f) { f.time = "FM1200 TL____ AT____"; f.layer1 = 6; }),
       "BECMG FM1200 25015MPS 5000 -RA NSC", "TREND BECMG FM1200 250/15MPS VIS 5KM FBL RA CLD NSC"},
      // The parser knows no "P" wind (speed or gust of 50 m/s and more).
      {"P on speed and gust",
       with([](Fields& f) {
         f.dir = "270"; f.speed = "49"; f.gust = true; f.gustText = "60"; f.speedAbove = true; f.gustAbove = true;
         f.vis = "CAVOK";
       }),
       "BECMG FM1200 TL1400 270P49GP60MPS CAVOK", "TREND BECMG FM1200 TL1400 270/ABV 49MPS MAX ABV 60 CAVOK",
       {"270P49GP60MPS"}},
      {"gust without P", with([](Fields& f) { f.gust = true; f.gustText = "25"; f.vis = "CAVOK"; }),
       "BECMG FM1200 TL1400 25015G25MPS CAVOK", "TREND BECMG FM1200 TL1400 250/15MPS MAX 25 CAVOK"},
      {"CAVOK in any case ends the text", with([](Fields& f) { f.vis = "cAvOk"; }),
       "BECMG FM1200 TL1400 25015MPS CAVOK", "TREND BECMG FM1200 TL1400 250/15MPS CAVOK"},
      {"four digits and a blank", with([](Fields& f) { f.vis = "0800 "; f.intensity = 0; f.layer1 = 6; }),
       "BECMG FM1200 TL1400 25015MPS 0800 NSW NSC", "TREND BECMG FM1200 TL1400 250/15MPS VIS 0800M NSW CLD NSC"},
      {"HVY, SKC", with([](Fields& f) { f.intensity = 3; f.weather = "TSRA"; f.layer1 = 0; }),
       "BECMG FM1200 TL1400 25015MPS 5000 +TSRA SKC", "TREND BECMG FM1200 TL1400 250/15MPS VIS 5KM HVY TSRA CLD SKC"},
      {"MOD, VV in hundreds of feet",
       with([](Fields& f) { f.intensity = 2; f.weather = "SN  "; f.layer1 = 5; f.height1 = "0060"; }),
       "BECMG FM1200 TL1400 25015MPS 5000 SN VV002",
       "TREND BECMG FM1200 TL1400 250/15MPS VIS 5KM MOD SN CLD OBSC VER VIS 60M"},
      {"no intensity, three layers, a blank type",
       with([](Fields& f) {
         f.intensity = 4; f.weather = "  BR"; f.layer1 = 1; f.type1 = 2; f.layer2 = true; f.height2 = "0900";
         f.layer3 = true; f.height3 = "1500";
       }),
       "BECMG FM1200 TL1400 25015MPS 5000 BR FEW010 SCT030CB BKN050CB",
       "TREND BECMG FM1200 TL1400 250/15MPS VIS 5KM BR CLD FEW 300M SCT CB 900M BKN CB 1500M"},
      {"heights in steps of 30 m, of 300 m from 3000 m",
       with([](Fields& f) { f.height1 = "0290"; f.layer2 = true; f.height2 = "3500"; }),
       "BECMG FM1200 TL1400 25015MPS 5000 -RA BKN009CB SCT110CB",
       "TREND BECMG FM1200 TL1400 250/15MPS VIS 5KM FBL RA CLD BKN CB 270M SCT CB 3300M"},
  };
  QStringList metars;
  for (const ComposeCase& c : cases) {
    SCOPED_TRACE(c.name);
    const prenta::TrendComposition got = prenta::ComposeTrend(BlockOf(c.fields));
    EXPECT_EQ(got.Notice, QString());
    EXPECT_EQ(got.Question, QString());
    EXPECT_EQ(got.Texts.Metar, Q(c.metar));
    EXPECT_EQ(got.Texts.MetReport, Q(c.metReport));
    metars << Q("METAR ZQDM 101430Z 27005MPS 9999 BKN010 12/08 Q1013 ") + got.Texts.Metar;
  }
  // Inside the observer's METAR the independent parser reads each TREND,
  // every group of it.
  const std::vector<QJsonObject> read = testing_support::ParseReports(metars);
  ASSERT_EQ(read.size(), std::size(cases));
  for (size_t i = 0; i < read.size(); ++i) {
    SCOPED_TRACE(cases[i].name);
    EXPECT_TRUE(testing_support::ReadWhole(read[i], cases[i].unread));
    const bool nosig = Q(cases[i].metar) == u"NOSIG";
    EXPECT_EQ(read[i].value(QStringLiteral("nosig")).toBool(), nosig);
    EXPECT_EQ(read[i].value(QStringLiteral("trends")).toArray().size(), nosig ? 0 : 1);
  }
  // The worked example's layer: 300 m are 1000 ft.
  const QJsonObject cloud =
      read[0].value(QStringLiteral("trends"))[0].toObject().value(QStringLiteral("clouds"))[0].toObject();
  EXPECT_EQ(cloud.value(QStringLiteral("height")).toInt(), 1000);
  EXPECT_EQ(cloud.value(QStringLiteral("type")).toString(), QStringLiteral("CB"));
}

// A group the forecaster's converter does not know is put to the
// forecaster first, as the keypad puts it; a declined question stores
// nothing.
TEST(TrendTemplateCompose, GroupTheConverterCannotReadIsAskedFirst) {
  Fields f;
  f.intensity = 3;
  f.weather = "GR  ";
  const prenta::TrendComposition got = prenta::ComposeTrend(BlockOf(f));
  EXPECT_EQ(got.Notice, QString());
  EXPECT_EQ(got.Question, Q("Неизвестная группа: \"+GR\" . Принять TREND?"));
  EXPECT_EQ(got.Texts.Metar, Q("BECMG FM1200 TL1400 25015MPS 5000 +GR BKN010CB"));
  EXPECT_EQ(got.Texts.MetReport, Q("TREND BECMG FM1200 TL1400 250/15MPS VIS 5KM +GR CLD BKN CB 300M"));
  prenta::TrendTemplateState state;
  prenta::StoreTrendComposition(state, got, false);
  EXPECT_FALSE(state.TrendOk);
  EXPECT_EQ(state.ManMetarTrend, QString());
  prenta::StoreTrendComposition(state, got, true);
  EXPECT_TRUE(state.TrendOk);
  EXPECT_EQ(state.ManMetarTrend, got.Texts.Metar);
}

// An element switched off adds nothing, its field unread; a change group
// that states no element at all after its indicator and time is refused
// with a notice naming it, as the TREND would write it, whatever switched
// the elements off (also a typed indicator, or a typed intensity that writes
// no weather); one element on composes. NOSIG needs none.
TEST(TrendTemplateCompose, AChangeGroupStatesAnElement) {
  struct Case {
    const char* name;
    int indicator;
    const char* typedIndicator;  // nullptr: the list's entry
    const char* time;            // nullptr: the time group switched off
    std::vector<int> on;         // the elements left on: 1 wind, 4 visibility, 5 weather, 6 cloud
    const char* intensity;       // typed into the intensity list; nullptr: FBL
    const char* metar;           // nullptr: refused
    const char* metReport;
    const char* group;           // the group the notice names
  } const cases[] = {
      {"BECMG FM", 1, nullptr, "FM1200 TL____ AT____", {}, nullptr, nullptr, nullptr, "BECMG FM1200"},
      {"BECMG without a time", 1, nullptr, nullptr, {}, nullptr, nullptr, nullptr, "BECMG"},
      {"BECMG AT", 1, nullptr, "FM____ TL____ AT1500", {}, nullptr, nullptr, nullptr, "BECMG AT1500"},
      {"TEMPO FM TL", 2, nullptr, "FM1200 TL1400", {}, nullptr, nullptr, nullptr, "TEMPO FM1200 TL1400"},
      {"a typed indicator", 2, "PROB30", "FM1200 TL1400", {}, nullptr, nullptr, nullptr, "PROB30 FM1200 TL1400"},
      {"a blank typed indicator, no time", 2, "   ", nullptr, {}, nullptr, nullptr, nullptr, "изменения"},
      {"weather with a typed intensity alone", 1, nullptr, "FM1200 TL____ AT____", {5}, "XX", nullptr, nullptr,
       "BECMG FM1200"},
      {"wind alone", 1, nullptr, "FM1200 TL____ AT____", {1}, nullptr, "BECMG FM1200 25015MPS",
       "TREND BECMG FM1200 250/15MPS", nullptr},
      {"visibility alone, the wind field unread", 2, nullptr, "FM1200 TL1400", {4}, nullptr,
       "TEMPO FM1200 TL1400 5000", "TREND TEMPO FM1200 TL1400 VIS 5KM", nullptr},
      {"weather alone, no time", 2, nullptr, nullptr, {5}, nullptr, "TEMPO -RA", "TREND TEMPO FBL RA", nullptr},
      {"cloud alone", 1, nullptr, "FM1200 TL____ AT____", {6}, nullptr, "BECMG FM1200 BKN010CB",
       "TREND BECMG FM1200 CLD BKN CB 300M", nullptr},
      {"NOSIG", 0, nullptr, nullptr, {}, nullptr, "NOSIG", "TREND NOSIG", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fields f;
    f.indicator = c.indicator;
    if (c.time) f.time = c.time;
    TemplateBlock b = BlockOf(f);
    if (!c.time) {
      b.Check1[0].Ticked = false;
      prenta::ElementTicked(b, 0);
    }
    for (const int k : {1, 4, 5, 6}) {
      if (std::find(c.on.begin(), c.on.end(), k) != c.on.end()) continue;
      b.Check1[static_cast<size_t>(k)].Ticked = false;
      prenta::ElementTicked(b, k);
    }
    if (std::find(c.on.begin(), c.on.end(), 1) == c.on.end()) b.MaskEdBox[1].Text = Q("___");
    if (c.intensity) b.cbIntensiv.Type(Q(c.intensity));
    if (c.typedIndicator) b.cbPoint.Type(Q(c.typedIndicator));
    const prenta::TrendComposition got = prenta::ComposeTrend(b);
    if (c.metar) {
      EXPECT_EQ(got.Notice, QString());
      EXPECT_EQ(got.Texts.Metar, Q(c.metar));
      EXPECT_EQ(got.Texts.MetReport, Q(c.metReport));
      continue;
    }
    EXPECT_EQ(got.Notice.split(zv::LineBreak),
              QStringList({Q("Группа ") + Q(c.group) + Q(" в TREND не содержит ни одного элемента прогноза."),
                           Q("Включите пожалуйста ветер, видимость, явления или облачность и введите их значения.")}));
    EXPECT_EQ(got.Texts, prenta::TrendTexts{});
    // Refused as every rejection is: the last good texts stay, and "Ввод"
    // hands nothing over until a composition succeeds again.
    prenta::TrendTemplateState state;
    prenta::StoreTrendComposition(state, prenta::ComposeTrend(BlockOf(Fields{})));
    const prenta::TrendTemplateState before = state;
    prenta::StoreTrendComposition(state, got);
    EXPECT_FALSE(state.TrendOk);
    EXPECT_EQ(state.ManMetarTrend, before.ManMetarTrend);
    EXPECT_EQ(state.ManMetrepTrend, before.ManMetrepTrend);
    EXPECT_FALSE(prenta::EnterTrendTemplate(state).Boxes);
  }
  // A typed intensity the list lacks adds no weather beside other elements.
  TemplateBlock typed = BlockOf(Fields{});
  typed.cbIntensiv.Type(Q("XX"));
  EXPECT_EQ(prenta::ComposeTrend(typed).Texts.Metar, Q("BECMG FM1200 TL1400 25015MPS 5000 BKN010CB"));
}

TEST(TrendTemplateCompose, EachNoticeByItsTrigger) {
  struct Case {
    TemplateNotice notice;
    void (*change)(Fields&);
    const char* firstLine;
  } const cases[] = {
      {TemplateNotice::AtGroup, [](Fields& f) { f.time = "FM1200 TL1400 AT15__"; },
       "Неправильно сформирована  группа АТ."},
      {TemplateNotice::FmOrTl, [](Fields& f) { f.time = "FM1200 TL14__ AT____"; },
       "Неправильно сформирована  группа FM или TL."},
      {TemplateNotice::NoChangeGroup, [](Fields& f) { f.time = "FM____ TL____ AT____"; },
       "Не сформирована  группа изменения."},
      {TemplateNotice::FmGroup, [](Fields& f) { f.time = "FM12__ TL____ AT____"; },
       "Неправильно сформирована  группа FM."},
      {TemplateNotice::TlGroup, [](Fields& f) { f.indicator = 2; f.time = "FM____ TL1___"; },
       "Неправильно сформирована  группа TL."},
      {TemplateNotice::WindDirection, [](Fields& f) { f.dir = "25_"; },
       "Неправильно сформирован раздел группы ветра DDD(направление)."},
      {TemplateNotice::WindSpeed, [](Fields& f) { f.speed = "__"; },
       "Неправильно сформирован раздел группы ветра FF(скорость)."},
      {TemplateNotice::Gust, [](Fields& f) { f.gust = true; f.gustText = "2_"; },
       "Неправильно сформирован раздел группы ветра FmFm(макс.скорость)."},
      {TemplateNotice::Visibility, [](Fields& f) { f.vis = "5000A"; }, "Неправильно сформирована  группа видимости."},
      {TemplateNotice::Weather, [](Fields& f) { f.weather = "    "; }, "Неправильно сформирована  группа явлений."},
      {TemplateNotice::CloudHeight, [](Fields& f) { f.height1 = "03__"; },
       "Неправильно сформирована группа высоты облаков."},
      {TemplateNotice::SecondLayer, [](Fields& f) { f.layer2 = true; f.height2 = "_9__"; },
       "Неправильно сформирована группа высоты облаков 2-ой слой ."},
      {TemplateNotice::ThirdLayer, [](Fields& f) { f.layer2 = true; f.height2 = "0900"; f.layer3 = true; },
       "Неправильно сформирована группа высоты облаков 3-слой."},
      {TemplateNotice::VerticalVisibility, [](Fields& f) { f.layer1 = 5; f.height1 = "____"; },
       "Неправильно сформирована группа высоты облаков 1-слой."},
  };
  for (const Case& c : cases) {
    Fields f;
    c.change(f);
    SCOPED_TRACE(c.firstLine);
    const auto read = prenta::ReadChangeGroup(BlockOf(f));
    ASSERT_TRUE(std::holds_alternative<TemplateNotice>(read));
    EXPECT_EQ(std::get<TemplateNotice>(read), c.notice);
    const QStringList lines = prenta::ComposeTrend(BlockOf(f)).Notice.split(zv::LineBreak);
    ASSERT_EQ(lines.size(), c.notice == TemplateNotice::NoChangeGroup ? 2 : 3);
    EXPECT_EQ(lines[0], Q(c.firstLine));
  }
  // The exact lines of two notices, Cyrillic "АТ" included.
  EXPECT_EQ(prenta::TemplateNoticeText(TemplateNotice::AtGroup),
            Q("Неправильно сформирована  группа АТ.\rИсправьте, пожалуйста вводимое Вами числовое значение.\r"
              "(Формат ввода АТ0000)"));
  EXPECT_EQ(prenta::TemplateNoticeText(TemplateNotice::Visibility),
            Q("Неправильно сформирована  группа видимости.\rИсправьте, пожалуйста вводимое Вами числовое значение.\r"
              "(Формат ввода 0000 или CAVOK)"));
  EXPECT_EQ(prenta::TemplateNoticeText(TemplateNotice::Weather).split(zv::LineBreak).at(2),
            Q("(Формат ввода WW или WWWW)"));
}

TEST(TrendTemplateCompose, VisibilityForms) {
  struct Case {
    const char* vis;
    bool taken;
  } const cases[] = {{"5000 ", true}, {"9999 ", true}, {"CAVOK", true}, {"cavok", true}, {"5000A", false},
                     {"500  ", false}, {"50A0 ", false}, {"     ", false}, {" 5000", false}, {"CAVO ", false}};
  for (const Case& c : cases) {
    Fields f;
    f.vis = c.vis;
    EXPECT_EQ(prenta::ComposeTrend(BlockOf(f)).Notice.isEmpty(), c.taken) << c.vis;
  }
}

// "Ввод" takes effect only after a composition that succeeded; a refused
// composition keeps the stored texts and closes "Ввод" again.
TEST(TrendTemplateEnter, OnlyWhileTheLastCompositionSucceeded) {
  prenta::TrendTemplateState state;
  const prenta::TrendTemplateEnter fresh = prenta::EnterTrendTemplate(state);
  EXPECT_FALSE(fresh.Boxes);
  EXPECT_EQ(fresh.Notice.split(zv::LineBreak).size(), 3);

  prenta::StoreTrendComposition(state, prenta::ComposeTrend(BlockOf(Fields{})));
  EXPECT_TRUE(state.TrendOk);
  // Edited by hand afterwards: taken as it stands, blanks and all.
  state.ManMetarTrend += Q("  ");
  const prenta::TrendTemplateEnter taken = prenta::EnterTrendTemplate(state);
  ASSERT_TRUE(taken.Boxes);
  EXPECT_EQ(taken.Boxes->Metar, Q("BECMG FM1200 TL1400 25015MPS 5000 -RA BKN010CB  "));
  EXPECT_EQ(taken.Boxes->MetReport, Q("TREND BECMG FM1200 TL1400 250/15MPS VIS 5KM FBL RA CLD BKN CB 300M"));

  Fields bad;
  bad.dir = "___";
  const prenta::TrendTemplateState before = state;
  prenta::StoreTrendComposition(state, prenta::ComposeTrend(BlockOf(bad)));
  EXPECT_FALSE(state.TrendOk);
  EXPECT_EQ(state.ManMetarTrend, before.ManMetarTrend);
  EXPECT_EQ(state.ManMetrepTrend, before.ManMetrepTrend);
  EXPECT_FALSE(prenta::EnterTrendTemplate(state).Boxes);
}

// Mended: the template made and handed over a TREND of any length. The
// longest change group the field block's elements build is taken; one that
// typed list texts make past the TREND limit is refused at its composition,
// and texts edited past it in the form's boxes at "Ввод", each with the
// notice naming the limit and the length; the form keeps them for
// correction.
TEST(TrendTemplateCompose, ATrendPastTheLimitIsRefused) {
  Fields longest;
  longest.indicator = 2;
  longest.time = "FM1200 TL1400";
  longest.dir = "270";
  longest.speed = "49";
  longest.gust = true;
  longest.gustText = "60";
  longest.speedAbove = longest.gustAbove = true;
  longest.vis = "4900 ";
  longest.intensity = 3;
  longest.weather = "TSRA";
  longest.layer1 = 4;
  longest.height1 = "2990";
  longest.type1 = 1;
  longest.layer2 = longest.layer3 = true;
  longest.height2 = "7200";
  longest.height3 = "9999";
  TemplateBlock block = BlockOf(longest);
  for (prenta::TemplateList* l : {&block.cbLay2, &block.cbLay3}) l->Choose(3);
  for (prenta::TemplateList* l : {&block.cbCB2, &block.cbCB3}) l->Choose(1);
  const prenta::TrendComposition got = prenta::ComposeTrend(block);
  EXPECT_EQ(got.Notice, QString());
  EXPECT_EQ(got.Texts.Metar, Q("TEMPO FM1200 TL1400 270P49GP60MPS 4900 +TSRA OVC099TCU OVC240TCU OVC330TCU"));
  EXPECT_EQ(got.Texts.Metar.size(), 74);
  EXPECT_EQ(got.Texts.MetReport.size(), 115);

  // A typed change indicator of 200 letters.
  block.cbPoint.Type(QString(200, u'T'));
  const prenta::TrendComposition typed = prenta::ComposeTrend(block);
  EXPECT_EQ(typed.Notice, Q("Текст TREND для METAR длиннее 250 знаков (269).") + zv::LineBreak +
                              Q("Сократите его: наблюдателю передается не более 250 знаков") + zv::LineBreak +
                              Q("Текст не принят"));
  prenta::TrendTemplateState state;
  prenta::StoreTrendComposition(state, got);
  prenta::StoreTrendComposition(state, typed);
  EXPECT_FALSE(state.TrendOk);
  EXPECT_EQ(state.ManMetarTrend, got.Texts.Metar);

  // Edited past the limit in the form's box after a good composition.
  prenta::StoreTrendComposition(state, got);
  state.ManMetrepTrend += QString(136, u'R');
  const prenta::TrendTemplateEnter enter = prenta::EnterTrendTemplate(state);
  EXPECT_FALSE(enter.Boxes);
  EXPECT_TRUE(enter.Notice.startsWith(Q("Текст TREND для MET REPORT длиннее 250 знаков (251).")));
  state.ManMetrepTrend.chop(1);
  EXPECT_TRUE(prenta::EnterTrendTemplate(state).Boxes);
}

}  // namespace
