// The templates' field block as data: what the load, the change indicator,
// the element tick boxes, the intensity, the first layer's amount, the
// visibility's CAVOK and the keys in full fields switch on and off, and the
// masks as the fields show them.
#include <gtest/gtest.h>

#include "forecaster/editors/template_fields.h"
#include "support/utf8.h"

namespace {

using prenta::TemplateBlock;
using testing_support::Q;

TemplateBlock Loaded() {
  TemplateBlock b = prenta::DesignTemplateBlock();
  prenta::LoadTemplateBlock(b);
  return b;
}

TemplateBlock Picked(int indicator, int firstLayer = 0) {
  TemplateBlock b = Loaded();
  b.cbPoint.Choose(indicator);
  prenta::ChangeIndicatorPicked(b);
  if (firstLayer != 0) {
    b.cbLay1.Choose(firstLayer);
    prenta::FirstLayerPicked(b);
  }
  return b;
}

// Which fields are on, as a string of 0/1 for MaskEdBox(0..8).
std::string FieldsOn(const TemplateBlock& b) {
  std::string s;
  for (const auto& f : b.MaskEdBox) s += f.On ? '1' : '0';
  return s;
}
std::string TicksEnabled(const TemplateBlock& b) {
  std::string s;
  for (const auto& t : b.Check1) s += t.Enabled ? '1' : '0';
  return s;
}
// cbIntensiv, cbLay1..3, cbCB1..3.
std::string ListsOn(const TemplateBlock& b) {
  std::string s;
  for (const auto* l : {&b.cbIntensiv, &b.cbLay1, &b.cbLay2, &b.cbLay3, &b.cbCB1, &b.cbCB2, &b.cbCB3})
    s += l->On ? '1' : '0';
  return s;
}

TEST(TemplateMasks, DisplayAndLineEditForm) {
  struct Case {
    const char16_t* mask;
    char16_t prompt;
    const char* untouched;
    const char* lineEdit;
  } const cases[] = {
      {prenta::kBecmgTimeMask, u'_', "FM____ TL____ AT____", ">FM0000 TL0000 \\AT0000;_"},
      {prenta::kTempoTimeMask, u'_', "FM____ TL____", ">FM0000 TL0000;_"},
      {u"AAAA?", u' ', "     ", ">nnnna; "},
      {u"######Z", u' ', "      Z", ">000000Z; "},
      {u"????", u' ', "    ", ">aaaa; "},
  };
  for (const Case& c : cases) {
    const QString mask = QString::fromUtf16(c.mask);
    EXPECT_EQ(prenta::UntouchedText(mask, QChar(c.prompt)), Q(c.untouched));
    EXPECT_EQ(prenta::LineEditMask(mask, QChar(c.prompt)), Q(c.lineEdit));
  }
  EXPECT_EQ(prenta::MaskPositions(QString::fromUtf16(prenta::kBecmgTimeMask)), 20);
  // The digits typed stay where both masks have places.
  EXPECT_EQ(prenta::RefitText(Q("FM1200 TL1400 AT1500"), QString::fromUtf16(prenta::kBecmgTimeMask),
                              QString::fromUtf16(prenta::kTempoTimeMask), u'_'),
            Q("FM1200 TL1400"));
}

TEST(TemplateBlockRules, NothingIsOnUntilAChangeGroupIsPicked) {
  const TemplateBlock loaded = Loaded();
  EXPECT_EQ(FieldsOn(loaded), "000000000");
  EXPECT_EQ(TicksEnabled(loaded), "000000000");
  EXPECT_EQ(ListsOn(loaded), "0000000");
  for (const auto& t : loaded.Check1) EXPECT_TRUE(t.Ticked);
  EXPECT_TRUE(loaded.Check2[1].Enabled && loaded.Check2[2].Enabled);
  EXPECT_FALSE(loaded.Check2[1].Ticked || loaded.Check2[2].Ticked);
  EXPECT_EQ(loaded.cbLay2.Text, Q("SCT"));
  EXPECT_EQ(loaded.cbLay3.Text, Q("BKN"));

  // The first layer at its preset SKC: no height, layers 2 and 3 stay off;
  // the weather field off under NSW; the speed's box enabled by the wind.
  const TemplateBlock becmg = Picked(1);
  EXPECT_EQ(FieldsOn(becmg), "111110000");
  EXPECT_EQ(TicksEnabled(becmg), "111111100");
  EXPECT_EQ(ListsOn(becmg), "1100000");
  EXPECT_EQ(becmg.MaskEdBox[0].Mask, QString::fromUtf16(prenta::kBecmgTimeMask));
  EXPECT_EQ(becmg.MaskEdBox[0].Text, Q("FM____ TL____ AT____"));
  const TemplateBlock tempo = Picked(2);
  EXPECT_EQ(tempo.MaskEdBox[0].Text, Q("FM____ TL____"));

  // An amount then opens the height, the type and both lower layers.
  const TemplateBlock bkn = Picked(2, 3);
  EXPECT_EQ(FieldsOn(bkn), "111110111");
  EXPECT_EQ(TicksEnabled(bkn), "111111111");
  EXPECT_EQ(ListsOn(bkn), "1111111");

  // NOSIG again switches everything off and keeps the texts.
  TemplateBlock back = bkn;
  back.MaskEdBox[1].Text = Q("250");
  back.cbPoint.Choose(0);
  prenta::ChangeIndicatorPicked(back);
  EXPECT_EQ(FieldsOn(back), "000000000");
  EXPECT_EQ(ListsOn(back), "0000000");
  EXPECT_EQ(back.MaskEdBox[1].Text, Q("250"));
}

TEST(TemplateBlockRules, FirstLayerAmounts) {
  struct Case {
    int position;
    const char* fields;  // MaskEdBox(6..8)
    const char* lists;   // cbLay2, cbLay3, cbCB1, cbCB2, cbCB3
    const char* ticks;   // Check1(7), Check1(8) enabled
  } const cases[] = {
      {1, "111", "11111", "11"},  // FEW
      {5, "100", "00000", "00"},  // VV: only the height
      {0, "000", "00000", "00"},  // SKC
      {6, "000", "00000", "00"},  // NSC
      {-1, "111", "11111", "11"}, // a typed amount
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.position);
    TemplateBlock b = Picked(1, 3);
    if (c.position == -1) {
      b.cbLay1.Type(Q("XYZ"));
    } else {
      b.cbLay1.Choose(c.position);
    }
    prenta::FirstLayerPicked(b);
    EXPECT_EQ(FieldsOn(b).substr(6), c.fields);
    EXPECT_EQ(ListsOn(b).substr(2, 2) + ListsOn(b).substr(4), c.lists);
    EXPECT_EQ(TicksEnabled(b).substr(7), c.ticks);
  }
}

