// The groups of the METAR and SPECI in code form, each on a snapshot: wind
// and its variable-direction group, visibility and CAVOK, RVR with its
// variation and tendency, present weather, cloud, temperature and dew point,
// QNH and the supplementary groups, and the reference they leave.
#include "station/reports/metar_groups.h"

#include <gtest/gtest.h>

#include "common/value_codes.h"
#include "station/model/value_texts.h"
#include "tests/station/reports/report_snapshot.h"
#include "tests/support/shown_numbers.h"
#include "tests/support/utf8.h"

namespace {

using ostrel::EndMeterIndex;
using ostrel::MetarDraft;
using ostrel::ReportInputs;
using testing_support::FullReportSnapshot;
using testing_support::Q;

// ---- Wind ----

struct MetarWindCase {
  const char* speed;  // L_Vsr10m
  const char* direction;  // L_Fsr10m
  const char* max;  // L_VMax10m
  int16_t left, right;  // report wind edges of the end in use, magnetic
  int16_t deviation;
  const char* group;
  float meanSpeed, maxSpeed;
  int16_t direction10;  // the reference's direction
};

MetarDraft MetarWindOf(const ReportInputs& in) {
  MetarDraft d;
  ostrel::AppendMetarWind(in, d);
  return d;
}

TEST(MetarWind, GroupsAndReference) {
  const MetarWindCase cases[] = {
      // No ten-minute wind, no variation, and no wind in the reference
      // (never a calm of 0 m/s from north).
      {"", "", "", 100, 300, 0, "/////MPS ", -1000, -1000, -1000},
      {"0.9 м/с", "120°", "3.0 м/с", 80, 170, 0, "00000MPS ", 0.9F, 0.9F, 120},  // calm whatever W
      {"5.2 м/с", "3°", "6.0 м/с", 250, 270, 0, "36005MPS ", 5.2F, 5.2F, 3},
      {"5.0 м/с", "354°", "6.0 м/с", 250, 270, 0, "35005MPS ", 5.0F, 5.0F, 354},
      {"5.0 м/с", "355°", "6.0 м/с", 250, 270, 0, "36005MPS ", 5.0F, 5.0F, 355},
      {"5.0 м/с", "360°", "6.0 м/с", 250, 270, 0, "36005MPS ", 5.0F, 5.0F, 0},   // reference modulo 360
      {"5.0 м/с", "122.5°", "6.0 м/с", 250, 270, 0, "12005MPS ", 5.0F, 5.0F, 122},  // halves to even
      {"1.4 м/с", "123°", "2.0 м/с", 80, 170, 0, "VRB01MPS ", 1.4F, 1.4F, 123},   // W 90, slow
      {"6.0 м/с", "123°", "8.0 м/с", 80, 170, 0, "12006MPS 080V170 ", 6.0F, 6.0F, 123},
      {"4.0 м/с", "10°", "5.0 м/с", 350, 60, 0, "01004MPS 350V060 ", 4.0F, 4.0F, 10},
      {"4.0 м/с", "10°", "5.0 м/с", 356, 60, 0, "01004MPS 360V060 ", 4.0F, 4.0F, 10},  // 361 -> 1 -> 360
      {"4.0 м/с", "10°", "5.0 м/с", 340, 50, 10, "01004MPS 350V060 ", 4.0F, 4.0F, 10},  // edges made true
      {"8.0 м/с", "200°", "9.0 м/с", 100, 300, 0, "VRB08MPS ", 8.0F, 8.0F, 200},  // W 200
      {"1.9 м/с", "200°", "2.0 м/с", 100, 150, 0, "20002MPS ", 1.9F, 1.9F, 200},  // W 50: direction
      {"7.0 м/с", "270°", "12.0 м/с", 260, 280, 0, "27007G12MPS ", 7.0F, 12.0F, 270},
      {"7.0 м/с", "270°", "11.9 м/с", 260, 280, 0, "27007MPS ", 7.0F, 7.0F, 270},
      {"12.5 м/с", "270°", "25.0 м/с", 260, 280, 0, "27013G25MPS ", 12.5F, 25.0F, 270},  // halves up
  };
  for (const MetarWindCase& c : cases) {
    for (const int16_t course : {0, 1}) {
      ReportInputs in = FullReportSnapshot();
      in.CourseIndex = course;
      in.Labels.Shown.Speed10m = testing_support::ShownOf(Q(c.speed));
      in.Labels.Shown.Direction10m = testing_support::ShownOf(Q(c.direction));
      in.Labels.Shown.Gust10m = testing_support::ShownOf(Q(c.max));
      in.MagneticDeviation = c.deviation;
      in.ReportWind[static_cast<size_t>(course)] = {c.left, c.right, 0, 0, 0, 0};
      in.ReportWind[static_cast<size_t>(1 - course)] = {0, 180, 0, 0, 0, 0};  // the other end is not read
      const MetarDraft d = MetarWindOf(in);
      EXPECT_EQ(d.Text, QString::fromLatin1(c.group)) << c.speed << " " << c.direction << " end " << course;
      EXPECT_EQ(d.Reference.MeanSpeed, c.meanSpeed) << c.group;
      EXPECT_EQ(d.Reference.MaxSpeed, c.maxSpeed) << c.group;
      EXPECT_EQ(d.Reference.Direction, c.direction10) << c.group;
      EXPECT_EQ(d.Reference.CrosswindMax, -1000.0F);
    }
  }
}

// ---- Visibility and RVR ----

MetarDraft MetarVisibilityAndRvr(const ReportInputs& in, bool* cavok = nullptr) {
  MetarDraft d;
  const bool c = ostrel::AppendMetarVisibility(in, d);
  if (cavok) *cavok = c;
  if (!c) ostrel::AppendMetarRvr(in, d);
  return d;
}

TEST(MetarVisibility, CodesAndWhetherTheRvrFollows) {
  struct Case {
    int16_t mor;
    int16_t lights;
    const char* text;
    int16_t refVisibility;
  } cases[] = {
      {800, 2, "0800 R12/0550N ", 800},
      {800, 0, "0800 ", 800},                              // lights off: no RVR
      {1499, 1, "1499 R12/0550N ", 1499},
      {1500, 1, "1500 ", 1500},
      {5500, 1, "5500 ", 5500},
      {50, 1, "0050 R12/0550N ", 50},
      {zv::MorAboveMax, 2, "9999 ", zv::MorAboveMax},
      {zv::ManualMorBelowRvrMin, 2, "0000 R12/0550N ", zv::ManualMorBelowRvrMin},
      {zv::MorReportedZero, 2, "0000 R12/0550N ", zv::MorReportedZero},
      // Missing or unusable: the code form's missing value, no RVR forced.
      {zv::NoData, 2, "//// ", zv::NoData},
      {zv::MorBelowMinMor, 2, "//// ", zv::MorBelowMinMor},
      {zv::ManualNotAvailable, 2, "//// ", -1000},  // manual "////": the reference is not written
  };
  for (const Case& c : cases) {
    ReportInputs in = FullReportSnapshot();
    in.Mor10m = c.mor;
    in.LightsStage = c.lights;
    const MetarDraft d = MetarVisibilityAndRvr(in);
    EXPECT_EQ(d.Text, QString::fromLatin1(c.text)) << c.mor;
    EXPECT_EQ(d.Reference.Visibility, c.refVisibility) << c.mor;
    EXPECT_EQ(d.Reference.RunwayVisibility, c.mor == zv::ManualNotAvailable ? -1000 : 600) << c.mor;
    EXPECT_EQ(d.Reference.Rvr, QString::fromLatin1(c.text).contains(QLatin1Char('R')) ? 550 : -1000) << c.mor;
  }
}

// CAVOK: the reference states a visibility of 10 km or more, every other
// field of the group missing.
TEST(MetarVisibility, CavokInAnyLetterCaseStatesTenKilometres) {
  for (const char* code : {"CAVOK", "cavok", " CaVoK "}) {
    ReportInputs in = FullReportSnapshot();
    in.Values.WeatherCode = QString::fromLatin1(code);
    bool cavok = false;
    const MetarDraft d = MetarVisibilityAndRvr(in, &cavok);
    EXPECT_TRUE(cavok);
    EXPECT_EQ(d.Text, QStringLiteral("CAVOK "));
    ostrel::ReportReference expected;
    expected.Visibility = 9999;
    EXPECT_EQ(d.Reference, expected);
  }
}

TEST(MetarRvr, ValueVariationAndTendency) {
  struct Case {
    const char* rvrs;   // L_RVRS
    const char* drvr;   // L_DRVR
    int16_t rvr, low, high;
    const char* group;
    int16_t refRvr;
  } cases[] = {
      {"M50", " - нет", 40, 0, 0, "R12/M0050N ", 50},
      {"M200", " - нет", 150, 0, 0, "R12/M0200N ", zv::RvrBelow200},
      {"", " - нет", 2100, 0, 0, "R12/P2000N ", 2000},
      {"", " - нет", -2500, 0, 0, "R12/P2000N ", 2000},
      {"", " - нет", zv::RvrAbove2000, 0, 0, "R12/P2000N ", 2000},
      {"600", "ув.150", 600, 400, 900, "R12/0400V0900U ", 600},
      {"600", "ув.150", 600, 400, 2100, "R12/0400VP2000U ", 600},
      {"600", "ум.60", 600, 400, 900, "R12/0600D ", 600},      // a change below 100: no variation
      {"600", "ув.50", 600, 400, 900, "R12/0600U ", 600},
      {"600", " - нет", 600, 400, 900, "R12/0600N ", 600},
      {"600", " ", 600, 400, 900, "R12/0600N ", 600},
      // Missing: "////" alone, never a tendency or a code's digits, and no
      // RVR in the reference.
      {"", " ", zv::NoData, 0, 0, "R12///// ", zv::NoData},
      {"", " - нет", 0, 0, 0, "R12///// ", zv::NoData},
      {"////M", " - нет", zv::RvrNotDeterminable, 0, 0, "R12///// ", zv::NoData},
      {"BLW 200", " - нет", zv::RvrBelow200, 0, 0, "R12/M0200N ", zv::RvrBelow200},
      {"600", "ув.150", 600, zv::NoData, 900, "R12/0600U ", 600},  // a range end without value
  };
  for (const Case& c : cases) {
    ReportInputs in = FullReportSnapshot();
    in.Mor10m = 400;
    in.Labels.Shown.RvrBelow10m = testing_support::RvrBelowOf(Q(c.rvrs));
    in.Labels.Shown.RvrChange10m = testing_support::RvrChangeOf(Q(c.drvr));
    in.Rvr10m = c.rvr;
    in.RvrRange10m = {c.low, c.high};
    const MetarDraft d = MetarVisibilityAndRvr(in);
    EXPECT_EQ(d.Text, QStringLiteral("0400 ") + QString::fromLatin1(c.group)) << c.rvrs << " " << c.rvr;
    EXPECT_EQ(d.Reference.Rvr, c.refRvr) << c.group;
  }
  // Only the end in use, by its designator.
  ReportInputs in = FullReportSnapshot();
  in.CourseIndex = 1;
  in.CourseDesignator = QStringLiteral("30");
  EXPECT_EQ(MetarVisibilityAndRvr(in).Text, QStringLiteral("0600 R30/0550N "));
}

// ---- Present weather and cloud ----

MetarDraft MetarCloudOf(const ReportInputs& in) {
  MetarDraft d;
  ostrel::AppendMetarWeather(in, d);
  ostrel::AppendMetarCloud(in, d);
  return d;
}

TEST(MetarCloud, LayersHeightsAndReference) {
  struct Case {
    const char* amount;  // CloudAmount1
    int16_t base;        // the ceilometer of end 1
    const char* layer2;  // L_HNDL(1)
    const char* layer3;  // L_HNDL(2)
    const char* text;
    int16_t refBase;
  } cases[] = {
      {"NSC", 240, "", "", "NSC ", -1000},
      {"SKC", 240, " 1200  BKN", "", "SKC ", -1000},
      {"", 240, " 1200  BKN", "", "", -1000},
      {"BKNCB", 450, "", "", "BKN015CB ", 450},
      {"OVC", zv::NoData, "", "", "OVC/// ", 1},
      {"VV", 60, "", "", "VV002 ", 60},
      {"BKN", 2990, "", "", "BKN099 ", 2990},
      {"BKN", 3000, "", "", "BKN100 ", 3000},
      {"BKN", 3500, "", "", "BKN110 ", 3500},
      {"BKN", 29999, "", "", "BKN990 ", 29999},
      {"BKN", 30000, "", "", "BKN999 ", 30000},
      {"FEW", 450, " 1200  BKN", "", "FEW015 BKN040 ", 450},
      {"FEW", 450, " 1200  BKNTCU", " 3000  OVC", "FEW015 BKN040TCU OVC100 ", 450},
      // From the lowest up, whatever the layer: a first layer whose base has
      // risen above layer 2 follows it; a layer without a code is none.
      {"FEW", 450, " 300  BKN", " 3000  OVC", "BKN010 FEW015 OVC100 ", 450},
      {"FEW", 450, " 1200  ", " 3000  OVC", "FEW015 OVC100 ", 450},
      {"FEW", 450, " 1200  BKN", " 900  OVC", "FEW015 OVC030 BKN040 ", 450},
      {"FEW", 30, " 90  SCT", " 12000  BKN", "FEW001 SCT003 BKN400 ", 30},  // two to five digits
      {"FEW", 30, " 450  SCT", " 29999  BKN", "FEW001 SCT015 BKN990 ", 30},
      // Above the meter's range: no height (the reference keeps the range,
      // CloudBaseInUse).
      {"SCT", zv::CloudAbove2000, "", "", "SCT/// ", 2000},
      {"BKNCB", zv::CloudAbove1000, " 2400  OVC", "", "BKN///CB OVC080 ", 1000},
  };
  for (const Case& c : cases) {
    ReportInputs in = FullReportSnapshot();
    in.Values.WeatherCode = QString();
    in.Values.CloudAmount1 = QString::fromLatin1(c.amount);
    in.Values.CloudBase[EndMeterIndex(1, 1)] = c.base;
    in.Labels.Shown.UpperCloud[0] = testing_support::CloudLayerOf(QString::fromLatin1(c.layer2));
    in.Labels.Shown.UpperCloud[1] = testing_support::CloudLayerOf(QString::fromLatin1(c.layer3));
    const MetarDraft d = MetarCloudOf(in);
    EXPECT_EQ(d.Text, QString::fromLatin1(c.text)) << c.amount << " " << c.base;
    EXPECT_EQ(d.Reference.CloudBase, c.refBase) << c.text;
    EXPECT_EQ(d.Reference.CeilingFlag, c.refBase == -1000 ? 0 : -1) << c.text;
  }
  // The observer's cloud base of none (manual mode): no height either, never
  // a height code of -1000 m, and none in the reference.
  {
    ReportInputs in = FullReportSnapshot();
    in.Values.WeatherCode = QString();
    in.Values.CloudAmount1 = QStringLiteral("OVC");
    in.ManualCloudMode = true;
    in.Values.ManualCloudBase = {zv::NoData, zv::NoData};
    const MetarDraft d = MetarCloudOf(in);
    EXPECT_EQ(d.Text, QStringLiteral("OVC/// "));
    EXPECT_EQ(d.Reference.CloudBase, -1000);
  }
}

TEST(MetarWeather, TheEnteredCodeTrimmed) {
  ReportInputs in = FullReportSnapshot();
  in.Values.CloudAmount1 = QString();
  in.Values.WeatherCode = QStringLiteral(" +SHRA ");
  EXPECT_EQ(MetarCloudOf(in).Text, QStringLiteral("+SHRA "));
  in.Values.WeatherCode = zv::FixedText<18>();  // never written: code-0 padding
  EXPECT_EQ(MetarCloudOf(in).Text, QString());
}

// ---- Temperature, QNH and the supplementary groups ----

MetarDraft MetarTailOf(const ReportInputs& in) {
  MetarDraft d;
  ostrel::AppendMetarTemperature(in, d);
  ostrel::AppendMetarQnh(in, d);
  ostrel::AppendMetarRecentWeather(in, d);
  ostrel::AppendMetarWindShear(in, d);
  ostrel::AppendMetarRunwayState(in, d);
  return d;
}

TEST(MetarTemperature, NegativesHalvesAndMissingValues) {
  struct Case {
    float t;
    int16_t humidity;
    const char* dewCaption;
    const char* group;
  } cases[] = {
      {12.5F, 70, "8.0", "13/08 "},
      {-2.5F, 70, "-5.7", "M02/M06 "},
      {-0.3F, 70, "-0.4", "M00/M00 "},
      {0.0F, 70, "0.0", "00/00 "},
      {2.5F, 70, "-2.5", "03/M02 "},
      {-1000.0F, 70, "5.0", ""},   // no temperature
      {12.0F, 0, "5.0", ""},       // no humidity
      {12.0F, 70, "", ""},         // no dew point shown: no false "/00"
  };
  for (const Case& c : cases) {
    ReportInputs in = FullReportSnapshot();
    in.Values.AirTemperature = c.t;
    in.Values.RelHumidity = c.humidity;
    in.Labels.Shown.DewPoint = testing_support::ShownOf(QString::fromLatin1(c.dewCaption));
    in.Labels.Shown.Qnh = testing_support::ShownOf(QString());
    in.RecentWeather.clear();
    MetarDraft d;
    ostrel::AppendMetarTemperature(in, d);
    EXPECT_EQ(d.Text, QString::fromLatin1(c.group)) << c.t << " " << c.dewCaption;
  }
}

TEST(MetarQnhAndSupplementary, GroupsAsShown) {
  ReportInputs in = FullReportSnapshot();
  in.Labels.Shown.Qnh = testing_support::ShownOf(ostrel::QnhCaption(1013.9F));
  in.RecentWeather = QStringLiteral("RA");
  in.WindShearFlags = {true, false};
  in.Values.RunwayStateCode = QStringLiteral("290155");
  EXPECT_EQ(MetarTailOf(in).Text, QStringLiteral("12/08 Q1013 RERA WS RWY12 R12/290155 "));
  // Both ends, the other end in use, SNOCLO.
  in.WindShearFlags = {true, true};
  in.CourseIndex = 1;
  in.CourseDesignator = QStringLiteral("30");
  EXPECT_EQ(MetarTailOf(in).Text, QStringLiteral("12/08 Q1013 RERA WS ALL RWY R30/290155 "));
  in.WindShearFlags = {false, true};
  in.Values.RunwayStateCode = QStringLiteral("SNOCLO");
  EXPECT_EQ(MetarTailOf(in).Text, QStringLiteral("12/08 Q1013 RERA WS RWY30 R/SNOCLO "));

  for (const char* qnh : {"", "0", "900.0"}) {
    in.Labels.Shown.Qnh = testing_support::ShownOf(QString::fromLatin1(qnh));
    in.RecentWeather.clear();
    in.WindShearFlags = {false, false};
    in.Values.RunwayStateCode = QString();
    EXPECT_EQ(MetarTailOf(in).Text, QStringLiteral("12/08  ")) << qnh;  // the runway state's blank, collapsed later
  }
  in.Labels.Shown.Qnh = testing_support::ShownOf(ostrel::QnhCaption(987.2F));
  EXPECT_EQ(MetarTailOf(in).Text, QStringLiteral("12/08 Q0987  "));
}

}  // namespace
