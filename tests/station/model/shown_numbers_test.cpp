// The writers of the captions the reports read: each keeps beside its
// caption the number the caption shows, for ordinary values and the odd
// forms alike (codes, "M" and ">" forms, "VRB", " - нет", halves, negative
// values, emptied captions), so the reports read from the numbers what they
// would have read from the captions.
#include "station/model/shown_numbers.h"

#include <gtest/gtest.h>

#include <functional>

#include "common/value_codes.h"
#include "tests/support/shown_numbers.h"
#include "tests/support/utf8.h"

namespace {

using ostrel::MainWindowLabels;
using testing_support::Q;
using testing_support::ShownMatchesCaptions;

// Each writer must leave, in l.Shown, the number its caption shows; ShownMatchesCaptions compares
// the two for every label.
TEST(ShownNumbers, EveryWriterKeepsTheNumberItsCaptionShows) {
  struct Case {
    const char* what;
    std::function<void(MainWindowLabels&)> write;
  };
  // The layer is 1-based for L_HNDL and is turned into the 0-based index of UpperCloud.
  const auto upper = [](int layer, double height, const char* code) {
    return [=](MainWindowLabels& l) {
      // The label and its Shown slot are passed separately, so the caller must give a matching
      // pair.
      ostrel::ShowUpperCloudLayer(l.L_HNDL(layer), l.Shown.UpperCloud[static_cast<size_t>(layer - 1)], height,
                                  QString::fromLatin1(code));
    };
  };
  const Case cases[] = {
      {"mean speed", [](MainWindowLabels& l) { ostrel::ShowMeanSpeed(l, 1, 4.04F); }},
      {"mean speed half", [](MainWindowLabels& l) { ostrel::ShowMeanSpeed(l, 2, 2.25F); }},
      {"mean speed calm", [](MainWindowLabels& l) { ostrel::ShowMeanSpeed(l, 1, 0.0F); }},
      {"manual mean speed", [](MainWindowLabels& l) { ostrel::ShowManualMeanSpeed(l, 2, 7.35); }},
      {"mean speed cleared", [](MainWindowLabels& l) { ostrel::ClearMeanSpeed(l, 1); }},
      {"direction", [](MainWindowLabels& l) { ostrel::ShowMeanDirection(l, 1, 5); }},
      {"direction 360", [](MainWindowLabels& l) { ostrel::ShowMeanDirection(l, 2, 360); }},
      {"manual direction half", [](MainWindowLabels& l) { ostrel::ShowManualMeanDirection(l, 1, 122.5); }},
      {"VRB", [](MainWindowLabels& l) { ostrel::ShowVariableDirection(l, 2); }},
      {"direction cleared", [](MainWindowLabels& l) { ostrel::ClearMeanDirection(l, 1); }},
      {"ten-minute wind", [](MainWindowLabels& l) { ostrel::ShowTenMinuteWind(l, 355.5F, 12.45F, 25.0F); }},
      {"ten-minute calm", [](MainWindowLabels& l) { ostrel::ShowTenMinuteWind(l, 0.0F, 0.0F, 0.0F); }},
      {"ten-minute wind cleared", [](MainWindowLabels& l) { ostrel::ClearTenMinuteWind(l); }},
      {"RVR", [](MainWindowLabels& l) { ostrel::ShowRvr10m(l, 1234.5); }},
      {"RVR above", [](MainWindowLabels& l) { ostrel::ShowRvr10mAbove(l, 2000); }},
      {"RVR below 200", [](MainWindowLabels& l) { ostrel::ShowRvr10mBelow(l, zv::RvrBelow200); }},
      {"RVR below 50", [](MainWindowLabels& l) { ostrel::ShowRvr10mBelow(l, zv::RvrBelow50); }},
      {"RVR below the lowest", [](MainWindowLabels& l) { ostrel::ShowRvr10mBelowLowest(l, 187.5); }},
      {"manual RVR", [](MainWindowLabels& l) { ostrel::ShowManualRvr10m(l, 550); }},
      {"manual RVR 0", [](MainWindowLabels& l) { ostrel::ShowManualRvr10m(l, 0); }},
      {"manual RVR below 200", [](MainWindowLabels& l) { ostrel::ShowManualRvr10m(l, zv::RvrBelow200); }},
      {"manual RVR above", [](MainWindowLabels& l) { ostrel::ShowManualRvr10m(l, zv::RvrAbove2000); }},
      {"manual RVR not observed", [](MainWindowLabels& l) { ostrel::ShowManualRvr10m(l, zv::ManualNotAvailable); }},
      {"manual RVR below the limit", [](MainWindowLabels& l) { ostrel::ShowManualRvr10mBelowLimit(l, 125); }},
      {"manual RVR below the limit, 200",
       [](MainWindowLabels& l) { ostrel::ShowManualRvr10mBelowLimit(l, zv::RvrBelow200); }},
      {"manual RVR below the limit, none", [](MainWindowLabels& l) { ostrel::ShowManualRvr10mBelowLimit(l, 0); }},
      {"RVR cleared", [](MainWindowLabels& l) { ostrel::ClearRvr10m(l); }},
      {"RVR up", [](MainWindowLabels& l) { ostrel::ShowRvrChange(l, 150); }},
      {"RVR down", [](MainWindowLabels& l) { ostrel::ShowRvrChange(l, -50); }},
      {"RVR no change", [](MainWindowLabels& l) { ostrel::ShowRvrChange(l, 40); }},
      {"no RVR change", [](MainWindowLabels& l) { ostrel::ShowNoRvrChange(l); }},
      {"RVR change cleared", [](MainWindowLabels& l) { ostrel::ClearRvrChange(l); }},
      {"point RVR", [](MainWindowLabels& l) { ostrel::ShowPointRvr(l, 1, 550); }},
      {"point RVR below 200", [](MainWindowLabels& l) { ostrel::ShowPointRvr(l, 0, zv::RvrBelow200); }},
      {"point RVR below 50", [](MainWindowLabels& l) { ostrel::ShowPointRvr(l, 2, zv::RvrBelow50); }},
      {"point RVR not determinable", [](MainWindowLabels& l) { ostrel::ShowPointRvr(l, 1, zv::RvrNotDeterminable); }},
      {"point RVR above", [](MainWindowLabels& l) { ostrel::ShowPointRvr(l, 0, -2200); }},
      {"point RVR none", [](MainWindowLabels& l) { ostrel::ShowPointRvr(l, 2, zv::NoData); }},
      {"manual point RVR", [](MainWindowLabels& l) { ostrel::ShowManualPointRvr(l, 1, 350); }},
      {"manual point RVR 0", [](MainWindowLabels& l) { ostrel::ShowManualPointRvr(l, 2, 0); }},
      {"manual point RVR below 50", [](MainWindowLabels& l) { ostrel::ShowManualPointRvr(l, 1, zv::RvrBelow50); }},
      {"manual point RVR not observed",
       [](MainWindowLabels& l) { ostrel::ShowManualPointRvr(l, 2, zv::ManualNotAvailable); }},
      {"point RVR below the limit", [](MainWindowLabels& l) { ostrel::ShowPointRvrBelowLimit(l, 1, 150); }},
      {"point RVR cleared", [](MainWindowLabels& l) { ostrel::ClearPointRvr(l, 0); }},
      {"point RVR kept and shown again",
       [](MainWindowLabels& l) {
         // Point 1's caption and number are copied out and point 1 is cleared; both are then
         // restored on point 2, so the number must travel with its caption.
         ostrel::ShowManualPointRvr(l, 1, zv::RvrBelow200);
         QString caption;
         ostrel::ShownRvr shown;
         ostrel::KeepPointRvr(l, 1, caption, shown);
         ostrel::ClearPointRvr(l, 1);
         ostrel::RestorePointRvr(l, 2, caption, shown);
       }},
      {"second layer", upper(1, 1200, "BKNCB")},
      {"third layer", upper(2, 50, "OVC")},
      {"layer cleared",
       [](MainWindowLabels& l) { ostrel::ClearUpperCloudLayer(l.L_HNDL(1), l.Shown.UpperCloud[0]); }},
      {"QNH", [](MainWindowLabels& l) { ostrel::ShowQnh(l, 1013.96F); }},
      {"QFE", [](MainWindowLabels& l) { ostrel::ShowQfe(l, 2, 745.26F); }},
      {"temperature below 0", [](MainWindowLabels& l) { ostrel::ShowTemperature(l, -0.45F); }},
      {"dew point", [](MainWindowLabels& l) { ostrel::ShowDewPoint(l, -30.4F); }},
  };
  // Each writer on labels that show nothing yet, and over the labels the
  // writers before it left.
  MainWindowLabels all;
  // A fresh set catches a writer that works only on empty labels; the running set catches a stale
  // number left beside an overwritten caption.
  for (const Case& c : cases) {
    MainWindowLabels fresh;
    c.write(fresh);
    EXPECT_TRUE(ShownMatchesCaptions(fresh)) << c.what;
    c.write(all);
    EXPECT_TRUE(ShownMatchesCaptions(all)) << c.what;
  }
}

// The numbers as the reports take them, form by form.
TEST(ShownNumbers, TheOddFormsShowTheirNumbers) {
  MainWindowLabels l;
  ostrel::ShowVariableDirection(l, 1);
  EXPECT_EQ(l.L_Fsr2m(1).Caption, QStringLiteral("VRB"));
  // "VRB" has no direction number, so the slot is left empty.
  EXPECT_FALSE(l.Shown.MeanDirection[0]);
  ostrel::ShowManualMeanSpeed(l, 2, 7.36);
  EXPECT_EQ(l.L_Vsr2m(2).Caption, Q("7.4 м/c"));
  // 7.36 is shown rounded to 7.4, and the kept number is the rounded 7.4, not 7.36. End 2 maps to
  // index 1.
  EXPECT_EQ(l.Shown.MeanSpeed[1], 7.4);
  ostrel::ShowRvr10mBelow(l, zv::RvrBelow200);
  EXPECT_EQ(l.L_RVRS.Caption, QStringLiteral("M200"));
  // The "M200" form keeps 200 in RvrBelow10m.
  EXPECT_EQ(l.Shown.RvrBelow10m, 200);
  ostrel::ShowManualRvr10m(l, zv::RvrAbove2000);
  EXPECT_EQ(l.L_RVRS.Caption, QStringLiteral(">2000"));
  // The ">2000" form empties RvrBelow10m, so a later ">" caption does not keep the earlier "M"
  // number.
  EXPECT_FALSE(l.Shown.RvrBelow10m);
  ostrel::ShowRvrChange(l, -120);
  EXPECT_EQ(l.L_DRVR.Caption, Q("ум.120"));
  // A fall of 120 is shown as "ум.120" and kept as -120.
  EXPECT_EQ(l.Shown.RvrChange10m, -120);
  ostrel::ShowRvrChange(l, 40);
  EXPECT_EQ(l.L_DRVR.Caption, Q(" - нет"));
  // A change of 40 is shown as " - нет" and no number is kept.
  EXPECT_FALSE(l.Shown.RvrChange10m);
  ostrel::ShowQfe(l, 1, 1013.96F);
  EXPECT_TRUE(l.L_QFE(1).Caption.startsWith(Q("1014.0 гПа ("))) << l.L_QFE(1).Caption.toStdString();
  // 1013.96 is shown as 1014.0 with one decimal, and Qfe[0] holds that shown value. The caption
  // continues in parentheses, so only its start is compared.
  EXPECT_EQ(l.Shown.Qfe[0], 1014.0);
  ostrel::ShowUpperCloudLayer(l.L_HNDL(2), l.Shown.UpperCloud[1], 3000, QStringLiteral("OVC"));
  // Two blanks, the height, two blanks and the code; the slot keeps both the height and the code.
  EXPECT_EQ(l.L_HNDL(2).Caption, QStringLiteral("  3000  OVC"));
  EXPECT_EQ(l.Shown.UpperCloud[1], (ostrel::ShownCloudLayer{3000, QStringLiteral("OVC")}));
}

// The reference itself: a number stated beside a caption that shows another
// is found, and so is a caption written without its number.
TEST(ShownNumbers, TheCheckFindsANumberThatDiffersFromItsCaption) {
  MainWindowLabels l;
  ostrel::ShowQnh(l, 1013.2F);
  // The writer's own caption and number agree.
  ASSERT_TRUE(ShownMatchesCaptions(l));
  // The caption is changed but the number still says 1013.2, so the check must fail.
  l.L_QNH.Caption = Q("1014.0 гПа (760.5мм)");  // a writer that forgot the number
  EXPECT_FALSE(ShownMatchesCaptions(l));
  // l = {} empties every caption and number; a caption with no number beside it must also fail,
  // here for the RVR change and then for a cloud layer.
  l = {};
  l.L_DRVR.Caption = Q("ув.100");
  EXPECT_FALSE(ShownMatchesCaptions(l));
  l = {};
  l.L_HNDL(1).Caption = QStringLiteral("  900  SCT");
  EXPECT_FALSE(ShownMatchesCaptions(l));
}

}  // namespace
