#pragma once
// The criteria threshold file (WorkFolder & "izmerit\" & SpecialThresholdFile,
// the setting Special_P): the SPECI lists of wind speed, MOR, RVR and cloud
// base, and the day and night SPECIAL lists of crosswind, wind speed, MOR,
// RVR and cloud base. Read once at start; plain functions of the reports'
// snapshots that return what they read and the notices to show; the
// orchestration applies it (station/app/report_runs.h).
#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "station/model/criteria_records.h"
#include "station/model/operator_messages.h"
#include "station/model/report_inputs.h"

namespace ostrel {

// The kinds of a SPECI list: its sentinels and its order.
inline constexpr int kSpeciRisingList = 1;   // wind speed: -1, thresholds rising, 99999
inline constexpr int kSpeciFallingList = 2;  // MOR, RVR, cloud base: 99999, thresholds falling, -1
// The most thresholds a list of the file may hold.
inline constexpr int kMostThresholds = 39;

// A SPECI list as the search needs it: the opening sentinel, the thresholds
// in the list's order (rising for wind, falling for the others, whatever
// order the file gives them in), the closing sentinel. Each item is the
// number at its start, to the nearest whole number (halves to even). None
// when the list is refused: a last item that reads as 0 (a trailing ","
// included) or more than 39 items.
std::optional<std::vector<int32_t>> ParseSpeciList(const QString& text, int kind);

// A SPECIAL list of the section `section` (WIND and CROSS_WIND rising,
// every other section falling) parsed into `list`: element 0 the index of
// the closing sentinel, element 1 the opening sentinel, the thresholds from
// element 2 in file order, then the closing sentinel; later elements as
// they were. Refused (element 0 set to 0, the parser's notice naming the key
// and `path` said into `messages`): a last item that reads as 0, more than
// 39 items, or a run that is not strictly rising (falling) between the
// sentinels.
bool ParseThresholdList(const QString& text, ThresholdList& list, const QString& section, const QString& key,
                        const QString& path, OperatorMessages& messages);

// What the SPECI reader read.
struct SpeciThresholdsRead {
  // The accepted lists by row: 0 wind speed, 1 MOR, 2 RVR, 3 cloud base;
  // none where nothing was read or the list was refused (the row takes no
  // part in the criteria).
  std::array<std::optional<std::vector<int32_t>>, 4> Lists;
  // The bands with the first edges of the accepted lists.
  SpeciBandArray SpeciBands{};
  OperatorMessages Messages;  // the notices, in order
};

// What the SPECIAL reader read.
struct SpecialThresholdsRead {
  SpecialThresholds Thresholds;  // the ten lists as the reader left them
  // The quantities that failed (their panel boxes disabled), in the order
  // crosswind, wind speed, MOR, RVR, cloud base.
  std::array<bool, 5> Failed{};
  bool TableTabOff = false;   // tab 3 of the main window's SSTab1 switched off
  OperatorMessages Messages;  // the notices, in order
};

// The threshold file as the notices name it: WorkFolder & "izmerit\" &
// SpecialThresholdFile.
QString ThresholdFilePath(const ReportFileInputs& files);

// Reads the SPECI lists of the threshold file (nothing when no file is
// named); `in` holds the bands the first edges are set into.
SpeciThresholdsRead ReadSpeciThresholds(const ReportFileInputs& files, const ReportInputs& in);
// Reads the day and night SPECIAL lists of the threshold file (nothing when
// no file is named); a missing night list is the day list.
SpecialThresholdsRead ReadSpecialThresholds(const ReportFileInputs& files, const ReportInputs& in);

}  // namespace ostrel
