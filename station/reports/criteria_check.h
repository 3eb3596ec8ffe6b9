#pragma once
// The SPECI and SPECIAL checks, run each minute while SpeciWatch holds: plain
// functions of the reports' snapshot that return what they decided; the
// orchestration applies it and has the proposed reports composed
// (RunCriteriaChecks, station/app/report_runs.h).
#include <cstdint>
#include <vector>

#include "station/model/criteria_records.h"
#include "station/model/operator_messages.h"
#include "station/model/report_area.h"
#include "station/model/report_inputs.h"

namespace ostrel {

// One composition a check asks for: PrepareReport(Kind, Prompt).
struct ReportRequest {
  int16_t Kind = 0;
  bool Prompt = false;
  bool operator==(const ReportRequest&) const = default;
};

// The criteria of a check, one bit each (CriteriaHeld): the SPECI check's
// and the SPECIAL check's are counted apart.
enum Criterion : uint16_t {
  kWindDirectionCriterion = 1U << 0,
  kWindUpCriterion = 1U << 1,
  kWindDownCriterion = 1U << 2,
  kGustsUpCriterion = 1U << 3,
  kMorDownCriterion = 1U << 4,
  kMorUpCriterion = 1U << 5,
  kRvrDownCriterion = 1U << 6,
  kRvrUpCriterion = 1U << 7,
  kCeilingAppearedCriterion = 1U << 8,
  kCeilingGoneCriterion = 1U << 9,
  kCloudBaseDownCriterion = 1U << 10,
  kCloudBaseUpCriterion = 1U << 11,
  kCrossWindUpCriterion = 1U << 12,
  kCrossWindDownCriterion = 1U << 13,
};

// What a check leaves. Every member holds the new value of what the check
// may change (as it came in where it changes nothing).
//
// A check proposes only against a reference: until a report of its family
// has been sent since the start (ReportInputs::SpeciReferenceSent,
// SpecialReferenceSent) it decides nothing. And it proposes once per
// crossing: a criterion that already held at the check before
// (ReportInputs::SpeciCriteriaHeld, SpecialCriteriaHeld) still lights its box
// and keeps its count, but brings no reason, sound or composition; a
// proposal comes when a criterion holds that did not hold then, and its
// reason is the last such criterion's.
struct CriteriaCheck {
  // The reasons (LabelPrS, lbSPLmotiv) and the panel boxes lit.
  MainWindowReportArea ReportArea;
  // The bands with their improvement counters.
  SpeciBandArray SpeciBands{};
  SpecialBands SpecialBand{};
  // A proposal: txtMetar and/or txtMetRep painted light cyan, the MET REPORT
  // send button enabled.
  bool MetarProposedLook = false;
  bool MetReportProposedLook = false;
  bool SendMetReportEnabled = false;
  // The proposal's sound.
  OperatorMessages Messages;
  // The compositions of the proposal, in order, each on the snapshot as the
  // checks of the minute and the compositions before it left the station
  // (MinuteCompositions).
  std::vector<ReportRequest> Compose;
  // The criteria that held at this check (Criterion bits).
  uint16_t Held = 0;
};

// The reason phrases of the SPECI check (LabelPrS).
inline constexpr char16_t kSpeciWindDirection[] = u"Изменение направления ветра ";
inline constexpr char16_t kSpeciWindUp[] = u"Увеличение скорости ветра";
inline constexpr char16_t kSpeciWindDown[] = u"Уменьшение скорости ветра";
inline constexpr char16_t kSpeciGustsUp[] = u"Увеличение порывов ветра";
inline constexpr char16_t kSpeciMorDown[] = u"Уменьшение МДВ";
inline constexpr char16_t kSpeciMorUp[] = u"10-ти мин. увеличение МДВ";
inline constexpr char16_t kSpeciRvrDown[] = u"Уменьшение RVR";
inline constexpr char16_t kSpeciRvrUp[] = u"10-ти мин. увеличение RVR";
inline constexpr char16_t kCeilingAppeared[] = u"Увеличение количества облаков";
inline constexpr char16_t kCeilingGone[] = u"Уменьшение количества облаков";
inline constexpr char16_t kCloudBaseDown[] = u"Уменьшение ВНГО(ВВ)";
inline constexpr char16_t kSpeciCloudBaseUp[] = u"10-ти мин. увеличение ВНГО";
// The reason phrases of the SPECIAL check (lbSPLmotiv) besides the shared
// ones above.
inline constexpr char16_t kSpecialCloudBaseUp[] = u"Увеличение ВНГО(ВВ)";
inline constexpr char16_t kSpecialMorUp[] = u"Увеличение МДВ";
inline constexpr char16_t kSpecialRvrUp[] = u"Увеличение RVR";
inline constexpr char16_t kCrossWindUp[] = u"Увеличение скорости бокового ветра";
inline constexpr char16_t kCrossWindDown[] = u"Уменьшение скорости бокового ветра";

// The compositions of a minute's proposals, run after both checks, in order:
// the SPECI check's (its SPECIAL, then the SPECI), without its SPECIAL when
// the SPECIAL check proposes one too, then the SPECIAL check's. So a minute
// in which both checks propose composes and journals the SPECIAL once, last,
// with the SPECIAL check's reason (the workstation composed it twice, its
// proposal lines written twice in the minute).
std::vector<ReportRequest> MinuteCompositions(const CriteriaCheck& speci, const CriteriaCheck& special);

// Compares the current values with the last sent METAR/SPECI and the SPECI
// bands and proposes a SPECI (with its SPECIAL) when a criterion is met.
// A row whose SPECI list was not read takes no part.
CriteriaCheck CheckSpeciProposal(const ReportInputs& in);
// Compares the current values with the SPECIAL bands of the list set in use
// and proposes a SPECIAL when a threshold is crossed. A quantity whose list
// in use holds no thresholds takes no part; a missing crosswind neither
// counts nor fires, and its count starts again when values return.
CriteriaCheck ProvSPECIAL(const ReportInputs& in);

}  // namespace ostrel
