// The TAF template as data: the header's rules (first layer, layer and
// weather boxes, gust box, the move on from a full field) and the TAF
// composition: the header fields checked, the change group checked as the
// TREND template checks it, the TAF in its coded form read back by the
// independent parser, NOSIG storing the header alone, a refusal keeping the
// stored TAF.
#include <gtest/gtest.h>

#include "common/notice_text.h"
#include "forecaster/editors/taf_template.h"
#include "support/qstring_print.h"
#include "support/report_parser.h"
#include "support/utf8.h"

namespace {

using prenta::TafHeader;
using prenta::TemplateBlock;
using testing_support::Q;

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

// A filled header: TAF UUEE 101130Z 101212 27010G20MPS 9999 RA BKN015CB.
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

// The TAF in its coded form, read back by the independent parser with
// every group read. Two forms the template keeps the parser cannot read:
// the six-digit validity ("101212", the parser wants "1012/1112") and the
// change group's FM, TL and AT times; each case turns them into the
// parser's period form before it reads the TAF (`asRead`), and names the
// groups the parser passes over (the "P" wind).
TEST(TafTemplateCompose, Texts) {
  struct Case {
    const char* name;
    TafHeader header;
    int indicator;
    std::vector<std::pair<int, const char*>> fields;
    int intensity;  // -1: keep NSW
    const char* taf;
    std::vector<std::pair<const char*, const char*>> asRead;
    QStringList unread = {};
  };
  const std::pair<const char*, const char*> validity{"101212", "1012/1112"};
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
  const Case cases[] = {
      {"filled header, NOSIG", FilledHeader(), 0, {}, -1, "TAF UUEE 101130Z 101212 27010G20MPS 9999 RA BKN015CB",
       {validity}},
      {"both P", gusty, 0, {}, -1, "TAF UUEE 101130Z 101212 270P49GP60MPS 9999 BKN015CB", {validity},
       {"270P49GP60MPS"}},
      {"HVY, VRB, zeros put in front, VV", heavy, 0, {}, -1, "TAF UUEE 101130Z 101212 VRB05MPS 9999 +RA VV002",
       {validity}},
      {"three layers", layers, 0, {}, -1, "TAF UUEE 101130Z 101212 27010G20MPS 9999 -RA BKN015 SCT030CB BKN100CB",
       {validity}},
      {"CAVOK", cavok, 0, {}, -1, "TAF UUEE 101130Z 101212 27010G20MPS CAVOK", {validity}},
      {"TEMPO with NSW and SKC", calm, 2,
       {{0, "FM1200 TL1400"}, {1, "250"}, {2, "05"}, {3, "10"}, {4, "3000 "}}, -1,
       "TAF UUEE 101130Z 101212 27010MPS 9999 RA NSC TEMPO FM1200 TL1400 25005G10MPS 3000 NSW SKC",
       {validity, {"FM1200 TL1400", "1012/1014"}}},
      {"BECMG AT, CAVOK", calm, 1,
       {{0, "FM1200 TL____ AT1500"}, {1, "250"}, {2, "05"}, {3, "10"}, {4, "cavok"}}, 1,
       "TAF UUEE 101130Z 101212 27010MPS 9999 RA NSC BECMG AT1500 25005G10MPS CAVOK",
       {validity, {"AT1500", "1015/1015"}}},
      {"FBL trimmed", calm, 2,
       {{0, "FM1200 TL1400"}, {1, "250"}, {2, "05"}, {3, "10"}, {4, "0800 "}, {5, "SN  "}}, 1,
       "TAF UUEE 101130Z 101212 27010MPS 9999 RA NSC TEMPO FM1200 TL1400 25005G10MPS 0800 -SN SKC",
       {validity, {"FM1200 TL1400", "1012/1014"}}},
      {"the blank intensity trims", calm, 2,
       {{0, "FM1200 TL1400"}, {1, "250"}, {2, "05"}, {3, "10"}, {4, "0800 "}, {5, "SN  "}}, 4,
       "TAF UUEE 101130Z 101212 27010MPS 9999 RA NSC TEMPO FM1200 TL1400 25005G10MPS 0800 SN SKC",
       {validity, {"FM1200 TL1400", "1012/1014"}}},
  };
  QStringList asRead;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TemplateBlock b = Group(c.indicator);
    for (const auto& [k, text] : c.fields) b.MaskEdBox[k].Text = Q(text);
    if (c.intensity >= 0) {
      b.cbIntensiv.Choose(c.intensity);
      prenta::IntensityPicked(b);
    }
    const prenta::TafComposition got = prenta::ComposeTaf(c.header, b);
    EXPECT_EQ(got.Notice, QString());
    EXPECT_EQ(got.Taf, Q(c.taf));
    EXPECT_EQ(got.Nosig.has_value(), c.indicator == 0);
    QString text = got.Taf;
    for (const auto& [kept, form] : c.asRead) text.replace(Q(kept), Q(form));
    asRead << text;
  }
  const std::vector<QJsonObject> read = testing_support::ParseReports(asRead);
  ASSERT_EQ(read.size(), std::size(cases));
  for (size_t i = 0; i < read.size(); ++i) {
    SCOPED_TRACE(cases[i].name);
    EXPECT_TRUE(testing_support::ReadWhole(read[i], cases[i].unread));
    EXPECT_EQ(read[i].value(QStringLiteral("station")).toString(), QStringLiteral("UUEE"));
    EXPECT_EQ(read[i].value(QStringLiteral("trends")).toArray().size(), cases[i].indicator == 0 ? 0 : 1);
  }
  // The header's three-figure height: 015 is 1500 ft.
  EXPECT_EQ(read[0].value(QStringLiteral("clouds"))[0].toObject().value(QStringLiteral("height")).toInt(), 1500);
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
    const prenta::TafComposition got = prenta::ComposeTaf(h, Group(0));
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
  b.Check1[0].Ticked = false;
  prenta::ElementTicked(b, 0);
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
  EXPECT_EQ(prenta::ComposeTaf(FilledHeader(), b).Taf,
            Q("TAF UUEE 101130Z 101212 27010G20MPS 9999 RA BKN015CB TEMPO 9999 NSW BKN005 SCT010TCU BKN030CB"));
  b.cbLay1.Choose(5);
  prenta::FirstLayerPicked(b);
  EXPECT_EQ(prenta::ComposeTaf(FilledHeader(), b).Taf,
            Q("TAF UUEE 101130Z 101212 27010G20MPS 9999 RA BKN015CB TEMPO 9999 NSW VV005"));
}

