#include "station/reports/criteria_check.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "common/value_codes.h"
#include "platform/numtext.h"
#include "station/model/value_helpers.h"
#include "station/reports/criteria_bands.h"
#include "station/reports/report_compose.h"
#include "station/reports/report_text.h"

namespace ostrel {

namespace {

// A check that has decided nothing yet: everything as it came in.
CriteriaCheck NothingDecided(const ReportInputs& in) {
  CriteriaCheck out;
  out.ReportArea = in.ReportArea;
  out.SpeciBands = in.SpeciBands;
  out.SpecialBand = in.SpecialBand;
  return out;
}

// A number a label shows, as the checks take it: single precision. Only
// for a label that shows one: an empty label is no reading, never 0.
float Reading(const ShownNumber& shown) { return static_cast<float>(*shown); }

// One run of a check: every criterion that holds lights its box and is
// noted; one that did not hold at the check before is a new crossing, and
// names the reason (the last one stays).
class Verdict {
 public:
  Verdict(CriteriaCheck& out, QString& reason, uint16_t heldBefore)
      : out_(out), reason_(reason), heldBefore_(heldBefore) {}
  void Fire(const char16_t* phrase, Criterion criterion, PanelBox* box = nullptr) {
    out_.Held = static_cast<uint16_t>(out_.Held | criterion);
    if (box != nullptr) box->Lit = true;
    if ((heldBefore_ & criterion) != 0) return;
    crossed_ = true;
    reason_ = QString::fromUtf16(phrase);
  }
  // A criterion came to hold at this check.
  bool Crossed() const { return crossed_; }
  PanelBox* Worse(size_t box) { return &out_.ReportArea.Panel.TextPB[box]; }
  PanelBox* Better(size_t box) { return &out_.ReportArea.Panel.TextPG[box]; }