TEST(TemplateBlockRules, LayerTicks) {
  // Clearing layer 2 closes layers 2 and 3 and disables layer 3's box.
  TemplateBlock b = Picked(1, 3);
  b.Check1[7].Ticked = false;
  prenta::ElementTicked(b, 7);
  EXPECT_EQ(FieldsOn(b).substr(6), "100");
  EXPECT_FALSE(b.cbLay2.On || b.cbCB2.On || b.cbLay3.On || b.cbCB3.On);
  EXPECT_FALSE(b.Check1[8].Enabled);
  // Picking an amount with layer 2 clear leaves layer 3 as it was.
  TemplateBlock c = Picked(1, 3);
  c.Check1[7].Ticked = false;
  c.cbLay1.Choose(2);
  prenta::FirstLayerPicked(c);
  EXPECT_EQ(FieldsOn(c).substr(6), "101");
  EXPECT_TRUE(c.cbLay3.On);
  // Ticking layer 2 again opens layer 3 when its box is ticked.
  b.Check1[7].Ticked = true;
  prenta::ElementTicked(b, 7);
  EXPECT_EQ(FieldsOn(b).substr(6), "111");
  EXPECT_TRUE(b.Check1[8].Enabled && b.cbLay3.On);
  // The cloud element off: every list and the lower heights off.
  b.Check1[6].Ticked = false;
  prenta::ElementTicked(b, 6);
  EXPECT_EQ(FieldsOn(b).substr(6), "000");
  EXPECT_EQ(ListsOn(b).substr(1), "000000");
  EXPECT_FALSE(b.Check1[7].Enabled || b.Check1[8].Enabled);
  // On again with VV: the height alone.
  b.cbLay1.Choose(5);
  b.Check1[6].Ticked = true;
  prenta::ElementTicked(b, 6);
  EXPECT_EQ(FieldsOn(b).substr(6), "100");
  EXPECT_FALSE(b.cbCB1.On);
}

TEST(TemplateBlockRules, WindAndGustTicks) {
  TemplateBlock b = Picked(1);
  b.Check1[1].Ticked = false;
  prenta::ElementTicked(b, 1);
  EXPECT_EQ(FieldsOn(b).substr(1, 3), "000");
  EXPECT_FALSE(b.Check2[1].Enabled || b.Check2[2].Enabled || b.Check1[3].Enabled);
  b.Check1[3].Ticked = false;  // the gust box cleared meanwhile
  b.Check1[1].Ticked = true;
  prenta::ElementTicked(b, 1);
  EXPECT_EQ(FieldsOn(b).substr(1, 3), "110");
  EXPECT_TRUE(b.Check1[3].Enabled);
  EXPECT_FALSE(b.Check2[2].Enabled);
  // A change group picked with the wind off leaves the gust off too.
  TemplateBlock n = Loaded();
  n.Check1[1].Ticked = false;
  n.cbPoint.Choose(2);
  prenta::ChangeIndicatorPicked(n);
  EXPECT_EQ(FieldsOn(n).substr(1, 3), "000");
  EXPECT_TRUE(n.Check1[1].Enabled);
  EXPECT_FALSE(n.Check1[3].Enabled || n.Check2[2].Enabled);
}

