#include "station/reports/criteria_bands.h"

#include <QString>

#include <algorithm>
#include <cmath>

#include "common/value_codes.h"
#include "platform/numtext.h"

namespace ostrel {

namespace {

CriteriaBands BandsAsTheyAre(const ReportInputs& in) {
  return {in.SpeciBands, in.SpecialBand, in.RefCeilingFlag, in.ReportArea.Panel};
}

// The panel box of each SPECIAL row (crosswind, wind speed, MOR, RVR, cloud
// base) and whether its list rises.
struct SpecialRowLook {
  int Box;
  bool Rising;
};
constexpr std::array<SpecialRowLook, 5> kSpecialRows = {{{5, true}, {9, true}, {8, false}, {7, false}, {6, false}}};

void Unlit(PanelBox& box) {
  box.Text.clear();
  box.Lit = false;
}

// The SPECI boxes of `row` from its band; the counter 9 where the
// improvement threshold is one of the list's thresholds (an end marker is
// neither shown nor counted).
void ShowSpeciRow(const std::vector<int32_t>& list, SpeciBandRow& band, PanelBox& worse, PanelBox& better) {
  for (size_t i = 1; i + 1 < list.size(); ++i) {
    const auto threshold = static_cast<float>(list[i]);
    if (band.WorseThreshold == threshold) worse.Text = QString::number(list[i]);
    if (band.BetterThreshold == threshold) {
      better.Text = QString::number(list[i]);
      band.ImproveCount = 9;
    }
  }
}

void ShowSpeci(const ReportInputs& in, CriteriaBands& out) {
  ThresholdPanel& panel = out.Panel;
  panel.TextP1[0].Lit = false;
  panel.TextP1[1].Lit = false;
  for (int row = SpeciWindRow; row <= SpeciCloudBaseRow; ++row) {
    const std::vector<int32_t>& list = SpeciListOf(in, row);
    if (list.empty()) continue;
    const auto r = static_cast<size_t>(row);
    Unlit(panel.TextPB[r]);
    Unlit(panel.TextPG[r]);
    SpeciBandRow& band = out.SpeciBands[r];
    if (band.NoReference) {
      // No band: nothing shown, no improvement counted (the cloud base's
      // counter, shared with the disappearance of a ceiling, is kept).
      if (row != SpeciCloudBaseRow) band.ImproveCount = 0;
      continue;
    }
    if (row == SpeciCloudBaseRow) {
      // The cloud base shows only with a ceiling, and its counter, shared
      // with the disappearance of the ceiling, is not cleared first.
      if (in.CeilingPresent) ShowSpeciRow(list, band, panel.TextPB[r], panel.TextPG[r]);
      continue;
    }
    band.ImproveCount = 0;
    ShowSpeciRow(list, band, panel.TextPB[r], panel.TextPG[r]);
  }
}

void ShowSpecial(const ReportInputs& in, CriteriaBands& out) {
  ThresholdPanel& panel = out.Panel;
  for (size_t b = 5; b <= 9; ++b) {
    Unlit(panel.TextPB[b]);
    Unlit(panel.TextPG[b]);
  }
  for (int row = BandCrossWind; row <= BandCloudBase; ++row) {
    if (!HoldsThresholds(SpecialListInUse(in.Thresholds, row, in.DayThresholdsInUse))) continue;
    if (row == BandCloudBase && !in.CeilingPresent) continue;
    if (out.SpecialBand[static_cast<size_t>(row)].NoReference) continue;
    const SpecialRowLook& look = kSpecialRows[static_cast<size_t>(row)];
    const SpecialBandRecord& band = out.SpecialBand[static_cast<size_t>(row)];
    PanelBox& better = panel.TextPG[static_cast<size_t>(look.Box)];
    PanelBox& worse = panel.TextPB[static_cast<size_t>(look.Box)];
    const bool showBetter = look.Rising ? band.BetterThreshold > -1 : band.BetterThreshold < 90000;
    const bool showWorse = look.Rising ? band.WorseThreshold < 9000 : band.WorseThreshold > -1;
    if (showBetter) better.Text = zv::CStrSingle(band.BetterThreshold);
    if (showWorse) worse.Text = zv::CStrSingle(band.WorseThreshold);
  }
}

// The SPECIAL band of `row` that holds `x` in the list in use: on a rising
// list the first position with x < L(i), on a falling one the first with
// x >= L(i); the row as it was when its list holds no thresholds or no
// position holds x. Without a reference (`holds` false) no band: the row is
// marked so and keeps its thresholds.
void SearchSpecialBand(const ReportInputs& in, int row, bool holds, float x, CriteriaBands& out) {
  const ThresholdList& list = SpecialListInUse(in.Thresholds, row, in.DayThresholdsInUse);
  if (!HoldsThresholds(list)) return;
  SpecialBandRecord& band = out.SpecialBand[static_cast<size_t>(row)];
  band.ImproveCount = 9;
  band.NoReference = !holds;
  if (!holds) return;
  const bool rising = kSpecialRows[static_cast<size_t>(row)].Rising;
  const auto last = static_cast<size_t>(list[0]);
  for (size_t i = 2; i <= last; ++i) {
    if (rising ? x < list[i] : x >= list[i]) {
      band.BetterThreshold = list[i - 1];
      band.WorseThreshold = list[i];
      return;
    }
  }
}

// What the bands take for held. Until a report of the family has been sent
// since the start no check runs (ReportInputs::SpeciReferenceSent,
// SpecialReferenceSent): the bands are those of the start, the reset
// reference's missing values falling where their rules put them, shown as
// the first thresholds. Once one has been sent, a quantity the reference
// does not hold gets no band.
ReferenceHolds HoldsForBands(const ReportReference& ref, bool sent) {
  return sent ? ReferenceHoldsOf(ref) : ReferenceHolds{true, true, true, true, true};
}

}  // namespace

bool IsMorShownCode(int v) { return v == -1005 || v == -1006; }

bool IsMorMissing(int v) { return v == zv::NoData || v == zv::ManualNotAvailable; }

bool IsRvrMissing(int v) {
  return v == zv::NoData || v == zv::RvrNotDeterminable || v == zv::ManualNotAvailable;
}

ReferenceHolds ReferenceHoldsOf(const ReportReference& ref) {
  ReferenceHolds h;
  h.Wind = ref.MaxSpeed != zv::NoData;
  h.CrossWind = ref.CrosswindMax != zv::NoData;
  h.Mor = !IsMorMissing(ref.Visibility);
  const bool noRvrNeeded = ref.Visibility >= 1500 || ref.Visibility == zv::MorAboveMax;
  h.Rvr = !IsRvrMissing(ref.Rvr) || noRvrNeeded;
  h.CloudBase = ref.CeilingFlag == 0 || (ref.CloudBase != 1 && ref.CloudBase != zv::NoData);
  return h;
}

float RoundHalfUp(float x) {
  const float whole = std::floor(x);
  return std::fabs(whole - x) >= 0.5F ? whole + 1 : whole;
}

bool FallingSpeciBand(const std::vector<int32_t>& list, float v, SpeciBandRow& row) {
  for (size_t i = 0; i < list.size(); ++i) {
    if (v >= static_cast<float>(list[i])) {
      const size_t at = std::max<size_t>(i, 1);
      row.WorseThreshold = static_cast<float>(list[at]);
      row.BetterThreshold = static_cast<float>(list[at - 1]);
      return true;
    }
  }
  return false;
}

const ThresholdList& SpecialListInUse(const SpecialThresholds& t, int row, bool day) {
  switch (row) {
    case BandCrossWind: return day ? t.SpecialCrossWindDay : t.SpecialCrossWindNight;
    case BandWind: return day ? t.SpecialWindDay : t.SpecialWindNight;
    case BandMor: return day ? t.SpecialMorDay : t.SpecialMorNight;
    case BandRvr: return day ? t.SpecialRvrDay : t.SpecialRvrNight;
    default: return day ? t.SpecialCloudBaseDay : t.SpecialCloudBaseNight;
  }
}

bool HoldsThresholds(const ThresholdList& list) {
  return list[0] >= 2 && list[0] < static_cast<float>(list.size());
}

const std::vector<int32_t>& SpeciListOf(const ReportInputs& in, int row) {
  switch (row) {
    case SpeciWindRow: return in.SpeciWindThresholds;
    case SpeciMorRow: return in.SpeciMorThresholds;
    case SpeciRvrRow: return in.SpeciRvrThresholds;
    default: return in.SpeciCloudBaseThresholds;
  }
}

CriteriaBands ComputeMetarCriteriaBands(const ReportInputs& in) {
  CriteriaBands out = BandsAsTheyAre(in);
  const ReportReference& ref = in.References.LastMetarRef;
  const ReferenceHolds holds = HoldsForBands(ref, in.SpeciReferenceSent);

  // Wind speed on the rising list: the last position at or below the
  // rounded speed; a speed at or above the closing sentinel stays in the
  // outermost band.
  if (const std::vector<int32_t>& list = in.SpeciWindThresholds; !list.empty()) {
    SpeciBandRow& row = out.SpeciBands[SpeciWindRow];
    row.WorseThreshold = static_cast<float>(list[1]);
    row.BetterThreshold = static_cast<float>(list[0]);
    row.NoReference = !holds.Wind;
    const float r = RoundHalfUp(ref.MaxSpeed);
    for (size_t i = 0; i + 1 < list.size(); ++i) {
      if (r >= static_cast<float>(list[i])) {
        row.WorseThreshold = static_cast<float>(list[i + 1]);
        row.BetterThreshold = static_cast<float>(list[i]);
      }
    }
  }

  // The falling rows start from the list's first two positions.
  const auto startFalling = [&](int row) -> SpeciBandRow* {
    const std::vector<int32_t>& list = SpeciListOf(in, row);
    if (list.empty()) return nullptr;
    SpeciBandRow& band = out.SpeciBands[static_cast<size_t>(row)];
    band.WorseThreshold = static_cast<float>(list[0]);
    band.BetterThreshold = static_cast<float>(list[1]);
    return &band;
  };

  // MOR: above the range or missing counts as MaxMor + 1; "////M" and "M"
  // as 0, and with the runway's MOR also such a code the RVR follows it.
  float mor = ref.Visibility;
  bool morCode = false;
  if (ref.Visibility == -1004 || ref.Visibility == -1000) mor = in.MaxMor + 1;
  if (IsMorShownCode(ref.Visibility)) {
    mor = 0;
    morCode = IsMorShownCode(ref.RunwayVisibility);
  }
  if (SpeciBandRow* band = startFalling(SpeciMorRow)) {
    FallingSpeciBand(in.SpeciMorThresholds, mor, *band);
    band->NoReference = !holds.Mor;
  }

  if (SpeciBandRow* band = startFalling(SpeciRvrRow)) {
    float rvr = ref.Rvr;
    if (morCode) {
      rvr = ref.Rvr == -1000 ? 2001 : 0;
    } else if (ref.Rvr == -1009) {
      rvr = 0;
    } else if (ref.Rvr <= 0) {
      rvr = 2001;
    }
    if (in.LightsStage == 0) {
      // Lights off: the first threshold, whatever the RVR.
      band->WorseThreshold = static_cast<float>(in.SpeciRvrThresholds[1]);
      band->BetterThreshold = static_cast<float>(in.SpeciRvrThresholds[0]);
    } else {
      FallingSpeciBand(in.SpeciRvrThresholds, rvr, *band);
    }
    band->NoReference = !holds.Rvr;
  }

  out.RefCeilingFlag = ref.CeilingFlag;
  if (SpeciBandRow* band = startFalling(SpeciCloudBaseRow)) {
    float cloud = ref.CloudBase;
    const int c = ref.CloudBase;
    if (c == 1 || c == -1008 || c == -1002 || c == -1001 || ref.CeilingFlag == 0) cloud = 7500;
    if (c == -1003) cloud = 0;
    FallingSpeciBand(in.SpeciCloudBaseThresholds, cloud, *band);
    band->NoReference = !holds.CloudBase;
  }

  ShowSpeci(in, out);
  return out;
}

CriteriaBands ComputeMetReportCriteriaBands(const ReportInputs& in) {
  CriteriaBands out = BandsAsTheyAre(in);
  const ReportReference& ref = in.References.LastMetReportRef;
  const ReferenceHolds holds = HoldsForBands(ref, in.SpecialReferenceSent);

  // Before the first report no crosswind leaves the row as it was.
  if (ref.CrosswindMax != zv::NoData || in.SpecialReferenceSent) {
    SearchSpecialBand(in, BandCrossWind, holds.CrossWind, std::fabs(RoundHalfUp(ref.CrosswindMax)), out);
  }
  SearchSpecialBand(in, BandWind, holds.Wind, RoundHalfUp(ref.MaxSpeed), out);

  float mor = ref.Visibility;
  bool morCode = false;
  if (ref.Visibility == -1004 || ref.Visibility == -1000) mor = in.MaxMor;
  if (IsMorShownCode(ref.Visibility)) {
    mor = 0;
    morCode = IsMorShownCode(ref.RunwayVisibility);
  }
  SearchSpecialBand(in, BandMor, holds.Mor, mor, out);

  if (in.LightsStage != 0) {
    float rvr = ref.Rvr;
    if (morCode) {
      rvr = ref.Rvr == -1000 ? 2001 : 0;
    } else if (ref.Rvr == 1 || ref.Rvr == -1009 || ref.Rvr == 0) {
      rvr = 0;
    } else if (ref.Rvr < 0) {
      rvr = 2001;
    }
    SearchSpecialBand(in, BandRvr, holds.Rvr, rvr, out);
  }

  out.RefCeilingFlag = ref.CeilingFlag;
  float cloud = ref.CloudBase;
  if (ref.CloudBase == 1 || ref.CeilingFlag == 0) cloud = 7500;
  if (ref.CloudBase == -2) cloud = 0;
  SearchSpecialBand(in, BandCloudBase, holds.CloudBase, cloud, out);

  ShowSpecial(in, out);
  return out;
}

CriteriaBands ShowMetarCriteriaBands(const ReportInputs& in) {
  CriteriaBands out = BandsAsTheyAre(in);
  ShowSpeci(in, out);
  return out;
}

CriteriaBands ShowMetReportCriteriaBands(const ReportInputs& in) {
  CriteriaBands out = BandsAsTheyAre(in);
  ShowSpecial(in, out);
  return out;
}

}  // namespace ostrel
