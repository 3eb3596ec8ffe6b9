/*
 * Builds the texts of the hourly values grid for one day. HourlyTableInputOf copies the station's
 * two hour tables, running slot, times and runway settings into a plain input. HourlyValues picks
 * the current or previous month's table through HourlySourceTable, steps from the shown day's
 * midnight one hour at a time, and fills each row with FillHour or with dashes. The dash text, the
 * hour step and the grid size come from the header.
 */
#include "station/display/hourly_table.h"

#include "common/value_codes.h"
#include "platform/clock.h"
#include "platform/numtext.h"
#include "station/model/station.h"

namespace ostrel {

namespace {

// Float fields holding zv's no-data code compare equal to this exactly.
constexpr float kNone = static_cast<float>(zv::NoData);

// Adds a fraction of a day through the OLE date form, where a whole day is 1.0 and an hour is
// kHourStepDays.
QDateTime PlusDays(const QDateTime& t, double days) { return zv::FromOleDate(zv::ToOleDate(t) + days); }

// Counts months in one running sequence, so months next to each other differ by 1 even across a
// year: December of year Y gives 12Y+11, and January of Y+1 gives 12Y+12.
int MonthIndex(const QDate& d) { return d.year() * 12 + d.month() - 1; }

// A fixed text as the grid shows it: up to its first code-0 character (the
// bytes of a record never written), without leading and trailing blanks.
template <int N>
QString Trimmed(const zv::FixedText<N>& text) {
  QString s = text.ToString();
  // indexOf gives -1 when there is no code-0 character, and the whole text is kept; only spaces
  // are stripped afterwards, not tabs.
  const qsizetype end = s.indexOf(QChar(0));
  if (end >= 0) s.truncate(end);
  while (s.startsWith(QLatin1Char(' '))) s.remove(0, 1);
  while (s.endsWith(QLatin1Char(' '))) s.chop(1);
  return s;
}

// Only the exact no-data code gives the dash; any other value, negative ones included, is
// formatted.
QString ValueOrNone(float value, const char16_t* pattern) {
  return value == kNone ? QString::fromUtf16(kNoValueText) : zv::FormatSingle(value, pattern);
}

// Fills columns 1..16; the caller sets column 0. With SynopCourse 2 the reciprocal course is
// shown: RunwayCourse 300 gives (300 + 180) % 360 = 120, "120". Any other SynopCourse shows
// RunwayCourse.
void FillHour(const HourlyTableInput& in, const HourRecord& rec, std::array<QString, kHourlyColumns>& row) {
  const QString none = QString::fromUtf16(kNoValueText);
  const int course = in.SynopCourse == 2 ? (in.RunwayCourse + 180) % 360 : in.RunwayCourse;
  row[1] = zv::FormatNumber(course, u"000");
  // One missing wind part dashes all three wind cells, so a row never shows a partial wind.
  if (rec.MeanWind == kNone || rec.WindDirection == -99 || rec.MaxWind == kNone) {
    row[2] = row[3] = row[4] = none;
  } else {
    row[2] = zv::FormatNumber(rec.WindDirection, u"##0");
    row[3] = zv::FormatSingle(rec.MeanWind, u"##0.0");
    row[4] = zv::FormatSingle(rec.MaxWind, u"##0.0");
  }
  row[5] = HourMorText(rec.LowestMor, in.MinMor, in.MinMorForRvr);
  // Columns 6 and 9 are dashes in every filled row.
  row[6] = none;
  row[7] = Trimmed(rec.WeatherText);
  row[8] = Trimmed(rec.ShortText);
  row[9] = none;
  row[10] = ValueOrNone(rec.Temperature, u"##0.0");
  row[11] = ValueOrNone(rec.MinTemperature, u"##0.0");
  row[12] = ValueOrNone(rec.MaxTemperature, u"##0.0");
  row[13] = ValueOrNone(rec.RelativeHumidity, u"##0");
  row[14] = ValueOrNone(rec.Qfe, u"###0.0");
  row[15] = ValueOrNone(rec.Column15Value, u"##0.0");
  // A negative amount (no value) leaves the cell empty.
  row[16] = rec.Precipitation >= 0 ? zv::FormatSingle(rec.Precipitation, u"##0.0") : QString();
}

}  // namespace

// The input holds pointers into the station's hour tables, so it must not outlive the station or a
// replacement of those tables.
HourlyTableInput HourlyTableInputOf(const Station& station) {
  HourlyTableInput in;
  in.Current = &station.HourTable;
  in.Previous = &station.PrevHourTable;
  in.HourSlot = station.HourRecords.HourSlot;
  in.NowTime = station.Times.NowTime;
  in.ViewTime = station.Times.HourlyViewTime;
  in.SynopCourse = station.Settings.SynopCourse;
  in.RunwayCourse = station.Settings.RunwayCourse;
  in.MinMor = station.Settings.MinMor;
  in.MinMorForRvr = station.Settings.MinMorForRvr;
  return in;
}

// A day in the month of NowTime uses Current and a day in the month before uses Previous; an
// earlier or later month gives nullptr, and every row becomes dashes.
const HourRecordTable* HourlySourceTable(const HourlyTableInput& in) {
  const int view = MonthIndex(in.ViewTime.date());
  const int now = MonthIndex(in.NowTime.date());
  if (view == now) return in.Current;
  if (view == now - 1) return in.Previous;
  return nullptr;
}

// The date is formatted after adding 0.01 day (14.4 minutes) to the shown day's midnight.
QString HourlyTableTitle(const QDateTime& view) {
  return QStringLiteral("Значения метеорологических величин за ") + zv::FormatTime(PlusDays(view, 0.01), u"DD.MM.YYYYг.");
}

// Three codes are special: 1 gives M with MinMor (minMor 200 gives "M200"), -1 gives M with
// MinMorForRvr, and 6001 gives ">6000"; any other value is printed as is, so 850 gives "850".
QString HourMorText(int16_t mor, float minMor, float minMorForRvr) {
  switch (mor) {
    case 1: return QLatin1Char('M') + zv::FormatSingle(minMor, u"###0");
    case -1: return QLatin1Char('M') + zv::FormatSingle(minMorForRvr, u"###0");
    case 6001: return QStringLiteral(">6000");
    default: return zv::FormatNumber(mor, u"###0");
  }
}

HourlyTable HourlyValues(const HourlyTableInput& in) {
  HourlyTable table;
  table.Title = HourlyTableTitle(in.ViewTime);
  const HourRecordTable* source = HourlySourceTable(in);
  // The running hour is dashed only in the current month's table; the same slot number in the
  // previous month's table is an hour that has finished.
  const bool current = source != nullptr && source == in.Current;
  const double view = zv::ToOleDate(in.ViewTime);
  for (int i = 0; i < 24; ++i) {
    auto& row = table.Cells[static_cast<size_t>(i + 1)];
    // t is the start of hour i. Row 0 of the table is never written and stays empty.
    const QDateTime t = zv::FromOleDate(view + i * kHourStepDays);
    // The label names the end of the hour: i = 0 gives "01 час", and i = 23 lands on the next
    // midnight, "00 час".
    row[0] = zv::FormatTime(PlusDays(t, kHourStepDays), u"hh час");
    const int slot = HourSlotOf(t);
    // IsSlot checks the range before Slot is read; a slot outside it is treated as a missing
    // record.
    const HourRecord* rec = source != nullptr && HourRecordTable::IsSlot(slot) ? &source->Slot(slot) : nullptr;
    if (rec == nullptr || rec->Filled == 0 || (current && slot == in.HourSlot)) {
      // Only columns 1..16 are dashed; column 0 keeps the hour label.
      for (int c = 1; c < kHourlyColumns; ++c) row[static_cast<size_t>(c)] = QString::fromUtf16(kNoValueText);
      continue;
    }
    FillHour(in, *rec, row);
  }
  return table;
}

}  // namespace ostrel
