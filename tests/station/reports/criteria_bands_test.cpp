// The SPECI and SPECIAL bands around the last reports: the searches per row
// with the code mappings, the lights off, day and night lists, the values at
// or beyond the sentinels, the improvement counters, and the threshold panel
// they show.
#include "station/reports/criteria_bands.h"

#include <gtest/gtest.h>

namespace {

using ostrel::ReportInputs;
using ostrel::SpeciBandRow;

constexpr float kMissing = -1000;

ReportInputs SpeciLists() {
  ReportInputs in;
  in.MaxMor = 6000;
  in.LightsStage = 2;
  in.CeilingPresent = true;
  in.SpeciWindThresholds = {-1, 5, 10, 15, 99999};
  in.SpeciMorThresholds = {99999, 5000, 3000, 1500, 800, -1};
  in.SpeciRvrThresholds = {99999, 800, 550, 300, -1};
  in.SpeciCloudBaseThresholds = {99999, 450, 300, 150, -1};
  in.References.LastMetarRef.CeilingFlag = -1;
  in.SpeciReferenceSent = true;
  return in;
}

TEST(RoundHalfUp, HalvesGoUp) {
  EXPECT_EQ(ostrel::RoundHalfUp(9.5F), 10);
  EXPECT_EQ(ostrel::RoundHalfUp(9.49F), 9);
  EXPECT_EQ(ostrel::RoundHalfUp(-2.5F), -2);
  EXPECT_EQ(ostrel::RoundHalfUp(-2.6F), -3);
  EXPECT_EQ(ostrel::RoundHalfUp(kMissing), kMissing);
}

TEST(MetarBands, WindRowAndItsPanel) {
  struct Case {
    float maxSpeed;
    SpeciBandRow row;
    const char* worse;
    const char* better;
  };
  const Case cases[] = {
      {9.6F, {15, 10, 9}, "15", "10"},
      {4.4F, {5, -1, 0}, "5", ""},
      {15, {99999, 15, 9}, "", "15"},
      // No wind in the METAR ("/////MPS") matches no position: the first
      // threshold, no improvement.
      {kMissing, {5, -1, 0}, "5", ""},
      // At or beyond the closing sentinel: the outermost band.
      {200000, {99999, 15, 9}, "", "15"},
  };
  for (const Case& c : cases) {
    ReportInputs in = SpeciLists();
    in.References.LastMetarRef.MaxSpeed = c.maxSpeed;
    const ostrel::CriteriaBands b = ostrel::ComputeMetarCriteriaBands(in);
    EXPECT_EQ(b.SpeciBands[ostrel::SpeciWindRow], c.row) << c.maxSpeed;
    EXPECT_EQ(b.Panel.TextPB[0].Text, QString::fromUtf8(c.worse)) << c.maxSpeed;
    EXPECT_EQ(b.Panel.TextPG[0].Text, QString::fromUtf8(c.better)) << c.maxSpeed;
  }
  // Before a METAR has been sent since the start no check runs: the start's
  // band, the missing speed falling below the first threshold.
  ReportInputs in = SpeciLists();
  in.SpeciReferenceSent = false;
  const ostrel::CriteriaBands b = ostrel::ComputeMetarCriteriaBands(in);
  EXPECT_EQ(b.SpeciBands[ostrel::SpeciWindRow], (SpeciBandRow{5, -1, 0}));
  EXPECT_EQ(b.Panel.TextPB[0].Text, QStringLiteral("5"));
}

TEST(MetarBands, FallingRowsWithTheirCodes) {
  struct Case {
    int16_t visibility, runwayVisibility, rvr, cloud, ceiling;
    int16_t lights;
    SpeciBandRow mor, rvrRow, cloudRow;
  };
  const Case cases[] = {
      {2000, 2000, 600, 200, -1, 2, {1500, 3000, 9}, {550, 800, 9}, {150, 300, 9}},
      // The lower edge belongs to the band.
      {3000, 3000, 550, 300, -1, 2, {3000, 5000, 9}, {550, 800, 9}, {300, 450, 9}},
      // Not stated (nobody measured them): on the safe side, MaxMor + 1, 2001
      // and 7500 for a ceiling without height; the top band, whose
      // improvement is the sentinel, off.
      {-1000, -1000, -1000, -1000, -1, 2, {5000, 99999, 0}, {800, 99999, 0}, {450, 99999, 0}},
      {-1015, -1015, -1012, 1, -1, 2, {5000, 99999, 0}, {800, 99999, 0}, {450, 99999, 0}},
      // No RVR needed from 1500 m and above the range: above the range.
      {1500, 1500, -1000, 200, -1, 2, {1500, 3000, 9}, {800, 99999, 0}, {150, 300, 9}},
      {-1004, -1004, -1000, 200, -1, 2, {5000, 99999, 0}, {800, 99999, 0}, {150, 300, 9}},
      // "M" with the runway "////M": the lowest band; RVR 0, or 2001 missing.
      {-1006, -1005, 400, -1003, -1, 2, {-1, 800, 9}, {-1, 300, 9}, {-1, 150, 9}},
      {-1006, -1005, -1000, 1, -1, 2, {-1, 800, 9}, {800, 99999, 0}, {450, 99999, 0}},
      // BLW50 is 0; other codes above the range; no ceiling is 7500.
      {800, 800, -1009, 150, 0, 2, {800, 1500, 9}, {-1, 300, 9}, {450, 99999, 0}},
      {800, 800, -1007, -1002, -1, 2, {800, 1500, 9}, {800, 99999, 0}, {450, 99999, 0}},
      // Lights off: the first RVR threshold, whatever the RVR.
      {800, 800, 200, 150, -1, 0, {800, 1500, 9}, {800, 99999, 0}, {150, 300, 9}},
  };
  for (const Case& c : cases) {
    ReportInputs in = SpeciLists();
    ostrel::ReportReference& ref = in.References.LastMetarRef;
    ref.Visibility = c.visibility;
    ref.RunwayVisibility = c.runwayVisibility;
    ref.Rvr = c.rvr;
    ref.CloudBase = c.cloud;
    ref.CeilingFlag = c.ceiling;
    in.LightsStage = c.lights;
    const ostrel::CriteriaBands b = ostrel::ComputeMetarCriteriaBands(in);
    EXPECT_EQ(b.SpeciBands[ostrel::SpeciMorRow], c.mor) << c.visibility;
    EXPECT_EQ(b.SpeciBands[ostrel::SpeciRvrRow], c.rvrRow) << c.rvr;
    EXPECT_EQ(b.SpeciBands[ostrel::SpeciCloudBaseRow], c.cloudRow) << c.cloud;
    EXPECT_EQ(b.RefCeilingFlag, c.ceiling);
  }
}

TEST(MetarBands, ValueAtTheOpeningSentinelGivesTheOutermostBand) {
  ReportInputs in = SpeciLists();
  in.References.LastMetarRef.Visibility = -1004;  // above the range: MaxMor + 1
  in.MaxMor = 200000;  // MaxMor + 1 above the opening sentinel
  const ostrel::CriteriaBands b = ostrel::ComputeMetarCriteriaBands(in);
  EXPECT_EQ(b.SpeciBands[ostrel::SpeciMorRow], (SpeciBandRow{5000, 99999, 0}));
  SpeciBandRow row{1, 2, 3};
  EXPECT_FALSE(ostrel::FallingSpeciBand({99999, 800, -1}, -5, row));
  EXPECT_EQ(row, (SpeciBandRow{1, 2, 3}));
  EXPECT_TRUE(ostrel::FallingSpeciBand({99999, 800, -1}, 99999, row));
  EXPECT_EQ(row, (SpeciBandRow{800, 99999, 3}));
}

TEST(MetarBands, RowsWithoutAListKeepTheirValues) {
  ReportInputs in = SpeciLists();
  in.SpeciMorThresholds.clear();
  in.SpeciBands[ostrel::SpeciMorRow] = {1, 2, 3};
  in.ReportArea.Panel.TextPB[1].Text = QStringLiteral("x");
  const ostrel::CriteriaBands b = ostrel::ComputeMetarCriteriaBands(in);
  EXPECT_EQ(b.SpeciBands[ostrel::SpeciMorRow], (SpeciBandRow{1, 2, 3}));
  EXPECT_EQ(b.Panel.TextPB[1].Text, QStringLiteral("x"));
}

TEST(MetarBands, ShowUnlightsAndCountsButTheCloudCounterWithoutCeiling) {
  ReportInputs in = SpeciLists();
  in.SpeciBands = {{{15, 10, 3}, {1500, 3000, 2}, {550, 99999, 4}, {150, 300, 5}}};
  for (auto& box : in.ReportArea.Panel.TextPB) box = {QStringLiteral("9"), true, true};
  in.ReportArea.Panel.TextP1[0].Lit = true;
  in.CeilingPresent = false;
  const ostrel::CriteriaBands b = ostrel::ShowMetarCriteriaBands(in);
  EXPECT_FALSE(b.Panel.TextP1[0].Lit);
  EXPECT_EQ(b.SpeciBands[0].ImproveCount, 9);
  EXPECT_EQ(b.SpeciBands[1].ImproveCount, 9);
  EXPECT_EQ(b.SpeciBands[2].ImproveCount, 0);
  EXPECT_EQ(b.SpeciBands[3].ImproveCount, 5);  // kept without a ceiling
  EXPECT_EQ(b.Panel.TextPB[2].Text, QStringLiteral("550"));
  EXPECT_EQ(b.Panel.TextPB[3], (ostrel::PanelBox{}));
  EXPECT_FALSE(b.Panel.TextPB[1].Lit);
  EXPECT_EQ(b.Panel.TextPB[5].Text, QStringLiteral("9"));  // SPECIAL boxes untouched
}

ostrel::ThresholdList List(std::initializer_list<float> v) {
  ostrel::ThresholdList l{};
  std::copy(v.begin(), v.end(), l.begin());
  return l;
}

ReportInputs SpecialLists() {
  ReportInputs in;
  in.MaxMor = 6000;
  in.LightsStage = 2;
  in.CeilingPresent = true;
  in.DayThresholdsInUse = true;
  ostrel::SpecialThresholds& t = in.Thresholds;
  t.SpecialCrossWindDay = List({4, -1, 5, 10, 9999});
  t.SpecialWindDay = List({5, -1, 10, 15, 20, 9999});
  t.SpecialMorDay = List({5, 99999, 1500, 800, 550, -1});
  t.SpecialRvrDay = List({4, 99999, 550, 300, -1});
  t.SpecialCloudBaseDay = List({4, 99999, 300, 150, -1});
  t.SpecialCrossWindNight = t.SpecialCrossWindDay;
  t.SpecialWindNight = List({4, -1, 8, 12, 9999});
  t.SpecialMorNight = List({4, 99999, 3000, 1000, -1});
  t.SpecialRvrNight = t.SpecialRvrDay;
  t.SpecialCloudBaseNight = t.SpecialCloudBaseDay;
  ostrel::ReportReference& ref = in.References.LastMetReportRef;
  ref.CrosswindMax = -7.4F;
  ref.MaxSpeed = 15;
  ref.Visibility = 1200;
  ref.RunwayVisibility = 1200;
  ref.Rvr = 400;
  ref.CloudBase = 200;
  ref.CeilingFlag = -1;
  in.SpecialReferenceSent = true;
  return in;
}

using Band = ostrel::SpecialBandRecord;

TEST(MetReportBands, EachRowOfTheDayLists) {
  const ostrel::CriteriaBands b = ostrel::ComputeMetReportCriteriaBands(SpecialLists());
  EXPECT_EQ(b.SpecialBand[ostrel::BandCrossWind], (Band{5, 10, 9}));
  EXPECT_EQ(b.SpecialBand[ostrel::BandWind], (Band{15, 20, 9}));
  EXPECT_EQ(b.SpecialBand[ostrel::BandMor], (Band{1500, 800, 9}));
  EXPECT_EQ(b.SpecialBand[ostrel::BandRvr], (Band{550, 300, 9}));
  EXPECT_EQ(b.SpecialBand[ostrel::BandCloudBase], (Band{300, 150, 9}));
  EXPECT_EQ(b.RefCeilingFlag, -1);
  const ostrel::ThresholdPanel& p = b.Panel;
  EXPECT_EQ(p.TextPG[5].Text, QStringLiteral("5"));
  EXPECT_EQ(p.TextPB[5].Text, QStringLiteral("10"));
  EXPECT_EQ(p.TextPG[9].Text, QStringLiteral("15"));
  EXPECT_EQ(p.TextPB[9].Text, QStringLiteral("20"));
  EXPECT_EQ(p.TextPG[8].Text, QStringLiteral("1500"));
  EXPECT_EQ(p.TextPB[8].Text, QStringLiteral("800"));
  EXPECT_EQ(p.TextPB[7].Text, QStringLiteral("300"));
  EXPECT_EQ(p.TextPB[6].Text, QStringLiteral("150"));
}

TEST(MetReportBands, CodesMissingValuesAndLightsOff) {
  ReportInputs in = SpecialLists();
  in.SpecialBand[ostrel::BandCrossWind] = {1, 2, 3};
  in.SpecialBand[ostrel::BandWind] = {7, 8, 3};
  in.SpecialBand[ostrel::BandRvr] = {4, 5, 6};
  for (auto& box : in.ReportArea.Panel.TextPB) box.Text = QStringLiteral("x");
  ostrel::ReportReference& ref = in.References.LastMetReportRef;
  // No crosswind leaves its row as it was, counter and all; a wind not
  // stated ("/////MPS") falls into the lowest band; above the range is
  // MaxMor; a ceiling without a height counts as 7500 m; lights off leave the
  // RVR row as it was.
  ref.CrosswindMax = kMissing;
  ref.MaxSpeed = kMissing;
  ref.Visibility = -1004;
  ref.CloudBase = 1;
  in.LightsStage = 0;
  ostrel::CriteriaBands b = ostrel::ComputeMetReportCriteriaBands(in);
  EXPECT_EQ(b.SpecialBand[ostrel::BandCrossWind], (Band{1, 2, 3}));
  EXPECT_EQ(b.SpecialBand[ostrel::BandWind], (Band{-1, 10, 9}));
  EXPECT_EQ(b.SpecialBand[ostrel::BandMor], (Band{99999, 1500, 9}));
  EXPECT_EQ(b.SpecialBand[ostrel::BandRvr], (Band{4, 5, 6}));
  EXPECT_EQ(b.SpecialBand[ostrel::BandCloudBase], (Band{99999, 300, 9}));
  EXPECT_EQ(b.Panel.TextPG[9].Text, QString());  // the sentinels are not shown
  EXPECT_EQ(b.Panel.TextPB[9].Text, QStringLiteral("10"));
  EXPECT_EQ(b.Panel.TextPG[8].Text, QString());
  EXPECT_EQ(b.Panel.TextPB[8].Text, QStringLiteral("1500"));
  EXPECT_EQ(b.Panel.TextPG[6].Text, QString());
  EXPECT_EQ(b.Panel.TextPB[6].Text, QStringLiteral("300"));

  in.LightsStage = 2;
  ref.Visibility = -1005;
  ref.RunwayVisibility = -1006;
  ref.CloudBase = -2;
  // With the MOR codes an RVR not given is above the range; the meter's
  // "////M" and the observer's "////" follow the MOR into the lowest band.
  struct RvrCase {
    int16_t rvr;
    Band band;
  };
  for (const RvrCase& c : {RvrCase{-1000, {99999, 550, 9}}, RvrCase{-1012, {300, -1, 9}}, RvrCase{-1015, {300, -1, 9}}}) {
    ref.Rvr = c.rvr;
    b = ostrel::ComputeMetReportCriteriaBands(in);
    EXPECT_EQ(b.SpecialBand[ostrel::BandMor], (Band{550, -1, 9}));
    EXPECT_EQ(b.SpecialBand[ostrel::BandRvr], c.band) << c.rvr;
    EXPECT_EQ(b.SpecialBand[ostrel::BandCloudBase], (Band{150, -1, 9}));
  }
  // No RVR while the visibility is 1500 m or more: above the range (2001).
  ref.Visibility = 1500;
  ref.Rvr = -1000;
  b = ostrel::ComputeMetReportCriteriaBands(in);
  EXPECT_EQ(b.SpecialBand[ostrel::BandRvr], (Band{99999, 550, 9}));
  // A visibility not stated counts as MaxMor, its RVR as 2001; a ceiling
  // whose height the observer gave as none as 7500 m.
  for (const int16_t visibility : {-1000, -1015}) {
    ref.Visibility = ref.RunwayVisibility = visibility;
    ref.CloudBase = -1000;
    b = ostrel::ComputeMetReportCriteriaBands(in);
    EXPECT_EQ(b.SpecialBand[ostrel::BandMor], (Band{99999, 1500, 9})) << visibility;
    EXPECT_EQ(b.SpecialBand[ostrel::BandRvr], (Band{99999, 550, 9})) << visibility;
    EXPECT_EQ(b.SpecialBand[ostrel::BandCloudBase], (Band{99999, 300, 9})) << visibility;
    EXPECT_EQ(b.Panel.TextPB[8].Text, QStringLiteral("1500"));
    EXPECT_EQ(b.Panel.TextPB[7].Text, QStringLiteral("550"));
    EXPECT_EQ(b.Panel.TextPB[6].Text, QStringLiteral("300"));
  }
}

// A value the report did not state lies where no rise can be measured
// against it, also where MaxMor sits below the top threshold: its band has no
// improvement threshold. A MOR above the range is a measurement and keeps
// the band's.
TEST(Bands, NoImprovementThresholdAroundAValueNotStated) {
  struct Case {
    int16_t visibility;
    SpeciBandRow speci;
    Band special;
    const char* speciBetter;
    const char* specialBetter;
  };
  const Case cases[] = {
      {-1004, {3000, 5000, 9}, {3000, 1500, 9}, "5000", "3000"},
      {-1000, {3000, 99999, 0}, {99999, 1500, 9}, "", ""},
      {-1015, {3000, 99999, 0}, {99999, 1500, 9}, "", ""},
  };
  for (const Case& c : cases) {
    ReportInputs in = SpeciLists();
    const ReportInputs special = SpecialLists();
    in.Thresholds = special.Thresholds;
    in.DayThresholdsInUse = true;
    in.Thresholds.SpecialMorDay = List({6, 99999, 5000, 3000, 1500, 800, -1});
    in.MaxMor = 2999;  // above the range reads MaxMor + 1, the threshold 3000
    in.References.LastMetarRef.Visibility = in.References.LastMetReportRef.Visibility = c.visibility;
    const ostrel::CriteriaBands speci = ostrel::ComputeMetarCriteriaBands(in);
    EXPECT_EQ(speci.SpeciBands[ostrel::SpeciMorRow], c.speci) << c.visibility;
    EXPECT_EQ(speci.Panel.TextPB[1].Text, QStringLiteral("3000"));
    EXPECT_EQ(speci.Panel.TextPG[1].Text, QString::fromUtf8(c.speciBetter)) << c.visibility;
    const ostrel::CriteriaBands b = ostrel::ComputeMetReportCriteriaBands(in);
    EXPECT_EQ(b.SpecialBand[ostrel::BandMor], c.special) << c.visibility;
    EXPECT_EQ(b.Panel.TextPB[8].Text, QStringLiteral("1500"));
    EXPECT_EQ(b.Panel.TextPG[8].Text, QString::fromUtf8(c.specialBetter)) << c.visibility;
  }
}

TEST(MetReportBands, TheNightListsAndTheirPanel) {
  ReportInputs in = SpecialLists();
  in.DayThresholdsInUse = false;
  // A day MOR list that was not accepted, a night one that was: the panel
  // shows the list in use.
  in.Thresholds.SpecialMorDay[0] = 0;
  const ostrel::CriteriaBands b = ostrel::ComputeMetReportCriteriaBands(in);
  EXPECT_EQ(b.SpecialBand[ostrel::BandWind], (Band{12, 9999, 9}));
  EXPECT_EQ(b.SpecialBand[ostrel::BandMor], (Band{3000, 1000, 9}));
  EXPECT_EQ(b.Panel.TextPG[8].Text, QStringLiteral("3000"));
  EXPECT_EQ(b.Panel.TextPB[8].Text, QStringLiteral("1000"));
  EXPECT_EQ(b.Panel.TextPB[9].Text, QString());  // 9999 is no threshold
  // And the other way round: a night list that holds nothing shows nothing.
  in.Thresholds.SpecialMorDay = in.Thresholds.SpecialMorNight;
  in.Thresholds.SpecialMorNight[0] = 0;
  const ostrel::CriteriaBands shown = ostrel::ShowMetReportCriteriaBands(in);
  EXPECT_EQ(shown.Panel.TextPG[8].Text, QString());
  EXPECT_EQ(shown.Panel.TextPB[8].Text, QString());
}

TEST(MetReportBands, NoCeilingNoCloudBoxes) {
  ReportInputs in = SpecialLists();
  in.CeilingPresent = false;
  in.ReportArea.Panel.TextPB[6] = {QStringLiteral("150"), true, true};
  const ostrel::CriteriaBands b = ostrel::ComputeMetReportCriteriaBands(in);
  EXPECT_EQ(b.Panel.TextPB[6], (ostrel::PanelBox{}));
  EXPECT_EQ(b.Panel.TextPG[6].Text, QString());
}

}  // namespace
