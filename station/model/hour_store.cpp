/*
 * Keeps the month's hour records in step with the minute ring and the month files.
 * StartHourRecords loads the current and previous month tables and sets HourSlot. StoreMinute
 * fills one ring slot per minute and stamps it with its minute number. At an hour end,
 * StoreEndedHour writes the precipitation and the ring's temperature extremes into the ended
 * hour's record, then merges it into the month file through SaveHourToMonthFile. That function
 * reads the file back from disk, patches four fields and replaces the file whole. Failed saves
 * wait in UnsavedHours for SaveUnsavedHours, and ChangeMonth copies Current into Previous before
 * loading the new month.
 */
#include "station/model/hour_store.h"

#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <memory>

#include "common/value_codes.h"
#include "platform/paths.h"
#include "station/model/file_health.h"
#include "station/model/file_writing.h"

namespace ostrel {

namespace {

// Keeps the ended hour's record in the table of its month.
HourRecord& EndedHourRecord(HourTables tables, const QDateTime& prev, const QDateTime& now, int slot) {
  // The year is compared as well, so the same month of two different years also counts as a
  // change.
  const bool monthChanged = prev.date().month() != now.date().month() || prev.date().year() != now.date().year();
  return monthChanged ? tables.Previous.Slot(slot) : tables.Current.Slot(slot);
}

// Drops minutes and seconds on the same date, as UTC: 14:37 gives 14:00.
QDateTime HourStart(const QDateTime& t) { return QDateTime(t.date(), QTime(t.time().hour(), 0), Qt::UTC); }

}  // namespace

// Every second of a minute gives the same number, so ring stamps and hour bounds compare in whole
// minutes.
qint64 MinuteNumber(const QDateTime& t) { return t.toSecsSinceEpoch() / 60; }

bool LoadMonthFile(const zv::ProgramFolders& folders, const QString& windowsPath, HourRecordTable& table, const TraceSink& trace) {
  const QString fsPath = folders.FsPath(windowsPath);
  // A missing file is an empty month, not an error.
  if (!QFileInfo::exists(fsPath)) {
    table.Clear();
    return true;
  }
  QFile file(fsPath);
  if (!GuardedOpen(file, QIODevice::ReadOnly, trace)) return false;
  // At most 770 × 108 = 83160 bytes are read; anything after that is ignored, and a short file
  // leaves its trailing slots zero in DecodeMonthFile.
  constexpr qint64 kFileBytes = qint64(HourRecordTable::Slots) * HourRecordBytes;
  // errno is zeroed first so that readError holds only what this read set, for FileErrorOf to
  // report.
  errno = 0;
  const QByteArray data = file.read(kFileBytes);
  const int readError = errno;
  if (file.error() != QFileDevice::NoError) {
    const FileError e = FileErrorOf(file, readError);
    if (trace) trace(QString::number(e.Number) + QLatin1Char(' ') + e.Description);
    return false;
  }
  DecodeMonthFile(data, table);
  return true;
}

bool SaveHourToMonthFile(const zv::ProgramFolders& folders, const QString& windowsPath, int slot, const HourRecord& record, const TraceSink& trace,
                         FileHealth* files) {
  if (!HourRecordTable::IsSlot(slot)) return false;
  auto onDisk = std::make_unique<HourRecordTable>();
  // The file is read back so that fields other programs wrote survive; a file that exists but
  // cannot be read is not written over.
  if (!LoadMonthFile(folders, windowsPath, *onDisk, trace)) return false;
  HourRecord& r = onDisk->Slot(slot);
  r.Precipitation = record.Precipitation;
  r.MinTemperature = record.MinTemperature;
  r.MaxTemperature = record.MaxTemperature;
  r.HourRvr = record.HourRvr;
  // Keeps the trailing backslash, so "X\Y\ALLmonth.TCH" gives "X\Y\"; with no backslash,
  // lastIndexOf is -1, the folder is empty and none is made.
  const QString folder = windowsPath.left(windowsPath.lastIndexOf(QLatin1Char('\\')) + 1);
  if (!folder.isEmpty() && !folders.PathExists(folder)) folders.MakeFolders(folder);
  const QString fsPath = folders.FsPath(windowsPath);
  // The write goes through FileHealth's Write call when given, else through the system call.
  const WriteOutcome outcome = ReplaceWhole(fsPath, EncodeMonthFile(*onDisk), files ? files->Write : SystemWriteCall());
  // The report names only the part after the last '/' of the file-system path.
  if (files) files->Report(fsPath.mid(fsPath.lastIndexOf(QLatin1Char('/')) + 1), outcome);
  if (!outcome.Ok()) {
    if (trace) trace(QStringLiteral("75 ") + OsErrorText(outcome.OsError));
    return false;
  }
  return true;
}

void StartHourRecords(HourTables tables, HourRecordsState& state, const zv::ProgramFolders& folders, const QString& archiveRoot, const QDateTime& now,
                      const TraceSink& trace) {
  state.MonthFilePath = MonthFilePath(archiveRoot, now);
  // A failed load clears the table, so the month never keeps stale hours.
  if (!LoadMonthFile(folders, state.MonthFilePath, tables.Current, trace)) tables.Current.Clear();
  const QString previousMonth = MonthFilePath(archiveRoot, now.addMonths(-1));
  if (!LoadMonthFile(folders, previousMonth, tables.Previous, trace)) tables.Previous.Clear();
  state.HourSlot = static_cast<int16_t>(HourSlotOf(now));
}

void StoreMinute(HourTables tables, HourRecordsState& state, const QDateTime& now, const CurrentValuesRecord& values) {
  // The same slot indexes Ring and MinuteStamp; the stamp later tells which hour the slot was
  // stored in.
  state.MinuteSlot = static_cast<int16_t>(MinuteSlotOf(now));
  tables.Ring[state.MinuteSlot] = values;
  state.MinuteStamp[state.MinuteSlot] = MinuteNumber(now);
}

void StoreHourTemperatureExtremes(const MinuteRingRecords& ring, const HourRecordsState& state, const QDateTime& hourStart,
                                  HourRecord& record) {
  // For a hourStart of 14:37, first is the minute number of 14:00 and last that of 14:59.
  const qint64 first = MinuteNumber(HourStart(hourStart));
  const qint64 last = first + 59;
  bool any = false;
  float lowest = 0;
  float highest = 0;
  for (int k = 0; k < 60; ++k) {
    // Adding MinuteRingSize keeps the remainder non-negative: MinuteSlot 2 and k 5 give
    // MinuteRingSize - 3.
    const int slot = (state.MinuteSlot - k + MinuteRingSize) % MinuteRingSize;
    const qint64 stamp = state.MinuteStamp[slot];
    if (stamp < first || stamp > last) continue;  // not stored in that hour (or never)
    const float t = ring[slot].AirTemperature;
    // Minutes without a temperature do not count toward the extremes.
    if (t == static_cast<float>(zv::NoData)) continue;
    if (!any) {
      lowest = highest = t;
      any = true;
    } else {
      lowest = std::min(lowest, t);
      highest = std::max(highest, t);
    }
  }
  record.MinTemperature = any ? lowest : static_cast<float>(zv::NoData);
  record.MaxTemperature = any ? highest : static_cast<float>(zv::NoData);
}

void ChangeMonth(HourTables tables, HourRecordsState& state, const zv::ProgramFolders& folders, const QString& archiveRoot, const QDateTime& now,
                 const TraceSink& trace) {
  // Copied before the load, so the closing month's hours stay in Previous for the hour that ends
  // with the month.
  tables.Previous = tables.Current;
  state.MonthFilePath = MonthFilePath(archiveRoot, now);
  // A month file that cannot be read leaves the new month empty rather than
  // showing the old month's hours as the new one's.
  if (!LoadMonthFile(folders, state.MonthFilePath, tables.Current, trace)) tables.Current.Clear();
  state.HourSlot = static_cast<int16_t>(HourSlotOf(now));
}

void StoreEndedHour(HourTables tables, HourRecordsState& state, const zv::ProgramFolders& folders, const QString& archiveRoot, const QDateTime& prev,
                    const QDateTime& now, const TraceSink& trace, FileHealth* files) {
  // HourSlot briefly points at the ended hour, so both the record and its save use that slot.
  state.HourSlot = static_cast<int16_t>(HourSlotOf(prev));
  HourRecord& ended = EndedHourRecord(tables, prev, now, state.HourSlot);
  ended.Precipitation = state.HourPrecipitation;
  // Reset right after it is taken, so the new hour's sum starts at zero.
  state.HourPrecipitation = 0;
  StoreHourTemperatureExtremes(tables.Ring, state, prev, ended);
  // The path comes from prev, so the last hour of a month goes into the closing month's file.
  const QString monthFile = MonthFilePath(archiveRoot, prev);
  if (!SaveHourToMonthFile(folders, monthFile, state.HourSlot, ended, trace, files)) {
    state.UnsavedHours.push_back({monthFile, state.HourSlot, ended});
  }
  state.HourSlot = static_cast<int16_t>(HourSlotOf(now));
}

void SaveUnsavedHours(HourRecordsState& state, const zv::ProgramFolders& folders, const TraceSink& trace, FileHealth* files) {
  // Entries whose save succeeds are removed; the failed ones stay in order and are tried again at
  // the next call.
  std::erase_if(state.UnsavedHours, [&](const HourRecordsState::UnsavedHour& h) {
    return SaveHourToMonthFile(folders, h.MonthFilePath, h.Slot, h.Record, trace, files);
  });
}

}  // namespace ostrel