TEST(TemplateBlockRules, IntensityOpensTheWeatherFieldButNsw) {
  TemplateBlock b = Picked(1);
  for (int position : {1, 2, 3, 4, 0}) {
    b.cbIntensiv.Choose(position);
    prenta::IntensityPicked(b);
    EXPECT_EQ(b.MaskEdBox[5].On, position != 0) << position;
  }
  // Ticking the weather element under NSW keeps the field off.
  b.Check1[5].Ticked = false;
  prenta::ElementTicked(b, 5);
  EXPECT_FALSE(b.cbIntensiv.On);
  b.Check1[5].Ticked = true;
  prenta::ElementTicked(b, 5);
  EXPECT_TRUE(b.cbIntensiv.On);
  EXPECT_FALSE(b.MaskEdBox[5].On);
}

TEST(TemplateBlockRules, CavokSwitchesWeatherAndCloudsOffAndBack) {
  TemplateBlock b = Picked(1, 3);
  b.cbIntensiv.Choose(1);
  prenta::IntensityPicked(b);
  b.MaskEdBox[4].Text = Q("cavok");
  EXPECT_EQ(prenta::FieldKeyReleased(b, 4, true), prenta::kFocusStays);
  EXPECT_EQ(FieldsOn(b), "111110000");
  EXPECT_EQ(TicksEnabled(b), "111110000");
  EXPECT_EQ(ListsOn(b), "0000000");
  // A change group picked while CAVOK stands leaves them off.
  b.cbPoint.Choose(2);
  prenta::ChangeIndicatorPicked(b);
  EXPECT_EQ(FieldsOn(b), "111110000");
  // Anything else in the field: back by their ticks.
  b.MaskEdBox[4].Text = Q("CAVO ");
  prenta::FieldKeyReleased(b, 4, true);
  EXPECT_EQ(FieldsOn(b), "111111111");
  EXPECT_EQ(TicksEnabled(b), "111111111");
  EXPECT_EQ(ListsOn(b), "1111111");
}

TEST(TemplateBlockRules, FocusMovesWhenAPromptFieldFills) {
  struct Case {
    int k;
    const char* text;
    int focus;
  } const cases[] = {
      {0, "FM1200 TL1400 AT1500", 1},
      {0, "FM1200 TL1400 AT15__", prenta::kFocusStays},
      {1, "250", 2},
      {1, "25_", prenta::kFocusStays},
      {2, "15", 3},
      {3, "20", 4},
      {6, "0300", 7},
      {8, "0900", prenta::kFocusComposeButton},
      {4, "1200 ", prenta::kFocusStays},  // blank prompts never move
      {5, "RASN", prenta::kFocusStays},
  };
  for (const Case& c : cases) {
    TemplateBlock b = Picked(1, 3);
    b.MaskEdBox[c.k].Text = Q(c.text);
    EXPECT_EQ(prenta::FieldKeyReleased(b, c.k, true), c.focus) << c.k << " " << c.text;
  }
  // A switched-off next field keeps the focus where it is.
  TemplateBlock off = Picked(1);  // SKC: layer heights off
  off.MaskEdBox[6].Text = Q("0300");
  EXPECT_EQ(prenta::FieldKeyReleased(off, 6, true), prenta::kFocusStays);
  // Only a typed character moves on: End (or an arrow) in a full field
  // keeps the focus there; CAVOK's rule still follows any key.
  for (int k : {0, 1, 2, 3, 6, 8}) {
    TemplateBlock full = Picked(1, 3);
    full.MaskEdBox[k].Text = Q(k == 0 ? "FM1200 TL1400 AT1500" : k == 1 ? "250" : k <= 3 ? "15" : "0300");
    EXPECT_EQ(prenta::FieldKeyReleased(full, k, false), prenta::kFocusStays) << k;
  }
  TemplateBlock cavok = Picked(1, 3);
  cavok.MaskEdBox[4].Text = Q("CAVOK");
  prenta::FieldKeyReleased(cavok, 4, false);
  EXPECT_FALSE(cavok.cbIntensiv.On);
}

TEST(TemplateBlockRules, UntouchedFieldIsEmptiedWhenFocused) {
  TemplateBlock b = Picked(1);
  EXPECT_TRUE(prenta::FieldFocused(b, 1));
  EXPECT_TRUE(prenta::FieldFocused(b, 4));
  EXPECT_FALSE(prenta::FieldFocused(b, 0));  // the time group never
  b.MaskEdBox[1].Text = Q("2__");
  EXPECT_FALSE(prenta::FieldFocused(b, 1));
  EXPECT_EQ(b.MaskEdBox[1].Text, Q("2__"));
  b.ResetOnFocus = false;  // the TAF template
  EXPECT_FALSE(prenta::FieldFocused(b, 4));
}

}  // namespace
