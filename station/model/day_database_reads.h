#pragma once
// What the main window's data table and graphs read back from the day
// database: the raw rows, joined into the fifteen-second records of an hour,
// or one value a row for a graph. Values come as stored (metres, value codes,
// hPa, °C ...); turning them into texts or plotted values is the display's
// (station/display/data_table.h, station/display/day_graphs.h).
//
// Every value is bound. Times compare as the stored text ("YYYY-MM-DD
// hh:mm:ss", DbTimeText), so the bounds are the program clock's times, not
// SQLite's "now" (which is UTC). Only the meter in use of a runway end or
// point is read (IsActive, IsActiveMDV, IsActiveNGO = 1), and only rows that
// hold a value (not -1000) in the column read.
//
// A day database is never created or changed here: the readers open it
// read-only, and a day without a file is told apart from a file that cannot
// be read (damaged, not a database, tables of other columns).
#include <QDateTime>
#include <QString>

#include <array>
#include <optional>
#include <vector>

#include "station/model/daily_database.h"

namespace ostrel {

// How a read went.
enum class DayReadStatus {
  Ok,
  NoFile,  // the day has no database
  Failed,  // the file exists but could not be read; Error says why
};

// One fifteen-second record: its OsnZnacheniya row and the rows of the same
// Vremya of the meters in use.
struct DayRecord {
  QString Vremya;  // as stored
  QDateTime Time;  // the same as a wall time; invalid when the text is not a time
  OsnZnacheniyaRow Main;
  // VeterZnacheniya of the wind meter in use at runway end 1, 2 (index end
  // - 1), when it held a 2-minute wind (Vsr2m not -1000).
  std::array<std::optional<VeterZnacheniyaRow>, 2> Wind;
  // NGO_MDV_RVR of the MOR meter in use at point 0..2, when it held a MOR.
  std::array<std::optional<NgoMdvRvrRow>, 3> Mor;
  // NGO_MDV_RVR of the cloud-base meter in use at point 0..2, when it held a
  // cloud base.
  std::array<std::optional<NgoMdvRvrRow>, 3> CloudBase;
};

struct DayRecords {
  DayReadStatus Status = DayReadStatus::Ok;
  QString File;   // the day database of the hour (file-system path)
  QString Error;  // why it could not be read
  std::vector<DayRecord> Records;  // in the order of Vremya
};

// The records of the hour from `from` (included) to `from` + 1 h (excluded),
// from the day database of `from`'s day: the records of the OsnZnacheniya
// rows of that time, each with the rows of the same Vremya of the other two
// tables. Where the flags mark more than one meter in use, the first row
// written counts.
DayRecords ReadHourRecords(DailyDatabaseStore& store, const QDateTime& from);

// The quantities of the graphs, in the order of their list.
enum class DayQuantity {
  Mor = 0,        // NGO_MDV_RVR.MDV of the MOR meter in use
  Rvr = 1,        // NGO_MDV_RVR.RVR of the MOR meter in use
  CloudBase = 2,  // NGO_MDV_RVR.NGO of the cloud-base meter in use
  WindSpeed = 3,  // VeterZnacheniya.Vsr2m of the wind meter in use
  WindMax = 4,    // VeterZnacheniya.Vmax2m of the wind meter in use
  Pressure = 5,   // OsnZnacheniya.PAtm
  Temperature = 6,  // OsnZnacheniya.Tv
  Humidity = 7,   // OsnZnacheniya.Vv
};
inline constexpr int kDayQuantities = 8;

// Quantities read per runway end or point (Kurs); the others have one row
// per record.
constexpr bool IsPointQuantity(DayQuantity q) { return static_cast<int>(q) <= static_cast<int>(DayQuantity::WindMax); }

struct DayValue {
  QDateTime Time;  // wall time of the row
  double Value = 0;
};

struct DayValues {
  bool Ok = true;
  QString File;   // today's database (file-system path), empty when none is open
  QString Error;  // why it could not be read
  std::vector<DayValue> Values;  // ascending in time
};

// The stored values of `quantity` at runway end or point `kurs` (not used
// for the quantities of one row a record) with time from `from` to `to`,
// both included, from today's database (the one open for writing, on a
// connection of its own). Rows of no data (-1000) in the column are left
// out.
DayValues ReadDayValues(DailyDatabaseStore& store, DayQuantity quantity, int kurs, const QDateTime& from,
                        const QDateTime& to);

// The notice of a day database that exists but cannot be read: "Не удалось
// прочитать суточную базу данных " & file (when known), a line break and the
// cause.
QString DayReadFailureText(const QString& file, const QString& error);

}  // namespace ostrel
