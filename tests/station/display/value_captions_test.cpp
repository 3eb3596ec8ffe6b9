#include "station/display/value_captions.h"

#include <gtest/gtest.h>

#include "common/value_codes.h"
#include "station/model/station.h"
#include "station/model/value_helpers.h"
#include "station/processing/mor_rvr.h"
#include "tests/support/station_fixture.h"

namespace {

using ostrel::EndMeterIndex;
using ostrel::MorIndex;
using ostrel::PointMeterIndex;
using ostrel::WindIndex;

// The units the readers of the captions rely on, spelt out.
const QString kCyrillicEs = QString(QChar(0x0441));

TEST(PressureCaptions, AlarmOnlyWhenTheWholeHectopascalChangesBetweenValues) {
  struct {
    const char* oldTag;
    float qnh;
    bool alarm;
  } cases[] = {
      {"1013", 1014.0F, true},    // 1013.9 -> 1014.0
      {"1013", 1013.9F, false},   // 1013.2 -> 1013.9
      {"1014", 1013.9F, true},    // downwards too
      {"", 1013.2F, false},       // the first QNH after start
      {"-1000", 1013.2F, false},  // the first after a refresh without QNH
      {"1013", -1000, false},     // QNH gone
  };
  for (const auto& c : cases) {
    const QString oldTag = QString::fromLatin1(c.oldTag);
    EXPECT_EQ(ostrel::QnhChangeAlarm(oldTag, ostrel::QnhTag(c.qnh), c.qnh), c.alarm) << c.oldTag << " " << c.qnh;
  }
}

// A station with every place served by its main meter, links up, and every
// value missing.
struct Display {
  testing_support::StationFixture fixture;
  ostrel::Station& s = *fixture.station;
  ostrel::CurrentValuesRecord& v = s.CurrentValues;
  ostrel::MainWindowLabels& l = s.Labels;