TEST(TafTemplateCompose, RefusalKeepsTheStoredTaf) {
  prenta::TafTemplateState state;
  TemplateBlock b = Group(2);  // nothing typed in the time group
  const prenta::TafComposition refused = prenta::ComposeTaf(FilledHeader(), b);
  EXPECT_EQ(refused.Notice, Q("Не сформирована  группа изменения.\rВведите пожалуйста необходимые числовые значения."));
  prenta::StoreTafComposition(state, refused);
  EXPECT_FALSE(state.TrendOk);
  EXPECT_EQ(state.ManTAF, QString());
  // A visibility with a letter among its first four places.
  b.MaskEdBox[0].Text = Q("FM1200 TL1400");
  b.Check1[1].Ticked = false;
  prenta::ElementTicked(b, 1);
  b.MaskEdBox[4].Text = Q("9A99 ");
  EXPECT_EQ(prenta::ComposeTaf(FilledHeader(), b).Notice.split(zv::LineBreak).at(0),
            Q("Неправильно сформирована  группа видимости."));

  prenta::StoreTafComposition(state, prenta::ComposeTaf(FilledHeader(), Group(0)));
  EXPECT_TRUE(state.TrendOk);
  EXPECT_EQ(state.ManTAF, Q("TAF UUEE 101130Z 101212 27010G20MPS 9999 RA BKN015CB"));
  EXPECT_EQ(state.ManMetarTrend, Q("NOSIG"));
  EXPECT_EQ(state.ManMetrepTrend, Q("TREND NOSIG"));
  prenta::StoreTafComposition(state, refused);
  EXPECT_EQ(state.ManTAF, Q("TAF UUEE 101130Z 101212 27010G20MPS 9999 RA BKN015CB"));
}

}  // namespace
