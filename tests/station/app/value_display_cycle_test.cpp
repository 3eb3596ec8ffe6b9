// The value display in the running workstation: the main cycle's refresh at
// the 15-second marks writes the captions, the window shows them with the
// roses, and a QNH that crosses a whole hectopascal blinks the QNH title
// with its sound and beeps.
#include <gtest/gtest.h>

#include <QLabel>
#include <QTimer>

#include "common/window/winder.h"
#include "station/model/station.h"
#include "station/processing/cloud_base.h"
#include "tests/support/cycle_station.h"
#include "tests/support/window_cycle_station.h"

namespace {

using testing_support::CycleStation;
using testing_support::WindowCycleStation;
using zv::WallTime;

// What the meters and the processing would have given: every place served
// by its main meter, values everywhere.
void Measured(ostrel::Station& s) {
  ostrel::MeterTables& m = s.Meters;
  m.ActiveWindMeter = {1, 1};
  m.ActiveCloudMeter = {1, 1, 1};
  m.ActiveMorMeter = {1, 1, 1};
  for (auto& r : m.WindMeters) r.LinkOk = true;
  for (auto& r : m.CloudMeters) r.LinkOk = true;
  for (auto& r : m.MorMeters) r.LinkOk = true;
  ostrel::CurrentValuesRecord& v = s.CurrentValues;
  for (int e = 1; e <= 2; ++e) {
    const auto i = static_cast<std::size_t>(ostrel::EndMeterIndex(e, 1));
    v.WindSpeed2m[i] = 5.0F;
    v.WindDir2m[i] = 140;
    v.WindDirMax2m[i] = 160;
    v.WindDirMin2m[i] = 120;
    v.WindMax2m[i] = 8.0F;
    v.CrossMax2m[i] = 1.0F;
    v.AlongMax2m[i] = -4.0F;
    // Two-minute cloud base 90 m: a meter in use and its samples in the window.
    m.CloudMeters[static_cast<std::size_t>(ostrel::MorIndex(e, 1))].MeterType = ostrel::kDvo;
    m.CloudMeters[static_cast<std::size_t>(ostrel::MorIndex(e, 1))].PollPeriod = 60;
    for (int k = 0; k < 2; ++k) ostrel::AddCloudSample2Min(s, static_cast<int16_t>(e), 1, 90);
    s.Screen.Roses.Winder1(e).SetWind(140, 119, 161, 150);
  }
  for (int p = 0; p <= 2; ++p) {
    v.CloudSample[static_cast<std::size_t>(ostrel::PointMeterIndex(p, 1))] = 90;
    v.Mor[static_cast<std::size_t>(ostrel::PointMeterIndex(p, 1))] = 350;
    v.Rvr[static_cast<std::size_t>(ostrel::PointMeterIndex(p, 1))] = 550;
  }
  v.StationPressure = 990.0F;
  v.QnhHpa = 1013.9F;
  v.QfeHpa1 = 990.2F;
  v.QfeHpa2 = 990.5F;
  v.AirTemperature = 2.0F;
  v.RelHumidity = 98;
  v.DewPoint = 1.7F;
}

TEST(ValueDisplayCycle, RefreshShowsTheValuesAndAQnhChangeBlinks) {
  // The values are the test's own: the station has no meters.
  WindowCycleStation w(WallTime(2026, 12, 10, 6, 0, 5), WindowCycleStation::Meters::None);
  ASSERT_TRUE(w.Start());
  Measured(*w.station);
  w.RunUntil(WallTime(2026, 12, 10, 6, 0, 15));
  const testing_support::MainWindowControls f = w.Controls();
  EXPECT_EQ(f.L_Fsr2m(1)->text(), QStringLiteral("140°"));
  EXPECT_EQ(f.L_Vsr2m(2)->text(), QStringLiteral("5.0 м/с"));
  EXPECT_EQ(f.L_MDV(0)->text(), QStringLiteral("350"));
  EXPECT_EQ(f.L_RVR(2)->text(), QStringLiteral("550"));
  EXPECT_EQ(f.L_NGO(1)->text(), QStringLiteral("90"));
  EXPECT_EQ(f.Ngo_Ruch(2)->text(), QStringLiteral("90"));
  EXPECT_EQ(f.L_QNH->text(), QStringLiteral("1013.9 гПа (760.5мм)"));
  EXPECT_EQ(f.L_QFE(1)->text(), QStringLiteral("990.2 гПа (742.7мм)"));
  EXPECT_EQ(f.L_ITV(1)->text(), QStringLiteral("98"));
  EXPECT_EQ(f.L_TROSY->text(), QStringLiteral("1.7"));
  EXPECT_EQ(f.Winder1(1)->WindDir(), 140.0F);
  EXPECT_EQ(f.Winder1(2)->WindMax(), 161.0F);
  EXPECT_FALSE(f.TimerBlink2->isActive());

  // Between the marks nothing new is written; at the next mark the new QNH
  // crosses 1014 hPa.
  w.station->CurrentValues.QnhHpa = 1014.0F;
  w.RunSeconds(14);
  EXPECT_EQ(f.L_QNH->text(), QStringLiteral("1013.9 гПа (760.5мм)"));
  EXPECT_FALSE(f.TimerBlink2->isActive());
  w.RunSeconds(1);
  EXPECT_EQ(f.L_QNH->text(), QStringLiteral("1014.0 гПа (760.6мм)"));
  EXPECT_TRUE(f.TimerBlink2->isActive());
  EXPECT_TRUE(w.player.Names().contains(QStringLiteral("izmQNH.wav")));
  for (int i = 0; i < 10; ++i) w.form->TimerBlink2_Timer();
  EXPECT_FALSE(f.TimerBlink2->isActive());
  EXPECT_EQ(w.beeper.beeps, 5);
}

}  // namespace
