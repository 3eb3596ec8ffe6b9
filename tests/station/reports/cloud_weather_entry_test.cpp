// The observer's cloud and weather groups as data: the clouds dialog's
// amount and form rules and its loading, its accept (heights and their
// rounding, captions, flags, the SPECI cloud-base boxes, the journal), the
// entries it refuses before changing anything; the weather keypad's keys,
// its start in each mode, the groups it takes and what its accept writes.
#include <gtest/gtest.h>

#include "common/notice_text.h"
#include "station/model/cloud_entry_form.h"
#include "station/reports/cloud_entry.h"
#include "station/reports/weather_entry.h"
#include "tests/support/shown_numbers.h"
#include "tests/support/utf8.h"

namespace {

using namespace ostrel;
using testing_support::Q;
using Kind = OperatorMessage::Kind;

// Keeps only the Journal-kind items, in their order, so the accept tests compare the journal alone
// and ignore notices of other kinds; with no journal items the list is empty.
QStringList JournalOf(const OperatorMessages& m) {
  QStringList lines;
  for (const OperatorMessage& item : m.Items) {
    if (item.What == Kind::Journal) lines << item.Text;
  }
  return lines;
}

// A dialog loaded with BKN (manual height 320), SCT at 600 and OVC at 1200.
CloudEntryForm ThreeLayers() {
  // The amounts come with trailing spaces, as the kept fields hold them; LoadsFromTheValuesKept
  // expects codes without them. With manual mode on, the first layer's height is the caption 320,
  // not the meter's 450.
  CloudEntryStart s;
  s.CloudAmount1 = QStringLiteral("BKN   ");
  s.CloudAmountUpper = {QStringLiteral("SCT   "), QStringLiteral("OVC   ")};
  s.CloudHeightUpper = {600, 1200};
  s.ManualCloudMode = true;
  s.ManualHeightCaption = QStringLiteral("320");
  s.MeterCloudBase = 450;
  return LoadCloudEntryForm(s);
}

// ---- The dialog's rules ----

TEST(CloudEntryForm, AmountRulesCascade) {
  // Each case picks list position "position" on layer "layer" via SetCloudAmount, then states all
  // three codes and the frame, manual-height and first-layer visibility flags expected after it.
  struct Case {
    int layer, position;
    const char* codes[3];
    bool frame2, frame3, manual, manualEnabled, form1Shown, height1Shown;
  };
  // In the first layer's list these cases and FirstLayerCodesFlagsAndCaptions place SKC at 0, NSC
  // at 1, NSD at 2, FEW at 3, SCT at 4, BKN at 5, OVC at 6 and VV at 7; in the upper lists 0 is
  // "нет".
  const Case cases[] = {
      // SKC, NSC, NSD: no further layers, no form, no manual height.
      {1, 0, {"SKC", "", ""}, false, false, false, false, false, false},
      {1, 2, {"NSD", "", ""}, false, false, false, false, false, false},
      // VV: no further layers, the manual height stays offered and ticked.
      {1, 7, {"VV", "", ""}, false, false, true, true, false, true},
      // Another amount keeps the layers below.
      {1, 6, {"OVC", "SCT", "OVC"}, true, true, true, true, true, true},
      // "нет" on layer 2 empties layer 3 too.
      {2, 0, {"BKN", "", ""}, true, false, true, true, true, true},
      {3, 0, {"BKN", "SCT", ""}, true, true, true, true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.layer << " " << c.position);
    // A fresh dialog for each case, so one case's cascade cannot leak into the next.
    CloudEntryForm f = ThreeLayers();
    SetCloudAmount(f, c.layer, c.position);
    // All three codes are checked, so a change on one layer that also empties or keeps another is
    // caught.
    for (int layer = 1; layer <= 3; ++layer) EXPECT_EQ(f.Layer(layer).Code, QString::fromLatin1(c.codes[layer - 1]));
    EXPECT_EQ(f.Layer(2).FrameEnabled, c.frame2);
    EXPECT_EQ(f.Layer(3).FrameEnabled, c.frame3);
    EXPECT_EQ(f.ManualHeight, c.manual);
    EXPECT_EQ(f.ManualHeightEnabled, c.manualEnabled);
    EXPECT_EQ(f.Layer(1).FormShown, c.form1Shown);
    EXPECT_EQ(f.Layer(1).HeightShown, c.height1Shown);
  }
  // A layer emptied hides its height and form; picked again it shows them.
  CloudEntryForm f = ThreeLayers();
  // Emptying layer 2 cascades: its own height hides and layer 3's form hides too.
  SetCloudAmount(f, 2, 0);
  EXPECT_FALSE(f.Layer(2).HeightShown);
  EXPECT_FALSE(f.Layer(3).FormShown);
  // Upper-list position 4 is OVC (ThreeLayers' OVC loads as 4), so picking it shows the height
  // again and reopens layer 3's frame.
  SetCloudAmount(f, 2, 4);
  EXPECT_TRUE(f.Layer(2).HeightShown);
  EXPECT_TRUE(f.Layer(3).FrameEnabled);
  // The form joins the amount; "нет" takes it off.
  SetCloudForm(f, 1, 2);
  EXPECT_EQ(f.Layer(1).Code, QStringLiteral("BKNTCU"));
  SetCloudForm(f, 1, 0);
  EXPECT_EQ(f.Layer(1).Code, QStringLiteral("BKN"));
  // Check1 shows and hides the first layer's height.
  SetManualHeight(f, false);
  EXPECT_FALSE(f.Layer(1).HeightShown);
  EXPECT_FALSE(f.Layer(1).HeightLabelShown);
}

TEST(CloudEntryForm, LoadsFromTheValuesKept) {
  // At start: sky clear, no manual mode, the meter's height offered.
  CloudEntryStart start;
  // SKC allows no manual height, so the box is neither ticked nor enabled, yet the meter's 450 is
  // still written as the height text.
  start.CloudAmount1 = QStringLiteral("SKC   ");
  start.MeterCloudBase = 450;
  CloudEntryForm f = LoadCloudEntryForm(start);
  EXPECT_EQ(f.Layer(1).Amount, 0);
  EXPECT_EQ(f.Layer(1).Code, QStringLiteral("SKC"));
  EXPECT_EQ(f.Layer(1).Height, QStringLiteral("450"));
  EXPECT_FALSE(f.Layer(1).HeightShown);
  EXPECT_FALSE(f.ManualHeight);
  EXPECT_FALSE(f.ManualHeightEnabled);
  EXPECT_EQ(f.Layer(2).Amount, 0);
  EXPECT_FALSE(f.Layer(2).FrameEnabled);
  // An empty first layer counts as SKC.
  start.CloudAmount1 = QStringLiteral("      ");
  EXPECT_EQ(LoadCloudEntryForm(start).Layer(1).Code, QStringLiteral("SKC"));

  // Manual mode, three layers, the forms kept.
  f = ThreeLayers();
  EXPECT_EQ(f.Layer(1).Height, QStringLiteral("320"));
  EXPECT_TRUE(f.ManualHeight);
  EXPECT_TRUE(f.Layer(1).HeightShown);
  EXPECT_EQ(f.Layer(2).Height, QStringLiteral("600"));
  EXPECT_EQ(f.Layer(3).Height, QStringLiteral("1200"));
  // Worked: BKN sits at position 5 of the first list, SCT at 2 and OVC at 4 of the upper lists,
  // giving {5, 2, 4}.
  EXPECT_EQ((std::array{f.Layer(1).InitialAmount, f.Layer(2).InitialAmount, f.Layer(3).InitialAmount}),
            (std::array{5, 2, 4}));

  // The code boxes show what the lists give: a form kept comes back, a code
  // typed by hand is rebuilt.
  CloudEntryStart typed;
  // "BKNXX " is not a code the lists can make: the first layer is rebuilt from its amount BKN plus
  // CloudFormIndex 2 (TCU), while layer 2's FEWCB matches form index 1 (CB) and comes back as it
  // was.
  typed.CloudAmount1 = QStringLiteral("BKNXX ");
  typed.CloudAmountUpper = {QStringLiteral("FEWCB "), QString()};
  typed.CloudFormIndex = {2, 1, 0};
  f = LoadCloudEntryForm(typed);
  EXPECT_EQ(f.Layer(1).Code, QStringLiteral("BKNTCU"));
  EXPECT_EQ(f.Layer(2).Code, QStringLiteral("FEWCB"));
  EXPECT_EQ(f.Layer(3).Code, QString());
  // Without manual mode the height is offered, not ticked.
  EXPECT_FALSE(f.ManualHeight);
  EXPECT_TRUE(f.ManualHeightEnabled);
}

TEST(CloudEntryForm, MeterHeightsOffered) {
  // Each negative value maps to a fixed text; a positive height is printed as it is.
  const std::pair<int16_t, const char*> cases[] = {
      {-1008, "1000"}, {-1002, "2000"}, {-1001, "7500"}, {-1003, "0"}, {-1000, "0"}, {1234, "1234"}};
  for (const auto& [value, text] : cases) EXPECT_EQ(MeterHeightText(value), QString::fromLatin1(text)) << value;
}

// ---- The accept ----

TEST(CloudEntryAccept, ThreeLayersWithTheObserversHeight) {
  CloudEntryForm f = ThreeLayers();
  SetCloudForm(f, 1, 2);
  // The height is typed with spaces around it; the accept trims it and the journal logs "45" as
  // typed, while the kept height is rounded.
  f.Layer(1).Height = QStringLiteral(" 45 ");
  f.Layer(2).Height = QStringLiteral("20");
  f.Layer(3).Height = QStringLiteral("1999");
  CloudEntryInputs in;
  // With the sky-clear alarm raised, an accepted entry is expected to ask for its acknowledgement.
  in.SkyClearAlarm = true;
  in.ActiveCloudMeter = 1;
  const CloudEntryAccept a = AcceptCloudEntry(f, in);
  ASSERT_TRUE(a.Accepted) << a.Notice.toStdString();
  EXPECT_TRUE(a.AcknowledgeAlarm);
  EXPECT_TRUE(a.ManualCloudMode);
  EXPECT_FALSE(a.ManualModeEnded);
  // The first layer is floored to a 10 m step: 45 becomes 40, as FirstLayerHeight(455) gives 450.
  EXPECT_EQ(a.ManualHeight, 40.0F);
  EXPECT_EQ(a.CloudAmount1, QStringLiteral("BKNTCU"));
  EXPECT_EQ(a.CloudAmountUpper, (std::array{QStringLiteral("SCT"), QStringLiteral("OVC")}));
  // Upper heights are rounded as UpperLayerHeight does: 20 is raised to 50, 1999 is floored to
  // 1900.
  EXPECT_EQ(a.CloudHeightUpper, (std::array{50.0F, 1900.0F}));
  EXPECT_EQ(a.L_HNDL[0].Caption, QStringLiteral("BKNTCU"));
  EXPECT_EQ(a.L_HNDL[0].Back, QColor(0, 255, 255));
  EXPECT_EQ(a.L_HNDL[1].Caption, QStringLiteral("  50  SCT"));
  EXPECT_EQ(a.L_HNDL[2].Caption, QStringLiteral("  1900  OVC"));
  // The METAR reads the layers as their captions show them.
  EXPECT_EQ(a.UpperCloud, (std::array{ShownCloudLayer{50, QStringLiteral("SCT")}, ShownCloudLayer{1900, QStringLiteral("OVC")}}));
  for (int i = 1; i <= 2; ++i) {
    EXPECT_EQ(a.UpperCloud[static_cast<size_t>(i - 1)], testing_support::CloudLayerOf(a.L_HNDL[static_cast<size_t>(i)].Caption));
  }
  EXPECT_EQ(a.Ngo_Ruch.Back, QColor(0, 255, 255));
  EXPECT_TRUE(a.CeilingPresent);
  EXPECT_FALSE(a.SkyClearEntered);
  // Only the first layer carries a form index, TCU's 2.
  EXPECT_EQ(a.CloudFormIndex, (std::array<int16_t, 3>{2, 0, 0}));
  // The manual-clouds freshness comes before the cloud base's; a height typed in manual mode adds
  // the second.
  EXPECT_EQ(a.Fresh, (std::vector{FreshManualClouds, FreshCloudBase}));
  // Per layer the code line comes before the height line, from layer 1 up; upper heights are
  // logged as kept, with a leading space, while the first one is logged as typed.
  EXPECT_EQ(JournalOf(a.Messages), (QStringList{Q("Оператор ввел код облачности 1-го слоя равным BKNTCU"),
                                                Q("Оператор ввел высоту НГО 1-го слоя равной 45"),
                                                Q("Оператор ввел код облачности 2-го слоя равным SCT"),
                                                Q("Оператор ввел высоту НГО 2-го слоя равной  50"),
                                                Q("Оператор ввел код облачности 3-го слоя равным OVC"),
                                                Q("Оператор ввел высоту НГО 3-го слоя равной  1900")}));
}

TEST(CloudEntryAccept, HeightsAreRoundedAsKept) {
  // Pairs of reading and kept height: below 1000 m the height is floored to 10 m (995 to 990),
  // from 1000 m up to 100 m (1250 to 1200), and it never falls under 50 (-30 and 57.9 both give
  // 50).
  const std::pair<double, float> upper[] = {{20, 50}, {-30, 50}, {995, 990}, {1000, 1000}, {1999, 1900},
                                            {1250, 1200}, {57.9, 50}, {605, 600}};
  for (const auto& [reading, kept] : upper) EXPECT_EQ(UpperLayerHeight(reading), kept) << reading;
  EXPECT_EQ(FirstLayerHeight(455), 450.0F);
  EXPECT_EQ(FirstLayerHeight(9), 0.0F);
  // The first layer's height is capped at 30000, as the journal shows.
  CloudEntryForm f = ThreeLayers();
  // Setting layer 2 to "нет" empties layer 3 as well, so no upper layer is left to be compared
  // with the capped first height.
  SetCloudAmount(f, 2, 0);  // no layer above it
  f.Layer(1).Height = QStringLiteral("35000");
  const CloudEntryAccept a = AcceptCloudEntry(f, {});
  EXPECT_EQ(a.ManualHeight, 30000.0F);
  EXPECT_EQ(JournalOf(a.Messages).at(1), Q("Оператор ввел высоту НГО 1-го слоя равной 30000"));
}

TEST(CloudEntryAccept, FirstLayerCodesFlagsAndCaptions) {
  // Each case sets the first layer's amount and form positions, then expects the six-character
  // caption padded with spaces and the ceiling and sky-clear flags.
  struct Case {
    int amount, form;
    const char* caption;
    bool ceiling, skyClear;
  };
  // Of these cases only BKN, OVC and VV, with or without a form, set the ceiling flag, and only
  // SKC sets sky-clear.
  const Case cases[] = {
      {3, 0, "FEW   ", false, false}, {3, 1, "FEWCB ", false, false}, {4, 2, "SCTTCU", false, false},
      {5, 0, "BKN   ", true, false},  {5, 1, "BKNCB ", true, false},
      {6, 2, "OVCTCU", true, false},  {7, 0, "VV    ", true, false},  {1, 0, "NSC   ", false, false},
      {0, 0, "SKC   ", false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caption);
    CloudEntryForm f = ThreeLayers();
    SetCloudAmount(f, 1, c.amount);
    SetCloudForm(f, 1, c.form);
    // With the manual height unticked, the accept keeps no manual height whatever the amount.
    SetManualHeight(f, false);
    const CloudEntryAccept a = AcceptCloudEntry(f, {});
    ASSERT_TRUE(a.Accepted) << a.Notice.toStdString();
    EXPECT_EQ(a.L_HNDL[0].Caption, QString::fromLatin1(c.caption));
    EXPECT_EQ(a.CeilingPresent, c.ceiling);
    EXPECT_EQ(a.SkyClearEntered, c.skyClear);
    EXPECT_FALSE(a.ManualHeight.has_value());
  }
  // Letters are taken in capitals.
  CloudEntryForm f = ThreeLayers();
  // Spaces are trimmed and letters raised to capitals before the code is checked.
  f.Layer(1).Code = QStringLiteral(" bkncb ");
  EXPECT_EQ(AcceptCloudEntry(f, {}).CloudAmount1, QStringLiteral("BKNCB"));
}

TEST(CloudEntryAccept, SkyClearEmptiesTheLayersAndJournalsOnlyThoseThatHadAnAmount) {
  struct Case {
    const char* layer2;
    const char* layer3;
    QStringList absent;
  };
  const Case cases[] = {
      {"SCT", "OVC",
       {Q("Оператор ввел отсутствие облаков второго слоя"), Q("Оператор ввел отсутствие облаков третьего слоя")}},
      {"SCT", "", {Q("Оператор ввел отсутствие облаков второго слоя")}},
      {"", "", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.layer2);
    CloudEntryStart s;
    s.CloudAmount1 = QStringLiteral("BKN");
    s.CloudAmountUpper = {QString::fromLatin1(c.layer2), QString::fromLatin1(c.layer3)};
    s.CloudHeightUpper = {600, 1200};
    CloudEntryForm f = LoadCloudEntryForm(s);
    SetCloudAmount(f, 1, 0);
    CloudEntryInputs in;
    // The inputs carry shown upper captions, so the test can see that SKC clears them.
    in.L_HNDL[1].Caption = QStringLiteral("  600  SCT");
    in.L_HNDL[2].Caption = QStringLiteral("  1200  OVC");
    in.L_NGO.Opaque = true;
    // The layers' absence is journalled only for layers that had an amount in the start values:
    // two lines, one line, or none.
    const CloudEntryAccept a = AcceptCloudEntry(f, in);
    EXPECT_TRUE(a.SkyClearEntered);
    EXPECT_FALSE(a.L_NGO.Opaque);
    EXPECT_EQ(a.L_HNDL[1].Caption, QString());
    EXPECT_EQ(a.L_HNDL[2].Caption, QString());
    EXPECT_EQ(a.UpperCloud, (std::array<ShownCloudLayer, 2>{}));
    EXPECT_EQ(a.CloudAmountUpper, (std::array{QString(), QString()}));
    EXPECT_EQ(a.CloudHeightUpper, (std::array{0.0F, 0.0F}));
    EXPECT_EQ(JournalOf(a.Messages), QStringList{Q("Оператор ввел код облачности 1-го слоя равным SKC")} + c.absent);
  }
}

TEST(CloudEntryAccept, LeavingManualModeGivesTheHeightBackToTheMeter) {
  // For each active meter the test expects its own foreground colour: with meter 0 it equals the
  // one passed in, with any other a fixed colour.
  for (int16_t meter : {0, 1}) {
    CloudEntryForm f = ThreeLayers();
    SetManualHeight(f, false);
    CloudEntryInputs in;
    in.ManualCloudMode = true;
    in.ActiveCloudMeter = meter;
    in.Ngo_Ruch.Caption = QStringLiteral("320");
    in.Ngo_Ruch.Fore = QColor(0, 0, 0);
    const CloudEntryAccept a = AcceptCloudEntry(f, in);
    EXPECT_FALSE(a.ManualCloudMode);
    EXPECT_TRUE(a.ManualModeEnded);
    EXPECT_FALSE(a.ManualHeight.has_value());
    EXPECT_EQ(a.Ngo_Ruch.Caption, QString());
    EXPECT_EQ(a.Ngo_Ruch.Back, QColor(0, 64, 0));
    EXPECT_EQ(a.Ngo_Ruch.Fore, meter != 0 ? QColor(128, 255, 255) : QColor(0, 0, 0));
    // No height was typed, so only the manual-clouds freshness is reported, without the cloud
    // base's.
    EXPECT_EQ(a.Fresh, std::vector{FreshManualClouds});
  }
}

TEST(CloudEntryAccept, SpeciCloudBaseBoxesReadOnlyTheThresholdsThereAre) {
  // Each case gives the SPECI cloud-base threshold list, the band's lower and upper values, the
  // texts expected in the two boxes and the expected ImproveCount.
  struct Case {
    std::vector<int32_t> list;
    float worse, better;
    const char* pb;
    const char* pg;
    int16_t count;
  };
  // Only the three thresholds after the leading 99999 are looked at; the box for a band value
  // shows it only when that value is one of them, so 99999, -1 and 60 (the fourth) leave the box
  // empty.
  const Case cases[] = {
      {{99999, 450, 300, 150, 60, -1}, 150, 300, "150", "300", 9},
      // The top band (no ceiling height in the METAR: 7500 m): its
      // improvement threshold is the sentinel, not shown.
      {{99999, 450, 300, 150, 60, -1}, 450, 99999, "450", "", 9},
      // The fourth threshold lies beyond the three looked at.
      {{99999, 450, 300, 150, 60, -1}, 60, 150, "", "150", 9},
      // One threshold: the closing sentinel is no threshold.
      {{99999, 200, -1}, -1, 200, "", "200", 9},
      // No list: nothing is looked at.
      {{}, 0, 0, "", "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.list.size());
    CloudEntryInputs in;
    in.SpeciCloudBaseThresholds = c.list;
    // The band's third value starts at 0 so the accept's count can be told apart.
    in.CloudBaseBand = {c.worse, c.better, 0};
    const CloudEntryAccept a = AcceptCloudEntry(ThreeLayers(), in);
    EXPECT_EQ(a.TextPB.Text, QString::fromLatin1(c.pb));
    EXPECT_EQ(a.TextPG.Text, QString::fromLatin1(c.pg));
    EXPECT_EQ(a.CloudBaseBand.ImproveCount, c.count);
  }
  // Without a ceiling the boxes stay.
  CloudEntryForm f = ThreeLayers();
  // Position 3 is FEW, which sets no ceiling, so the box keeps "x" and the count stays 0.
  SetCloudAmount(f, 1, 3);
  CloudEntryInputs in;
  in.SpeciCloudBaseThresholds = {99999, 300, 150, -1};
  in.CloudBaseBand = {150, 300, 0};
  in.TextPB.Text = QStringLiteral("x");
  const CloudEntryAccept a = AcceptCloudEntry(f, in);
  EXPECT_EQ(a.TextPB.Text, QStringLiteral("x"));
  EXPECT_EQ(a.CloudBaseBand.ImproveCount, 0);
}

TEST(CloudEntryAccept, BadEntriesAreRefusedBeforeAnyChange) {
  // Each case fills the codes and heights of all three layers and gives the start of the notice
  // expected.
  struct Case {
    const char* code1;
    const char* height1;
    const char* code2;
    const char* height2;
    const char* code3;
    const char* height3;
    const char16_t* notice;
  };
  // Checks run in a fixed order: a missing first height (empty, non-numeric or 0) comes before any
  // code or upper-height fault; a first height under 10 m is refused, an upper one only when
  // negative; a notice ending in "\r" has a second line after the code.
  const Case cases[] = {
      // The missing height is told first, whatever else is wrong.
      {"BKN", "", "XYZ", "abc", "OVC", "1200", u"Необходимо ввести высоту облаков"},
      {"BKN", "abc", "SCT", "600", "", "", u"Необходимо ввести высоту облаков"},
      {"BKN", "0", "SCT", "600", "", "", u"Необходимо ввести высоту облаков"},
      {"BKN", "4o0", "SCT", "600", "", "", u"Высота облаков 1-го слоя должна быть числом метров: 4o0"},
      // Once kept as 0 m or below ("BKN000", "CLD BKN 0M").
      {"BKN", "-40", "SCT", "600", "", "", u"Высота облаков 1-го слоя должна быть не меньше 10 м: -40"},
      {"OVC", "9.5", "", "", "", "", u"Высота облаков 1-го слоя должна быть не меньше 10 м: 9.5"},
      {"VV", "-100", "", "", "", "", u"Высота облаков 1-го слоя должна быть не меньше 10 м: -100"},
      {"BKN", "400", "SCT", "-40", "", "", u"Высота облаков 2-го слоя не может быть отрицательной: -40"},
      {"BKN", "400", "SCT", "600", "OVC", "-0.5", u"Высота облаков 3-го слоя не может быть отрицательной: -0.5"},
      {"BKX", "400", "SCT", "600", "", "", u"Код облачности 1-го слоя не принят: BKX\r"},
      {"SKCCB", "400", "", "", "", "", u"Код облачности 1-го слоя не принят: SKCCB\r"},
      {"BKN", "400", "VV", "600", "", "", u"Код облачности 2-го слоя не принят: VV\r"},
      {"SKC", "", "BKN", "600", "", "", u"Код облачности 2-го слоя не принят: BKN\rПри SKC"},
      {"VV", "300", "", "", "OVC", "900", u"Код облачности 3-го слоя не принят: OVC\rПри SKC"},
      {"BKN", "400", "SCT", "abc", "", "", u"Высота облаков 2-го слоя должна быть числом метров: abc"},
      {"BKN", "400", "SCT", "", "", "", u"Высота облаков 2-го слоя должна быть числом метров: "},
      {"BKN", "400", "SCT", "600", "OVC", "6oo", u"Высота облаков 3-го слоя должна быть числом метров: 6oo"},
      {"BKN", "400", "SCT", "600", "OVC", "40000", u"Высота облаков 3-го слоя слишком велика: 40000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(QString::fromUtf16(c.notice).toStdString());
    CloudEntryForm f = ThreeLayers();
    f.Layer(1).Code = QString::fromLatin1(c.code1);
    f.Layer(1).Height = QString::fromLatin1(c.height1);
    f.Layer(2).Code = QString::fromLatin1(c.code2);
    f.Layer(2).Height = QString::fromLatin1(c.height2);
    f.Layer(3).Code = QString::fromLatin1(c.code3);
    f.Layer(3).Height = QString::fromLatin1(c.height3);
    // Default inputs: with a refusal the inputs do not matter.
    const CloudEntryAccept a = AcceptCloudEntry(f, {});
    EXPECT_FALSE(a.Accepted);
    // Only the start of the notice is compared, because some notices go on after a line break.
    EXPECT_TRUE(a.Notice.startsWith(QString::fromUtf16(c.notice))) << a.Notice.toStdString();
    // No message at all, not even a journal line, shows the refusal came before any change.
    EXPECT_TRUE(a.Messages.Items.empty());
  }
  // A first layer without the manual height needs none; SKC needs none.
  CloudEntryForm f = ThreeLayers();
  // Without the manual height the empty first height is not asked for; SKC does not ask for it
  // either.
  f.Layer(1).Height.clear();
  SetManualHeight(f, false);
  EXPECT_TRUE(AcceptCloudEntry(f, {}).Accepted);
  f = ThreeLayers();
  f.Layer(1).Height.clear();
  SetCloudAmount(f, 1, 0);
  EXPECT_TRUE(AcceptCloudEntry(f, {}).Accepted);
}

// ---- The weather keypad ----

TEST(WeatherKeypad, KeysAreTheKeypadsCodesWithTheirTooltips) {
  const auto keys = WeatherKeypadKeys();
  // There are 54 keys, each with its own position as its index; only "+", "-" and CAVOK have no
  // tooltip.
  ASSERT_EQ(keys.size(), 54U);
  for (std::size_t i = 0; i < keys.size(); ++i) {
    EXPECT_EQ(keys[i].Index, static_cast<int>(i));
    const QString caption = QString::fromUtf16(keys[i].Caption);
    const bool none = caption == u"+" || caption == u"-" || caption == u"CAVOK";
    EXPECT_EQ(QStringView(keys[i].Tooltip).isEmpty(), none) << caption.toStdString();
  }
  EXPECT_EQ(QString::fromUtf16(keys[44].Tooltip), Q("Замерзающий туман (гололед)"));
}

TEST(WeatherKeypad, StartsInTheModeItServes) {
  // Mode 1 alone gives Present here; 2, and 0 as well, give Recent.
  EXPECT_EQ(WeatherEntryModeOf(1), WeatherEntryMode::Present);
  EXPECT_EQ(WeatherEntryModeOf(2), WeatherEntryMode::Recent);
  EXPECT_EQ(WeatherEntryModeOf(0), WeatherEntryMode::Recent);
  // Present mode shows the first text trimmed, selected, with the intensity keys; Recent shows the
  // second text with neither.
  const WeatherKeypadStart present =
      WeatherKeypadStartOf(WeatherEntryMode::Present, QStringLiteral("RA                "), QStringLiteral("SHRA"));
  EXPECT_EQ(present.Caption, QStringLiteral("WW"));
  EXPECT_EQ(present.Text, QStringLiteral("RA"));
  EXPECT_TRUE(present.Selected);
  EXPECT_TRUE(present.IntensityKeys);
  const WeatherKeypadStart recent =
      WeatherKeypadStartOf(WeatherEntryMode::Recent, QStringLiteral("RA"), QStringLiteral("SHRA  "));
  EXPECT_EQ(recent.Caption, QStringLiteral("ReWW"));
  EXPECT_EQ(recent.Text, QStringLiteral("SHRA"));
  EXPECT_FALSE(recent.Selected);
  EXPECT_FALSE(recent.IntensityKeys);
}

TEST(WeatherKeypad, TakesOnlyGroupsTheKeysCanMake) {
  struct Case {
    const char* text;
    bool present, recent;
  };
  // Intensity signs and VC are taken only in Present mode and only in front of a group; several
  // groups and CAVOK alone are Present only; a sign, VC or a single letter alone, or unknown
  // letters, are refused in both modes.
  const Case cases[] = {
      {"", true, true},          {"RA", true, true},        {"+SHRA", true, false},  {"-DZ", true, false},
      {"VCFG", true, false},     {"TS", true, true},        {"TSRAGS", true, true},  {"+TSRA BR", true, false},
      {"SN BR FG", true, false}, {"CAVOK", true, false},    {"CAVOK BR", false, false}, {"RA+", false, false},
      {"XX", false, false},      {"+VCSH", false, false},   {"SHTSRA", false, false}, {"RAS", false, false},
      {"RA SN", true, false},    {"R", false, false},       {"+", false, false},     {"VC", false, false},
  };
  for (const Case& c : cases) {
    const QString text = QString::fromLatin1(c.text);
    EXPECT_EQ(IsWeatherGroup(text, WeatherEntryMode::Present), c.present) << c.text;
    EXPECT_EQ(IsWeatherGroup(text, WeatherEntryMode::Recent), c.recent) << c.text;
  }
  // Tidying trims the ends, keeps one space between groups and raises letters to capitals.
  EXPECT_EQ(TidyWeatherText(QStringLiteral("  +shra   br ")), QStringLiteral("+SHRA BR"));
}

TEST(WeatherKeypad, PresentWeatherFillsItsFieldAndJournal) {
  struct Case {
    const char* typed;
    // The code is padded to 18 characters; "+TSRAGS BR FG SHRA" is exactly 18 and is taken
    // unpadded.
    const char* code;  // the 18-character field
  };
  const Case cases[] = {
      {"BR", "BR                "},
      {" +shra  br ", "+SHRA BR          "},
      {"cavok", "CAVOK             "},
      {"", "                  "},
      {"+TSRAGS BR FG SHRA", "+TSRAGS BR FG SHRA"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    LabelState label;
    label.Fore = QColor(255, 0, 0);
    const WeatherEntryAccept a = AcceptWeatherEntry(WeatherEntryMode::Present, QString::fromLatin1(c.typed), label);
    ASSERT_TRUE(a.Accepted);
    EXPECT_EQ(a.WeatherCode, QString::fromLatin1(c.code));
    EXPECT_EQ(a.Label.Caption, QString::fromLatin1(c.code));
    EXPECT_EQ(a.Label.Back, QColor(0, 255, 255));
    // The journal logs the padded 18-character code.
    EXPECT_EQ(JournalOf(a.Messages), QStringList{Q("Оператор вручную ввел код явлений погоды равным ") + c.code});
  }
}

TEST(WeatherKeypad, RefusedTextsChangeNothing) {
  struct Case {
    WeatherEntryMode mode;
    const char* typed;
    const char16_t* notice;
  };
  // The 20-character text is refused for its length before its groups are checked; "rain" is
  // reported in capitals.
  const Case cases[] = {
      {WeatherEntryMode::Present, "+TSRAGS BR FG VCSHRA", u"Код явлений погоды длиннее 18 знаков: +TSRAGS BR FG VCSHRA"},
      {WeatherEntryMode::Present, "rain", u"Код явлений погоды не принят: RAIN\r"},
      {WeatherEntryMode::Present, "CAVOK BR", u"Код явлений погоды не принят: CAVOK BR\r"},
      {WeatherEntryMode::Recent, "+SHRA", u"Код прошедших явлений погоды не принят: +SHRA\r"},
      {WeatherEntryMode::Recent, "RA SN", u"Код прошедших явлений погоды не принят: RA SN\r"},
  };
  for (const Case& c : cases) {
    const WeatherEntryAccept a = AcceptWeatherEntry(c.mode, QString::fromLatin1(c.typed), {});
    EXPECT_FALSE(a.Accepted) << c.typed;
    EXPECT_TRUE(a.Notice.startsWith(QString::fromUtf16(c.notice))) << a.Notice.toStdString();
    EXPECT_TRUE(a.Messages.Items.empty());
  }
}

TEST(WeatherKeypad, RecentWeatherTakesTheCaptionOnly) {
  LabelState label;
  label.Back = QColor(1, 2, 3);
  // Recent weather changes only the caption, trimmed and in capitals; the back colour stays and
  // nothing is journalled; blanks give an empty caption.
  WeatherEntryAccept a = AcceptWeatherEntry(WeatherEntryMode::Recent, QStringLiteral(" shra "), label);
  ASSERT_TRUE(a.Accepted);
  EXPECT_EQ(a.Label.Caption, QStringLiteral("SHRA"));
  EXPECT_EQ(a.Label.Back, QColor(1, 2, 3));
  EXPECT_TRUE(a.Messages.Items.empty());
  a = AcceptWeatherEntry(WeatherEntryMode::Recent, QStringLiteral("  "), label);
  EXPECT_EQ(a.Label.Caption, QString());
}

}  // namespace
