#pragma once
// The forecaster's own archive of the observer's values: one month file
// "ALLmonth.TCH" of 770 hour summaries (slot (day - 1) x 24 + hour + 1) in
// the month folder, and one term file "DD_HH.3AM" of 180 minute records per
// 3-hour term in the day folder, all under the archive root:
//   <root>YYYY_MM\ALLmonth.TCH, <root>YYYY_MM\DD_MM\DD_HH.3AM.
//
// How the files are written, so that nothing is lost or torn:
// - a new month file and a term file are written whole: aside, synced and
//   renamed into place (zv::ReplaceWhole), never half a file;
// - an hour record goes into the month file in place, as one positioned
//   write and a data sync; a month file that is missing or short is written
//   whole again from the table in memory instead;
// - each minute filed goes into the term file in place the same way, so a
//   program killed mid-term loses at most the running minute; a term file
//   that is missing (the term's first minute filed) or short is written
//   whole from the minutes in memory, the minutes after the one filed as
//   minutes with no record: they still hold an earlier term's. At the term's
//   end and at the exit the whole term is written again.
// - A write or a folder that fails is kept and tried again at the next
//   filing (every minute), and reported once (ArchiveFaults) until every
//   kept write has gone out.
// Reading: the whole records of a file are used, whatever follows them (a
// short or damaged file) reads as blank records.
#include "forecaster/model/received_values.h"
#include "platform/file_writing.h"
#include "platform/paths.h"

#include <QDateTime>
#include <QStringList>

#include <array>
#include <vector>

namespace prenta {

inline constexpr int kMonthSlots = 770;
inline constexpr int kTermMinutes = 180;
inline constexpr qint64 kMonthFileSize = qint64{kMonthSlots} * kHourSummaryRecordSize;       // 34 650
inline constexpr qint64 kTermFileSize = qint64{kTermMinutes} * kReceivedValuesRecordSize;    // 21 600

using TermMinuteTable = std::array<ReceivedValuesRecord, kTermMinutes>;
// Slot n (1..770) is element n - 1.
using MonthHourTable = std::vector<HourSummaryRecord>;

// A blank month table: 770 blank records (Recorded 0).
MonthHourTable BlankMonthTable();

// The archive files' contents, as read: the whole records, blank records
// for the rest. `Whole` is false when the bytes were short or too long.
struct MonthFileContents {
  MonthHourTable Hours;
  bool Whole = true;
};
struct TermFileContents {
  TermMinuteTable Minutes{};
  bool Whole = true;
};
MonthFileContents ReadMonthFile(QByteArrayView bytes);
TermFileContents ReadTermFile(QByteArrayView bytes);
QByteArray MonthFileBytes(const MonthHourTable& hours);
QByteArray TermFileBytes(const TermMinuteTable& minutes);

// Paths (Windows paths under `root`, which ends with "\").
QString MonthFolderPath(const QString& root, const QDateTime& t);
QString DayFolderPath(const QString& root, const QDateTime& t);
QString MonthFilePath(const QString& root, const QDateTime& t);
// The term file of the term beginning at `termStart`, in the day folder of
// `termStart`.
QString TermFilePath(const QString& root, const QDateTime& termStart);
// The start of the 3-hour term that holds `t` (00, 03, ... 21 h).
QDateTime TermStartOf(const QDateTime& t);
int MonthHourSlotOf(const QDateTime& t);
int TermMinuteSlotOf(const QDateTime& t);

// A write that failed and is tried again at the next filing. A minute
// that cannot be written keeps a whole write of its term file, renewed at
// every minute, so the file gets every minute filed meanwhile.
struct PendingWrite {
  enum class Kind { HourRecord, TermFile, MonthTable };
  Kind What = Kind::HourRecord;
  QString Path;          // Windows path
  int Slot = 0;          // the hour record's slot
  QByteArray Bytes;      // the record or the whole file
};

struct ForecasterArchives {
  QString ArchiveRoot;  // ends with "\"
  ReceivedValuesRecord ReceivedValues;
  // True while ReceivedValues holds the values of a frame accepted since
  // the start or since the link was lost; false makes the minutes filed
  // without a frame gaps (QfeHpa1 0).
  bool ValuesFresh = false;
  TermMinuteTable TermMinutes{};
  MonthHourTable MonthHours = BlankMonthTable();
  MonthHourTable PrevMonthHours = BlankMonthTable();
  int MonthHourSlot = 1;
  int TermMinuteSlot = 0;
  QString HourFilePath;
  QString PrevHourFilePath;
  QString TermArchivePath;

  std::vector<PendingWrite> Pending;
  bool FaultShown = false;  // the status line has told of the kept writes
  // The write(2) the whole writes go through (tests give a failing one).
  zv::WriteCall Write = zv::SystemWriteCall();
};

// What a filing step met: the status texts to show once (a write kept for a
// retry, a damaged file read in part).
struct ArchiveReport {
  QStringList StatusTexts;
  void Add(const QString& text) { StatusTexts << text; }
};

// Makes the month folder and the day folder of `t` when missing.
bool MakeArchiveDayFolders(const zv::ProgramFolders& folders, const QString& root, const QDateTime& t);
// Makes the month folder and writes a month file of 770 blank records.
bool CreateMonthTable(ForecasterArchives& archives, const zv::ProgramFolders& folders, const QDateTime& t,
                      ArchiveReport& report);

// Sets the archive's paths for `d`, loads the month tables and the current
// term (the day's journals are named by the workstation's day change).
void LoadArchivesAtStart(ForecasterArchives& archives, const zv::ProgramFolders& folders, const QDateTime& d,
                         ArchiveReport& report);

// The record of MonthHourSlot made of ReceivedValues, into MonthHours and
// the month file.
void WriteHourRecord(ForecasterArchives& archives, const zv::ProgramFolders& folders, ArchiveReport& report);
// TermMinutes into the file TermArchivePath, whole.
void WriteTermArchive(ForecasterArchives& archives, const zv::ProgramFolders& folders, ArchiveReport& report);
// The minute just filed (TermMinuteSlot) into the file TermArchivePath in
// place; the file written whole when it is missing or short, or while a
// whole write of it waits.
void WriteTermMinute(ForecasterArchives& archives, const zv::ProgramFolders& folders, ArchiveReport& report);
// The term file as written while the term runs: the minutes up to `slot`,
// the later ones as gaps (QfeHpa1 0).
QByteArray RunningTermFileBytes(const TermMinuteTable& minutes, int slot);
// Tries the kept writes again; when the last has gone out the fault may be
// told again when a new one comes.
void RetryPendingWrites(ForecasterArchives& archives, const zv::ProgramFolders& folders);

// The exit: the minutes after the one filed last (TermMinuteSlot, the
// running minute, filed at its start) become minutes without a record (they
// hold an earlier term's minutes); every minute filed keeps its record. Then
// the term file and the hour record are written.
void MarkMinutesAfterExit(ForecasterArchives& archives);

// The status text of a kept write.
QString ArchiveWriteFaultText(const QString& path);
QString ArchiveDamagedText(const QString& path);

}  // namespace prenta
