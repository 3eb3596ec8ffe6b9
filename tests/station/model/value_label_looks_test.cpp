/*
 * Checks the helpers that set the captions, colours and opacity of the main window's wind and
 * MOR/RVR labels, the reset that also clears the manual MOR and RVR of a values record, and the
 * link checks for the meter in use at a place. Labels are indexed by runway end 1..2 or by point
 * 0..2. Filled gives every label a known caption, so a test can tell cleared labels from untouched
 * ones.
 */
#include "station/model/value_label_looks.h"

#include <gtest/gtest.h>

#include "common/value_codes.h"
#include "platform/palette.h"
#include "station/model/meter_links.h"

namespace {

using ostrel::MainWindowLabels;

// Each end's wind labels get the tag x1 or x2, and each point's MOR and RVR labels get 800 and
// 900. An emptied caption then shows which labels a helper cleared.
MainWindowLabels Filled() {
  MainWindowLabels l;
  for (int e = 1; e <= 2; ++e) {
    for (auto* a : {&l.L_Fsr2m, &l.L_Vsr2m, &l.L_FMax2m, &l.L_FMin2m, &l.L_VMax2m, &l.L_VPMax2m, &l.L_VMaxProd,
                    &l.L_Fmgn, &l.L_Vmgn}) {
      (*a)(e).Caption = QStringLiteral("x%1").arg(e);
    }
  }
  for (int p = 0; p <= 2; ++p) {
    l.L_MDV(p).Caption = QStringLiteral("800");
    l.L_RVR(p).Caption = QStringLiteral("900");
  }
  return l;
}

// Manual marking of end 2 empties only its gust labels and paints its mean labels opaque, with
// palette 11 behind palette 0 text. Sensor marking makes them transparent with palette 11 text and
// empties the means and maxima.
TEST(WindLabelLooks, ManualSensorAndCleared) {
  MainWindowLabels l = Filled();
  ostrel::MarkWindManual(l, 2);
  EXPECT_TRUE(l.L_Fmgn(2).Caption.isEmpty());
  EXPECT_TRUE(l.L_Vmgn(2).Caption.isEmpty());
  EXPECT_EQ(l.L_Fsr2m(2).Caption, QStringLiteral("x2"));
  for (const auto* s : {&l.L_Fsr2m(2), &l.L_Vsr2m(2)}) {
    EXPECT_TRUE(s->Opaque);
    EXPECT_EQ(s->Back, zv::PaletteColour(11));
    EXPECT_EQ(s->Fore, zv::PaletteColour(0));
  }
  EXPECT_EQ(l.L_Fmgn(1).Caption, QStringLiteral("x1"));  // the other end untouched

  ostrel::MarkWindSensor(l, 2);
  for (const auto* s : {&l.L_Fsr2m(2), &l.L_Vsr2m(2)}) {
    EXPECT_FALSE(s->Opaque);
    EXPECT_EQ(s->Fore, zv::PaletteColour(11));
  }
  for (const auto* s : {&l.L_Fsr2m(2), &l.L_Vsr2m(2), &l.L_VMax2m(2), &l.L_VPMax2m(2), &l.L_VMaxProd(2)}) {
    EXPECT_TRUE(s->Caption.isEmpty());
  }
  EXPECT_EQ(l.L_FMax2m(2).Caption, QStringLiteral("x2"));  // the sector edges stay

  // The numbers the reports read go with their captions.
  EXPECT_FALSE(l.Shown.MeanSpeed[1]);
  EXPECT_FALSE(l.Shown.MeanDirection[1]);

  // Clearing end 1 empties all nine label kinds there. It also resets the Shown flags that
  // ShowMeanSpeed and ShowMeanDirection had just set.
  l = Filled();
  ostrel::ShowMeanSpeed(l, 1, 3.0F);
  ostrel::ShowMeanDirection(l, 1, 90);
  ostrel::ClearWindLabels(l, 1);
  EXPECT_FALSE(l.Shown.MeanSpeed[0]);
  EXPECT_FALSE(l.Shown.MeanDirection[0]);
  for (auto* a : {&l.L_Fsr2m, &l.L_Vsr2m, &l.L_FMax2m, &l.L_FMin2m, &l.L_VMax2m, &l.L_VPMax2m, &l.L_VMaxProd,
                  &l.L_Fmgn, &l.L_Vmgn}) {
    EXPECT_TRUE((*a)(1).Caption.isEmpty());
    EXPECT_EQ((*a)(2).Caption, QStringLiteral("x2"));
  }
}

TEST(MorLabelLooks, ManualSensorAndTheResetOfManualMor) {
  MainWindowLabels l = Filled();
  ostrel::MarkMorManual(l, 1);
  EXPECT_EQ(l.L_MDV(1).Fore, QColor(0, 0, 0));
  EXPECT_EQ(l.L_MDV(1).Back, QColor(0, 255, 255));
  ostrel::MarkMorSensor(l, 1);
  EXPECT_EQ(l.L_MDV(1).Fore, QColor(0, 255, 255));
  EXPECT_EQ(l.L_MDV(1).Back, QColor(0, 64, 0));

  ostrel::MarkMorManual(l, 2);
  ostrel::CurrentValuesRecord v{};
  v.ManualMor = 400;
  v.ManualRvr = 550;
  // The reset empties every MOR and RVR caption and gives each point the sensor background (0, 64,
  // 0), whatever its marking was. It also writes ManualNotAvailable and NoData into the record.
  ostrel::ResetMorRvrLabels(l, v);
  for (int p = 0; p <= 2; ++p) {
    EXPECT_TRUE(l.L_MDV(p).Caption.isEmpty()) << p;
    EXPECT_TRUE(l.L_RVR(p).Caption.isEmpty()) << p;
    EXPECT_EQ(l.L_MDV(p).Back, QColor(0, 64, 0)) << p;
  }
  EXPECT_EQ(v.ManualMor, zv::ManualNotAvailable);
  EXPECT_EQ(v.ManualRvr, zv::NoData);
}

// Each active list holds one meter number per place, and a place answers true only when that
// number names a meter whose LinkOk is set. Wind places count from 1, cloud and MOR places from 0.
// Meter 0 and meter 3 both give false.
TEST(MeterLinks, TheMeterInUseOfAPlaceAnswers) {
  ostrel::MeterTables m;
  m.WindMeters[ostrel::WindIndex(2, 2)].LinkOk = true;
  m.CloudMeters[ostrel::MorIndex(1, 1)].LinkOk = true;
  m.MorMeters[ostrel::MorIndex(0, 2)].LinkOk = true;
  m.ActiveWindMeter = {1, 2};
  m.ActiveCloudMeter = {1, 1, 0};
  m.ActiveMorMeter = {2, 1, 3};
  EXPECT_FALSE(ostrel::IsActiveWindMeterOk(m, 1));
  EXPECT_TRUE(ostrel::IsActiveWindMeterOk(m, 2));
  EXPECT_FALSE(ostrel::IsActiveWindMeterOk(m, 3));
  EXPECT_FALSE(ostrel::IsActiveCloudMeterOk(m, 0));
  EXPECT_TRUE(ostrel::IsActiveCloudMeterOk(m, 1));
  EXPECT_FALSE(ostrel::IsActiveCloudMeterOk(m, 2));  // no meter in use
  EXPECT_TRUE(ostrel::IsActiveMorMeterOk(m, 0));
  EXPECT_FALSE(ostrel::IsActiveMorMeterOk(m, 1));
  EXPECT_FALSE(ostrel::IsActiveMorMeterOk(m, 2));    // a selector outside 0..2 is no meter
}

}  // namespace
