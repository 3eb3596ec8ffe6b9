#include "forecaster/model/forecaster_archives.h"

#include "platform/numtext.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

#include <fcntl.h>
#include <unistd.h>

namespace prenta {

namespace {

QString FolderOf(const QString& windowsPath) { return windowsPath.left(windowsPath.lastIndexOf(QLatin1Char('\\')) + 1); }

// The bytes of a file, or nothing when it cannot be read.
std::optional<QByteArray> ReadFileBytes(const zv::ProgramFolders& folders, const QString& windowsPath) {
  QFile file(folders.FsPath(windowsPath));
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  return file.readAll();
}

// Writes a whole file aside and renames it into place, its folder made first.
bool ReplaceFile(const ForecasterArchives& archives, const zv::ProgramFolders& folders, const QString& path,
                 const QByteArray& bytes) {
  if (!folders.MakeFolders(FolderOf(path))) return false;
  return zv::ReplaceWhole(folders.FsPath(path), bytes, archives.Write).Ok();
}

// A record in place in an existing file: one positioned write and a data
// sync.
bool WriteSyncedAt(const QString& fsPath, off_t offset, const QByteArray& record) {
  const int fd = ::open(QFile::encodeName(fsPath).constData(), O_WRONLY | O_CLOEXEC);
  if (fd < 0) return false;
  const ssize_t written = ::pwrite(fd, record.constData(), static_cast<size_t>(record.size()), offset);
  const bool ok = written == record.size() && ::fdatasync(fd) == 0;
  ::close(fd);
  return ok;
}

// The table that stands behind a month file path, for writing it whole.
const MonthHourTable* TableOf(const ForecasterArchives& archives, const QString& path) {
  if (path.compare(archives.HourFilePath, Qt::CaseInsensitive) == 0) return &archives.MonthHours;
  if (path.compare(archives.PrevHourFilePath, Qt::CaseInsensitive) == 0) return &archives.PrevMonthHours;
  return nullptr;
}

// One hour record in place: a positioned write and a data sync. A month file
// that is missing or not whole is written whole from its table instead.
bool WriteHourInPlace(const ForecasterArchives& archives, const zv::ProgramFolders& folders, const QString& path,
                      int slot, const QByteArray& record) {
  const QString fsPath = folders.FsPath(path);
  const QFileInfo info(fsPath);
  if (!info.exists() || info.size() != kMonthFileSize) {
    MonthHourTable whole = BlankMonthTable();
    if (const MonthHourTable* table = TableOf(archives, path)) whole = *table;
    whole[static_cast<std::size_t>(slot - 1)] = HourSummaryFromBytes(record.constData());
    return ReplaceFile(archives, folders, path, MonthFileBytes(whole));
  }
  return WriteSyncedAt(fsPath, static_cast<off_t>(slot - 1) * kHourSummaryRecordSize, record);
}

// One minute record of a term file in place: a positioned write and a data
// sync. False when the file is not a whole term file or the write fails.
bool WriteMinuteInPlace(const zv::ProgramFolders& folders, const QString& path, int slot, const QByteArray& record) {
  const QString fsPath = folders.FsPath(path);
  const QFileInfo info(fsPath);
  if (!info.isFile() || info.size() != kTermFileSize) return false;
  return WriteSyncedAt(fsPath, static_cast<off_t>(slot) * kReceivedValuesRecordSize, record);
}

bool Perform(const ForecasterArchives& archives, const zv::ProgramFolders& folders, const PendingWrite& w) {
  switch (w.What) {
    case PendingWrite::Kind::HourRecord:
      return WriteHourInPlace(archives, folders, w.Path, w.Slot, w.Bytes);
    case PendingWrite::Kind::TermFile:
    case PendingWrite::Kind::MonthTable:
      return ReplaceFile(archives, folders, w.Path, w.Bytes);
  }
  return false;
}

bool SameWrite(const PendingWrite& a, const PendingWrite& b) {
  return a.What == b.What && a.Slot == b.Slot && a.Path.compare(b.Path, Qt::CaseInsensitive) == 0;
}

// Writes now, or keeps the write for the next filing and says so once.
void WriteOrKeep(ForecasterArchives& archives, const zv::ProgramFolders& folders, PendingWrite w,
                 ArchiveReport& report) {
  std::erase_if(archives.Pending, [&](const PendingWrite& p) { return SameWrite(p, w); });
  if (Perform(archives, folders, w)) return;
  if (!archives.FaultShown) {
    report.Add(ArchiveWriteFaultText(w.Path));
    archives.FaultShown = true;
  }
  archives.Pending.push_back(std::move(w));
}

}  // namespace

MonthHourTable BlankMonthTable() { return MonthHourTable(kMonthSlots); }

MonthFileContents ReadMonthFile(QByteArrayView bytes) {
  MonthFileContents out;
  out.Hours = BlankMonthTable();
  const qsizetype whole = std::min<qsizetype>(bytes.size() / kHourSummaryRecordSize, kMonthSlots);
  for (qsizetype n = 0; n < whole; ++n) {
    out.Hours[static_cast<std::size_t>(n)] = HourSummaryFromBytes(bytes.data() + n * kHourSummaryRecordSize);
  }
  out.Whole = bytes.size() == kMonthFileSize;
  return out;
}

TermFileContents ReadTermFile(QByteArrayView bytes) {
  TermFileContents out;
  const qsizetype whole = std::min<qsizetype>(bytes.size() / kReceivedValuesRecordSize, kTermMinutes);
  for (qsizetype k = 0; k < whole; ++k) {
    out.Minutes[static_cast<std::size_t>(k)] = ReceivedValuesFromBytes(bytes.data() + k * kReceivedValuesRecordSize);
  }
  out.Whole = bytes.size() == kTermFileSize;
  return out;
}

QByteArray MonthFileBytes(const MonthHourTable& hours) {
  QByteArray bytes;
  bytes.reserve(kMonthFileSize);
  for (const HourSummaryRecord& h : hours) bytes += RecordBytes(h);
  return bytes;
}

QByteArray TermFileBytes(const TermMinuteTable& minutes) {
  QByteArray bytes;
  bytes.reserve(kTermFileSize);
  for (const ReceivedValuesRecord& m : minutes) bytes += RecordBytes(m);
  return bytes;
}

QString MonthFolderPath(const QString& root, const QDateTime& t) {
  return root + zv::FormatTime(t, u"YYYY_MM") + QLatin1Char('\\');
}

QString DayFolderPath(const QString& root, const QDateTime& t) {
  return MonthFolderPath(root, t) + zv::FormatTime(t, u"DD_MM") + QLatin1Char('\\');
}

QString MonthFilePath(const QString& root, const QDateTime& t) {
  return MonthFolderPath(root, t) + QStringLiteral("ALLmonth.TCH");
}

QString TermFilePath(const QString& root, const QDateTime& termStart) {
  return DayFolderPath(root, termStart) + zv::FormatTime(termStart, u"DD_HH") + QStringLiteral(".3AM");
}

QDateTime TermStartOf(const QDateTime& t) {
  return QDateTime(t.date(), QTime(t.time().hour() / 3 * 3, 0), t.timeSpec());
}

int MonthHourSlotOf(const QDateTime& t) { return (t.date().day() - 1) * 24 + t.time().hour() + 1; }

int TermMinuteSlotOf(const QDateTime& t) { return (t.time().hour() % 3) * 60 + t.time().minute(); }

bool MakeArchiveDayFolders(const zv::ProgramFolders& folders, const QString& root, const QDateTime& t) {
  return folders.MakeFolders(DayFolderPath(root, t));
}

bool CreateMonthTable(ForecasterArchives& archives, const zv::ProgramFolders& folders, const QDateTime& t,
                      ArchiveReport& report) {
  PendingWrite w{PendingWrite::Kind::MonthTable, MonthFilePath(archives.ArchiveRoot, t), 0,
                 MonthFileBytes(BlankMonthTable())};
  const std::size_t before = archives.Pending.size();
  WriteOrKeep(archives, folders, std::move(w), report);
  return archives.Pending.size() <= before;
}

void LoadArchivesAtStart(ForecasterArchives& a, const zv::ProgramFolders& folders, const QDateTime& d,
                         ArchiveReport& report) {
  QDateTime p = d.addDays(-20);
  while (p.date().month() == d.date().month() && p.date().year() == d.date().year()) p = p.addDays(-20);
  a.HourFilePath = MonthFilePath(a.ArchiveRoot, d);
  a.PrevHourFilePath = MonthFilePath(a.ArchiveRoot, p);

  if (!folders.PathExists(a.HourFilePath)) CreateMonthTable(a, folders, d, report);
  a.MonthHours = BlankMonthTable();
  if (const auto bytes = ReadFileBytes(folders, a.HourFilePath)) {
    MonthFileContents month = ReadMonthFile(*bytes);
    a.MonthHours = std::move(month.Hours);
    if (!month.Whole) report.Add(ArchiveDamagedText(a.HourFilePath));
  }

  a.PrevMonthHours = BlankMonthTable();
  if (folders.PathExists(a.PrevHourFilePath)) {
    if (const auto bytes = ReadFileBytes(folders, a.PrevHourFilePath)) {
      MonthFileContents month = ReadMonthFile(*bytes);
      a.PrevMonthHours = std::move(month.Hours);
      if (!month.Whole) report.Add(ArchiveDamagedText(a.PrevHourFilePath));
    }
  }

  a.MonthHourSlot = MonthHourSlotOf(d);
  a.TermArchivePath = TermFilePath(a.ArchiveRoot, TermStartOf(d));

  const auto term = folders.PathExists(a.TermArchivePath) ? ReadFileBytes(folders, a.TermArchivePath) : std::nullopt;
  if (term) {
    TermFileContents read = ReadTermFile(*term);
    a.TermMinutes = read.Minutes;
    a.ReceivedValues = read.Minutes.back();
    if (!read.Whole) report.Add(ArchiveDamagedText(a.TermArchivePath));
  } else {
    MakeArchiveDayFolders(folders, a.ArchiveRoot, d);
  }
  // Record 180 is an earlier minute, not a frame: the minutes filed before
  // the first frame are gaps.
  a.ValuesFresh = false;
  a.TermMinuteSlot = TermMinuteSlotOf(d);
}

void WriteHourRecord(ForecasterArchives& a, const zv::ProgramFolders& folders, ArchiveReport& report) {
  if (a.MonthHourSlot < 1 || a.MonthHourSlot > kMonthSlots) return;
  HourSummaryRecord& slot = a.MonthHours[static_cast<std::size_t>(a.MonthHourSlot - 1)];
  slot = HourSummaryOf(a.ReceivedValues, slot);
  WriteOrKeep(a, folders, {PendingWrite::Kind::HourRecord, a.HourFilePath, a.MonthHourSlot, RecordBytes(slot)},
              report);
}

void WriteTermArchive(ForecasterArchives& a, const zv::ProgramFolders& folders, ArchiveReport& report) {
  WriteOrKeep(a, folders, {PendingWrite::Kind::TermFile, a.TermArchivePath, 0, TermFileBytes(a.TermMinutes)}, report);
}

QByteArray RunningTermFileBytes(const TermMinuteTable& minutes, int slot) {
  TermMinuteTable running = minutes;
  // The minutes after the one filed still hold an earlier term's values: each
  // is written as a minute with no record, a gap for every quantity.
  for (int k = std::max(slot + 1, 0); k < kTermMinutes; ++k) running[static_cast<std::size_t>(k)] = {};
  return TermFileBytes(running);
}

void WriteTermMinute(ForecasterArchives& a, const zv::ProgramFolders& folders, ArchiveReport& report) {
  const int slot = a.TermMinuteSlot;
  if (slot < 0 || slot >= kTermMinutes) return;
  const bool wholeWaits = std::any_of(a.Pending.cbegin(), a.Pending.cend(), [&a](const PendingWrite& p) {
    return p.What == PendingWrite::Kind::TermFile && p.Path.compare(a.TermArchivePath, Qt::CaseInsensitive) == 0;
  });
  // In place when the file is whole and nothing older waits for it: a whole
  // write kept from before would later undo this minute.
  if (!wholeWaits &&
      WriteMinuteInPlace(folders, a.TermArchivePath, slot, RecordBytes(a.TermMinutes[static_cast<std::size_t>(slot)]))) {
    return;
  }
  WriteOrKeep(a, folders,
              {PendingWrite::Kind::TermFile, a.TermArchivePath, 0, RunningTermFileBytes(a.TermMinutes, slot)}, report);
}

void RetryPendingWrites(ForecasterArchives& a, const zv::ProgramFolders& folders) {
  std::erase_if(a.Pending, [&](const PendingWrite& w) { return Perform(a, folders, w); });
  if (a.Pending.empty()) a.FaultShown = false;
}

void MarkMinutesAfterExit(ForecasterArchives& a) {
  // TermMinuteSlot is the minute filed last (at its start, or read back at
  // start-up): it keeps its record; the later ones hold an earlier term's.
  for (int k = std::max(a.TermMinuteSlot + 1, 0); k < kTermMinutes; ++k) {
    a.TermMinutes[static_cast<std::size_t>(k)] = {};
  }
}

QString ArchiveWriteFaultText(const QString& path) {
  return QStringLiteral("Архив не записан: ") + path + QStringLiteral(". Запись будет повторена");
}

QString ArchiveDamagedText(const QString& path) {
  return QStringLiteral("Архив ") + path + QStringLiteral(" поврежден: прочитаны только целые записи");
}

}  // namespace prenta
