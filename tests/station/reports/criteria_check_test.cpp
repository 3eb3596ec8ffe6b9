// The minute checks: each SPECI and SPECIAL criterion at its limits, the
// improvement counts, the proposals they make, and the faults mended (rows
// without a list, a missing crosswind).
#include "station/reports/criteria_check.h"

#include <gtest/gtest.h>

#include "station/reports/report_compose.h"
#include "tests/support/utf8.h"

namespace {

using ostrel::CriteriaCheck;
using ostrel::ReportInputs;
using testing_support::Q;

QString Phrase(const char16_t* p) { return QString::fromUtf16(p); }

// A station state in the SPECI watch: a METAR sent with 10-minute wind
// 350° 6.0 m/s (max 9.0), manual MOR and cloud entry, lists and bands set,
// nothing crossed.
ReportInputs Watch() {
  ReportInputs in;
  in.MaxMor = 6000;
  in.LightsStage = 2;
  in.DayThresholdsInUse = true;
  in.ManualMorMode = true;
  in.ManualCloudMode = true;
  in.ActiveWindMeter = {1, 1};
  in.References.SentMetarWindDir = 350;
  in.References.SentMetarRef.MeanSpeed = 6.0F;
  in.References.SentMetarRef.MaxSpeed = 9.0F;
  in.Labels.L_Fsr10m.Caption = Q("350°");
  in.Labels.L_Vsr10m.Caption = Q("6.0м/с");
  in.Labels.L_VMax10m.Caption = Q("9.0м/с");
  in.Mor10m = 2000;
  in.Rvr10m = -2200;
  in.Values.ManualMor = 2000;
  in.Values.ManualRvr = -2200;
  in.Values.ManualCloudBase = {500, 500};
  in.Values.CrossMax2m = {3, 3, 3, 3};
  in.CeilingPresent = true;
  in.RefCeilingFlag = -1;
  in.SpeciWindThresholds = {-1, 5, 10, 15, 99999};
  in.SpeciMorThresholds = {99999, 5000, 3000, 1500, 800, -1};
  in.SpeciRvrThresholds = {99999, 800, 550, 300, -1};
  in.SpeciCloudBaseThresholds = {99999, 450, 300, 150, -1};
  in.SpeciBands = {{{10, 5, 9}, {1500, 3000, 9}, {800, 99999, 0}, {450, 99999, 0}}};
  auto list = [](std::initializer_list<float> v) {
    ostrel::ThresholdList l{};
    std::copy(v.begin(), v.end(), l.begin());
    return l;
  };
  ostrel::SpecialThresholds& t = in.Thresholds;
  t.SpecialCrossWindDay = t.SpecialCrossWindNight = list({4, -1, 5, 10, 9999});
  t.SpecialWindDay = t.SpecialWindNight = list({5, -1, 5, 10, 15, 9999});
  t.SpecialMorDay = t.SpecialMorNight = list({5, 99999, 1500, 800, 550, -1});
  t.SpecialRvrDay = t.SpecialRvrNight = list({4, 99999, 550, 300, -1});
  t.SpecialCloudBaseDay = t.SpecialCloudBaseNight = list({4, 99999, 300, 150, -1});
  in.SpecialBand = {{{-1, 5, 9}, {5, 10, 9}, {99999, 1500, 9}, {99999, 550, 9}, {99999, 300, 9}}};
  in.SpeciReferenceSent = true;
  in.SpecialReferenceSent = true;
  return in;
}

TEST(SpeciCheck, NothingCrossedNothingProposed) {
  const ReportInputs in = Watch();
  const CriteriaCheck c = ostrel::CheckSpeciProposal(in);
  EXPECT_TRUE(c.Compose.empty());
  EXPECT_TRUE(c.Messages.Items.empty());
  EXPECT_EQ(c.ReportArea, in.ReportArea);
  EXPECT_FALSE(c.MetarProposedLook);
  const CriteriaCheck s = ostrel::ProvSPECIAL(in);
  EXPECT_TRUE(s.Compose.empty());
  EXPECT_EQ(s.ReportArea, in.ReportArea);
}

// Until a report of its family has been sent since the start, a check has
// no reference: it proposes nothing, lights nothing and counts nothing.
TEST(CriteriaProposals, NoneBeforeAReportWasSent) {
  ReportInputs in = Watch();
  in.Mor10m = 1400;                             // SPECI: below 1500
  in.Values.ManualMor = 750;                    // SPECIAL: below 1500
  in.Values.CrossMax2m = {12, 12, 12, 12};      // SPECIAL: crosswind above 10
  in.SpeciBands[ostrel::SpeciMorRow].ImproveCount = 3;
  for (const bool sent : {false, true}) {
    in.SpeciReferenceSent = in.SpecialReferenceSent = sent;
    const CriteriaCheck speci = ostrel::CheckSpeciProposal(in);
    const CriteriaCheck special = ostrel::ProvSPECIAL(in);
    EXPECT_EQ(speci.Compose.empty(), !sent);
    EXPECT_EQ(special.Compose.empty(), !sent);
    EXPECT_EQ(speci.Messages.Items.empty(), !sent);
    EXPECT_EQ(special.Messages.Items.empty(), !sent);
    EXPECT_EQ(speci.ReportArea == in.ReportArea, !sent);
    EXPECT_EQ(special.ReportArea == in.ReportArea, !sent);
    EXPECT_EQ(speci.Held, sent ? ostrel::kMorDownCriterion : 0);
    EXPECT_EQ(special.Held, sent ? ostrel::kMorDownCriterion | ostrel::kCrossWindUpCriterion : 0);
    if (!sent) {
      EXPECT_EQ(speci.SpeciBands, in.SpeciBands);
      EXPECT_EQ(special.SpecialBand, in.SpecialBand);
    }
  }
}

// One proposal per crossing: minute after minute, a criterion proposes when
// it comes to hold, not while it goes on holding (its box stays lit), and
// again when it holds anew after it had ended; a second criterion coming to
// hold meanwhile proposes, with its own reason.
TEST(CriteriaProposals, OncePerCrossing) {
  struct Minute {
    int16_t mor;     // the MOR of both checks
    const char* gust;  // the 10-minute maximum wind of the SPECI check
    const char16_t* speci;    // the reason proposed, none: no proposal
    const char16_t* special;
  };
  const Minute minutes[] = {
      {2000, "9.0м/с", nullptr, nullptr},
      {1400, "9.0м/с", ostrel::kSpeciMorDown, ostrel::kSpeciMorDown},
      {1400, "9.0м/с", nullptr, nullptr},
      {1300, "9.0м/с", nullptr, nullptr},
      // Gusts (SPECI) and the wind (SPECIAL) up while the MOR stays low.
      {1300, "14.0м/с", ostrel::kSpeciGustsUp, ostrel::kSpeciWindUp},
      {1300, "14.0м/с", nullptr, nullptr},
      {2000, "9.0м/с", nullptr, nullptr},  // both back inside
      {1200, "9.0м/с", ostrel::kSpeciMorDown, ostrel::kSpeciMorDown},
  };
  ReportInputs in = Watch();
  in.References.SentMetarRef = {7.0F, 9.0F};
  in.Labels.L_Vsr10m.Caption = Q("8.0м/с");
  int m = 0;
  for (const Minute& minute : minutes) {
    SCOPED_TRACE(m++);
    in.Mor10m = minute.mor;
    in.Values.ManualMor = minute.mor;
    in.Labels.L_VMax10m.Caption = Q(minute.gust);
    in.ReportArea.LabelPrS.clear();
    in.ReportArea.lbSPLmotiv.clear();
    const CriteriaCheck speci = ostrel::CheckSpeciProposal(in);
    EXPECT_EQ(speci.Compose.empty(), minute.speci == nullptr);
    EXPECT_EQ(speci.Messages.Items.empty(), minute.speci == nullptr);
    EXPECT_EQ(speci.ReportArea.LabelPrS, minute.speci ? Phrase(minute.speci) : QString());
    EXPECT_EQ(speci.ReportArea.Panel.TextPB[1].Lit, minute.mor < 1500);
    in.SpeciBands = speci.SpeciBands;
    in.SpeciCriteriaHeld = speci.Held;
    const CriteriaCheck special = ostrel::ProvSPECIAL(in);
    EXPECT_EQ(special.Compose.empty(), minute.special == nullptr);
    EXPECT_EQ(special.ReportArea.lbSPLmotiv, minute.special ? Phrase(minute.special) : QString());
    EXPECT_EQ(special.ReportArea.Panel.TextPB[8].Lit, minute.mor < 1500);
    in.SpecialBand = special.SpecialBand;
    in.SpecialCriteriaHeld = special.Held;
    in.ReportArea.Panel = {};  // the boxes as the bands' display leaves them
  }
}

TEST(SpeciCheck, WindCriteriaAtTheirLimits) {
  struct Case {
    const char *dir, *mean, *max;
    const char16_t* phrase;  // none: no proposal
  };
  const Case cases[] = {
      {"040°", "5.0м/с", "6.0м/с", nullptr},  // 50°
      {"050°", "5.0м/с", "6.0м/с", nullptr},  // exactly 60°
      {"060°", "5.0м/с", "6.0м/с", ostrel::kSpeciWindDirection},
      {"060°", "4.4м/с", "6.0м/с", nullptr},
      {"350°", "11.0м/с", "12.0м/с", ostrel::kSpeciWindUp},
      {"350°", "10.9м/с", "12.0м/с", nullptr},
      {"350°", "1.0м/с", "2.0м/с", ostrel::kSpeciWindDown},
      {"", "1.0м/с", "2.0м/с", ostrel::kSpeciWindDown},
  };
  for (const Case& c : cases) {
    ReportInputs in = Watch();
    in.Labels.L_Fsr10m.Caption = Q(c.dir);
    in.Labels.L_Vsr10m.Caption = Q(c.mean);
    in.Labels.L_VMax10m.Caption = Q(c.max);
    const CriteriaCheck out = ostrel::CheckSpeciProposal(in);
    EXPECT_EQ(out.ReportArea.LabelPrS, c.phrase ? Phrase(c.phrase) : QString()) << c.dir << c.mean;
    EXPECT_EQ(out.ReportArea.Panel.TextP1[0].Lit, c.phrase == ostrel::kSpeciWindDirection) << c.dir;
  }
  // Gusts: a mean of 7.0 and a maximum of 9.0 sent; now 8.0 and 14.0.
  ReportInputs in = Watch();
  in.References.SentMetarRef = {7.0F, 9.0F};
  in.Labels.L_Vsr10m.Caption = Q("8.0м/с");
  in.Labels.L_VMax10m.Caption = Q("14.0м/с");
  EXPECT_EQ(ostrel::CheckSpeciProposal(in).ReportArea.LabelPrS, Phrase(ostrel::kSpeciGustsUp));
  in.Labels.L_VMax10m.Caption = Q("13.9м/с");
  EXPECT_TRUE(ostrel::CheckSpeciProposal(in).Compose.empty());
  // Nothing sent yet: no wind criterion.
  in = Watch();
  in.References.SentMetarWindDir = -99;
  in.References.SentMetarRef = {};
  in.Labels.L_Fsr10m.Caption = Q("180°");
  in.Labels.L_Vsr10m.Caption = Q("20.0м/с");
  EXPECT_TRUE(ostrel::CheckSpeciProposal(in).Compose.empty());
  // No wind meter at the end in use: no direction criterion.
  in = Watch();
  in.ActiveWindMeter = {0, 1};
  in.Labels.L_Fsr10m.Caption = Q("180°");
  EXPECT_TRUE(ostrel::CheckSpeciProposal(in).Compose.empty());
}

TEST(SpeciCheck, AProposalComposesTheSpecialThenTheSpeci) {
  ReportInputs in = Watch();
  in.Mor10m = 1400;
  in.ReportArea.lbSPLmotiv = QStringLiteral("old");
  const CriteriaCheck c = ostrel::CheckSpeciProposal(in);
  EXPECT_EQ(c.ReportArea.LabelPrS, Phrase(ostrel::kSpeciMorDown));
  EXPECT_EQ(c.ReportArea.lbSPLmotiv, Phrase(ostrel::kSpeciMorDown));
  EXPECT_TRUE(c.ReportArea.Panel.TextPB[1].Lit);
  EXPECT_TRUE(c.MetarProposedLook);
  EXPECT_TRUE(c.MetReportProposedLook);
  EXPECT_FALSE(c.SendMetReportEnabled);
  ostrel::OperatorMessages sound;
  sound.Sound(QStringLiteral("predlSpeci.wav"));
  EXPECT_EQ(c.Messages, sound);
  EXPECT_EQ(c.Compose, (std::vector<ostrel::ReportRequest>{{ostrel::kSpecialReport, false},
                                                           {ostrel::kSpeciReport, true}}));
  // Two criteria: the later one names the reason.
  in.References.SentMetarRef = {7.0F, 9.0F};
  in.Labels.L_Vsr10m.Caption = Q("8.0м/с");
  in.Labels.L_VMax10m.Caption = Q("14.0м/с");
  EXPECT_EQ(ostrel::CheckSpeciProposal(in).ReportArea.LabelPrS, Phrase(ostrel::kSpeciMorDown));
}

// Runs the SPECI check `minutes` times on `in`, carrying its counters; the
// reasons of each run.
QStringList SpeciMinutes(ReportInputs& in, int minutes) {
  QStringList reasons;
  for (int m = 0; m < minutes; ++m) {
    in.ReportArea.LabelPrS.clear();
    const CriteriaCheck c = ostrel::CheckSpeciProposal(in);
    in.SpeciBands = c.SpeciBands;
    reasons << c.ReportArea.LabelPrS;
  }
  return reasons;
}

TEST(SpeciCheck, ImprovementFiresAtTheNinthMinute) {
  ReportInputs in = Watch();
  in.Mor10m = 3000;  // not above the improvement threshold 3000
  EXPECT_EQ(SpeciMinutes(in, 12), QStringList(12, QString()));
  EXPECT_EQ(in.SpeciBands[ostrel::SpeciMorRow].ImproveCount, 9);
  in.Mor10m = 3500;
  const QStringList reasons = SpeciMinutes(in, 10);
  EXPECT_EQ(reasons.mid(0, 8), QStringList(8, QString()));
  EXPECT_EQ(reasons.mid(8), QStringList(2, Phrase(ostrel::kSpeciMorUp)));  // and again while it holds
  in.Mor10m = 2000;
  SpeciMinutes(in, 1);
  EXPECT_EQ(in.SpeciBands[ostrel::SpeciMorRow].ImproveCount, 9);

  // RVR 550 / 800: 800 counts; a missing RVR restarts the count.
  in = Watch();
  in.SpeciBands[ostrel::SpeciRvrRow] = {550, 800, 9};
  in.Rvr10m = 800;
  SpeciMinutes(in, 5);
  EXPECT_EQ(in.SpeciBands[ostrel::SpeciRvrRow].ImproveCount, 4);
  in.Rvr10m = -1000;
  EXPECT_EQ(SpeciMinutes(in, 1), QStringList{QString()});
  EXPECT_EQ(in.SpeciBands[ostrel::SpeciRvrRow].ImproveCount, 9);
  in.Rvr10m = 500;
  EXPECT_EQ(SpeciMinutes(in, 1), QStringList{Phrase(ostrel::kSpeciRvrDown)});
}

TEST(SpeciCheck, MorCodesAndRvr) {
  ReportInputs in = Watch();
  in.Mor10m = -1005;
  in.Values.ManualMor = -1006;  // the runway's MOR: "M"
  in.Rvr10m = 700;
  in.SpeciBands[ostrel::SpeciRvrRow] = {550, 800, 0};
  CriteriaCheck c = ostrel::CheckSpeciProposal(in);
  EXPECT_TRUE(c.ReportArea.Panel.TextPB[1].Lit);
  EXPECT_TRUE(c.ReportArea.Panel.TextPB[2].Lit);  // the RVR counts as 1
  EXPECT_EQ(c.ReportArea.LabelPrS, Phrase(ostrel::kSpeciRvrDown));
  // A missing MOR counts as above the range: no deterioration.
  in = Watch();
  in.Mor10m = -1000;
  in.SpeciBands[ostrel::SpeciMorRow] = {5000, 99999, 0};
  EXPECT_TRUE(ostrel::CheckSpeciProposal(in).Compose.empty());
}

TEST(SpeciCheck, CloudAmountAndCloudBase) {
  struct Case {
    bool ceiling;
    int16_t refCeiling, cloud;
    const char16_t* phrase;
  };
  const Case cases[] = {
      {true, 0, 240, ostrel::kCeilingAppeared},
      {true, 0, 450, nullptr},
      {true, 0, 8, nullptr},  // small: the cloud-base rule, no threshold crossed by 8
      {false, -1, 240, nullptr},  // counted down first
      {true, -1, 400, ostrel::kCloudBaseDown},
      {true, -1, -1003, ostrel::kCloudBaseDown},
      {false, 0, 100, nullptr},  // no ceiling: no cloud base criterion
  };
  for (const Case& c : cases) {
    ReportInputs in = Watch();
    in.CeilingPresent = c.ceiling;
    in.RefCeilingFlag = c.refCeiling;
    in.Values.ManualCloudBase = {c.cloud, c.cloud};
    in.SpeciBands[ostrel::SpeciCloudBaseRow] = {450, 99999, 2};
    const CriteriaCheck out = ostrel::CheckSpeciProposal(in);
    EXPECT_EQ(out.ReportArea.LabelPrS, c.phrase ? Phrase(c.phrase) : QString()) << c.cloud << c.ceiling;
  }
  // The ceiling gone: fires once the shared counter is spent.
  ReportInputs in = Watch();
  in.CeilingPresent = false;
  in.Values.ManualCloudBase = {240, 240};
  in.SpeciBands[ostrel::SpeciCloudBaseRow] = {150, 300, 2};
  EXPECT_EQ(SpeciMinutes(in, 3), (QStringList{QString(), QString(), Phrase(ostrel::kCeilingGone)}));
  // No cloud base (1): the improvement count restarts.
  in = Watch();
  in.SpeciBands[ostrel::SpeciCloudBaseRow] = {150, 300, 4};
  in.ManualCloudMode = false;  // no cloud meter: 1
  EXPECT_EQ(SpeciMinutes(in, 1), QStringList{QString()});
  EXPECT_EQ(in.SpeciBands[ostrel::SpeciCloudBaseRow].ImproveCount, 9);
}

TEST(SpeciCheck, ARowWithoutAListTakesNoPart) {
  // A refused list is never built: whatever the row holds, it fires nothing
  // and counts nothing.
  ReportInputs in = Watch();
  in.SpeciMorThresholds.clear();
  in.SpeciRvrThresholds.clear();
  in.SpeciCloudBaseThresholds.clear();
  in.Mor10m = 100;
  in.Rvr10m = 100;
  in.Values.ManualCloudBase = {60, 60};
  in.SpeciBands[ostrel::SpeciRvrRow] = {550, 800, 3};
  const CriteriaCheck c = ostrel::CheckSpeciProposal(in);
  EXPECT_TRUE(c.Compose.empty());
  EXPECT_EQ(c.SpeciBands, in.SpeciBands);
}

// ---- SPECIAL ----

QStringList SpecialMinutes(ReportInputs& in, int minutes) {
  QStringList reasons;
  for (int m = 0; m < minutes; ++m) {
    in.ReportArea.lbSPLmotiv.clear();
    const CriteriaCheck c = ostrel::ProvSPECIAL(in);
    in.SpecialBand = c.SpecialBand;
    reasons << c.ReportArea.lbSPLmotiv;
  }
  return reasons;
}

TEST(SpecialCheck, MorDeteriorationAndTheTenthCheck) {
  ReportInputs in = Watch();
  in.SpecialBand[ostrel::BandMor] = {1500, 800, 9};
  in.Values.ManualMor = 750;
  const CriteriaCheck c = ostrel::ProvSPECIAL(in);
  EXPECT_EQ(c.ReportArea.lbSPLmotiv, Phrase(ostrel::kSpeciMorDown));
  EXPECT_TRUE(c.ReportArea.Panel.TextPB[8].Lit);
  EXPECT_TRUE(c.MetReportProposedLook);
  EXPECT_FALSE(c.MetarProposedLook);
  EXPECT_TRUE(c.SendMetReportEnabled);
  ostrel::OperatorMessages sound;
  sound.Sound(QStringLiteral("predlSpecial.wav"));
  EXPECT_EQ(c.Messages, sound);
  EXPECT_EQ(c.Compose, (std::vector<ostrel::ReportRequest>{{ostrel::kSpecialReport, true}}));
  // 1500 (the edge included) for ten checks: the tenth fires.
  in.Values.ManualMor = 1500;
  const QStringList reasons = SpecialMinutes(in, 11);
  EXPECT_EQ(reasons.mid(0, 9), QStringList(9, QString()));
  EXPECT_EQ(reasons.mid(9), QStringList(2, Phrase(ostrel::kSpecialMorUp)));
}

TEST(SpecialCheck, WindAndCrosswindAtTheirLimits) {
  struct Case {
    const char* max;
    float cross;
    const char16_t* phrase;
    int box;
  };
  const Case cases[] = {
      {"14.5м/с", 3, ostrel::kSpeciWindUp, 9},
      {"14.49м/с", 3, nullptr, 0},
      {"9.0м/с", -12.6F, ostrel::kCrossWindUp, 5},
      {"9.0м/с", 9.49F, nullptr, 0},
      {"", 3, nullptr, 0},
  };
  for (const Case& c : cases) {
    ReportInputs in = Watch();
    in.SpecialBand[ostrel::BandWind] = {10, 15, 9};
    in.SpecialBand[ostrel::BandCrossWind] = {5, 10, 9};
    in.Labels.L_VMax10m.Caption = Q(c.max);
    in.Values.CrossMax2m = {c.cross, c.cross, c.cross, c.cross};
    const CriteriaCheck out = ostrel::ProvSPECIAL(in);
    EXPECT_EQ(out.ReportArea.lbSPLmotiv, c.phrase ? Phrase(c.phrase) : QString()) << c.max << " " << c.cross;
    if (c.phrase) {
      EXPECT_TRUE(out.ReportArea.Panel.TextPB[static_cast<size_t>(c.box)].Lit);
    }
  }
}

TEST(SpecialCheck, AMissingCrosswindNeitherCountsNorFires) {
  ReportInputs in = Watch();
  in.SpecialBand[ostrel::BandCrossWind] = {5, 10, 0};  // counted out before the outage
  in.ActiveWindMeter = {0, 1};
  EXPECT_EQ(SpecialMinutes(in, 3), QStringList(3, QString()));
  // Back with a crosswind below the improvement threshold: the count starts
  // again, so nothing fires at the first check.
  in.ActiveWindMeter = {1, 1};
  in.Values.CrossMax2m = {2, 2, 2, 2};
  const QStringList reasons = SpecialMinutes(in, 11);
  EXPECT_EQ(reasons.mid(0, 9), QStringList(9, QString()));
  EXPECT_EQ(reasons.mid(9), QStringList(2, Phrase(ostrel::kCrossWindDown)));
  // A value missing at a meter in use: the same.
  in.Values.CrossMax2m = {-1000, -1000, -1000, -1000};
  EXPECT_EQ(SpecialMinutes(in, 1), QStringList{QString()});
  EXPECT_EQ(in.SpecialBand[ostrel::BandCrossWind].ImproveCount, 9);
}

TEST(SpecialCheck, CloudRvrAndMissingValues) {
  ReportInputs in = Watch();
  in.Values.ManualCloudBase = {1, 1};  // no cloud-base value
  in.RefCeilingFlag = 0;
  in.SpecialBand[ostrel::BandCloudBase] = {300, 150, 9};
  EXPECT_EQ(SpecialMinutes(in, 1), QStringList{QString()});
  // The ceiling removed at 240 m: counted down, fires at 0.
  in = Watch();
  in.CeilingPresent = false;
  in.Values.ManualCloudBase = {240, 240};
  in.SpecialBand[ostrel::BandCloudBase].ImproveCount = 1;
  EXPECT_EQ(SpecialMinutes(in, 2), (QStringList{QString(), Phrase(ostrel::kCeilingGone)}));
  // Cloud base below the deterioration threshold; 8 m is left out.
  in = Watch();
  in.Values.ManualCloudBase = {200, 200};
  EXPECT_EQ(SpecialMinutes(in, 1), QStringList{Phrase(ostrel::kCloudBaseDown)});
  in.Values.ManualCloudBase = {8, 8};
  in.SpecialBand[ostrel::BandCloudBase] = {99999, 300, 9};
  EXPECT_EQ(SpecialMinutes(in, 1), QStringList{QString()});
  // RVR of the manual entry; none without a meter or manual entry.
  in = Watch();
  in.Values.ManualRvr = 500;
  EXPECT_EQ(SpecialMinutes(in, 1), QStringList{Phrase(ostrel::kSpeciRvrDown)});
  in.ManualMorMode = false;
  in.Values.Mor = {2000, 2000, 2000, 2000, 2000, 2000};
  in.ActiveMorMeter = {1, 0, 0};
  EXPECT_EQ(SpecialMinutes(in, 1), QStringList{QString()});
  in.ActiveMorMeter = {1, 1, 0};
  in.Values.Mor[1] = 2000;
  in.Values.Rvr[1] = 500;
  EXPECT_EQ(SpecialMinutes(in, 1), QStringList{Phrase(ostrel::kSpeciRvrDown)});
  in.Values.Rvr[1] = -1000;
  in.SpecialBand[ostrel::BandRvr].ImproveCount = 4;
  EXPECT_EQ(SpecialMinutes(in, 1), QStringList{QString()});
  EXPECT_EQ(in.SpecialBand[ostrel::BandRvr].ImproveCount, 4);  // a missing RVR counts nothing
}

TEST(SpecialCheck, AQuantityWithoutAListInUseTakesNoPart) {
  ReportInputs in = Watch();
  in.DayThresholdsInUse = false;
  in.Thresholds.SpecialWindNight[0] = 0;
  in.Thresholds.SpecialMorNight[0] = 0;
  in.SpecialBand[ostrel::BandWind] = {0, 0, 0};
  in.SpecialBand[ostrel::BandMor] = {0, 0, 0};
  in.Values.ManualMor = 100;
  EXPECT_TRUE(ostrel::ProvSPECIAL(in).Compose.empty());
  in.DayThresholdsInUse = true;  // the day lists hold thresholds
  EXPECT_FALSE(ostrel::ProvSPECIAL(in).Compose.empty());
}

}  // namespace
