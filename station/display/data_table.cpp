/*
 * Formats hour records into the data table. Each list item maps to one or two columns, and each
 * column is a name plus a cell function that reads one field of a DayRecord and returns its text.
 * TickedColumns filters the item list by the ticked indices. DataTableColumns and DataTableOf both
 * use it, so names and cells line up. The public text functions turn value codes into the table's
 * strings.
 */
#include "station/display/data_table.h"

#include <algorithm>

#include "common/value_codes.h"
#include "platform/numtext.h"
#include "station/display/value_captions.h"
#include "station/model/main_settings.h"
#include "station/model/runway_end.h"
#include "station/model/value_texts.h"

namespace ostrel {

namespace {

// Clamps to the 16-bit range that the caption functions are given; for example, 40000 becomes
// 32767.
int16_t Small(int v) { return static_cast<int16_t>(std::clamp(v, -32768, 32767)); }

QString PlainNumber(double v) { return zv::CStrNumber(v); }

// One decimal as the table shows wind speeds and components.
QString Speed(double v) { return zv::FormatNumber(v, u"#0.0"); }

// The column name and the cell of one list item (item 10 has two of each).
struct Column {
  QString name;
  // A plain function pointer is enough because each cell is computed from the record and settings
  // alone.
  QString (*cell)(const DayRecord&, const DataTableSettings&);
};

template <size_t End>
QString WindDirection(const DayRecord& r, const DataTableSettings&) {
  const auto& w = r.Wind[End];
  return w ? zv::FormatNumber(w->Fsr2m, u"000") : QString();
}
// A speed or wind component of the runway end's 2-minute wind.
template <size_t End, double VeterZnacheniyaRow::*Field>
QString WindSpeed(const DayRecord& r, const DataTableSettings&) {
  return r.Wind[End] ? Speed((*r.Wind[End]).*Field) : QString();
}
template <size_t Point>
QString Mor(const DayRecord& r, const DataTableSettings& s) {
  return r.Mor[Point] ? DataTableMorText(r.Mor[Point]->MDV, s) : QString();
}
template <size_t Point>
QString Rvr(const DayRecord& r, const DataTableSettings&) {
  // The RVR text also needs the MOR of the same row, which decides whether the M prefix is added.
  return r.Mor[Point] ? DataTableRvrText(r.Mor[Point]->RVR, r.Mor[Point]->MDV) : QString();
}
template <size_t Point>
QString CloudBase(const DayRecord& r, const DataTableSettings& s) {
  return r.CloudBase[Point] ? DataTableCloudBaseText(r.CloudBase[Point]->NGO, s) : QString();
}

QString ManualMor(const DayRecord& r, const DataTableSettings& s) { return DataTableManualMorText(r.Main.MDV_Ruch, s); }
QString ManualRvr(const DayRecord& r, const DataTableSettings&) {
  return DataTableManualRvrText(r.Main.RVR_Ruch, r.Main.MDV_Ruch);
}
QString ManualCloudBase(const DayRecord& r, const DataTableSettings& s) {
  return DataTableManualCloudBaseText(r.Main.NGO_Ruch, s);
}
QString Weather(const DayRecord& r, const DataTableSettings&) { return r.Main.yavl; }
QString Clouds1(const DayRecord& r, const DataTableSettings&) { return r.Main.KodObl; }
QString Clouds2(const DayRecord& r, const DataTableSettings&) { return r.Main.Obl2; }
QString Clouds3(const DayRecord& r, const DataTableSettings&) { return r.Main.Obl3; }
// The heights of layers 2 and 3: 0 is "no layer".
QString Height2(const DayRecord& r, const DataTableSettings&) { return r.Main.NGO2 == 0 ? QString() : PlainNumber(r.Main.NGO2); }
QString Height3(const DayRecord& r, const DataTableSettings&) { return r.Main.NGO3 == 0 ? QString() : PlainNumber(r.Main.NGO3); }

bool IsNoData(double v) { return v == zv::NoData; }

template <double OsnZnacheniyaRow::*Field>
QString Temperature(const DayRecord& r, const DataTableSettings&) {
  // No data gives an empty cell. Any other value is narrowed to float and goes through the main
  // window's caption, so it rounds as it does there.
  return IsNoData(r.Main.*Field) ? QString() : TemperatureCaption(static_cast<float>(r.Main.*Field));
}
template <double OsnZnacheniyaRow::*Field>
QString Pressure(const DayRecord& r, const DataTableSettings&) {
  return IsNoData(r.Main.*Field) ? QString() : PressureCaption(static_cast<float>(r.Main.*Field));
}
QString Humidity(const DayRecord& r, const DataTableSettings&) {
  // Humidity is clamped to 16 bits before its caption, like the MOR and cloud-base values.
  return r.Main.Vv == zv::NoData ? QString() : HumidityCaption(Small(r.Main.Vv));
}

// The columns of every list item, in list order.
std::vector<std::vector<Column>> ColumnsOfItems(int runwayCourse) {
  // The names join the designators of both ends, the course and its reciprocal (course + 180) mod
  // 360. For example, course 130 pairs with 310.
  const QString d1 = CourseDesignatorOf(runwayCourse);
  const QString d2 = CourseDesignatorOf((runwayCourse + 180) % 360);
  return {
      {{QStringLiteral("ddd") + d1, WindDirection<0>}},
      {{QStringLiteral("ff") + d1, WindSpeed<0, &VeterZnacheniyaRow::Vsr2m>}},
      {{QStringLiteral("ffm") + d1, WindSpeed<0, &VeterZnacheniyaRow::Vmax2m>}},
      {{QStringLiteral("cvm") + d1, WindSpeed<0, &VeterZnacheniyaRow::vpmax2m>}},
      {{QStringLiteral("lvm") + d1, WindSpeed<0, &VeterZnacheniyaRow::vprodmax2m>}},
      {{QStringLiteral("ddd") + d2, WindDirection<1>}},
      {{QStringLiteral("ff") + d2, WindSpeed<1, &VeterZnacheniyaRow::Vsr2m>}},
      {{QStringLiteral("ffm") + d2, WindSpeed<1, &VeterZnacheniyaRow::Vmax2m>}},
      {{QStringLiteral("cvm") + d2, WindSpeed<1, &VeterZnacheniyaRow::vpmax2m>}},
      {{QStringLiteral("lvm") + d2, WindSpeed<1, &VeterZnacheniyaRow::vprodmax2m>}},
      {{QStringLiteral("МДВр"), ManualMor}, {QStringLiteral("RVRр"), ManualRvr}},
      {{QStringLiteral("МДВ") + d1, Mor<1>}},
      {{QStringLiteral("МДВсер"), Mor<0>}},
      {{QStringLiteral("МДВ") + d2, Mor<2>}},
      {{QStringLiteral("RVR") + d1, Rvr<1>}},
      {{QStringLiteral("RVRсер"), Rvr<0>}},
      {{QStringLiteral("RVR") + d2, Rvr<2>}},
      {{QStringLiteral("Явления"), Weather}},
      {{QStringLiteral("Обл"), Clouds1}},
      {{QStringLiteral("НГО_Руч"), ManualCloudBase}},
      {{QStringLiteral("НГО") + d1, CloudBase<1>}},
      {{QStringLiteral("НГО") + d2, CloudBase<2>}},
      {{QStringLiteral("Обл2"), Clouds2}},
      {{QStringLiteral("НГО2"), Height2}},
      {{QStringLiteral("Обл3"), Clouds3}},
      {{QStringLiteral("НГО3"), Height3}},
      {{QStringLiteral("Т_Воз"), Temperature<&OsnZnacheniyaRow::Tv>}},
      {{QStringLiteral("Т_Рос"), Temperature<&OsnZnacheniyaRow::DPC>}},
      {{QStringLiteral("Влажность"), Humidity}},
      {{QStringLiteral("QNH"), Pressure<&OsnZnacheniyaRow::QNH>}},
      {{QStringLiteral("QFE") + d1, Pressure<&OsnZnacheniyaRow::QFE1>}},
      {{QStringLiteral("QFE") + d2, Pressure<&OsnZnacheniyaRow::QFE2>}},
  };
}

// The columns of the ticked items, in list order, each item once.
std::vector<Column> TickedColumns(const std::vector<int>& ticked, int runwayCourse) {
  // Indices outside 0..31 are ignored, and duplicates set the same flag. Each item's columns
  // therefore appear once and in list order, whatever order they were ticked in. The item list has
  // exactly 32 entries, so it lines up with these flags.
  std::vector<bool> on(kDataTableQuantities, false);
  for (int i : ticked) {
    if (i >= 0 && i < kDataTableQuantities) on[static_cast<size_t>(i)] = true;
  }
  std::vector<Column> out;
  const auto items = ColumnsOfItems(runwayCourse);
  for (size_t i = 0; i < items.size(); ++i) {
    if (on[i]) out.insert(out.end(), items[i].begin(), items[i].end());
  }
  return out;
}

const QString kTimeColumn = QStringLiteral("Время");

// A record without a valid time shows its stored time text instead.
QString TimeCell(const DayRecord& r) { return r.Time.isValid() ? zv::FormatTime(r.Time, u"hh:nn:ss") : r.Vremya; }

}  // namespace

DataTableSettings DataTableSettingsOf(const MainSettings& settings) {
  return {settings.RunwayCourse, settings.MaxMor, settings.MinMorForRvr, settings.MinCloudBase};
}

QStringList DataTableColumns(const std::vector<int>& ticked, int runwayCourse) {
  // Uses the same TickedColumns as DataTableOf, so these names match the table's columns one for
  // one.
  QStringList out{kTimeColumn};
  for (const Column& c : TickedColumns(ticked, runwayCourse)) out << c.name;
  return out;
}

DataTable DataTableOf(const std::vector<DayRecord>& records, const std::vector<int>& ticked,
                      const DataTableSettings& settings) {
  // The columns are computed once and every row applies the same cell functions. Each row
  // therefore holds one text per column, time first.
  const std::vector<Column> columns = TickedColumns(ticked, settings.RunwayCourse);
  DataTable table;
  table.Columns << kTimeColumn;
  for (const Column& c : columns) table.Columns << c.name;
  table.Rows.reserve(records.size());
  for (const DayRecord& r : records) {
    QStringList row;
    row.reserve(table.Columns.size());
    row << TimeCell(r);
    for (const Column& c : columns) row << c.cell(r, settings);
    table.Rows.push_back(std::move(row));
  }
  return table;
}

QString DataTableMorText(int mdv, const DataTableSettings& settings) {
  return MorCaption(Small(mdv), settings.MinMorForRvr, settings.MaxMor);
}

QString DataTableRvrText(int rvr, int mdv) {
  // Order matters: no data and the above codes are checked before the fixed codes, and the M
  // prefix applies only to a plain number. For example, rvr -2500 reads >2500.
  if (rvr == zv::NoData) return QStringLiteral(" ");
  if (zv::IsRvrAboveCode(rvr)) return QLatin1Char('>') + PlainNumber(-rvr);
  switch (rvr) {
    case zv::RvrBelow200: return QStringLiteral("BLW200");
    case zv::RvrNotDeterminable: return QStringLiteral("////M");
    case zv::RvrBelow50: return QStringLiteral("BLW50");
    default: break;
  }
  // For example, rvr 400 with MOR -1006 reads M400, and with any other MOR it reads 400.
  if (mdv == zv::ManualMorBelowRvrMin) return QLatin1Char('M') + PlainNumber(rvr);
  return PlainNumber(rvr);
}

QString DataTableManualMorText(int mdv, const DataTableSettings& settings) {
  switch (mdv) {
    case 0: return QStringLiteral("0");
    case zv::NoData: return {};
    // The below-minimum code prints the configured minimum, not the stored value: with
    // MinMorForRvr 50 the cell reads M50.
    case zv::ManualMorBelowRvrMin: return QLatin1Char('M') + zv::CStrSingle(settings.MinMorForRvr);
    case zv::ManualNotAvailable: return QStringLiteral("////");
    default: return PlainNumber(mdv);
  }
}

QString DataTableManualRvrText(int rvr, int manualMdv) {
  switch (rvr) {
    case zv::ManualNotAvailable: return QStringLiteral("////");
    // Here 0 means below 50 m and reads BLW50, unlike the manual MOR, where 0 prints as 0.
    case 0: return QStringLiteral("BLW50");
    case zv::NoData: return {};
    case zv::RvrBelow200: return QStringLiteral("BLW200");
    default: break;
  }
  if (manualMdv == zv::ManualMorBelowRvrMin) return QLatin1Char('M') + PlainNumber(rvr);
  return PlainNumber(rvr);
}

QString DataTableCloudBaseText(int ngo, const DataTableSettings& settings) {
  QString text = CloudBaseCaption(Small(ngo), settings.MinCloudBase);
  // The trailing blank is added only for the below-minimum code, after the caption's own text.
  if (ngo == zv::CloudBelowMin) text += QLatin1Char(' ');
  return text;
}

QString DataTableManualCloudBaseText(int ngo, const DataTableSettings& settings) {
  switch (ngo) {
    case 0:
    // Both 0 and no data leave the manual cloud base empty. With MinCloudBase 30 the below-minimum
    // code reads "<30 ".
    case zv::NoData: return {};
    case zv::CloudBelowMin: return QLatin1Char('<') + zv::CStrSingle(settings.MinCloudBase) + QLatin1Char(' ');
    default: return PlainNumber(ngo);
  }
}

}  // namespace ostrel
