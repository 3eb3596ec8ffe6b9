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
// position holds x. A value the report did not state (`reported` false) was
// placed on the safe side, where no rise can be measured against it: its
// band has no improvement threshold (the opening end marker).
void SearchSpecialBand(const ReportInputs& in, int row, float x, CriteriaBands& out, bool reported = true) {
  const ThresholdList& list = SpecialListInUse(in.Thresholds, row, in.DayThresholdsInUse);
  if (!HoldsThresholds(list)) return;
  SpecialBandRecord& band = out.SpecialBand[static_cast<size_t>(row)];
  band.ImproveCount = 9;
  const bool rising = kSpecialRows[static_cast<size_t>(row)].Rising;
  const auto last = static_cast<size_t>(list[0]);
  for (size_t i = 2; i <= last; ++i) {
    if (rising ? x < list[i] : x >= list[i]) {
      band.BetterThreshold = reported ? list[i - 1] : list[1];
      band.WorseThreshold = list[i];
      return;
    }
  }
}

// A SPECI band placed around a value the report did not state: as for the
// SPECIAL, no improvement threshold (the opening end marker, so the display
// leaves the counter at 0 and the improvement off).
void NoRiseWithoutReference(const std::vector<int32_t>& list, bool reported, SpeciBandRow& band) {
  if (!reported) band.BetterThreshold = static_cast<float>(list[0]);
}

// A ceiling whose height the report could not state ("BKN///": no value, or
// the observer's none).
bool IsCeilingWithoutHeight(const ReportReference& ref) {
  return ref.CeilingFlag != 0 && (ref.CloudBase == 1 || ref.CloudBase == zv::NoData);
}

}  // namespace

bool IsMorShownCode(int v) { return v == -1005 || v == -1006; }

bool IsMorMissing(int v) { return v == zv::NoData || v == zv::ManualNotAvailable; }

bool IsRvrMissing(int v) {
  return v == zv::NoData || v == zv::RvrNotDeterminable || v == zv::ManualNotAvailable;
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

  // Wind speed on the rising list: the last position at or below the
  // rounded speed; a speed at or above the closing sentinel stays in the
  // outermost band. A wind the METAR did not state (-1000) matches no
  // position: the first threshold, no improvement. The row is only shown;
  // the SPECI check measures the wind against the sent report itself.
  if (const std::vector<int32_t>& list = in.SpeciWindThresholds; !list.empty()) {
    SpeciBandRow& row = out.SpeciBands[SpeciWindRow];
    row.WorseThreshold = static_cast<float>(list[1]);
    row.BetterThreshold = static_cast<float>(list[0]);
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

  // MOR: above the range counts as MaxMor + 1, and so does a visibility the
  // METAR did not state (no data, the observer's "////"): on the safe side,
  // so that any measured fall below the top threshold is proposed. "////M"
  // and "M" count as 0, and with the runway's MOR also such a code the RVR
  // follows it.
  float mor = ref.Visibility;
  bool morCode = false;
  const bool morReported = !IsMorMissing(ref.Visibility);
  if (ref.Visibility == -1004 || !morReported) mor = in.MaxMor + 1;
  if (IsMorShownCode(ref.Visibility)) {
    mor = 0;
    morCode = IsMorShownCode(ref.RunwayVisibility);
  }
  if (SpeciBandRow* band = startFalling(SpeciMorRow)) {
    FallingSpeciBand(in.SpeciMorThresholds, mor, *band);
    NoRiseWithoutReference(in.SpeciMorThresholds, morReported, *band);
  }

  // RVR: BLW (-1009) counts as 0; any other code, and an RVR the METAR did
  // not state, as above the range (2001).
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
      NoRiseWithoutReference(in.SpeciRvrThresholds, !(IsRvrMissing(ref.Rvr) && rvr == 2001), *band);
    }
  }

  // Cloud base: no ceiling, a base above the range and a ceiling whose
  // height the METAR did not state ("BKN///") count as 7500 m; below the
  // range as 0.
  out.RefCeilingFlag = ref.CeilingFlag;
  if (SpeciBandRow* band = startFalling(SpeciCloudBaseRow)) {
    float cloud = ref.CloudBase;
    const int c = ref.CloudBase;
    const bool noHeight = IsCeilingWithoutHeight(ref);
    if (c == -1008 || c == -1002 || c == -1001 || noHeight || ref.CeilingFlag == 0) cloud = 7500;
    if (c == -1003) cloud = 0;
    FallingSpeciBand(in.SpeciCloudBaseThresholds, cloud, *band);
    NoRiseWithoutReference(in.SpeciCloudBaseThresholds, !noHeight, *band);
  }

  ShowSpeci(in, out);
  return out;
}

CriteriaBands ComputeMetReportCriteriaBands(const ReportInputs& in) {
  CriteriaBands out = BandsAsTheyAre(in);
  const ReportReference& ref = in.References.LastMetReportRef;

  // No crosswind in the report: the row, thresholds and counter, as it was.
  if (ref.CrosswindMax != zv::NoData) {
    SearchSpecialBand(in, BandCrossWind, std::fabs(RoundHalfUp(ref.CrosswindMax)), out);
  }
  // A wind the report did not state (-1000) falls into the lowest band, so
  // the wind that comes back at or above the first threshold is proposed.
  SearchSpecialBand(in, BandWind, RoundHalfUp(ref.MaxSpeed), out);

  // MOR: above the range and not stated count as MaxMor.
  float mor = ref.Visibility;
  bool morCode = false;
  const bool morReported = !IsMorMissing(ref.Visibility);
  if (ref.Visibility == -1004 || !morReported) mor = in.MaxMor;
  if (IsMorShownCode(ref.Visibility)) {
    mor = 0;
    morCode = IsMorShownCode(ref.RunwayVisibility);
  }
  SearchSpecialBand(in, BandMor, mor, out, morReported);

  // RVR: 1, BLW and 0 count as 0; any other code, and an RVR the report did
  // not state, as above the range (2001).
  if (in.LightsStage != 0) {
    float rvr = ref.Rvr;
    if (morCode) {
      rvr = ref.Rvr == -1000 ? 2001 : 0;
    } else if (ref.Rvr == 1 || ref.Rvr == -1009 || ref.Rvr == 0) {
      rvr = 0;
    } else if (ref.Rvr < 0) {
      rvr = 2001;
    }
    SearchSpecialBand(in, BandRvr, rvr, out, !(IsRvrMissing(ref.Rvr) && rvr == 2001));
  }

  // Cloud base: no ceiling and a ceiling without a stated height count as
  // 7500 m, the vertical visibility's -2 as 0.
  out.RefCeilingFlag = ref.CeilingFlag;
  float cloud = ref.CloudBase;
  const bool noHeight = IsCeilingWithoutHeight(ref);
  if (noHeight || ref.CeilingFlag == 0) cloud = 7500;
  if (ref.CloudBase == -2) cloud = 0;
  SearchSpecialBand(in, BandCloudBase, cloud, out, !noHeight);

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
