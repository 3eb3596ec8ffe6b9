#pragma once
// The state of the reports, telegrams and the link that start-up presets.
#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "common/trend_converter.h"
#include "platform/fixed_text.h"
#include "station/model/criteria_records.h"
#include "station/model/radar_state.h"
#include "station/model/telegram_state.h"

namespace ostrel {

// The word and class tables of the observer's TREND-to-MET REPORT converter
// (InitTrendTokenTables fills them at start; empty before).
struct TrendTokenTables {
  zv::TrendVocabulary Words;
  bool operator==(const TrendTokenTables&) const = default;
};

// State of the reports, telegrams and the link that start-up presets.
struct ReportState {
  std::array<bool, 2> WindShearFlags{};  // wind shear at the left / right runway end
  // The recent weather group as the weather keypad took it (without "RE";
  // l_RE shows it), empty for none.
  QString RecentWeather;
  bool SkyClearEntered = false;          // the first-layer cloud code is "SKC"
  bool CeilingPresent = false;           // the first-layer code forms a ceiling
  // The form list position (0 none, 1 CB, 2 TCU) of each cloud layer at the
  // last accept of the clouds dialog; only that dialog reads it back.
  std::array<int16_t, 3> CloudFormIndex{};
  bool ForecasterLinkUp = false;         // valid replies come from the forecaster
  // The telegram templates, the transmitter and the exchange folder.
  TelegramState Telegrams;
  // What the observer typed for each kind of other telegram, index 0 to the
  // item count of the main window's VidTelegr; kept whole (it is never
  // stored).
  std::vector<QString> KeptSummaryTexts;
  // The SPECI lists as the threshold reader builds them: the opening
  // sentinel (-1 for the wind, else 99999), the thresholds in file order, the
  // closing sentinel (99999 for the wind, else -1); empty until read.
  std::vector<int32_t> SpeciWindThresholds, SpeciMorThresholds, SpeciRvrThresholds, SpeciCloudBaseThresholds;
  SpecialThresholds Thresholds;
  SpecialBands SpecialBand{};
  SpeciBandArray SpeciBands{};
  // The ceiling flag of the reference the latest band computation of either
  // table used (0 or -1); the checks compare it with CeilingPresent.
  int16_t RefCeilingFlag = 0;
  // A METAR/SPECI (SPECI bands), a report of either family (SPECIAL bands)
  // has been sent since the start: until then the bands stand around no
  // reference and the checks propose nothing.
  bool SpeciReferenceSent = false;
  bool SpecialReferenceSent = false;
  // The criteria that held at the last check of each kind; a send empties
  // its family's. A criterion proposes once when it comes to hold.
  uint16_t SpeciCriteriaHeld = 0;
  uint16_t SpecialCriteriaHeld = 0;
  // The text the latest composition put into each report box; none after a
  // send. A minute check's proposal leaves a box the observer has edited
  // since.
  std::optional<QString> ComposedMetar, ComposedMetRep;
  TrendTokenTables TrendTables;
  // The weather-radar telegrams.
  RadarState Radar;
};

}  // namespace ostrel
