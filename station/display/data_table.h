#pragma once
// The data table of the main window ("Таблица"): the fifteen-second records of
// one hour as rows of texts, one column per quantity ticked in the list
// (DataTableItems, station/model/runway_end.h), the time first. The records
// come from the day database (ReadHourRecords); every cell is formatted here
// with the table's patterns and code texts, through the caption functions
// where the table shows a value as the main window does (MOR, temperature,
// pressure, humidity), so a value is rounded alike everywhere.
//
// An empty cell is a record without that value: no row of the meter in use,
// or no data (-1000).
#include <QString>
#include <QStringList>

#include <vector>

#include "station/model/day_database_reads.h"

namespace ostrel {

struct MainSettings;

// The quantities of the list, index 0..31 in list order.
inline constexpr int kDataTableQuantities = 32;

// What the texts depend on.
struct DataTableSettings {
  int RunwayCourse = 0;       // Kurs1: the designators of the column names
  float MaxMor = 6000;        // ">" & MaxMor above the maximum
  float MinMorForRvr = 50;    // "M" & MinMorForRvr for the manual MOR below it
  float MinCloudBase = 10;    // "<" & MinCloudBase & " " below the minimum
};
DataTableSettings DataTableSettingsOf(const MainSettings& settings);

// The columns of the ticked quantities (indices 0..31 in any order; the
// columns follow the list's order, each at most once): "Время" first, then
// the column names of the quantities, with the runway designators joined
// without a blank ("ddd13", "МДВ31"); item 10 gives two columns, "МДВр" and
// "RVRр".
QStringList DataTableColumns(const std::vector<int>& ticked, int runwayCourse);

struct DataTable {
  QStringList Columns;
  std::vector<QStringList> Rows;  // one per record, a text per column
};
DataTable DataTableOf(const std::vector<DayRecord>& records, const std::vector<int>& ticked,
                      const DataTableSettings& settings);

// ---- Cell texts of the value codes ----

// MOR of a point: the main window's MOR caption (">" & MaxMor, "////M", "0",
// "M" & MinMorForRvr, else the number).
QString DataTableMorText(int mdv, const DataTableSettings& settings);
// RVR of a point, `mdv` the MOR of the same row: -1000 " ", -2000 and below
// ">" & -rvr, -1009 "BLW200", -1012 "////M", -1010 "BLW50", with the MOR
// -1006 "M" & rvr, else the number (-1007 included: it has no text here).
QString DataTableRvrText(int rvr, int mdv);
// The manual MOR: 0 "0", -1000 empty, -1006 "M" & MinMorForRvr, -1015
// "////", else the number.
QString DataTableManualMorText(int mdv, const DataTableSettings& settings);
// The manual RVR, `manualMdv` the manual MOR: -1015 "////", 0 "BLW50",
// -1000 empty, -1009 "BLW200", with the manual MOR -1006 "M" & rvr, else the
// number.
QString DataTableManualRvrText(int rvr, int manualMdv);
// Cloud base of a point: the main window's cloud-base caption (">7500",
// ">2000", ">1000", else the number), but "<" & MinCloudBase followed by a
// blank below the minimum.
QString DataTableCloudBaseText(int ngo, const DataTableSettings& settings);
// The manual cloud base: 0 and -1000 empty, -1003 "<" & MinCloudBase & " ",
// else the number.
QString DataTableManualCloudBaseText(int ngo, const DataTableSettings& settings);

}  // namespace ostrel
