#pragma once
// The minute update: once a minute the ten-minute wind of the runway end in
// use, the ten-minute MOR and the RVR with its tendency, computed from the
// rows that the fifteen-second record stamped at whole minutes (read back
// from the day database, station/model/ten_minute_queries.h), shown in the
// ten-minute captions of the main window (Station::Labels) and kept for the
// reports (Station::TenMinute), with a line in the day files Veter10Min.DAT
// and mdvSr10min.DAT.
//
// The ten-minute wind averages over the minutes since the last marked
// discontinuity (a change of the 2-minute mean speed by 5 m/s, or of its
// direction by 30 degrees at 5 m/s or more, between two minutes two apart),
// at least 2 and at most 10; a shorter period also cuts the report wind ring
// of that runway end to its last 40 samples. The MOR of each point averages
// over the minutes of one meter until a SPECI threshold is crossed; the
// ten-minute MOR is the lowest of the points. The RVR averages likewise over
// the minutes of the meter in use, in whole hundreds of metres, until two
// successive minutes lie beyond the same SPECI threshold.
#include <QDateTime>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "station/model/main_window_labels.h"
#include "station/model/processing_state.h"
#include "station/model/ten_minute_queries.h"

namespace ostrel {

class Station;

// At every minute change (in the first pass of the minute, whatever its
// second): everything above for the minute of NowTime (its second set to 0).
// An RVR below the lowest value that can be given (shown with "M") also
// goes, as that lowest value less 1, into HourRvr of the running hour
// (HourTable(HourSlot)).
void ObnovlTekLabel(Station& station);
// The same with the RVR of a MOR taken from `rvrFromMor` (ObnovlTekLabel
// gives RvrFromMor of the station).
void ObnovlTekLabel(Station& station, const std::function<float(float)>& rvrFromMor);

// ---- The steps, each testable on its own ----

// A series over the last ten whole minutes, index = age in minutes (0 the
// current minute); index 10 is never filled by a query.
inline constexpr int kTenMinuteSeries = 11;
using MinuteSeries = std::array<float, kTenMinuteSeries>;
using MinuteCodes = std::array<int32_t, kTenMinuteSeries>;

// The 2-minute mean speed and direction of runway end `end` at the whole
// minutes up to the reader's minute: elements with a row get Vsr2m and Fsr2m, or -1000 for
// both when the row has no 2-minute wind; the others keep what they hold.
void QueryWind10Min(TenMinuteReader& reader, MinuteSeries& speeds, MinuteSeries& directions, int end);

// The period search on runway end `end`'s series S (speeds) and D
// (directions): 0 without a current 2-minute wind, else 2..10 minutes. A
// period shorter than the last (`windPeriod`), 0 included, sets
// `reportWindCut`. `windPeriod` becomes the period, which is returned.
int SearchWindPeriod(const MinuteSeries& speeds, const MinuteSeries& directions, int16_t& windPeriod,
                     bool& reportWindCut);

// The vector mean of the 1-minute winds of the runway end `end` at the whole
// minutes from `start` to `stop` minutes from the reader's minute (start negative, stop 0 or
// negative): each component rounded to 2 decimals; speed and direction 0
// when no row.
struct WindVector {
  float Speed = 0;
  float Direction = 0;
};
void QueryWindVectorMean(TenMinuteReader& reader, int end, int start, int stop, float& speed, float& direction);
// The same over the rows read.
WindVector VectorMeanOf1mWinds(const std::vector<Wind1mMinute>& rows);

// The bracket of a SPECI list around `value`: the list as the threshold
// reader builds it (99999, the thresholds largest first, -1); an empty list
// counts as (99999, -1). lower := last, upper := first; then the first pair
// with T(i + 1) <= value < T(i).
void FindMorSpeciBracket(const std::vector<int32_t>& list, int value, float& lower, float& upper);

// The MOR of one point's meter in use at ages 0..10 (M), with the meter that
// gave it (K: 1 main, 2 reserve, 0 no row).
struct MorPointMinutes {
  MinuteCodes M{};
  MinuteCodes K{};
};
// The mean of one point (QueryMor10Min's step 1): `Count` minutes averaged
// and the mean rounded down; a point without a row of its meter in use in
// the current minute takes no part: Count 0, Mean -1000. `lower` and `upper`
// hold the bracket, kept from point to point.
struct MorPointMean {
  int Count = 0;
  int Mean = 0;
};
MorPointMean AverageMorPoint(const MorPointMinutes& minutes, const std::vector<int32_t>& morList, float& lower,
                             float& upper);
// The ten-minute MOR of the three points (lowest of them, value codes as the
// reports take them) and the point texts of mdvSr10min.DAT ("n мин;..."):
// -1000 none, -1004 above MaxMor, -1005, -1011, else rounded down to 50 m
// below 800, 100 m below 5000, 1000 m below 9998, 9999 from there on.
float TenMinuteMor(const std::array<MorPointMinutes, 3>& points, const std::vector<int32_t>& morList, float maxMor,
                   std::array<QString, 3>& texts);
// Reads the rows of the three points, computes TenMinuteMor and appends the
// texts to mdvSr10min.DAT.
float QueryMor10Min(Station& station, TenMinuteReader& reader);
// Appends "hh:mm:ss;" and the texts of points 1, 0 and 2 (the order of the
// main window, left to right) with CR LF to mdvSr10min.DAT of the day of `at`.
void LogMorTenMinuteMeans(Station& station, const QDateTime& at, const std::array<QString, 3>& texts);

// One recorded RVR as the RVR series keeps it: an above-code -r as 1 + r
// (-2000 becomes 2001), -1009, -1010 and -1012 as they are, -1000 as 0,
// others rounded down to 25 m below 400, 50 m below 800, 100 m below 9998;
// `previous` stays for 9998 and above.
int32_t RvrSeriesValue(int32_t recorded, int32_t previous);
// The RVR of `point` (CourseIndex + 1) at the whole minutes of the reader
// of its meter in use in the newest row, into `series` (elements without a
// row keep their value).
void QueryMorRvr10Min(TenMinuteReader& reader, int point, MinuteCodes& series);

// RVR rounded down: to 25 m below 400, 50 m below 800, 100 m below 9998.
double FloorRvr(double rvr);

// What the visibility step needs of the station.
struct VisibilityInputs {
  bool ManualMorMode = false;
  int16_t ManualMor = 0;
  int16_t ManualRvr = 0;
  int16_t LightsStage = 0;  // 0: runway lights off
  float MinMor = 0;
  float MinMorForRvr = 0;
};
// The manual visibility in force: Mor10m, Rvr10m, L_MDVS, L_RVRS and, with
// the lights on, RvrRange10m and L_DRVR from the manual values.
void ShowManualTenMinuteVisibility(const VisibilityInputs& in, TenMinuteValues& ten, MainWindowLabels& labels);
// The measured ten-minute MOR `mor` into Mor10m and L_MDVS. False when no
// RVR goes with it (MOR of 1500 m or more, above the maximum, none, or the
// lights off): Rvr10m is then -1000 and L_RVRS, L_DRVR are emptied.
bool ShowTenMinuteMor(float mor, const VisibilityInputs& in, TenMinuteValues& ten, MainWindowLabels& labels);
// The ten-minute RVR from the series R (R(0) the current minute, 0 no value):
// Rvr10m, RvrRange10m, L_RVRS, L_DRVR (tendency), LabelToscRVR. `rvrFromMor`
// gives the RVR of a MOR (the lowest RVR that can be given is that of
// MinMor). Returns the value for HourRvr when the RVR shown is below the
// lowest that can be given (an "M" caption): that lowest value less 1 (199
// for "M200", 49 for "M50"); nothing otherwise.
std::optional<int16_t> ShowTenMinuteRvr(MinuteCodes series, const std::vector<int32_t>& rvrList, float minMor,
                                        const std::function<float(float)>& rvrFromMor, TenMinuteValues& ten,
                                        MainWindowLabels& labels);

}  // namespace ostrel