  Display() {
    ostrel::ResetCurrentValues(v);
    v.CloudBase.fill(-1000);
    s.Settings.MinCloudBase = 10;
    s.Settings.MinMorForRvr = 50;
    s.Settings.MaxMor = 6000;
    s.Settings.MinMor = 250;
    ostrel::MeterTables& m = s.Meters;
    m.ActiveWindMeter = {1, 1};
    m.ActiveCloudMeter = {1, 1, 1};
    m.ActiveMorMeter = {1, 1, 1};
    for (auto& r : m.WindMeters) r.LinkOk = true;
    for (auto& r : m.CloudMeters) r.LinkOk = true;
    for (auto& r : m.MorMeters) r.LinkOk = true;
  }
  void Wind(int end, int slot, float speed, int16_t dir, int16_t max, int16_t min, float gust, float cross,
            float along) {
    const auto i = static_cast<std::size_t>(EndMeterIndex(end, slot));
    v.WindSpeed2m[i] = speed;
    v.WindDir2m[i] = dir;
    v.WindDirMax2m[i] = max;
    v.WindDirMin2m[i] = min;
    v.WindMax2m[i] = gust;
    v.CrossMax2m[i] = cross;
    v.AlongMax2m[i] = along;
  }
  void Mor(int16_t p0, int16_t p1, int16_t p2) {
    v.Mor[PointMeterIndex(0, 1)] = p0;
    v.Mor[PointMeterIndex(1, 1)] = p1;
    v.Mor[PointMeterIndex(2, 1)] = p2;
  }
};

TEST(ShowWindValues, WritesTheMeterInUseOfAWorkingPlaceOnly) {
  Display d;
  d.Wind(1, 1, 4.25F, 125, 10, 350, 9.0F, 2.26F, -3.0F);
  d.Wind(2, 2, 6.0F, 200, 300, 100, 11.0F, 0.0F, 1.0F);
  d.s.Meters.ActiveWindMeter = {1, 2};
  ostrel::ShowWindValues(d.s, 1);
  ostrel::ShowWindValues(d.s, 2);
  EXPECT_EQ(d.l.L_Vsr2m(1).Caption, QStringLiteral("4.3 м/") + kCyrillicEs);
  EXPECT_EQ(d.l.L_Fsr2m(1).Caption, QStringLiteral("125°"));
  EXPECT_EQ(d.l.L_FMax2m(1).Caption, QStringLiteral("010°"));
  EXPECT_EQ(d.l.L_FMin2m(1).Caption, QStringLiteral("350°"));
  EXPECT_EQ(d.l.L_VMax2m(1).Caption, QStringLiteral("9.0 \u043C/c"));
  EXPECT_EQ(d.l.L_VPMax2m(1).Caption, QStringLiteral("2.3 \u043C/c Слева"));
  EXPECT_EQ(d.l.L_VMaxProd(1).Caption, QStringLiteral("-3.0 \u043C/c"));
  // End 2 reads its reserve meter; its sector is above 180 degrees.
  EXPECT_EQ(d.l.L_Fsr2m(2).Caption, QStringLiteral("VRB"));
  EXPECT_EQ(d.l.L_FMax2m(2).Caption, QStringLiteral("300°"));
  EXPECT_EQ(d.l.L_VPMax2m(2).Caption, QStringLiteral("0.0 \u043C/c Справа"));

  // Equal edges empty the sector captions and keep the direction.
  d.Wind(1, 1, 4.0F, 90, 90, 90, 5.0F, 1.0F, 1.0F);
  ostrel::ShowWindValues(d.s, 1);
  EXPECT_EQ(d.l.L_Fsr2m(1).Caption, QStringLiteral("090°"));
  EXPECT_TRUE(d.l.L_FMax2m(1).Caption.isEmpty());
  EXPECT_TRUE(d.l.L_FMin2m(1).Caption.isEmpty());

  // No mean (too few samples since a start or a gap): the 2-minute captions
  // are emptied, the last sample's stay.
  ostrel::MainWindowLabels before = d.l;
  d.v.WindSpeed2m[EndMeterIndex(1, 1)] = -1000;
  ostrel::ShowWindValues(d.s, 1);
  for (const auto* l : {&d.l.L_Fsr2m(1), &d.l.L_Vsr2m(1), &d.l.L_VMax2m(1), &d.l.L_FMin2m(1), &d.l.L_FMax2m(1),
                        &d.l.L_VPMax2m(1), &d.l.L_VMaxProd(1)}) {
    EXPECT_TRUE(l->Caption.isEmpty()) << l->Caption.toStdString();
  }
  EXPECT_EQ(d.l.MeanSpeedShown[0], 0.0F);
  EXPECT_EQ(d.l.L_Vmgn(1), before.L_Vmgn(1));
  EXPECT_EQ(d.l.L_Fmgn(1), before.L_Fmgn(1));
  // A lost meter, no meter: every caption keeps its text.
  before = d.l;
  d.s.Meters.WindMeters[WindIndex(2, 2)].LinkOk = false;
  d.Wind(2, 2, 1, 1, 1, 1, 1, 1, 1);
  ostrel::ShowWindValues(d.s, 2);
  d.s.Meters.WindMeters[WindIndex(2, 2)].LinkOk = true;
  d.s.Meters.ActiveWindMeter = {1, 0};
  ostrel::ShowWindValues(d.s, 2);
  EXPECT_EQ(d.l, before);
}

TEST(ShowCloudBase, PointsAndTheTwoMinuteBaseOfTheEnds) {
  Display d;
  d.s.Settings.MinCloudBase = 30;
  d.v.CloudSample[PointMeterIndex(0, 1)] = -1003;
  d.v.CloudSample[PointMeterIndex(1, 1)] = 450;
  d.v.CloudSample[PointMeterIndex(2, 1)] = -1000;
  d.l.L_NGO(2).Caption = QStringLiteral("300");
  for (int p = 0; p <= 2; ++p) ostrel::ShowCloudBaseValues(d.s, p);
  EXPECT_EQ(d.l.L_NGO(0).Caption, QStringLiteral("<30"));
  EXPECT_EQ(d.l.L_NGO(1).Caption, QStringLiteral("450"));
  EXPECT_EQ(d.l.L_NGO(2).Caption, QStringLiteral("300"));  // no value: kept
  d.s.Meters.CloudMeters[MorIndex(1, 1)].LinkOk = false;
  d.v.CloudSample[PointMeterIndex(1, 1)] = 600;
  ostrel::ShowCloudBaseValues(d.s, 1);
  EXPECT_EQ(d.l.L_NGO(1).Caption, QStringLiteral("450"));  // meter not working: kept

  d.v.CloudBase[EndMeterIndex(1, 1)] = 240;
  d.v.CloudBase[EndMeterIndex(2, 1)] = -1000;
  d.l.Ngo_Ruch(2).Caption = QStringLiteral("180");
  ostrel::ShowCloudBase2Min(d.s);
  EXPECT_EQ(d.l.Ngo_Ruch(1).Caption, QStringLiteral("240"));
  EXPECT_EQ(d.l.Ngo_Ruch(1).Fore, QColor(128, 255, 255));
  EXPECT_TRUE(d.l.Ngo_Ruch(2).Caption.isEmpty());  // no value: emptied

  // Manual clouds keep the end in use; the other end shows the meter.
  d.s.RunwayEnd.ManualCloudMode = true;
  d.s.RunwayEnd.CourseIndex = 1;
  d.l.Ngo_Ruch(2).Caption = QStringLiteral("150");
  d.v.CloudBase[EndMeterIndex(1, 1)] = -1002;
  ostrel::ShowCloudBase2Min(d.s);
  EXPECT_EQ(d.l.Ngo_Ruch(1).Caption, QStringLiteral(">2000"));
  EXPECT_EQ(d.l.Ngo_Ruch(2).Caption, QStringLiteral("150"));
}

TEST(LowestPointMor, CodesAndPointsInUse) {
  Display d;
  struct {
    int16_t p0, p1, p2;
    int16_t lowest;
    const char* text;
  } cases[] = {
      {800, 9999, 9999, 800, "800"},
      {-1000, -1000, -1000, 9999, ""},
      {-1004, -1000, 7000, 6001, ">6000"},
      {-1004, 4000, -1000, 4000, "4000"},
      {1200, -1006, 300, -1005, "M50"},   // -1006: RVR shown; the quick look as the MOR caption
      {1200, -1005, 300, -1005, "M250"},  // the quick look's "M" form of -1005 takes MinMor
      {-1011, 900, 300, -1011, "0"},
      {0, 900, -1000, 0, "900"},          // the quick look skips 0
  };
  for (const auto& c : cases) {
    d.Mor(c.p0, c.p1, c.p2);
    EXPECT_EQ(ostrel::LowestPointMor(d.v, d.s.Meters.ActiveMorMeter), c.lowest) << c.p0 << " " << c.p1 << " " << c.p2;
    EXPECT_EQ(ostrel::LowestPointMorText(d.v, d.s.Meters, d.s.Settings.MinMor, d.s.Settings.MinMorForRvr), QString::fromLatin1(c.text))
        << c.p0 << " " << c.p1 << " " << c.p2;
  }
  // A point without a meter in use takes no part.
  d.Mor(800, 300, 9999);
  d.s.Meters.ActiveMorMeter = {1, 0, 1};
  EXPECT_EQ(ostrel::LowestPointMor(d.v, d.s.Meters.ActiveMorMeter), 800);
}

TEST(ShowMorRvrValues, RvrOnlyBelow1500AndTheStoredRvrDroppedOtherwise) {
  Display d;
  d.Mor(800, 9999, 9999);
  d.v.Rvr[PointMeterIndex(0, 1)] = -2200;
  d.v.Rvr[PointMeterIndex(1, 1)] = -1009;
  d.v.Rvr[PointMeterIndex(2, 1)] = 1500;
  ostrel::ForgetRvrWhileMorHigh(d.s);  // a point below 1500 m: every RVR kept
  for (int p = 0; p <= 2; ++p) ostrel::ShowMorRvrValues(d.s, p);
  EXPECT_EQ(d.l.L_MDV(0).Caption, QStringLiteral("800"));
  EXPECT_EQ(d.l.L_RVR(0).Caption, QStringLiteral(">2200"));
  EXPECT_EQ(d.l.L_RVR(1).Caption, QStringLiteral("BLW 200"));
  EXPECT_EQ(d.l.L_RVR(2).Caption, QStringLiteral("1500"));

  // Every point at 1500 m or more: no RVR shown, none kept. The refresh
  // only writes captions; the processing drops the stored RVR.
  d.Mor(2000, 2000, 2000);
  const ostrel::CurrentValuesRecord shown = d.v;
  for (int p = 0; p <= 2; ++p) ostrel::ShowMorRvrValues(d.s, p);
  EXPECT_EQ(d.v, shown);
  ostrel::ForgetRvrWhileMorHigh(d.s);
  for (int p = 0; p <= 2; ++p) {
    EXPECT_EQ(d.l.L_MDV(p).Caption, QStringLiteral("2000"));
    EXPECT_TRUE(d.l.L_RVR(p).Caption.isEmpty()) << p;
    EXPECT_EQ(d.v.Rvr[PointMeterIndex(p, 1)], -1000) << p;
  }

  // -1006 at a point shows RVR everywhere and "M50" there.
  d.Mor(2000, -1006, 2000);
  d.v.Rvr[PointMeterIndex(0, 1)] = 1800;
  for (int p = 0; p <= 2; ++p) ostrel::ShowMorRvrValues(d.s, p);
  EXPECT_EQ(d.l.L_MDV(1).Caption, QStringLiteral("M50"));
  EXPECT_EQ(d.l.L_RVR(0).Caption, QStringLiteral("1800"));
}

TEST(ShowMorRvrValues, ManualModeAndAPointWithoutMeterAreLeftAlone) {
  Display d;
  d.Mor(800, 700, 600);
  d.v.Rvr.fill(900);
  d.s.RunwayEnd.ManualMorMode = true;
  d.l.L_MDV(1).Caption = QStringLiteral("1200");
  ostrel::ShowMorRvrValues(d.s, 1);
  EXPECT_EQ(d.l.L_MDV(1).Caption, QStringLiteral("1200"));

  // ActiveMorMeter 0 indexes no meter: the point's captions and values stay.
  d.s.RunwayEnd.ManualMorMode = false;
  d.s.Meters.ActiveMorMeter = {0, 1, 1};
  d.l.L_MDV(0).Caption = QStringLiteral("old");
  d.l.L_RVR(0).Caption = QStringLiteral("old");
  const ostrel::CurrentValuesRecord before = d.v;
  ostrel::ForgetRvrWhileMorHigh(d.s);
  ostrel::ShowMorRvrValues(d.s, 0);
  EXPECT_EQ(d.l.L_MDV(0).Caption, QStringLiteral("old"));
  EXPECT_EQ(d.l.L_RVR(0).Caption, QStringLiteral("old"));
  EXPECT_EQ(d.v, before);
  // The reserve meter of a point is read when it is in use.
  d.s.Meters.ActiveMorMeter = {2, 1, 1};
  d.v.Mor[PointMeterIndex(0, 2)] = -1004;
  ostrel::ShowMorRvrValues(d.s, 0);
  EXPECT_EQ(d.l.L_MDV(0).Caption, QStringLiteral(">6000"));
}

TEST(OtobrInfo, EveryCaptionAndTheQnhAlarmOverRefreshes) {
  Display d;
  d.Wind(1, 1, 3.0F, 250, 270, 230, 7.0F, -1.5F, 0.5F);
  d.Mor(650, 700, 900);
  d.v.Rvr.fill(800);
  d.v.CloudSample[PointMeterIndex(0, 1)] = 120;
  d.v.CloudBase[EndMeterIndex(1, 1)] = 110;
  d.v.StationPressure = 990.04F;
  d.v.QnhHpa = 1013.9F;
  d.v.QfeHpa1 = 745.26F;
  d.v.QfeHpa2 = 745.5F;
  d.v.AirTemperature = -2.25F;
  d.v.RelHumidity = 97;
  d.v.DewPoint = -2.66F;
  ostrel::OtobrInfo(d.s);
  EXPECT_EQ(d.l.L_Fsr2m(1).Caption, QStringLiteral("250°"));
  EXPECT_EQ(d.l.L_VPMax2m(1).Caption, QStringLiteral("1.5 \u043C/c Справа"));
  EXPECT_EQ(d.l.L_NGO(0).Caption, QStringLiteral("120"));
  EXPECT_EQ(d.l.Ngo_Ruch(1).Caption, QStringLiteral("110"));
  EXPECT_EQ(d.l.L_MDV(0).Caption, QStringLiteral("650"));
  EXPECT_EQ(d.l.L_RVR(2).Caption, QStringLiteral("800"));
  EXPECT_EQ(d.l.L_BAR.Caption, QStringLiteral("990.0"));
  EXPECT_EQ(d.l.L_QNH.Caption, QStringLiteral("1013.9 гПа (760.5мм)"));
  EXPECT_EQ(d.l.L_QFE(1).Caption, QStringLiteral("745.3 гПа (559.0мм)"));
  EXPECT_EQ(d.l.L_QFE(2).Caption, QStringLiteral("745.5 гПа (559.2мм)"));
  EXPECT_EQ(d.l.L_ITV(0).Caption, QStringLiteral("-2.3"));
  EXPECT_EQ(d.l.L_ITV(1).Caption, QStringLiteral("97"));
  EXPECT_EQ(d.l.L_TROSY.Caption, QStringLiteral("-2.7"));
  // The first QNH after start only sets the tag.
  EXPECT_EQ(d.l.L_QNH_Tag, QStringLiteral("1013"));
  EXPECT_FALSE(d.s.Alarms.StartQnhBlink);
  EXPECT_TRUE(d.fixture.player.played.isEmpty());

  d.v.QnhHpa = 1014.0F;
  ostrel::OtobrInfo(d.s);
  EXPECT_TRUE(d.s.Alarms.StartQnhBlink);
  EXPECT_EQ(d.fixture.player.Names(), QStringList{QStringLiteral("izmQNH.wav")});

  // A refresh without QNH keeps the caption and makes the next value silent.
  d.s.Alarms.StartQnhBlink = false;
  d.v.QnhHpa = -1000;
  ostrel::OtobrInfo(d.s);
  EXPECT_EQ(d.l.L_QNH.Caption, QStringLiteral("1014.0 гПа (760.6мм)"));
  EXPECT_EQ(d.l.L_QNH_Tag, QStringLiteral("-1000"));
  d.v.QnhHpa = 1016.0F;
  ostrel::OtobrInfo(d.s);
  EXPECT_FALSE(d.s.Alarms.StartQnhBlink);
  EXPECT_EQ(d.fixture.player.played.size(), 1);

  // Missing values keep the captions of cloud, pressure, temperature; a
  // missing 2-minute wind empties its captions.
  const ostrel::MainWindowLabels before = d.l;
  ostrel::ResetCurrentValues(d.v);
  d.v.QnhHpa = 1016.0F;
  d.v.CloudSample.fill(-1000);
  ostrel::OtobrInfo(d.s);
  EXPECT_TRUE(d.l.L_Fsr2m(1).Caption.isEmpty());
  EXPECT_EQ(d.l.L_NGO(0), before.L_NGO(0));
  EXPECT_EQ(d.l.L_BAR, before.L_BAR);
  EXPECT_EQ(d.l.L_ITV(0), before.L_ITV(0));
  EXPECT_EQ(d.l.L_TROSY, before.L_TROSY);
  // ... and empty those of MOR and RVR.
  EXPECT_TRUE(d.l.L_MDV(0).Caption.isEmpty());
}

}  // namespace
