// The groups of the MET REPORT and SPECIAL, each on a snapshot: the wind of
// both runway ends, the visibility and the RVR decision, the RVR, present
// weather, cloud, temperature and pressure groups.
#include "station/reports/met_report_groups.h"

#include <gtest/gtest.h>

#include <functional>

#include "common/value_codes.h"
#include "station/model/value_texts.h"
#include "tests/station/reports/report_snapshot.h"
#include "station/model/shown_numbers.h"
#include "tests/support/shown_numbers.h"
#include "tests/support/utf8.h"

namespace {

using testing_support::Q;
using ostrel::EndMeterIndex;
using ostrel::MetReportDraft;
using ostrel::PointMeterIndex;
using ostrel::ReportInputs;
using testing_support::FullReportSnapshot;

// ---- Wind ----

// The wind of one runway end: captions of L_Vsr2m and L_Fsr2m, report wind
// statistics.
struct EndWindCase {
  const char* speed;  // the caption of L_Vsr2m
  const char* direction;
  int16_t left, right, range;
  float min, max;
  const char* part;  // the end's part of the group
};

void SetEnd(ReportInputs& in, int end, const EndWindCase& c) {
  in.Labels.Shown.MeanSpeed[static_cast<size_t>(end - 1)] = testing_support::ShownOf(Q(c.speed));
  in.Labels.Shown.MeanDirection[static_cast<size_t>(end - 1)] = testing_support::ShownOf(Q(c.direction));
  in.ReportWind[static_cast<size_t>(end - 1)] = {c.left, c.right, c.range, c.min, c.max, 0};
}

MetReportDraft Wind(const ReportInputs& in) {
  MetReportDraft d;
  ostrel::AppendMetReportWind(in, d);
  return d;
}

TEST(MetReportWind, TheRulesOfOneEnd) {
  const EndWindCase cases[] = {
      {"1.1 м/с", "270°", 260, 280, 0, 1, 2, "CALM "},
      {"1.2 м/с", "270°", 260, 280, 0, 1, 2, "270/1MPS "},                                  // rule 2
      {"2.5 м/с", "274°", 260, 280, 0, 1, 3, "270/3MPS "},                                  // halves away from zero
      {"2.5 м/с", "275°", 260, 280, 0, 1, 3, "280/3MPS "},                                  // tens halves upwards
      {"5.5 м/с", "270°", 260, 280, 0, 3, 10, "270/6MPS MAX10 MNM03 "},                     // gust of 4.5: rule 6
      {"5.6 м/с", "270°", 260, 280, 0, 3, 10, "270/6MPS "},                                 // gust of 4.4: none
      {"4.0 м/с", "270°", 100, 280, 180, 2, 6, "VRB4MPS "},                                 // rule 3
      {"4.0 м/с", "270°", 100, 280, 180, 3, 12, "VRB4MPS  MAX12 MNM03 "},                   // with the gust
      {"2.0 м/с", "010°", 350, 50, 179, 1, 3, "VRB BTN 350/ AND 050/2MPS "},                // rule 4
      {"2.0 м/с", "010°", 350, 50, 60, 0, 8, "VRB BTN 350/ AND 050/2MPS MAX08 MNM00 "},
      {"2.1 м/с", "010°", 350, 50, 179, 1, 3, "010/2MPS VRB BTN 350/ AND 050/ "},           // rule 5
      {"7.0 м/с", "310°", 280, 350, 70, 4, 13, "310/7MPS VRB BTN 280/ AND 350/  MAX13 MNM04 "},
  };
  for (const EndWindCase& c : cases) {
    ReportInputs in = FullReportSnapshot();
    SetEnd(in, 1, c);
    EXPECT_EQ(Wind(in).Text, QStringLiteral("WIND RWY 12 TDZ ") + Q(c.part) + QStringLiteral("END 260/4MPS "))
        << c.speed << " " << c.direction << " W" << c.range;
    // The same at the other end.
    SetEnd(in, 2, c);
    EXPECT_TRUE(Wind(in).Text.endsWith(QStringLiteral("END ") + Q(c.part))) << c.speed << " W" << c.range;
  }
}

TEST(MetReportWind, MagneticDirectionsAndEdgesFoldIntoTheCompass) {
  struct Case {
    int16_t deviation;
    const char* direction;
    int16_t left, right;
    const char* part;
  } cases[] = {
      {10, "003°", 0, 0, "350/5MPS "},                 // 3 - 10 = -7, raised to 353
      {10, "014°", 0, 0, "360/5MPS "},                 // 4 + 360 = 364
      {10, "015°", 0, 0, "010/5MPS "},                 // 5 stays
      {0, "VRB", 0, 0, "360/5MPS "},                   // no number: 0, raised to 360
      {0, "270°", 362, 365, "270/5MPS VRB BTN 360/ AND 010/ "},  // 362 - 360 = 2, raised to 362
      {0, "270°", 0, 4, "270/5MPS VRB BTN 360/ AND 360/ "},
  };
  for (const Case& c : cases) {
    ReportInputs in = FullReportSnapshot();
    in.MagneticDeviation = c.deviation;
    SetEnd(in, 1, {"5.0 м/с", c.direction, c.left, c.right, static_cast<int16_t>(c.left == 0 && c.right == 0 ? 0 : 90), 3, 7,
                   ""});
    EXPECT_TRUE(Wind(in).Text.startsWith(QStringLiteral("WIND RWY 12 TDZ ") + Q(c.part) + QStringLiteral("END ")))
        << c.deviation << " " << c.direction << ": " << Wind(in).Text.toStdString();
  }
}

TEST(MetReportWind, MissingWindAndTheReference) {
  ReportInputs in = FullReportSnapshot();
  in.MagneticDeviation = 10;
  in.ReportWind[0] = {250, 290, 0, 3, 10, 0};  // a gust of 5 at the end in use
  MetReportDraft d = Wind(in);
  EXPECT_EQ(d.Text, QStringLiteral("WIND RWY 12 TDZ 260/5MPS MAX10 MNM03 END 250/4MPS "));
  EXPECT_EQ(d.Reference.MeanSpeed, 5.0F);
  EXPECT_EQ(d.Reference.Direction, 260);
  EXPECT_EQ(d.Reference.MaxSpeed, 10.0F);
  EXPECT_EQ(d.Reference.CrosswindMax, -3.5F);
  EXPECT_EQ(d.ReportGust, (std::array<float, 2>{5.0F, 0.0F}));
  // The other fields are not the wind group's.
  EXPECT_EQ(d.Reference.Visibility, -1000);

  // No speed shown at the end in use: "/////MPS", and no wind in the
  // reference (not a calm of 0 m/s from north).
  ostrel::ClearMeanSpeed(in.Labels, 1);
  ostrel::ClearMeanDirection(in.Labels, 1);
  in.ActiveWindMeter = {0, 1};
  d = Wind(in);
  EXPECT_EQ(d.Text, QStringLiteral("WIND RWY 12 TDZ /////MPS END 250/4MPS "));
  EXPECT_EQ(d.Reference.MeanSpeed, -1000.0F);
  EXPECT_EQ(d.Reference.MaxSpeed, -1000.0F);
  EXPECT_EQ(d.Reference.Direction, -1000);
  EXPECT_EQ(d.Reference.CrosswindMax, -1000.0F);  // no wind meter in use

  // The other end calm: "/////MPS" only while its meter is not answering.
  ostrel::ShowMeanSpeed(in.Labels, 2, 0.4F);
  EXPECT_EQ(Wind(in).Text, QStringLiteral("WIND RWY 12 TDZ /////MPS END CALM "));
  in.WindMeterOk[1] = false;
  EXPECT_EQ(Wind(in).Text, QStringLiteral("WIND RWY 12 TDZ /////MPS END /////MPS "));

  // Runway end 30 in use: its wind first.
  in = FullReportSnapshot();
  in.CourseIndex = 1;
  in.CourseDesignator = QStringLiteral("30");
  in.Values.CrossMax2m[EndMeterIndex(2, 1)] = 1.5F;
  d = Wind(in);
  EXPECT_EQ(d.Text, QStringLiteral("WIND RWY 30 TDZ 260/4MPS END 270/5MPS "));
  EXPECT_EQ(d.Reference.Direction, 260);
  EXPECT_EQ(d.Reference.CrosswindMax, 1.5F);
}

// ---- Visibility ----

struct VisibilityCase {
  int16_t p0, p1, p2;  // MOR of points 0, 1, 2 (runway end 12: TDZ point 1, END point 2)
  const char* text;
  bool rvrDue;
};

TEST(MetReportVisibility, MetersListThePointsWhenLow) {
  const VisibilityCase cases[] = {
      {9999, 9999, 9999, "VIS 10KM ", false},
      {9999, 6000, 9999, "VIS 6KM ", false},
      {9999, 5500, 9999, "VIS 5.5KM ", false},
      {9999, 5000, 9999, "VIS 5KM ", false},
      {9999, 4900, 9999, "VIS 4900M ", false},
      {9999, -1004, 9999, "VIS 10KM ", false},
      {9999, 850, 9999, "VIS 850M ", true},
      {1499, 9999, 9999, "VIS 10KM ", true},
      {1500, 9999, 9999, "VIS 10KM ", false},
      {9999, 9999, 800, "VIS RWY 12 TDZ 10KM MID 10KM END 800M ", true},
      {600, 800, 1200, "VIS RWY 12 TDZ 800M MID 600M END 1200M ", true},
      {-1000, 9999, 9999, "VIS RWY 12 TDZ 10KM MID ////M END 10KM ", false},   // listed, RVR not due
      {-1005, 9999, 9999, "VIS RWY 12 TDZ 10KM MID ////M END 10KM ", true},    // MinMor 250
      {-1011, 9999, 9999, "VIS RWY 12 TDZ 10KM MID ////M END 10KM ", true},
      {-1006, 9999, 9999, "VIS 10KM ", false},  // only a manual -1006 counts
  };
  for (const VisibilityCase& c : cases) {
    ReportInputs in = FullReportSnapshot();
    in.Values.Mor[PointMeterIndex(0, 1)] = c.p0;
    in.Values.Mor[PointMeterIndex(1, 1)] = c.p1;
    in.Values.Mor[PointMeterIndex(2, 1)] = c.p2;
    MetReportDraft d;
    EXPECT_FALSE(ostrel::AppendMetReportVisibility(in, d));
    EXPECT_EQ(d.Text, QString::fromUtf8(c.text)) << c.p0 << " " << c.p1 << " " << c.p2;
    EXPECT_EQ(d.RvrDue, c.rvrDue) << c.p0 << " " << c.p1 << " " << c.p2;
  }
}

TEST(MetReportVisibility, PointTexts) {
  EXPECT_EQ(ostrel::PointVisibilityText(-1005, 50), QStringLiteral("0M"));
  EXPECT_EQ(ostrel::PointVisibilityText(-1011, 20), QStringLiteral("0M"));
  EXPECT_EQ(ostrel::PointVisibilityText(-1006, 250), QStringLiteral("////M"));
  EXPECT_EQ(ostrel::PointVisibilityText(-1000, 50), QStringLiteral("////M"));
  EXPECT_EQ(ostrel::PointVisibilityText(9999, 50), QStringLiteral("10KM"));
  EXPECT_EQ(ostrel::PointVisibilityText(10000, 50), QStringLiteral("10KM"));
  EXPECT_EQ(ostrel::PointVisibilityText(0, 250), QStringLiteral("0M"));
}

TEST(MetReportVisibility, ManualMorStandsForTheTouchdownZone) {
  const struct {
    int16_t manual;
    const char* text;
    bool rvrDue;
  } cases[] = {
      {2000, "VIS 2000M ", true},
      {2100, "VIS 2100M ", false},
      {800, "VIS RWY 12 TDZ 800M MID ////M END ////M ", true},
      {900, "VIS 900M ", true},
      {-1006, "VIS RWY 12 TDZ ////M MID ////M END ////M ", true},
      {-1015, "VIS RWY 12 TDZ ////M MID ////M END ////M ", true},
  };
  for (const auto& c : cases) {
    ReportInputs in = FullReportSnapshot();
    in.ManualMorMode = true;
    in.Values.ManualMor = c.manual;
    MetReportDraft d;
    ostrel::AppendMetReportVisibility(in, d);
    EXPECT_EQ(d.Text, QString::fromUtf8(c.text)) << c.manual;
    EXPECT_EQ(d.RvrDue, c.rvrDue) << c.manual;
    EXPECT_EQ(d.Reference.Visibility, c.manual);
    EXPECT_EQ(d.Reference.RunwayVisibility, c.manual);
  }
  // Runway end 30 in use: the manual MOR is its touchdown zone's.
  ReportInputs in = FullReportSnapshot();
  in.CourseIndex = 1;
  in.CourseDesignator = QStringLiteral("30");
  in.ManualMorMode = true;
  in.Values.ManualMor = 700;
  MetReportDraft d;
  ostrel::AppendMetReportVisibility(in, d);
  EXPECT_EQ(d.Text, QStringLiteral("VIS RWY 30 TDZ 700M MID ////M END ////M "));
}

TEST(MetReportVisibility, CavokAndTheReference) {
  ReportInputs in = FullReportSnapshot();
  MetReportDraft d;
  ostrel::AppendMetReportVisibility(in, d);
  EXPECT_EQ(d.Reference.Visibility, 600);        // the lowest point, not the touchdown zone's
  EXPECT_EQ(d.Reference.RunwayVisibility, 600);  // the touchdown zone
  in.Values.Mor[PointMeterIndex(0, 1)] = 500;
  d = {};
  ostrel::AppendMetReportVisibility(in, d);
  EXPECT_EQ(d.Reference.Visibility, 500);
  EXPECT_EQ(d.Reference.RunwayVisibility, 600);

  in.Values.WeatherCode = QStringLiteral("cavok  ");
  d = {};
  EXPECT_TRUE(ostrel::AppendMetReportVisibility(in, d));
  EXPECT_EQ(d.Text, QStringLiteral("CAVOK "));
  EXPECT_FALSE(d.RvrDue);
  // CAVOK states 10 km or more: a reference, not the missing -1000.
  EXPECT_EQ(d.Reference.Visibility, 9999);
  EXPECT_EQ(d.Reference.RunwayVisibility, -1000);
}

// ---- RVR ----

// Each point's RVR as its label shows it, written by the label's writers
// (the meters' RvrCaption, the manual MOR's ManualRvrCaption, a manual MOR
// below the RVR limit), with the caption it shows beside.
TEST(MetReportRvr, PointForms) {
  using ostrel::MainWindowLabels;
  using Writer = std::function<void(MainWindowLabels&, int)>;
  const auto meter = [](int16_t rvr) -> Writer { return [rvr](MainWindowLabels& l, int p) { ostrel::ShowPointRvr(l, p, rvr); }; };
  const auto manual = [](int rvr) -> Writer { return [rvr](MainWindowLabels& l, int p) { ostrel::ShowManualPointRvr(l, p, rvr); }; };
  const auto belowLimit = [](int rvr) -> Writer {
    return [rvr](MainWindowLabels& l, int p) { ostrel::ShowPointRvrBelowLimit(l, p, rvr); };
  };
  const Writer none = [](MainWindowLabels& l, int p) { ostrel::ClearPointRvr(l, p); };
  const struct {
    Writer tdz, mid, end;
    const char* captions;  // tdz|mid|end as the labels show them
    const char* text;
  } cases[] = {
      {meter(550), none, meter(-2000), "550||>2000", "RVR RWY 12 TDZ 550M MID ////M END ABV 2000M "},
      {none, none, none, "||", "RVR RWY 12 MID ////M END ////M "},
      {none, meter(600), meter(700), "|600|700", "RVR RWY 12 MID 600M END 700M "},
      {meter(zv::RvrBelow50), meter(zv::RvrNotDeterminable), manual(zv::ManualNotAvailable), "BLW 50|////M|////",
       "RVR RWY 12 TDZ BLW 50M MID ////M END ////M "},
      {manual(zv::RvrBelow200), belowLimit(200), meter(-2200), "BLW 200|M200|>2200",
       "RVR RWY 12 TDZ BLW 200M MID M200M END ABV 2200M "},
      {manual(350), meter(zv::RvrBelow200), manual(zv::NoData), "350|BLW 200|", "RVR RWY 12 TDZ 350M MID BLW 200M END ////M "},
  };
  for (const auto& c : cases) {
    ReportInputs in = FullReportSnapshot();
    c.tdz(in.Labels, 1);
    c.mid(in.Labels, 0);
    c.end(in.Labels, 2);
    EXPECT_EQ(in.Labels.L_RVR(1).Caption + QLatin1Char('|') + in.Labels.L_RVR(0).Caption + QLatin1Char('|') +
                  in.Labels.L_RVR(2).Caption,
              QString::fromUtf8(c.captions));
    EXPECT_TRUE(testing_support::ShownMatchesCaptions(in.Labels)) << c.captions;
    MetReportDraft d;
    d.RvrDue = true;
    ostrel::AppendMetReportRvr(in, d);
    EXPECT_EQ(d.Text, QString::fromUtf8(c.text)) << c.captions;
    // The RVR comes from what the labels show, not from their captions.
    for (int p = 0; p <= 2; ++p) in.Labels.L_RVR(p).Caption = QStringLiteral("9999");
    MetReportDraft again;
    again.RvrDue = true;
    ostrel::AppendMetReportRvr(in, again);
    EXPECT_EQ(again.Text, d.Text) << c.captions;
  }
}

TEST(MetReportRvr, WrittenWithTheLightsOnWhenDueStoredAlways) {
  ReportInputs in = FullReportSnapshot();
  in.CourseIndex = 1;
  in.CourseDesignator = QStringLiteral("30");
  MetReportDraft d;
  d.RvrDue = true;
  ostrel::AppendMetReportRvr(in, d);
  EXPECT_EQ(d.Text, QStringLiteral("RVR RWY 30 TDZ 900M MID 700M END 550M "));
  EXPECT_EQ(d.Reference.Rvr, 900);

  in = FullReportSnapshot();
  in.LightsStage = 0;
  d = {};
  d.RvrDue = true;
  ostrel::AppendMetReportRvr(in, d);
  EXPECT_EQ(d.Text, QString());
  EXPECT_EQ(d.Reference.Rvr, 550);
  in.LightsStage = 1;
  d = {};
  ostrel::AppendMetReportRvr(in, d);  // not due
  EXPECT_EQ(d.Text, QString());

  // The reserve meter of the touchdown point; the manual RVR in manual mode
  // or without a meter there.
  in.ActiveMorMeter = {1, 2, 1};
  in.Values.Rvr[PointMeterIndex(1, 2)] = zv::RvrBelow200;
  in.Values.ManualRvr = 350;
  ostrel::AppendMetReportRvr(in, d);
  EXPECT_EQ(d.Reference.Rvr, zv::RvrBelow200);
  in.ManualMorMode = true;
  ostrel::AppendMetReportRvr(in, d);
  EXPECT_EQ(d.Reference.Rvr, 350);
  in.ManualMorMode = false;
  in.ActiveMorMeter = {1, 0, 1};
  ostrel::AppendMetReportRvr(in, d);
  EXPECT_EQ(d.Reference.Rvr, 350);
}

// ---- Present weather ----

TEST(MetReportWeather, Words) {
  const struct {
    const char* caption;
    const char* text;
  } cases[] = {
      {"-SHRA BR", "FBL SHRA BR "},
      {"+TSRA VCTS", "HVY TSRA "},
      {"RA SN FG DU", "MOD RA MOD SN FG "},
      {"TS", "MOD TS "},
      {"  BR   FG  ", "BR FG "},
      {"shra", "MOD shra "},
      {"GS DS SS", "MOD GS MOD DS MOD SS "},
      {"FZRA VCSH DZ", "FZRA VCSH DZ "},
      {"VCTS", ""},
      {"", ""},
      {"     ", ""},
  };
  for (const auto& c : cases) {
    ReportInputs in = FullReportSnapshot();
    in.Values.WeatherCode = QString::fromUtf8(c.caption);
    MetReportDraft d;
    ostrel::AppendMetReportWeather(in, d);
    EXPECT_EQ(d.Text, QString::fromUtf8(c.text)) << c.caption;
  }
}

// ---- Cloud ----

TEST(MetReportCloud, AmountHeightAndLayers) {
  const struct {
    const char* amount;  // CloudAmount1
    int16_t height;      // the 2-minute cloud base of the meter in use at the end in use
    const char* layer2;
    float height2;
    const char* text;
  } cases[] = {
      {"BKN   ", 240, "", 0, "CLD BKN 240M "},
      {"BKN", 250, "", 0, "CLD BKN 240M "},
      {"BKN", 150, "", 0, "CLD BKN 150M "},
      {"BKN", 155, "", 0, "CLD BKN 150M "},
      {"BKN", 2000, "", 0, "CLD BKN 1980M "},
      {"BKN", 90, "SCT   ", 600, "CLD BKN 90M SCT 600M "},
      {"BKN", 90, "OVC", 100, "CLD BKN 90M OVC 90M "},  // no 150-m exception above the first layer
      // Above the meter's range: the amount, its height missing.
      {"OVC", -1002, "", 0, "CLD OVC ////M "},
      {"OVC", -1001, "BKN", 2400, "CLD BKN 2400M OVC ////M "},  // above 7500 m: above layer 2
      {"VV", 60, "", 0, "CLD OBSC VER VIS 60M "},
      {"NSC", 300, "BKN", 600, "CLD NSC "},
      {"skc", -1002, "BKN", 600, "CLD skc "},
      {"", 300, "", 0, ""},  // no amount, no cloud group: never a height alone
      {"BKN CB", 600, "", 0, "CLD BKN CB 600M "},
      // The codes of the clouds dialog: the form after a blank.
      {"BKNCB ", 630, "SCTTCU", 900, "CLD BKN CB 630M SCT TCU 900M "},
      {"OVCTCU", 300, "", 0, "CLD OVC TCU 300M "},
      {"BKN", -1003, "", 0, "CLD BKN 0M "},
      {"BKN", -1000, "", 0, "CLD BKN ////M "},
  };
  for (const auto& c : cases) {
    ReportInputs in = FullReportSnapshot();
    in.Values.CloudAmount1 = QString::fromUtf8(c.amount);
    in.Values.CloudBase[EndMeterIndex(1, 1)] = c.height;
    in.Values.CloudAmountUpper[0] = QString::fromUtf8(c.layer2);
    in.Values.CloudHeightUpper[0] = c.height2;
    in.Values.CloudAmountUpper[1] = QStringLiteral("      ");
    MetReportDraft d;
    ostrel::AppendMetReportCloud(in, d);
    EXPECT_EQ(d.Text, QString::fromUtf8(c.text)) << c.amount << " " << c.height;
  }
}

TEST(MetReportCloud, HeightSourcesAndTheReference) {
  ReportInputs in = FullReportSnapshot();
  in.Values.CloudAmountUpper[0] = QStringLiteral("SCT");
  in.Values.CloudHeightUpper[0] = 610;
  in.Values.CloudAmountUpper[1] = QStringLiteral("OVC");
  in.Values.CloudHeightUpper[1] = 1500;
  MetReportDraft d;
  ostrel::AppendMetReportCloud(in, d);
  EXPECT_EQ(d.Text, QStringLiteral("CLD BKN 240M SCT 600M OVC 1500M "));
  EXPECT_EQ(d.Reference.CloudBase, 240);
  EXPECT_EQ(d.Reference.CeilingFlag, -1);

  // Above the meter's range: no height, the layer placed at the range's
  // top (above SCT 600); the reference takes the range.
  in.Values.CloudBase[EndMeterIndex(1, 1)] = zv::CloudAbove1000;
  in.CeilingPresent = false;
  d = {};
  ostrel::AppendMetReportCloud(in, d);
  EXPECT_EQ(d.Text, QStringLiteral("CLD SCT 600M BKN ////M OVC 1500M "));
  EXPECT_EQ(d.Reference.CloudBase, 1000);
  EXPECT_EQ(d.Reference.CeilingFlag, 0);

  // No cloud-base meter at the end in use.
  in.ActiveCloudMeter = {1, 0, 1};
  in.Values.CloudAmountUpper = {};
  d = {};
  ostrel::AppendMetReportCloud(in, d);
  EXPECT_EQ(d.Text, QStringLiteral("CLD BKN ////M "));
  EXPECT_EQ(d.Reference.CloudBase, 1);

  // The observer's height of the end in use.
  in.ManualCloudMode = true;
  in.CourseIndex = 1;
  in.Values.ManualCloudBase = {0, 75};
  d = {};
  ostrel::AppendMetReportCloud(in, d);
  EXPECT_EQ(d.Text, QStringLiteral("CLD BKN 75M "));
  EXPECT_EQ(d.Reference.CloudBase, 75);
  in.Values.ManualCloudBase = {0, zv::CloudBelowMin};
  d = {};
  ostrel::AppendMetReportCloud(in, d);
  EXPECT_EQ(d.Text, QStringLiteral("CLD BKN 0M "));
  EXPECT_EQ(d.Reference.CloudBase, 0);
}

// ---- Temperature, dew point, QNH, QFE, additional information, recent weather ----

TEST(MetReportTemperature, WholeDegreesHalvesToTheWarmerSide) {
  const struct {
    float t, td;
    const char* text;
  } cases[] = {
      {12.5F, 8.0F, " T13 DP08 "},  {-0.3F, -1.5F, " TMS00 DPMS01 "}, {7.5F, -7.5F, " T08 DPMS07 "},
      {-2.5F, -2.6F, " TMS02 DPMS03 "}, {-0.4F, -0.5F, " TMS00 DPMS00 "}, {0.0F, 0.4F, " T00 DP00 "},
      {-25.0F, -30.4F, " TMS25 DPMS30 "}, {102.0F, 9.5F, " T102 DP10 "},
  };
  for (const auto& c : cases) {
    ReportInputs in = FullReportSnapshot();
    ostrel::ShowTemperature(in.Labels, c.t);
    ostrel::ShowDewPoint(in.Labels, c.td);
    MetReportDraft d;
    ostrel::AppendMetReportTemperature(in, d);
    EXPECT_EQ(d.Text, QString::fromUtf8(c.text)) << c.t << " " << c.td;
  }
}

TEST(MetReportPressure, WholeHectopascalsTruncated) {
  const struct {
    float qnh, qfe;
    const char* text;
  } cases[] = {
      {999.9F, 998.2F, "QNH 0999HPA QFE 0998HPA "},
      {985.9F, 1013.96F, "QNH 0985HPA QFE 1014HPA "},  // the QFE caption shows 1014.0
      {1013.2F, 745.26F, "QNH 1013HPA QFE 0745HPA "},
  };
  for (const auto& c : cases) {
    ReportInputs in = FullReportSnapshot();
    ostrel::ShowQnh(in.Labels, c.qnh);
    ostrel::ShowQfe(in.Labels, 1, c.qfe);
    MetReportDraft d;
    ostrel::AppendMetReportPressure(in, d);
    EXPECT_EQ(d.Text, QString::fromUtf8(c.text)) << c.qnh << " " << c.qfe;
  }
  // The QFE of the end in use.
  ReportInputs in = FullReportSnapshot();
  in.CourseIndex = 1;
  MetReportDraft d;
  ostrel::AppendMetReportPressure(in, d);
  EXPECT_EQ(d.Text, QStringLiteral("QNH 1013HPA QFE 0997HPA "));
}

TEST(MetReportTemperaturePressure, CaptionsWithoutAValueLeaveTheirGroupsOut) {
  ReportInputs in = FullReportSnapshot();
  in.Labels.Shown.Temperature = std::nullopt;
  in.Labels.Shown.DewPoint = std::nullopt;
  in.Labels.Shown.Qnh = std::nullopt;
  in.Labels.Shown.Qfe[0] = testing_support::ShownOf(QStringLiteral("   "));
  MetReportDraft d;
  ostrel::AppendMetReportTemperature(in, d);
  ostrel::AppendMetReportPressure(in, d);
  EXPECT_EQ(d.Text, QString());
  // One without the other.
  ostrel::ShowDewPoint(in.Labels, -1.0F);
  ostrel::ShowQfe(in.Labels, 1, 998.0F);
  ostrel::AppendMetReportTemperature(in, d);
  ostrel::AppendMetReportPressure(in, d);
  EXPECT_EQ(d.Text, QStringLiteral("DPMS01 QFE 0998HPA "));
}

TEST(MetReportSupplement, AdditionalInformationBeforeRecentWeather) {
  ReportInputs in = FullReportSnapshot();
  MetReportDraft d;
  ostrel::AppendMetReportAdditionalInfo(in, d);
  ostrel::AppendMetReportRecentWeather(in, d);
  EXPECT_EQ(d.Text, QStringLiteral("WS RWY 12 RERA "));
  in.ReportArea.MessaSvodka.clear();
  in.RecentWeather.clear();
  d = {};
  ostrel::AppendMetReportAdditionalInfo(in, d);
  ostrel::AppendMetReportRecentWeather(in, d);
  EXPECT_EQ(d.Text, QString());
}

}  // namespace
