#pragma once
// The hour and minute bookkeeping of the main cycle: the minute store into
// `MinuteRing`, the hour store (precipitation and temperature extremes of the
// ended hour) into `HourTable`, the month change, and the month file
// "ALLmonth.TCH" that keeps the hour records of a month across restarts.
//
// Rules beyond the bare tables:
// - Every ring slot remembers the minute it was stored for. The extremes of
//   an hour take only the slots stored during that hour, so a slot never
//   filled since start (all zero) does not count as 0 °C, and a slot left
//   from an earlier period (after the clock was set) does not count at all.
// - `HourSlot` is the slot of the running hour from start on (set by
//   StartHourRecords), so it always addresses a record of the month.
// - The hour that ends with a month is stored into the closing month's
//   table (`PrevHourTable` by then) and into the closing month's file.
// - The tables are loaded from the month files at start (the current and
//   the previous month) and at each month change; at each hour end the fields this workstation keeps
//   (Precipitation, MinTemperature, MaxTemperature, HourRvr) of the ended
//   hour go into the month file. They are merged into the file as it stands
//   on disk, so what another program put into the file is kept.
// - Opening the month file is guarded (retried a few times, reported on the
//   trace); a month file that cannot be read leaves an empty table for the
//   new month, and a file that cannot be read back at the hour end is not
//   written over.
#include <QDateTime>
#include <QString>

#include <array>
#include <cstdint>
#include <vector>

#include "platform/paths.h"
#include "station/model/current_values.h"
#include "station/model/cycle_files.h"
#include "station/model/hour_records.h"

namespace ostrel {

class FileHealth;

// What the hour and minute stores keep besides the tables themselves.
struct HourRecordsState {
  int16_t HourSlot = 0;         // slot of the running hour; 0 until StartHourRecords
  float HourPrecipitation = 0;  // precipitation summed over the running hour
  int16_t MinuteSlot = 0;       // ring slot of the last minute stored
  // The minute each ring slot was stored for, as minutes since the epoch;
  // -1 for a slot never stored since start.
  std::array<qint64, MinuteRingSize> MinuteStamp = MinuteStampsEmpty();
  QString MonthFilePath;  // Windows path of the month file of HourTable

  // Ended hours whose save into their month file failed (a full disk): saved
  // again at each minute (SaveUnsavedHours) until it works.
  struct UnsavedHour {
    QString MonthFilePath;  // Windows path
    int Slot = 0;
    HourRecord Record;
  };
  std::vector<UnsavedHour> UnsavedHours;

  static constexpr std::array<qint64, MinuteRingSize> MinuteStampsEmpty() {
    std::array<qint64, MinuteRingSize> a{};
    a.fill(-1);
    return a;
  }
};

// The tables of past values (the station owns them).
struct HourTables {
  HourRecordTable& Current;   // HourTable: the hours of the current month
  HourRecordTable& Previous;  // PrevHourTable: the hours of the previous month
  MinuteRingRecords& Ring;     // MinuteRing
};

// Minutes since the epoch of the minute of `t`.
qint64 MinuteNumber(const QDateTime& t);

// Start: loads the month file of `now` into the current table and that of
// the month before into the previous table, and sets HourSlot to the hour of
// `now`.
void StartHourRecords(HourTables tables, HourRecordsState& state, const zv::ProgramFolders& folders, const QString& archiveRoot, const QDateTime& now,
                      const TraceSink& trace);

// Minute store: MinuteSlot := slot of `now`; the ring slot := `values`.
void StoreMinute(HourTables tables, HourRecordsState& state, const QDateTime& now, const CurrentValuesRecord& values);

// The lowest and highest AirTemperature of the hour that began at
// `hourStart`, over the 60 ring slots back from MinuteSlot; -1000 for both
// when no minute of that hour holds a temperature.
void StoreHourTemperatureExtremes(const MinuteRingRecords& ring, const HourRecordsState& state, const QDateTime& hourStart,
                                  HourRecord& record);

// Month change (the month of `now` differs from that of the previous pass):
// the current table becomes the previous one, the new month's file is read
// into the current table and HourSlot is set to the running hour.
void ChangeMonth(HourTables tables, HourRecordsState& state, const zv::ProgramFolders& folders, const QString& archiveRoot, const QDateTime& now,
                 const TraceSink& trace);

// Hour store (the hour of `now` differs from that of `prev`): the ended
// hour's precipitation and temperature extremes into its record (in the
// closing month's table when the month has changed too), the record saved to
// its month file, HourPrecipitation := 0, HourSlot := the new hour. `files`
// (the station's) make the write of the month file and are told of it; a
// record that cannot be saved waits in UnsavedHours.
void StoreEndedHour(HourTables tables, HourRecordsState& state, const zv::ProgramFolders& folders, const QString& archiveRoot, const QDateTime& prev,
                    const QDateTime& now, const TraceSink& trace, FileHealth* files = nullptr);

// Saves the hours kept in UnsavedHours, oldest first, and forgets those
// saved.
void SaveUnsavedHours(HourRecordsState& state, const zv::ProgramFolders& folders, const TraceSink& trace, FileHealth* files = nullptr);

// Reads the month file at `windowsPath` into `table` through a guarded open:
// a missing file gives an empty table. False, with `table` unchanged, when
// the file exists but cannot be read.
bool LoadMonthFile(const zv::ProgramFolders& folders, const QString& windowsPath, HourRecordTable& table, const TraceSink& trace);

// Writes the fields this workstation keeps of `slot` into the month file at
// `windowsPath`, keeping every other byte of the file (a missing file is made
// with empty records). False when the file cannot be read or written. The
// file is replaced whole (ReplaceWhole) through `files` when given, which are
// told how the write went ("ALLmonth.TCH").
bool SaveHourToMonthFile(const zv::ProgramFolders& folders, const QString& windowsPath, int slot, const HourRecord& record, const TraceSink& trace,
                         FileHealth* files = nullptr);

}  // namespace ostrel
