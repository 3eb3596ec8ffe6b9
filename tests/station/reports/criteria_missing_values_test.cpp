// A missing value on either side of a SPECI or SPECIAL criterion. Every
// criterion, each in three columns: the reference and the current value both
// present (it proposes); the reference missing (the reports did not state the
// value: the bands are computed from the references the composers leave for
// it, as after a send); and the current value missing (the label or the value
// shows none).
// - A reference the report did not state lies on the safe side: a visibility
//   above the range, an RVR of 2001, a ceiling without height at 7500 m, the
//   MET REPORT's wind in the lowest band, no crosswind leaves its row as it
//   was. A value that comes back below the band's lower edge proposes the
//   fall; no rise is measured against it (no improvement box lit). The SPECI
//   wind compares with the sent report itself: nothing against no wind.
// - A current value nobody measured is no reading: it proposes nothing and
//   lights nothing.
#include <gtest/gtest.h>

#include <array>

#include "station/model/current_values.h"
#include "station/reports/criteria_bands.h"
#include "station/reports/criteria_check.h"

namespace criteria_missing_values {

using ostrel::CriteriaCheck;
using ostrel::Criterion;
using ostrel::PointMeterIndex;
using ostrel::ReportInputs;

ostrel::ThresholdList List(std::initializer_list<float> v) {
  ostrel::ThresholdList l{};
  std::copy(v.begin(), v.end(), l.begin());
  return l;
}

// The MOR of every point's main meter and the ten-minute MOR.
void SetMor(ReportInputs& in, int16_t mor) {
  in.Mor10m = mor;
  for (int point = 0; point <= 2; ++point) in.Values.Mor[static_cast<size_t>(PointMeterIndex(point, 1))] = mor;
}

// The RVR of the end in use (point 1, main meter) and the ten-minute RVR.
void SetRvr(ReportInputs& in, int16_t rvr) {
  in.Rvr10m = rvr;
  in.Values.Rvr[static_cast<size_t>(PointMeterIndex(1, 1))] = rvr;
}

void SetWind(ReportInputs& in, double speed, double gust) {
  in.Labels.Shown.Speed10m = speed;
  in.Labels.Shown.Gust10m = gust;
}

void SetCloudBase(ReportInputs& in, int16_t base) { in.Values.ManualCloudBase = {base, base}; }

// A quiet watch: both reports sent with the wind 350° 6 m/s (maximum 7),
// crosswind 3 m/s, MOR 1200 m, RVR 600 m and a ceiling at 400 m, and the
// current values the same: no criterion holds.
ReportInputs Quiet() {
  ReportInputs in;
  in.MaxMor = 6000;
  in.LightsStage = 2;
  in.DayThresholdsInUse = true;
  in.ActiveWindMeter = {1, 1};
  in.ActiveMorMeter = {1, 1, 1};
  in.ManualCloudMode = true;
  in.CeilingPresent = true;
  in.SpeciWindThresholds = {-1, 5, 10, 15, 99999};
  in.SpeciMorThresholds = {99999, 5000, 3000, 1500, 800, -1};
  in.SpeciRvrThresholds = {99999, 800, 550, 300, -1};
  in.SpeciCloudBaseThresholds = {99999, 450, 300, 150, -1};
  ostrel::SpecialThresholds& t = in.Thresholds;
  t.SpecialCrossWindDay = List({4, -1, 5, 10, 9999});
  t.SpecialWindDay = List({5, -1, 5, 10, 15, 9999});
  t.SpecialMorDay = List({5, 99999, 1500, 800, 550, -1});
  t.SpecialRvrDay = List({5, 99999, 800, 550, 300, -1});
  t.SpecialCloudBaseDay = List({5, 99999, 450, 300, 150, -1});

  ostrel::ReportReference& metar = in.References.LastMetarRef;
  metar = {6.0F, 7.0F, -1000.0F, 350, 1200, 1200, 600, 400, -1};
  in.References.LastMetReportRef = {6.0F, 7.0F, 3.0F, 350, 1200, 1200, 600, 400, -1};
  in.References.SentMetarWindDir = 350;
  // The SPECIAL bands as the start leaves them: each row between its list's
  // opening end marker and its first threshold.
  for (int row = ostrel::BandCrossWind; row <= ostrel::BandCloudBase; ++row) {
    const ostrel::ThresholdList& list = ostrel::SpecialListInUse(t, row, true);
    in.SpecialBand[static_cast<size_t>(row)] = {list[1], list[2], 0};
  }

  in.Labels.Shown.Direction10m = 350.0;
  SetWind(in, 6.0, 7.0);
  SetMor(in, 1200);
  SetRvr(in, 600);
  SetCloudBase(in, 400);
  in.Values.CrossMax2m = {3, 3, 3, 3};
  return in;
}

// Both reports sent: the reference of the SPECI check taken, both band tables
// computed and shown as the send does.
void Send(ReportInputs& in) {
  in.SpeciReferenceSent = in.SpecialReferenceSent = true;
  in.References.SentMetarRef = in.References.LastMetarRef;
  const ostrel::CriteriaBands speci = ostrel::ComputeMetarCriteriaBands(in);
  in.SpeciBands = speci.SpeciBands;
  in.ReportArea.Panel = speci.Panel;
  const ostrel::CriteriaBands special = ostrel::ComputeMetReportCriteriaBands(in);
  in.SpecialBand = special.SpecialBand;
  in.RefCeilingFlag = special.RefCeilingFlag;
  in.ReportArea.Panel = special.Panel;
}

// What `minutes` checks left, each as the main cycle runs them: the SPECI
// check, its result applied, then the SPECIAL check.
struct Outcome {
  uint16_t speciHeld = 0;    // at any check
  uint16_t specialHeld = 0;
  bool proposed = false;     // at any check
  bool lit = false;          // a threshold box lit at the end
  bool betterLit = false;    // an improvement box lit at the end
};

Outcome RunChecks(ReportInputs in, int minutes) {
  Outcome o;
  for (int m = 0; m < minutes; ++m) {
    const CriteriaCheck speci = ostrel::CheckSpeciProposal(in);
    in.SpeciCriteriaHeld = speci.Held;
    in.ReportArea = speci.ReportArea;
    in.SpeciBands = speci.SpeciBands;
    in.SpecialBand = speci.SpecialBand;
    const CriteriaCheck special = ostrel::ProvSPECIAL(in);
    in.SpecialCriteriaHeld = special.Held;
    in.ReportArea = special.ReportArea;
    in.SpeciBands = special.SpeciBands;
    in.SpecialBand = special.SpecialBand;
    o.speciHeld = static_cast<uint16_t>(o.speciHeld | speci.Held);
    o.specialHeld = static_cast<uint16_t>(o.specialHeld | special.Held);
    o.proposed = o.proposed || !speci.Compose.empty() || !special.Compose.empty();
  }
  const ostrel::ThresholdPanel& p = in.ReportArea.Panel;
  for (const ostrel::PanelBox& box : p.TextPB) o.lit = o.lit || box.Lit;
  for (const ostrel::PanelBox& box : p.TextPG) o.betterLit = o.betterLit || box.Lit;
  o.lit = o.lit || o.betterLit;
  for (const ostrel::PanelBox& box : p.TextP1) o.lit = o.lit || box.Lit;
  return o;
}

// ---- What each column changes ----

// The references the composers leave for a value the reports could not
// state: the METAR's "/////MPS" (and the send's direction of none), the MET
// REPORT's "/////MPS" at the touchdown zone, no crosswind, no visibility
// (then no RVR either), no RVR where one is due, a ceiling without height.
void NoWindReference(ReportInputs& in) {
  for (ostrel::ReportReference* r : {&in.References.LastMetarRef, &in.References.LastMetReportRef}) {
    r->MeanSpeed = r->MaxSpeed = -1000;
    r->Direction = -1000;
  }
  in.References.SentMetarWindDir = -99;
}
void NoCrossWindReference(ReportInputs& in) { in.References.LastMetReportRef.CrosswindMax = -1000; }
void NoMorReference(ReportInputs& in) {
  for (ostrel::ReportReference* r : {&in.References.LastMetarRef, &in.References.LastMetReportRef}) {
    r->Visibility = r->RunwayVisibility = r->Rvr = -1000;
  }
}
void NoRvrReference(ReportInputs& in) {
  in.References.LastMetarRef.Rvr = -1000;
  in.References.LastMetReportRef.Rvr = -1012;  // the meter's "////M"
}
void NoCloudBaseReference(ReportInputs& in) {
  in.References.LastMetarRef.CloudBase = 1;  // "BKN///"
  in.References.LastMetReportRef.CloudBase = -1000;
}

// The current values the labels and meters give as none.
void NoWindNow(ReportInputs& in) {
  in.Labels.Shown.Direction10m.reset();
  in.Labels.Shown.Speed10m.reset();
  in.Labels.Shown.Gust10m.reset();
}
void NoCrossWindNow(ReportInputs& in) { in.Values.CrossMax2m = {-1000, -1000, -1000, -1000}; }
void NoMorNow(ReportInputs& in) { SetMor(in, -1000); }
void NoRvrNow(ReportInputs& in) {
  in.Rvr10m = -1000;
  in.Values.Rvr[static_cast<size_t>(PointMeterIndex(1, 1))] = -1012;
}
void NoCloudBaseNow(ReportInputs& in) { SetCloudBase(in, -1000); }  // the observer's "none"

struct Case {
  const char* name;
  bool speci;  // the SPECI check's criterion, else the SPECIAL check's
  Criterion criterion;
  int minutes;                         // checks in a row (improvements persist)
  void (*reference)(ReportInputs&);    // the references of the case, or none
  void (*change)(ReportInputs&);       // the current values that cross
  void (*noReference)(ReportInputs&);  // the reports without the value
  void (*noCurrent)(ReportInputs&);    // no reading now
  bool withoutReference;               // still proposed when the reference is missing
};

void Nothing(ReportInputs&) {}
void NoCeilingReported(ReportInputs& in) {
  in.References.LastMetarRef.CeilingFlag = in.References.LastMetReportRef.CeilingFlag = 0;
}
void CrossWindOf7(ReportInputs& in) { in.References.LastMetReportRef.CrosswindMax = 7; }

const Case kCases[] = {
    // The SPECI check.
    {"SPECI wind direction", true, ostrel::kWindDirectionCriterion, 1, Nothing,
     [](ReportInputs& in) { in.Labels.Shown.Direction10m = 60.0; }, NoWindReference, NoWindNow, false},
    {"SPECI wind up", true, ostrel::kWindUpCriterion, 1, Nothing, [](ReportInputs& in) { SetWind(in, 11, 12); },
     NoWindReference, NoWindNow, false},
    {"SPECI wind down", true, ostrel::kWindDownCriterion, 1, Nothing, [](ReportInputs& in) { SetWind(in, 1, 2); },
     NoWindReference, NoWindNow, false},
    {"SPECI gusts up", true, ostrel::kGustsUpCriterion, 1, Nothing, [](ReportInputs& in) { SetWind(in, 7, 14); },
     NoWindReference, NoWindNow, false},
    {"SPECI MOR down", true, ostrel::kMorDownCriterion, 1, Nothing, [](ReportInputs& in) { SetMor(in, 700); },
     NoMorReference, NoMorNow, true},
    {"SPECI MOR up", true, ostrel::kMorUpCriterion, 10, Nothing, [](ReportInputs& in) { SetMor(in, 1600); },
     NoMorReference, NoMorNow, false},
    {"SPECI RVR down", true, ostrel::kRvrDownCriterion, 1, Nothing, [](ReportInputs& in) { SetRvr(in, 500); },
     NoRvrReference, NoRvrNow, true},
    {"SPECI RVR up", true, ostrel::kRvrUpCriterion, 10, Nothing, [](ReportInputs& in) { SetRvr(in, 800); },
     NoRvrReference, NoRvrNow, false},
    {"SPECI ceiling appeared", true, ostrel::kCeilingAppearedCriterion, 1, NoCeilingReported,
     [](ReportInputs& in) { SetCloudBase(in, 250); }, NoCloudBaseReference, NoCloudBaseNow, true},
    {"SPECI ceiling gone", true, ostrel::kCeilingGoneCriterion, 10, Nothing,
     [](ReportInputs& in) {
       in.CeilingPresent = false;
       SetCloudBase(in, 250);
     },
     NoCloudBaseReference, NoCloudBaseNow, true},
    {"SPECI cloud base down", true, ostrel::kCloudBaseDownCriterion, 1, Nothing,
     [](ReportInputs& in) { SetCloudBase(in, 250); }, NoCloudBaseReference, NoCloudBaseNow, true},
    {"SPECI cloud base up", true, ostrel::kCloudBaseUpCriterion, 10, Nothing,
     [](ReportInputs& in) { SetCloudBase(in, 500); }, NoCloudBaseReference, NoCloudBaseNow, false},
    // The SPECIAL check.
    {"SPECIAL ceiling appeared", false, ostrel::kCeilingAppearedCriterion, 1, NoCeilingReported,
     [](ReportInputs& in) { SetCloudBase(in, 250); }, NoCloudBaseReference, NoCloudBaseNow, true},
    {"SPECIAL ceiling gone", false, ostrel::kCeilingGoneCriterion, 10, Nothing,
     [](ReportInputs& in) {
       in.CeilingPresent = false;
       SetCloudBase(in, 250);
     },
     NoCloudBaseReference, NoCloudBaseNow, true},
    {"SPECIAL cloud base down", false, ostrel::kCloudBaseDownCriterion, 1, Nothing,
     [](ReportInputs& in) { SetCloudBase(in, 250); }, NoCloudBaseReference, NoCloudBaseNow, true},
    {"SPECIAL cloud base up", false, ostrel::kCloudBaseUpCriterion, 10, Nothing,
     [](ReportInputs& in) { SetCloudBase(in, 500); }, NoCloudBaseReference, NoCloudBaseNow, false},
    {"SPECIAL MOR down", false, ostrel::kMorDownCriterion, 1, Nothing, [](ReportInputs& in) { SetMor(in, 700); },
     NoMorReference, NoMorNow, true},
    {"SPECIAL MOR up", false, ostrel::kMorUpCriterion, 10, Nothing, [](ReportInputs& in) { SetMor(in, 1600); },
     NoMorReference, NoMorNow, false},
    {"SPECIAL RVR down", false, ostrel::kRvrDownCriterion, 1, Nothing, [](ReportInputs& in) { SetRvr(in, 500); },
     NoRvrReference, NoRvrNow, true},
    {"SPECIAL RVR up", false, ostrel::kRvrUpCriterion, 10, Nothing, [](ReportInputs& in) { SetRvr(in, 800); },
     NoRvrReference, NoRvrNow, false},
    {"SPECIAL wind up", false, ostrel::kWindUpCriterion, 1, Nothing, [](ReportInputs& in) { SetWind(in, 9, 12); },
     NoWindReference, NoWindNow, true},
    {"SPECIAL wind down", false, ostrel::kWindDownCriterion, 10, Nothing,
     [](ReportInputs& in) { SetWind(in, 1, 2); }, NoWindReference, NoWindNow, false},
    {"SPECIAL crosswind up", false, ostrel::kCrossWindUpCriterion, 1, Nothing,
     [](ReportInputs& in) { in.Values.CrossMax2m = {6, 6, 6, 6}; }, NoCrossWindReference, NoCrossWindNow, true},
    {"SPECIAL crosswind down", false, ostrel::kCrossWindDownCriterion, 10, CrossWindOf7,
     [](ReportInputs& in) { in.Values.CrossMax2m = {2, 2, 2, 2}; }, NoCrossWindReference, NoCrossWindNow, false},
};

TEST(CriteriaMissingValues, QuietWatchProposesNothing) {
  ReportInputs in = Quiet();
  Send(in);
  const Outcome o = RunChecks(in, 10);
  EXPECT_EQ(o.speciHeld, 0);
  EXPECT_EQ(o.specialHeld, 0);
  EXPECT_FALSE(o.proposed);
  EXPECT_FALSE(o.lit);
}

TEST(CriteriaMissingValues, AMissingReferenceOnTheSafeSideAMissingReadingJudgesNothing) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    const auto held = [&c](const Outcome& o) { return ((c.speci ? o.speciHeld : o.specialHeld) & c.criterion) != 0; };
    const auto outcome = [&c](bool noReference, bool noCurrent) {
      ReportInputs in = Quiet();
      c.reference(in);
      if (noReference) c.noReference(in);
      Send(in);
      c.change(in);
      if (noCurrent) c.noCurrent(in);
      return RunChecks(in, c.minutes);
    };