 private:
  CriteriaCheck& out_;
  QString& reason_;
  uint16_t heldBefore_;
  bool crossed_ = false;
};

// The SPECI improvement count: a value beyond the threshold counts down and
// fires when the count reaches 0, and again at every later check while the
// value stays beyond it; back inside the band it starts again at 9. A
// counter at 0 is no improvement threshold in force, so a count that has run
// out stands at -1.
bool SpeciImprovement(int16_t& count, bool beyond) {
  if (count == 0) return false;
  if (!beyond) {
    count = 9;
    return false;
  }
  if (count > 0) --count;
  if (count > 0) return false;
  count = -1;
  return true;
}

// The SPECIAL persistence rule: beyond the threshold a counter at 0 or
// below fires, else it counts down; back inside the band it starts again.
bool SpecialPersistence(float& count, bool beyond) {
  if (!beyond) {
    count = 9;
    return false;
  }
  if (count <= 0) return true;
  count -= 1;
  return false;
}

// ---- The SPECI check ----

// The wind against the last sent METAR/SPECI: a direction or speed it did
// not state (-99, -1000) and a ten-minute value not shown take no part.
void SpeciWind(const ReportInputs& in, Verdict& v, CriteriaCheck& out) {
  const ShownNumbers& l = in.Labels.Shown;
  const bool haveDir = l.Direction10m.has_value();
  const bool haveSpeed = l.Speed10m.has_value();
  const int16_t sentDir = in.References.SentMetarWindDir;
  if (!haveSpeed) return;
  const float speed = Reading(l.Speed10m);
  if (haveDir && in.ActiveWindMeter[static_cast<size_t>(in.CourseIndex & 1)] != 0 && sentDir != -99) {
    const double dir = *l.Direction10m;
    const int32_t turned = zv::CLng(sentDir - dir + 900);
    const int32_t d = std::abs(turned % 360 - 180);
    if (d > 60 && speed >= 4.5F) {
      v.Fire(kSpeciWindDirection, kWindDirectionCriterion);
      out.ReportArea.Panel.TextP1[0].Lit = true;
      out.ReportArea.Panel.TextP1[1].Lit = true;
    }
  }
  const ReportReference& sent = in.References.SentMetarRef;
  if (sent.MeanSpeed == zv::NoData) return;
  const float change = speed - sent.MeanSpeed;
  if (change >= 5) v.Fire(kSpeciWindUp, kWindUpCriterion);
  if (change <= -5) v.Fire(kSpeciWindDown, kWindDownCriterion);
  if (!l.Gust10m || sent.MaxSpeed == zv::NoData) return;
  const float max = Reading(l.Gust10m);
  if ((sent.MeanSpeed >= 7.0F || speed >= 6.5F) && max - speed >= 5.0F && max - sent.MaxSpeed >= 5.0F) {
    v.Fire(kSpeciGustsUp, kGustsUpCriterion);
  }
}

// MOR; returns the MOR-code flag the RVR follows. A MOR nobody measured is
// no reading: nothing fires, an improvement count starts again (as for a
// missing RVR).
bool SpeciMor(const ReportInputs& in, Verdict& v, CriteriaCheck& out) {
  float x = in.Mor10m;
  bool morCode = false;
  if (in.Mor10m == -1004) x = in.MaxMor + 1;
  if (IsMorShownCode(in.Mor10m) || in.Mor10m == 0) {
    x = 1;
    morCode = IsMorShownCode(RunwayVisibilityInUse(in.Values, in.ActiveMorMeter, in.ManualMorMode, in.CourseIndex));
  }
  if (in.SpeciMorThresholds.empty()) return morCode;
  SpeciBandRow& band = out.SpeciBands[SpeciMorRow];
  if (IsMorMissing(in.Mor10m)) {
    SpeciImprovement(band.ImproveCount, false);
    return morCode;
  }
  if (x >= 1 && x < band.WorseThreshold) v.Fire(kSpeciMorDown, kMorDownCriterion, v.Worse(1));
  if (SpeciImprovement(band.ImproveCount, x > band.BetterThreshold)) v.Fire(kSpeciMorUp, kMorUpCriterion, v.Better(1));
  return morCode;
}

void SpeciRvr(const ReportInputs& in, bool morCode, Verdict& v, CriteriaCheck& out) {
  if (in.SpeciRvrThresholds.empty()) return;
  SpeciBandRow& band = out.SpeciBands[SpeciRvrRow];
  // An RVR nobody measured is no reading: nothing fires, the improvement
  // count starts again.
  const int16_t rvr = IsRvrMissing(in.Rvr10m) ? static_cast<int16_t>(zv::NoData) : in.Rvr10m;
  float x = rvr;
  if (rvr != -1000) {
    if (rvr == -1009 || rvr == 0) {
      x = 1;
    } else if (rvr < 0) {
      x = 2001;
    } else if (morCode) {
      x = 1;
    }
    if (x < band.WorseThreshold) v.Fire(kSpeciRvrDown, kRvrDownCriterion, v.Worse(2));
  }
  if (SpeciImprovement(band.ImproveCount, x >= band.BetterThreshold)) v.Fire(kSpeciRvrUp, kRvrUpCriterion, v.Better(2));
}

// The cloud amount and base. A base nobody measured (1; the observer's
// -1000 in manual mode) is no reading: neither the change of ceiling nor the
// base is judged by it.
void SpeciCloud(const ReportInputs& in, Verdict& v, CriteriaCheck& out) {
  float x = CloudBaseInUse(in.Values, in.ActiveCloudMeter, in.ManualCloudMode, in.CourseIndex);
  if (x == -1000) x = 1;
  if (x == -1008 || x == -1002 || x == -1001) x = 7501;
  if (x == -1003) x = 0;
  const bool small = x > 0 && x <= 10;
  SpeciBandRow& band = out.SpeciBands[SpeciCloudBaseRow];
  if (!small && (in.RefCeilingFlag != 0) != in.CeilingPresent) {
    if (x >= 300) return;
    if (in.CeilingPresent) {
      v.Fire(kCeilingAppeared, kCeilingAppearedCriterion);
    } else if (band.ImproveCount > 0) {
      --band.ImproveCount;
    } else {
      v.Fire(kCeilingGone, kCeilingGoneCriterion);
    }
    return;
  }
  if (!in.CeilingPresent || in.SpeciCloudBaseThresholds.empty()) return;
  if (!small && x < band.WorseThreshold) v.Fire(kCloudBaseDown, kCloudBaseDownCriterion, v.Worse(3));
  if (SpeciImprovement(band.ImproveCount, x >= band.BetterThreshold)) {
    v.Fire(kSpeciCloudBaseUp, kCloudBaseUpCriterion, v.Better(3));
  }
}

// ---- The SPECIAL check ----

bool Takes(const ReportInputs& in, int row) {
  return HoldsThresholds(SpecialListInUse(in.Thresholds, row, in.DayThresholdsInUse));
}

// As the SPECI's: no reading (1, -1000) judges nothing.
void SpecialCloud(const ReportInputs& in, Verdict& v, CriteriaCheck& out) {
  const float x = CloudBaseInUse(in.Values, in.ActiveCloudMeter, in.ManualCloudMode, in.CourseIndex);
  if (x == 1 || x == -1000) return;
  SpecialBandRecord& band = out.SpecialBand[BandCloudBase];
  if (!(x > 0 && x <= 10) && (in.RefCeilingFlag != 0) != in.CeilingPresent) {
    if (x >= 300) return;
    if (in.CeilingPresent) {
      v.Fire(kCeilingAppeared, kCeilingAppearedCriterion);
    } else if (band.ImproveCount <= 0) {
      v.Fire(kCeilingGone, kCeilingGoneCriterion);
    } else {
      band.ImproveCount -= 1;
    }
    return;
  }
  if (!in.CeilingPresent || !Takes(in, BandCloudBase)) return;
  if (!(x > 0 && x < 10) && x < band.WorseThreshold) v.Fire(kCloudBaseDown, kCloudBaseDownCriterion, v.Worse(6));
  if (SpecialPersistence(band.ImproveCount, x >= band.BetterThreshold)) {
    v.Fire(kSpecialCloudBaseUp, kCloudBaseUpCriterion, v.Better(6));
  }
}

// MOR; returns the MOR-code flag the RVR follows. A MOR nobody measured is
// no reading: nothing fires or counts (as for a missing RVR).
bool SpecialMor(const ReportInputs& in, Verdict& v, CriteriaCheck& out) {
  const float lowest = LowestMorForReport(in.Values, in.ActiveMorMeter, in.ManualMorMode, in.MaxMor);
  float x = lowest;
  bool morCode = false;
  if (lowest == -1004) x = in.MaxMor + 1;
  if (lowest == -1005 || lowest == -1006) {
    x = 1;
    morCode = IsMorShownCode(RunwayVisibilityInUse(in.Values, in.ActiveMorMeter, in.ManualMorMode, in.CourseIndex));
  }
  if (!Takes(in, BandMor)) return morCode;
  SpecialBandRecord& band = out.SpecialBand[BandMor];
  if (IsMorMissing(static_cast<int>(lowest))) return morCode;
  if (x >= 1 && x < band.WorseThreshold) v.Fire(kSpeciMorDown, kMorDownCriterion, v.Worse(8));
  if (SpecialPersistence(band.ImproveCount, x >= band.BetterThreshold)) {
    v.Fire(kSpecialMorUp, kMorUpCriterion, v.Better(8));
  }
  return morCode;
}

void SpecialRvr(const ReportInputs& in, bool morCode, Verdict& v, CriteriaCheck& out) {
  if (!Takes(in, BandRvr)) return;
  const int point = in.CourseIndex + 1;
  const int16_t meter = in.ActiveMorMeter[static_cast<size_t>(point)];
  int16_t rvr = 0;
  if (in.ManualMorMode) {
    rvr = in.Values.ManualRvr;
  } else if (meter == 1 || meter == 2) {
    rvr = in.Values.Rvr[static_cast<size_t>(PointMeterIndex(point, meter))];
  } else {
    return;  // no RVR at the end in use
  }
  if (IsRvrMissing(rvr)) return;  // no reading: the counter keeps its value
  float x = rvr;
  if (rvr == 1 || rvr == -1009 || rvr == 0) {
    x = 1;
  } else if (rvr < 0) {
    x = 2001;
  } else if (morCode) {
    x = 1;
  }
  SpecialBandRecord& band = out.SpecialBand[BandRvr];
  if (x < band.WorseThreshold) v.Fire(kSpeciRvrDown, kRvrDownCriterion, v.Worse(7));
  if (SpecialPersistence(band.ImproveCount, x >= band.BetterThreshold)) {
    v.Fire(kSpecialRvrUp, kRvrUpCriterion, v.Better(7));
  }
}

void SpecialWind(const ReportInputs& in, Verdict& v, CriteriaCheck& out) {
  const ShownNumber& gust = in.Labels.Shown.Gust10m;
  if (!gust || !Takes(in, BandWind)) return;
  SpecialBandRecord& band = out.SpecialBand[BandWind];
  const float w = RoundHalfUp(Reading(gust));
  if (w >= band.WorseThreshold) v.Fire(kSpeciWindUp, kWindUpCriterion, v.Worse(9));
  if (SpecialPersistence(band.ImproveCount, w < band.BetterThreshold)) {
    v.Fire(kSpeciWindDown, kWindDownCriterion, v.Better(9));
  }
}

void SpecialCrossWind(const ReportInputs& in, Verdict& v, CriteriaCheck& out) {
  if (!Takes(in, BandCrossWind)) return;
  SpecialBandRecord& band = out.SpecialBand[BandCrossWind];
  const int end = (in.CourseIndex & 1) + 1;
  const int16_t meter = in.ActiveWindMeter[static_cast<size_t>(end - 1)];
  const float cross =
      meter == 1 || meter == 2 ? in.Values.CrossMax2m[static_cast<size_t>(EndMeterIndex(end, meter))] : -1000;
  if (cross == -1000) {
    // No crosswind (no meter at the end in use, or no value): nothing
    // counts down or fires; the count starts again when values return.
    band.ImproveCount = 9;
    return;
  }
  const float c = std::fabs(RoundHalfUp(cross));
  if (c >= band.WorseThreshold) v.Fire(kCrossWindUp, kCrossWindUpCriterion, v.Worse(5));
  if (SpecialPersistence(band.ImproveCount, c < band.BetterThreshold)) {
    v.Fire(kCrossWindDown, kCrossWindDownCriterion, v.Better(5));
  }
}

}  // namespace

std::vector<ReportRequest> MinuteCompositions(const CriteriaCheck& speci, const CriteriaCheck& special) {
  const auto isSpecial = [](const ReportRequest& r) { return r.Kind == kSpecialReport; };
  const bool specialProposed = std::any_of(special.Compose.begin(), special.Compose.end(), isSpecial);
  std::vector<ReportRequest> out;
  for (const ReportRequest& r : speci.Compose) {
    if (!(specialProposed && isSpecial(r))) out.push_back(r);
  }
  out.insert(out.end(), special.Compose.begin(), special.Compose.end());
  return out;
}

CriteriaCheck CheckSpeciProposal(const ReportInputs& in) {
  CriteriaCheck out = NothingDecided(in);
  // No METAR or SPECI sent since the start: nothing to measure against.
  if (!in.SpeciReferenceSent) return out;
  Verdict v(out, out.ReportArea.LabelPrS, in.SpeciCriteriaHeld);
  SpeciWind(in, v, out);
  const bool morCode = SpeciMor(in, v, out);
  SpeciRvr(in, morCode, v, out);
  SpeciCloud(in, v, out);
  if (!v.Crossed()) return out;
  out.MetarProposedLook = true;
  out.MetReportProposedLook = true;
  out.Messages.Sound(QStringLiteral("predlSpeci.wav"));
  out.ReportArea.lbSPLmotiv = out.ReportArea.LabelPrS;
  out.Compose = {{kSpecialReport, false}, {kSpeciReport, true}};
  return out;
}

CriteriaCheck ProvSPECIAL(const ReportInputs& in) {
  CriteriaCheck out = NothingDecided(in);
  // No report sent since the start: nothing to measure against.
  if (!in.SpecialReferenceSent) return out;
  Verdict v(out, out.ReportArea.lbSPLmotiv, in.SpecialCriteriaHeld);
  SpecialCloud(in, v, out);
  const bool morCode = SpecialMor(in, v, out);
  SpecialRvr(in, morCode, v, out);
  SpecialWind(in, v, out);
  SpecialCrossWind(in, v, out);
  if (!v.Crossed()) return out;
  out.MetReportProposedLook = true;
  out.SendMetReportEnabled = true;
  out.Messages.Sound(QStringLiteral("predlSpecial.wav"));
  out.Compose = {{kSpecialReport, true}};
  return out;
}

}  // namespace ostrel
