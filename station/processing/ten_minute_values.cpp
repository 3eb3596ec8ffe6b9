/*
 * Once a minute, computes the ten-minute wind, MOR and RVR from per-minute rows in the day
 * database, writes them to the main window captions and to Station::TenMinute, and appends
 * day-file lines. ObnovlTekLabel drives it all with one TenMinuteReader for the whole minute
 * (seconds and milliseconds cut off). It first runs the wind steps: query the series, mark the old
 * boundary, search the period, take the vector mean and gust, log Veter10Min.DAT. It then hands
 * off either to the manual visibility or to the measured MOR and, if that allows it, to the RVR.
 * WindPeriod10m and ReportWindCut carry state from one minute to the next.
 */
#include "station/processing/ten_minute_values.h"

#include <algorithm>
#include <cmath>

#include "common/value_codes.h"
#include "platform/numtext.h"
#include "station/model/daily_database.h"
#include "station/model/meter_links.h"
#include "station/model/shown_numbers.h"
#include "station/model/station.h"
#include "station/model/value_helpers.h"
#include "station/model/value_texts.h"
#include "station/processing/day_files.h"
#include "station/processing/rvr.h"

namespace ostrel {

namespace {

using zv::NoData;
// The SPECI list as the brackets use it; an empty (unread) list is the two
// sentinels alone, so every value lies in the one bracket between them.
const std::vector<int32_t>& ListOrSentinels(const std::vector<int32_t>& list) {
  // Any list with fewer than two entries, not only an empty one, is replaced by these sentinels.
  static const std::vector<int32_t> kSentinels{99999, -1};
  return list.size() >= 2 ? list : kSentinels;
}

// An RVR of the series that can be averaged or shown as a number.
bool Regular(int32_t v) { return v % 25 == 0 || v >= 5000 || v == 2001; }

int16_t ToInt16(double v) { return zv::CInt(v); }

// Series of one runway end with the old period boundary marked missing.
void MarkOldBoundary(MinuteSeries& speeds, MinuteSeries& directions, int16_t period) {
  // Last minute's period has aged one minute, so marking index `period` missing ends the search
  // one minute further back. Example: period 4 marks s[4]; the loop then hits it at j = 2 and
  // returns 5. Periods 0 and 10 leave the series untouched.
  if (period >= 2 && period < kTenMinuteSeries) {
    speeds[static_cast<size_t>(period)] = NoData;
    directions[static_cast<size_t>(period)] = NoData;
  }
}

}  // namespace

// ---- Wind ----

void QueryWind10Min(TenMinuteReader& reader, MinuteSeries& speeds, MinuteSeries& directions, int end) {
  for (const Wind2mMinute& row : reader.Wind2mMinutes(end)) {
    // Rows outside ages 0..10 are dropped, so nothing can index past the array.
    if (row.Age < 0 || row.Age >= kTenMinuteSeries) continue;
    const auto i = static_cast<size_t>(row.Age);
    // A missing 2-minute direction marks both values missing, even if the row carries a speed.
    if (row.Fsr2m == zv::NoData) {
      speeds[i] = NoData;
      directions[i] = NoData;
    } else {
      speeds[i] = row.Vsr2m;
      directions[i] = static_cast<float>(row.Fsr2m);
    }
  }
}

int SearchWindPeriod(const MinuteSeries& s, const MinuteSeries& d, int16_t& windPeriod, bool& reportWindCut) {
  int p = 10;
  if (s[0] == NoData) {
    p = 0;
  } else if (s[1] == NoData) {
    p = 2;
  } else {
    // Compares each minute with the one two minutes older. j stops at 7, so index 10 is never
    // read.
    for (size_t j = 0; j <= 7; ++j) {
      // A gap at j or j + 2 ends the period at j + 3.
      if (s[j] == NoData || s[j + 2] == NoData) {
        p = static_cast<int>(j) + 3;
        break;
      }
      int dd = zv::CLng(static_cast<double>(d[j]) - d[j + 2]);
      // Wraps the difference into -180..180. For example, 350 and 10 give 340, which wraps to -20
      // and is not a turn.
      if (dd > 180) dd -= 360;
      if (dd < -180) dd += 360;
      const bool speedStep = std::fabs(s[j] - s[j + 2]) >= 5.0F;
      const bool turn = std::abs(dd) >= 30 && (s[j] >= 5.0F || s[j + 2] >= 5.0F);
      if (speedStep || turn) {
        // A discontinuity at j keeps ages 0..j+1. For example, speeds 8 at age 0 and 2 at age 2
        // give period 2.
        p = static_cast<int>(j) + 2;
        break;
      }
    }
  }
  // A shorter period, also 0 for an end with no current 2-minute wind, cuts
  // the report wind ring back to its newest samples.
  if (p < windPeriod) reportWindCut = true;
  windPeriod = static_cast<int16_t>(p);
  return p;
}

WindVector VectorMeanOf1mWinds(const std::vector<Wind1mMinute>& rows) {
  double east = 0, north = 0;
  if (!rows.empty()) {
    for (const Wind1mMinute& r : rows) {
      // Sums the east and north components. Two rows of 5 m/s from 90 and 270 cancel out to a
      // speed of 0.
      east += r.Vsr1m * std::sin(3.14159265 * r.Fsr1m / 180);
      north += r.Vsr1m * std::cos(3.14159265 * r.Fsr1m / 180);
    }
    const double n = static_cast<double>(rows.size());
    // Each mean component is rounded half-even to 2 decimals before the speed is taken. With no
    // rows, both components stay 0.
    east = zv::RoundHalfEven(east / n * 100) / 100;
    north = zv::RoundHalfEven(north / n * 100) / 100;
  }
  WindVector v;
  v.Speed = zv::CSng(std::sqrt(north * north + east * east));
  v.Direction = WindDirFromComponents(zv::CSng(east), zv::CSng(north));
  return v;
}

void QueryWindVectorMean(TenMinuteReader& reader, int end, int start, int stop, float& speed, float& direction) {
  const WindVector v = VectorMeanOf1mWinds(reader.Wind1mMinutes(end, start, stop));
  speed = v.Speed;
  direction = v.Direction;
}

// ---- MOR ----

void FindMorSpeciBracket(const std::vector<int32_t>& list, int value, float& lower, float& upper) {
  // If no pair brackets the value, lower is the last entry and upper the first.
  const std::vector<int32_t>& t = ListOrSentinels(list);
  lower = static_cast<float>(t.back());
  upper = static_cast<float>(t.front());
  for (size_t i = 0; i + 1 < t.size(); ++i) {
    // The lower threshold is inclusive. With {99999, 1500, 800, -1}, a value of 800 gets
    // 800..1500.
    if (t[i + 1] <= value && value < t[i]) {
      lower = static_cast<float>(t[i + 1]);
      upper = static_cast<float>(t[i]);
      return;
    }
  }
}

MorPointMean AverageMorPoint(const MorPointMinutes& m, const std::vector<int32_t>& morList, float& lower,
                             float& upper) {
  // No row of the point's meter in use in the current minute: the point has
  // no MOR now (not a MOR of 0).
  if (m.K[0] == 0) return {0, zv::NoData};
  // The bracket is taken around the previous minute, M[1]. If M[1] is not positive, lower and
  // upper keep what the earlier point left, or 0 and 0 for point 0.
  if (m.M[1] > 0) FindMorSpeciBracket(morList, m.M[1], lower, upper);
  int n = 0;
  double sum = 0;
  for (size_t i = 0; i <= 9; ++i) {
    if (m.K[i] != m.K[0]) break;  // another meter, or no row
    // A code or 0 in the current minute becomes the mean itself, because sum/1 is floored back to
    // it. At an older age it only ends the run.
    if (m.M[i] <= 0) {
      if (i == 0) {
        sum = m.M[0];
        n = 1;
      }
      break;
    }
    // M[0] is not tested against the bracket. Example: M = 900, 1000, 1200, 1600 with bracket
    // 800..1500 stops at age 3, so n = 3 and the mean is 1033.
    if (i > 0 && (m.M[i] < lower || m.M[i] >= upper)) break;  // a SPECI threshold crossed
    sum += m.M[i];
    ++n;
  }
  return {n, static_cast<int>(std::floor(sum / n))};
}

float TenMinuteMor(const std::array<MorPointMinutes, 3>& points, const std::vector<int32_t>& morList, float maxMor,
                   std::array<QString, 3>& texts) {
  // 99999 means no point gave a value. A regular mean or an above-maximum MOR lowers it with min.
  double result = 99999;
  // lower and upper are shared by all three points in order 0, 1, 2.
  float lower = 0, upper = 0;
  for (size_t p = 0; p < 3; ++p) {
    const MorPointMean mean = AverageMorPoint(points[p], morList, lower, upper);
    const QString minutes = QString::number(mean.Count) + QStringLiteral(" мин;");
    switch (mean.Mean) {
      case zv::MorAboveMax:
        texts[p] = minutes + QLatin1Char('>') + zv::StrSingle(maxMor);
        result = std::min(result, static_cast<double>(maxMor) + 1);
        break;
      case zv::MorBelowMinMor:
        texts[p] = minutes + QStringLiteral("0;");
        // Codes are assigned outright, not taken with min. A later code overwrites an earlier one,
        // and min keeps a code against any later regular mean.
        result = zv::MorBelowMinMor;
        break;
      case zv::MorReportedZero:
      case 0:
        texts[p] = minutes + QStringLiteral("0;");
        result = zv::MorReportedZero;
        break;
      case zv::NoData:
        texts[p] = minutes + QStringLiteral("нет;");
        break;
      default:
        texts[p] = minutes + zv::FormatNumber(mean.Mean, u"0") + QLatin1Char(';');
        result = std::min(result, static_cast<double>(mean.Mean));
        break;
    }
  }
  if (result == 99999) return NoData;
  if (result == zv::LowestMorAbove6000) return zv::MorAboveMax;
  if (result < 0) return static_cast<float>(result);  // -1005, -1011 and any other code stay
  // Rounds down by range. For example, 730 becomes 700, 1033 becomes 1000 and 6500 becomes 6000.
  if (result < 800) return static_cast<float>(std::floor(result / 50) * 50);
  if (result < 5000) return static_cast<float>(std::floor(result / 100) * 100);
  if (result < 9998) return static_cast<float>(std::floor(result / 1000) * 1000);
  return zv::Mor10KmOrMore;
}

void LogMorTenMinuteMeans(Station& station, const QDateTime& at, const std::array<QString, 3>& texts) {
  AppendDayFileLine(station, at, QStringLiteral("mdvSr10min.DAT"),
                    zv::FormatTime(at, u"hh:mm:ss") + QLatin1Char(';') + texts[1].trimmed() + texts[0].trimmed() +
                        texts[2].trimmed());
}

float QueryMor10Min(Station& station, TenMinuteReader& reader) {
  std::array<MorPointMinutes, 3> points{};
  // A later row for the same point and age overwrites an earlier one. K stays 0 where no row came,
  // which AverageMorPoint reads as no meter.
  for (const MorMinute& row : reader.MorMinutes()) {
    if (row.Point < 0 || row.Point > 2 || row.Age < 0 || row.Age >= kTenMinuteSeries) continue;
    MorPointMinutes& p = points[static_cast<size_t>(row.Point)];
    p.M[static_cast<size_t>(row.Age)] = row.MDV;
    p.K[static_cast<size_t>(row.Age)] = row.MainRes;
  }
  std::array<QString, 3> texts;
  const float mor = TenMinuteMor(points, station.Reports.SpeciMorThresholds, station.Settings.MaxMor, texts);
  LogMorTenMinuteMeans(station, reader.At(), texts);
  return mor;
}

// ---- RVR ----

int32_t RvrSeriesValue(int32_t v, int32_t previous) {
  // Tested first because above-codes are negative. The result ends in 01 (e.g. 2001), and
  // ShowTenMinuteRvr recognises it by x % 100 == 1.
  if (v <= zv::RvrAboveCodeLimit) return 1 - v;
  if (v == zv::RvrBelow200 || v == zv::RvrBelow50 || v == zv::RvrNotDeterminable) return v;
  // 0 is the series' "no value", which is also what the zero-filled series holds before the query.
  if (v == zv::NoData) return 0;
  if (v < 9998) return static_cast<int32_t>(FloorRvr(v));
  return previous;
}

void QueryMorRvr10Min(TenMinuteReader& reader, int point, MinuteCodes& series) {
  for (const RvrMinute& row : reader.RvrMinutes(point)) {
    if (row.Age < 0 || row.Age >= kTenMinuteSeries) continue;
    int32_t& element = series[static_cast<size_t>(row.Age)];
    element = RvrSeriesValue(row.RVR, element);
  }
}

double FloorRvr(double rvr) {
  // For example, 390 becomes 375 and 437 becomes 400.
  if (rvr < 400) return std::floor(rvr / 25) * 25;
  if (rvr < 800) return std::floor(rvr / 50) * 50;
  if (rvr < 9998) return std::floor(rvr / 100) * 100;
  return rvr;
}

void ShowManualTenMinuteVisibility(const VisibilityInputs& in, TenMinuteValues& ten, MainWindowLabels& labels) {
  ten.Mor10m = in.ManualMor;
  ten.Rvr10m = in.ManualRvr;
  // The below-minimum manual MOR shows its RVR caption whether or not the lights are on.
  if (in.ManualMor == zv::ManualMorBelowRvrMin) {
    labels.L_MDVS.Caption = MorCaption(zv::ManualMorBelowRvrMin, in.MinMorForRvr, 0);
    ShowManualRvr10mBelowLimit(labels, in.ManualRvr);
  } else {
    labels.L_MDVS.Caption = ManualMor10mCaption(in.ManualMor);
    // With the lights off, no RVR caption, range or tendency is written for a regular manual MOR.
    if (in.LightsStage == 0) return;
    ShowManualRvr10m(labels, in.ManualRvr);
  }
  if (in.LightsStage != 0) {
    ten.RvrRange10m = {in.ManualRvr, in.ManualRvr};
    ShowRvrChange(labels, 0);
  }
}

bool ShowTenMinuteMor(float mor, const VisibilityInputs& in, TenMinuteValues& ten, MainWindowLabels& labels) {
  // Only the conversion to int16 is tested below, so a value like 1499.6 may reach the 1500 limit
  // after conversion.
  ten.Mor10m = ToInt16(mor);
  labels.L_MDVS.Caption = Mor10mCaption(mor);
  if (ten.Mor10m >= 1500 || ten.Mor10m == zv::MorAboveMax || ten.Mor10m == zv::NoData || in.LightsStage == 0) {
    ten.Rvr10m = zv::NoData;
    ClearRvr10m(labels);
    ClearRvrChange(labels);
    return false;
  }
  return true;
}

std::optional<int16_t> ShowTenMinuteRvr(MinuteCodes r, const std::vector<int32_t>& rvrList, float minMor,
                                        const std::function<float(float)>& rvrFromMor, TenMinuteValues& ten,
                                        MainWindowLabels& labels) {
  // The series is a copy, so the shift stays local. An empty current minute takes the previous
  // minute's value, and age 10 then appears twice.
  if (r[0] == 0 && r[1] != 0) std::copy(r.begin() + 1, r.end(), r.begin());  // R(10) stays
  const int32_t x = r[0];
  const int32_t y = r[1];
  // The range starts at the current value and is widened only when a period is averaged.
  ten.RvrRange10m = {ToInt16(x), ToInt16(x)};
  if (x == 0) {
    ClearRvr10m(labels);
    ShowNoRvrChange(labels);
    ten.Rvr10m = zv::NoData;
    labels.LabelToscRVR.Caption = NoRvr10mCaption();
    return std::nullopt;
  }
  // The last minute's RVR alone, `show` writing L_RVRS.
  const auto alone = [&](const auto& show, int32_t rvr) {
    show();
    ShowNoRvrChange(labels);
    ten.Rvr10m = ToInt16(rvr);
    labels.LabelToscRVR.Caption = RvrLastMinuteCaption();
    return std::nullopt;
  };
  // An above-code from RvrSeriesValue: 2001 is shown as above 2000, and Rvr10m gets back -2000.
  if (x > 2000 && x % 100 == 1) {  // RVR above x - 1
    return alone([&] { ShowRvr10mAbove(labels, x - 1); }, 1 - x);
  }
  if (!Regular(x)) {
    // Below 200 m or below 50 m: shown with "M", the hour keeps the lowest
    // value less 1.
    const bool below200 = x == zv::RvrBelow200;
    // RvrBelow200 gives 199 for HourRvr. Any other irregular value gives 49.
    alone([&] { ShowRvr10mBelow(labels, x); }, x);
    return static_cast<int16_t>(below200 ? 199 : 49);
  }
  if (y == 0 || !Regular(y)) return alone([&] { ShowRvr10m(labels, x); }, x);

  // The period: back from now while the minutes are whole hundreds and no
  // two successive minutes lie beyond the same threshold of Y's bracket.
  const std::vector<int32_t>& t = ListOrSentinels(rvrList);
  double lower = t.back(), upper = t.front();
  for (size_t i = 0; i + 1 < t.size(); ++i) {
    // Unlike the MOR bracket, the upper threshold is inclusive here. With {99999, 550, 300, -1}, y
    // = 400 gets 300..550.
    if (t[i + 1] < y && y <= t[i]) {
      lower = t[i + 1];
      upper = t[i];
      break;
    }
  }
  int p = 9;
  for (int j = 0; j <= 9; ++j) {
    p = j;
    const int32_t a = r[static_cast<size_t>(j)];
    const int32_t b = r[static_cast<size_t>(j + 1)];
    // A missing or non-hundred older minute ends the period at j.
    if (b == 0 || b % 100 != 0) break;
    // Two successive minutes beyond the same threshold end the period before the older pair. If
    // the loop runs through, p is 9.
    if ((a < lower && b < lower) || (a > upper && b > upper)) {
      p = j - 1;
      break;
    }
  }
  // Period 0 means only the current minute, shown without a period or tendency.
  if (p < 1) return alone([&] { ShowRvr10m(labels, x); }, x);

  labels.LabelToscRVR.Caption = RvrPeriodCaption(p + 1);
  // Splits the period into newer ages 0..h and older ages h+1..p. Example: 500, 500, 600, then
  // 200, 200 below 300 gives p = 2 and h = 1. newer is 500 and older is 600, the mean 533 floors
  // to 500, and the tendency is -100.
  const int h = zv::CInt(p / 2.0);
  double sum = 0, newer = 0, older = 0;
  for (int i = 0; i <= p; ++i) {
    const int32_t v = r[static_cast<size_t>(i)];
    if (v > ten.RvrRange10m[1]) ten.RvrRange10m[1] = ToInt16(v);
    if (v < ten.RvrRange10m[0]) ten.RvrRange10m[0] = ToInt16(v);
    sum += v;
    (i <= h ? newer : older) += v;
    if (i == h) newer /= h + 1;
  }
  if (p > h) older /= p - h;
  const double mean = FloorRvr(sum / (p + 1));

  std::optional<int16_t> hourRvr;
  const float lowest = rvrFromMor(minMor);
  // The lowest reportable RVR is that of MinMor, floored to 25 m. For example, 237 floors to 225,
  // which is above a mean of 200, so Rvr10m is 0 and HourRvr gets 224.
  if (std::floor(lowest / 25.0) * 25 > mean) {
    const double m = FloorRvr(lowest);
    ten.Rvr10m = 0;
    ShowRvr10mBelowLowest(labels, m);
    hourRvr = ToInt16(m - 1);
  } else {
    ten.Rvr10m = ToInt16(mean);
    ShowRvr10m(labels, mean);
  }

  int d = 0;
  // The tendency needs both halves above 10. Integer division truncates toward zero, so -95 gives
  // -90.
  if (newer > 10 && older > 10) d = zv::CLng(newer - older) / 10 * 10;
  ShowRvrChange(labels, d);
  return hourRvr;
}

// ---- The minute update ----

void ObnovlTekLabel(Station& station) {
  ObnovlTekLabel(station, [&station](float mor) { return RvrFromMor(station, mor); });
}

void ObnovlTekLabel(Station& station, const std::function<float(float)>& rvrFromMor) {
  const QDateTime now = station.Times.NowTime;
  // Every query of this update is for the whole minute of NowTime.
  const QDateTime at = now.addSecs(-now.time().second()).addMSecs(-now.time().msec());
  // The reader of the queries of this update (today's connection).
  TenMinuteReader reader(station.Database.get(), at);
  TenMinuteValues& ten = station.TenMinute;
  MainWindowLabels& labels = station.Labels;
  // Any CourseIndex other than 1 counts as 0. The end in use is CourseIndex + 1, and the other end
  // is 2 - CourseIndex.
  const int courseIndex = station.RunwayEnd.CourseIndex == 1 ? 1 : 0;
  const int16_t deviation = station.Settings.MagneticDeviation;

  // The other runway end: its period only, nothing shown.
  {
    const int k = 2 - courseIndex;
    MinuteSeries s, d;
    s.fill(NoData);
    d.fill(NoData);
    QueryWind10Min(reader, s, d, k);
    int16_t& period = ten.WindPeriod10m[static_cast<size_t>(k - 1)];
    MarkOldBoundary(s, d, period);
    // The other end only keeps its period and report-wind cut up to date, so a change there is not
    // missed.
    SearchWindPeriod(s, d, period, station.Wind.ReportWind[static_cast<size_t>(k - 1)].ReportWindCut);
  }

  // The runway end in use.
  const int e = courseIndex + 1;
  bool shown = false;
  const auto clearWind = [&labels] {
    ClearTenMinuteWind(labels);
    labels.L_DFsr10m.Caption.clear();
  };
  // With the meter not OK, the captions are cleared and this end's WindPeriod10m stays as it was.
  if (!IsActiveWindMeterOk(station.Meters, e)) {
    clearWind();
  } else {
    MinuteSeries s, d;
    s.fill(NoData);
    d.fill(NoData);
    QueryWind10Min(reader, s, d, e);
    int16_t& period = ten.WindPeriod10m[static_cast<size_t>(e - 1)];
    MarkOldBoundary(s, d, period);
    if (s[0] == NoData) {
      clearWind();
    } else {
      ReportWindStatistics& report = station.Wind.ReportWind[static_cast<size_t>(e - 1)];
      const int p = SearchWindPeriod(s, d, period, report.ReportWindCut);
      labels.LabelToscWind.Caption = WindPeriodCaption(p);
      float speed = 0, direction = 0;
      // A p-minute period averages the 1-minute winds from minute -(p - 1) to 0. For example, p =
      // 4 covers -3..0.
      QueryWindVectorMean(reader, e, -(p - 1), 0, speed, direction);
      // Below 0.01 m/s counts as calm with direction 0. Otherwise the rounded direction is taken
      // modulo 360, and 0 becomes 360, so 359.6 is shown as 360.
      if (speed < 0.01F) {
        speed = 0;
        direction = 0;
      } else {
        direction = static_cast<float>(zv::CLng(direction) % 360);
        if (direction == 0) direction = 360;
      }
      const float gust = reader.HighestVmax2m(e, -(p - 2)).value_or(0.0F);
      ShowTenMinuteWind(labels, direction, speed, gust);
      // The report wind's extreme directions are shifted by the magnetic deviation, and values
      // above 360 wrap once.
      ten.FMax10m = static_cast<int16_t>(report.ReportDirRight + deviation);
      ten.FMin10m = static_cast<int16_t>(report.ReportDirLeft + deviation);
      if (ten.FMax10m > 360) ten.FMax10m = static_cast<int16_t>(ten.FMax10m - 360);
      if (ten.FMin10m > 360) ten.FMin10m = static_cast<int16_t>(ten.FMin10m - 360);
      // Span modulo 360: a maximum of 20 and a minimum of 340 give 40.
      labels.L_DFsr10m.Caption = DirectionSpanCaption((ten.FMax10m - ten.FMin10m + 360) % 360);
      shown = true;
    }
  }

  const QString sep = QStringLiteral("; ");
  // Written every minute, even with cleared captions. The FMax and FMin fields stay empty unless a
  // wind was shown.
  AppendDayFileLine(station, at, QStringLiteral("Veter10Min.DAT"),
                    zv::FormatTime(at, u"hh:mm:ss") + sep + labels.LabelToscWind.Caption + sep +
                        labels.L_Fsr10m.Caption + sep + labels.L_Vsr10m.Caption + sep + labels.L_VMax10m.Caption +
                        sep + labels.L_DFsr10m.Caption + QLatin1Char(';') +
                        (shown ? zv::FormatNumber(ten.FMax10m, u"000") : QString()) + QLatin1Char(';') +
                        (shown ? zv::FormatNumber(ten.FMin10m, u"000") : QString()) + QLatin1Char(';'));

  // The ten-minute MOR and RVR.
  const CurrentValuesRecord& values = station.CurrentValues;
  VisibilityInputs in;
  in.ManualMorMode = station.RunwayEnd.ManualMorMode;
  in.ManualMor = values.ManualMor;
  in.ManualRvr = values.ManualRvr;
  in.LightsStage = station.Daylight.LightsStage;
  in.MinMor = station.Settings.MinMor;
  in.MinMorForRvr = station.Settings.MinMorForRvr;
  // In manual mode, no MOR rows are read and mdvSr10min.DAT gets no line.
  if (in.ManualMorMode) {
    ShowManualTenMinuteVisibility(in, ten, labels);
    return;
  }
  if (!ShowTenMinuteMor(QueryMor10Min(station, reader), in, ten, labels)) return;
  MinuteCodes series{};
  QueryMorRvr10Min(reader, courseIndex + 1, series);
  const std::optional<int16_t> hourRvr =
      ShowTenMinuteRvr(series, station.Reports.SpeciRvrThresholds, in.MinMor, rvrFromMor, ten, labels);
  const int slot = station.HourRecords.HourSlot;
  // HourRvr is written only for an "M" RVR and a slot that HourRecordTable accepts.
  if (hourRvr && HourRecordTable::IsSlot(slot)) station.HourTable.Slot(slot).HourRvr = *hourRvr;
}

}  // namespace ostrel