    const Outcome both = outcome(false, false);
    EXPECT_TRUE(held(both));
    EXPECT_TRUE(both.proposed);

    // Without a reference a fall is proposed where the missing value lies
    // above the current one; no rise is measured, no improvement box lit.
    const Outcome noReference = outcome(true, false);
    EXPECT_EQ(held(noReference), c.withoutReference) << "without a reference";
    if (c.withoutReference) {
      EXPECT_TRUE(noReference.proposed) << "without a reference";
    }
    EXPECT_FALSE(noReference.betterLit) << "without a reference";

    const Outcome noCurrent = outcome(false, true);
    EXPECT_FALSE(held(noCurrent)) << "without a current value";
    EXPECT_FALSE(noCurrent.proposed) << "without a current value";
    EXPECT_FALSE(noCurrent.lit) << "without a current value";
  }
}

// CAVOK states its visibility (10 km or more) and that no ceiling and no RVR
// are of concern: a reference, unlike a missing visibility. Fog after a
// CAVOK report proposes.
TEST(CriteriaMissingValues, CavokIsAReference) {
  ReportInputs in = Quiet();
  for (ostrel::ReportReference* r : {&in.References.LastMetarRef, &in.References.LastMetReportRef}) {
    r->Visibility = 9999;  // as the composers leave CAVOK
    r->RunwayVisibility = r->Rvr = r->CloudBase = -1000;
    r->CeilingFlag = 0;
  }
  in.CeilingPresent = false;
  Send(in);
  SetMor(in, 1000);
  SetRvr(in, 700);
  const Outcome o = RunChecks(in, 1);
  EXPECT_NE(o.speciHeld & ostrel::kMorDownCriterion, 0);
  EXPECT_NE(o.speciHeld & ostrel::kRvrDownCriterion, 0);
  EXPECT_NE(o.specialHeld & ostrel::kMorDownCriterion, 0);
  EXPECT_NE(o.specialHeld & ostrel::kRvrDownCriterion, 0);
  EXPECT_TRUE(o.proposed);
}

}  // namespace criteria_missing_values
