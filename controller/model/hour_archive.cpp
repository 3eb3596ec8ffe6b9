/*
 * Keeps the current hour's archive records in a 241-entry in-memory table and brings the hour's
 * file on disk into line with it, the file being only the scrambled cp1251 records laid end to
 * end. A decoded frame's record goes into the table at its slot, is marked in the Unwritten
 * bitset, and WriteUnwrittenRecords then writes every marked slot in place, or remakes the whole
 * file from the table when the file is missing or its size is not whole. OpenHourArchive must run
 * before the first filing of each hour, since filing uses only the slot within the hour; it parks
 * an old hour that could not be written in PendingHours and loads the new hour's table from its
 * file or from that queue. WritePendingHours later writes those parked hours whole.
 */
#include "controller/model/hour_archive.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "controller/model/clock_tick.h"
#include "controller/model/controller_display.h"
#include "controller/model/frame_decoder.h"
#include "controller/model/tower_screen.h"
#include "controller/model/work_settings.h"
#include "platform/codepage.h"
#include "platform/numtext.h"
#include "platform/scramble.h"

namespace kestan {

namespace {

// The enum's values index the place table in declaration order, so the enum and
// kArchiveFieldPlaces must list the members in the same order.
constexpr ArchiveFieldPlace PlaceOf(ArchiveField field) {
  return kArchiveFieldPlaces[static_cast<std::size_t>(field)];
}

const QString kFiveBlanks = QStringLiteral("     ");

// The text before the first "м" of a QFE caption (its mm Hg figure); empty
// when it holds none.
QString BeforeMm(const QString& caption) {
  // For "760мм (1013гПа)" this gives "760"; an empty caption, as the QFE rule gives for -1000 hPa,
  // gives an empty text, which Set pads to blanks.
  const qsizetype at = caption.indexOf(QStringLiteral("м"));
  return at < 0 ? QString() : caption.left(at);
}

// The bytes of the records 0 .. count - 1 of the table.
QByteArray TableBytes(const HourArchive& archive, int count) {
  QByteArray bytes;
  // Only slots below `count` are serialised: a count of 240 leaves out slot 240, so the file it
  // builds has no 241st record.
  bytes.reserve(qsizetype{count} * kArchiveRecordChars);
  for (int slot = 0; slot < count; ++slot) {
    bytes += ArchiveRecordBytes(archive.LiveHourTable[static_cast<std::size_t>(slot)]);
  }
  return bytes;
}

int HighestUnwritten(const HourArchive& archive) {
  // Searches downwards so the write loop can stop at the last marked slot; -1 means nothing is
  // owed.
  for (int slot = kLiveHourSlots - 1; slot >= 0; --slot) {
    if (archive.Unwritten.test(static_cast<std::size_t>(slot))) return slot;
  }
  return -1;
}

// Makes the hour's file whole from the table: written aside, synced and
// renamed into place, with its day folders made first.
bool ReplaceFromTable(ControllerDisplay& display, int records) {
  HourArchive& archive = display.Archive;
  if (const auto fault = MakeDayFolders(display, archive.HourStart.date())) {
    archive.LastError = fault->Folder + QStringLiteral(": ") + fault->Reason;
    return false;
  }
  const QString path = display.Folders.FsPath(archive.HourArchivePath);
  const zv::WriteOutcome outcome = zv::ReplaceWhole(path, TableBytes(archive, records), archive.Write);
  if (!outcome.Ok()) {
    archive.LastError = path + QStringLiteral(": ") + zv::OsErrorText(outcome.OsError);
    return false;
  }
  // The file now matches the table, so every mark is cleared, including any for slot 240 when only
  // 240 records were written.
  archive.Unwritten.reset();
  return true;
}

// One record in place: a positioned write of its bytes.
int WriteRecordAt(int fd, int slot, const QByteArray& bytes, const zv::WriteCall& write) {
  // The record's byte offset is slot times 205: slot 4 starts at byte 820, and slot 240 at byte 49
  // 200, which is the end of a whole 240-record file, so filing slot 240 extends it without a gap.
  if (lseek(fd, off_t{slot} * kArchiveRecordChars, SEEK_SET) < 0) return errno;
  qint64 done = 0;
  while (done < bytes.size()) {
    // errno is cleared first so that a write returning zero or failing without setting errno is
    // reported as ENOSPC rather than as a stale code.
    errno = 0;
    const qint64 n = write(fd, bytes.constData() + done, bytes.size() - done);
    // A partial write advances `done` and the loop sends the rest; an interrupted call is simply
    // retried.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return n < 0 && errno != 0 ? errno : ENOSPC;
    done += n;
  }
  return 0;
}

}  // namespace

QString SecondsArchiveRecord::Field(ArchiveField field) const {
  const ArchiveFieldPlace place = PlaceOf(field);
  return Text.mid(place.Offset, place.Width);
}

void SecondsArchiveRecord::Set(ArchiveField field, const QString& text) {
  const ArchiveFieldPlace place = PlaceOf(field);
  // With width 3, "12" is stored as "12 " and "1234" as "123"; after any Set the record is no
  // longer blank, since padding is spaces and not zero characters.
  Text.replace(place.Offset, place.Width, text.left(place.Width).leftJustified(place.Width, QLatin1Char(' ')));
}

bool SecondsArchiveRecord::IsBlank() const {
  return std::all_of(Text.cbegin(), Text.cend(), [](QChar c) { return c.unicode() == 0; });
}

QString CaptionHead(const QString& caption) {
  const qsizetype blank = caption.indexOf(QLatin1Char(' '));
  return blank < 0 ? QString() : caption.left(blank);
}

QString CaptionTail(const QString& caption) {
  const qsizetype blank = caption.indexOf(QLatin1Char(' '));
  return blank < 0 ? caption : caption.mid(blank + 1);
}

void BuildArchiveRecord(SecondsArchiveRecord& record, const TowerScreen& screen) {
  using F = ArchiveField;
  // The Lisva indices used here are fixed positions on the tower screen; kLeftFrame and
  // kRightFrame give the wind frame's positions for each side.
  const auto text = [&screen](int i) { return screen.Lisva(i).Text; };
  const auto shownHead = [&screen](int i) {
    return screen.Lisva(i).Visible ? CaptionHead(screen.Lisva(i).Text) : kFiveBlanks;
  };
  // SlotTime, SecondsOffset, CourseInUse and LeftCourse are not touched here; whatever the record
  // already holds in them stays.
  record.Set(F::RunwayState, text(38));
  record.Set(F::MorMiddle, text(26));
  record.Set(F::MorLeft, text(24));
  record.Set(F::MorRight, text(28));
  record.Set(F::RvrMiddle, text(27));
  record.Set(F::RvrLeft, text(25));
  record.Set(F::RvrRight, text(29));
  record.Set(F::CloudMain, screen.L_KNGO[0]);
  record.Set(F::CloudBase1, text(18));
  record.Set(F::CloudBase2, text(21));
  record.Set(F::CrossWind1, shownHead(kLeftFrame.CrossWind));
  record.Set(F::CrossWind2, shownHead(kRightFrame.CrossWind));
  record.Set(F::AlongWind1, shownHead(kLeftFrame.AlongWind));
  record.Set(F::AlongWind2, shownHead(kRightFrame.AlongWind));
  record.Set(F::WindMax1, CaptionHead(text(kLeftFrame.Maximum)));
  record.Set(F::WindMax2, CaptionHead(text(kRightFrame.Maximum)));
  record.Set(F::WindMean1, CaptionHead(text(kLeftFrame.Mean)));
  record.Set(F::WindMean2, CaptionHead(text(kRightFrame.Mean)));
  record.Set(F::WindDir1, text(kLeftFrame.Direction));
  record.Set(F::WindDir2, text(kRightFrame.Direction));
  record.Set(F::SectorEnd1, text(kLeftFrame.SectorTo));
  record.Set(F::SectorEnd2, text(kRightFrame.SectorTo));
  record.Set(F::SectorStart1, text(kLeftFrame.SectorFrom));
  record.Set(F::SectorStart2, text(kRightFrame.SectorFrom));
  record.Set(F::Temperature, text(34));
  record.Set(F::Humidity, text(36));
  record.Set(F::Weather, screen.CABOK);
  // "1013 гПа (759 мм)" is stored as "1013"; only the hPa figure goes into the QNH member.
  record.Set(F::Qnh, CaptionHead(text(30)));
  record.Set(F::Qfe1, BeforeMm(text(33)));
  record.Set(F::Qfe2, BeforeMm(text(40)));
  record.Set(F::DewPoint, text(35));
  record.Set(F::LayerBase2, CaptionHead(screen.L_KNGO[1]));
  record.Set(F::LayerBase3, CaptionHead(screen.L_KNGO[2]));
  record.Set(F::LayerText2, CaptionTail(screen.L_KNGO[1]));
  record.Set(F::LayerText3, CaptionTail(screen.L_KNGO[2]));
}

SecondsArchiveRecord ScrambleRecord(const SecondsArchiveRecord& record) {
  // XORing each character's low eight bits with the same constant twice restores it, so this one
  // function both scrambles and unscrambles.
  return {zv::ScrambledChars(record.Text, zv::kArchiveXor)};
}

QByteArray ArchiveRecordBytes(const SecondsArchiveRecord& record) {
  const QString scrambled = ScrambleRecord(record).Text;
  QByteArray bytes = zv::ToCp1251(scrambled);
  // A character whose scrambled form cp1251 lacks (a few signs such as "№"
  // or "€": no key keeps them all) is stored as the scrambled "?", so it
  // reads back as "?" and never as the figure "8" that a bare "?" would
  // unscramble to.
  for (qsizetype i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == '?' && scrambled[i] != QLatin1Char('?')) bytes[i] = static_cast<char>('?' ^ zv::kArchiveXor);
  }
  return bytes;
}

SecondsArchiveRecord ArchiveRecordFromBytes(QByteArrayView bytes) {
  // Bytes past 205 are ignored; the record is decoded from cp1251 and then unscrambled.
  SecondsArchiveRecord stored{zv::FromCp1251(bytes.first(std::min<qsizetype>(bytes.size(), kArchiveRecordChars)))};
  // A short input is padded with the scramble constant, which unscrambles to zero characters, so
  // the missing tail reads as blank: 100 bytes give 100 decoded characters and 105 blank ones.
  stored.Text = stored.Text.leftJustified(kArchiveRecordChars, QChar(zv::kArchiveXor));
  return ScrambleRecord(stored);
}

QByteArray BlankHourFileBytes() {
  // Each byte is the scramble constant, so every one of the 240 records reads back as a blank
  // record of zero characters.
  return QByteArray(kBlankHourFileBytes, static_cast<char>(zv::kArchiveXor));
}

HourFileReading ReadHourFile(QByteArrayView bytes) {
  HourFileReading out;
  const qsizetype records = bytes.size() / kArchiveRecordChars;
  // A 241-record file counts 241 records but reads only 240, since Records has no slot 240; 49 300
  // bytes give 240 records read but not Whole.
  out.RecordsRead = static_cast<int>(std::min<qsizetype>(records, kArchiveSlotsPerHour));
  out.Whole = bytes.size() % kArchiveRecordChars == 0 && (records == kArchiveSlotsPerHour || records == kLiveHourSlots);
  for (int slot = 0; slot < out.RecordsRead; ++slot) {
    out.Records[static_cast<std::size_t>(slot)] =
        ArchiveRecordFromBytes(bytes.sliced(qsizetype{slot} * kArchiveRecordChars, kArchiveRecordChars));
  }
  return out;
}

std::optional<QByteArray> ReadFileTrying(const QString& fsPath, int tries, qint64 maxBytes, QString& error) {
  // At least one attempt is made even when `tries` is zero or negative; the attempts follow each
  // other with no wait, and `error` keeps the reason of the last one.
  for (int attempt = 0; attempt < std::max(1, tries); ++attempt) {
    QFile file(fsPath);
    if (!file.open(QIODevice::ReadOnly)) {
      error = file.errorString();
      continue;
    }
    QByteArray bytes = maxBytes < 0 ? file.readAll() : file.read(maxBytes);
    if (file.error() != QFileDevice::NoError) {
      error = file.errorString();
      continue;
    }
    return bytes;
  }
  return std::nullopt;
}

HourFileLoad LoadHourFile(const QString& fsPath, int tries) {
  HourFileLoad out;
  out.Exists = QFileInfo::exists(fsPath);
  // A missing file leaves Read false and Error empty, which OpenHourArchive takes as a file to
  // make.
  if (!out.Exists) return out;
  // Never more than the 241 records an hour file can hold, and a byte over.
  constexpr qint64 kMost = qint64{kLiveHourSlots} * kArchiveRecordChars;
  // Reading one byte past the largest whole file lets a longer file be told apart from a
  // 241-record one: 49 406 bytes read means the file is too long.
  const auto bytes = ReadFileTrying(fsPath, tries, kMost + 1, out.Error);
  if (!bytes) return out;
  out.Reading = ReadHourFile(*bytes);
  if (bytes->size() > kMost) out.Reading.Whole = false;
  out.Read = true;
  return out;
}

QString HourArchivePathFor(const ControllerDisplay& display, const QDateTime& time) {
  return DayFilePath(display, time, zv::FormatTime(HourStartOf(time), u"DD_HH") + QStringLiteral(".IAM"));
}

QDateTime HourStartOf(const QDateTime& time) {
  // Minutes and seconds are dropped and the date and time spec kept: 14:37:52 gives 14:00:00 of
  // the same day.
  return QDateTime(time.date(), QTime(time.time().hour(), 0), time.timeSpec());
}

std::optional<QString> OpenHourArchive(ControllerDisplay& display, const QDateTime& time) {
  HourArchive& archive = display.Archive;
  std::optional<QString> fault;
  // What the old hour still owes its file: kept whole until it can be written.
  if (archive.Unwritten.any() && !WriteUnwrittenRecords(display)) {
    fault = QStringLiteral("records of the hour file %1 wait in memory until it can be written: %2")
                .arg(display.Folders.FsPath(archive.HourArchivePath), archive.LastError);
    // The parked bytes hold 241 records only when slot 240 was filed, so a later whole write keeps
    // the hour's last record.
    const int records = archive.LiveHourTable[kArchiveSlotsPerHour].IsBlank() ? kArchiveSlotsPerHour : kLiveHourSlots;
    archive.PendingHours.push_back(
        {archive.HourArchivePath, archive.HourStart, TableBytes(archive, records), archive.FaultJournalled});
  }
  // The old hour's marks are dropped whether or not it was written: its records now live either in
  // its file or in PendingHours.
  archive.Unwritten.reset();
  archive.FaultJournalled = false;
  archive.HourStart = HourStartOf(time);
  archive.HourArchivePath = HourArchivePathFor(display, time);
  archive.LiveHourTable.fill(SecondsArchiveRecord{});
  archive.ArchiveSlot = ArchiveSlotOf(time);

  // The clock set back into an hour that still waits: its table is the one
  // kept, every record of it still to be written.
  const auto waiting = std::find_if(archive.PendingHours.begin(), archive.PendingHours.end(), [&](const auto& p) {
    // Compared without case because these are Windows paths, and two spellings of one path must
    // match.
    return p.Path.compare(archive.HourArchivePath, Qt::CaseInsensitive) == 0;
  });
  if (waiting != archive.PendingHours.end()) {
    const HourFileReading kept = ReadHourFile(waiting->Bytes);
    std::copy(kept.Records.cbegin(), kept.Records.cend(), archive.LiveHourTable.begin());
    if (waiting->Bytes.size() > qint64{kArchiveSlotsPerHour} * kArchiveRecordChars) {
      archive.LiveHourTable[kArchiveSlotsPerHour] =
          ArchiveRecordFromBytes(QByteArrayView(waiting->Bytes).sliced(qint64{kArchiveSlotsPerHour} * kArchiveRecordChars));
    }
    for (int slot = 0; slot < kLiveHourSlots; ++slot) {
      // Every filed slot of the restored hour is marked, so the next write puts the whole kept
      // table into the file, whose state on disk is unknown.
      if (!archive.LiveHourTable[static_cast<std::size_t>(slot)].IsBlank()) archive.Unwritten.set(static_cast<std::size_t>(slot));
    }
    archive.FaultJournalled = waiting->Journalled;
    archive.PendingHours.erase(waiting);
    return fault;
  }

  const QString path = display.Folders.FsPath(archive.HourArchivePath);
  const HourFileLoad load = LoadHourFile(path);
  if (load.Read) {
    std::copy(load.Reading.Records.cbegin(), load.Reading.Records.cend(), archive.LiveHourTable.begin());
    // A damaged file is made whole at the next filing; what it held is kept.
    if (!load.Reading.Whole && !fault) {
      fault = QStringLiteral("the hour file %1 holds %2 whole records of 240; the others read as blank")
                  .arg(path)
                  .arg(load.Reading.RecordsRead);
    }
    return fault;
  }
  if (load.Exists) {
    return QStringLiteral("the hour file %1 cannot be read (%2); its rows start blank").arg(path, load.Error);
  }
  // A missing file is made at once from the freshly blanked table, so it holds 240 blank records.
  if (!ReplaceFromTable(display, kArchiveSlotsPerHour) && !fault) {
    fault = QStringLiteral("the hour file cannot be made (%1); the next record makes it").arg(archive.LastError);
  }
  return fault;
}

std::vector<PendingHourFile> WritePendingHours(ControllerDisplay& display) {
  HourArchive& archive = display.Archive;
  std::vector<PendingHourFile> written;
  for (auto it = archive.PendingHours.begin(); it != archive.PendingHours.end();) {
    // A hour that fails stays queued with LastError set, and the loop goes on to the next one, so
    // one bad folder does not hold back the others.
    if (const auto fault = MakeDayFolders(display, it->HourStart.date())) {
      archive.LastError = fault->Folder + QStringLiteral(": ") + fault->Reason;
      ++it;
      continue;
    }
    const QString path = display.Folders.FsPath(it->Path);
    const zv::WriteOutcome outcome = zv::ReplaceWhole(path, it->Bytes, archive.Write);
    if (!outcome.Ok()) {
      archive.LastError = path + QStringLiteral(": ") + zv::OsErrorText(outcome.OsError);
      ++it;
      continue;
    }
    // Written hours are moved out of the queue and handed back, with their Journalled flag, so the
    // caller can tell which ones the journal reported as unwritten.
    written.push_back(std::move(*it));
    it = archive.PendingHours.erase(it);
  }
  return written;
}

QString ArchiveNotWrittenEntry(const QDateTime& now, const QDateTime& hourStart) {
  // One full stop, at the end: the journal view splits entries at it.
  return zv::FormatTime(now, u"hh:mm:ss") + QStringLiteral(" Не удалось записать архив за ") +
         zv::FormatTime(hourStart, u"HH") + QStringLiteral(" час ") + zv::FormatTime(hourStart, u"DD_MM") +
         QStringLiteral(", записи часа хранятся в памяти и будут записаны, как только это станет возможным.");
}

QString ArchiveWrittenEntry(const QDateTime& now, const QDateTime& hourStart) {
  return zv::FormatTime(now, u"hh:mm:ss") + QStringLiteral(" Архив за ") + zv::FormatTime(hourStart, u"HH") +
         QStringLiteral(" час ") + zv::FormatTime(hourStart, u"DD_MM") + QStringLiteral(" записан.");
}

bool FileArchiveRecord(ControllerDisplay& display, const QDateTime& at) {
  HourArchive& archive = display.Archive;
  // An invalid time yields -1; ArchiveSlotOf gives 0 to 240 for a valid one, so the range check
  // below rejects only the invalid case.
  const int slot = at.isValid() ? ArchiveSlotOf(at) : -1;
  // No tick yet (a decoder run without the clock): nowhere to file it.
  if (slot < 0 || slot >= kLiveHourSlots) {
    archive.LastError = QStringLiteral("no clock tick has given a slot yet");
    return false;
  }
  archive.ArchiveSlot = slot;
  // The table entry is overwritten even if the slot was filed before; only the last record of a
  // slot is kept.
  archive.LiveHourTable[static_cast<std::size_t>(slot)] = archive.Current;
  archive.Unwritten.set(static_cast<std::size_t>(slot));
  // Older records that failed to be written are written with this one.
  return WriteUnwrittenRecords(display);
}

bool WriteUnwrittenRecords(ControllerDisplay& display) {
  HourArchive& archive = display.Archive;
  const int highest = HighestUnwritten(archive);
  if (highest < 0) return true;
  if (archive.HourArchivePath.isEmpty()) {
    archive.LastError = QStringLiteral("no hour file is open");
    return false;
  }
  const QString path = display.Folders.FsPath(archive.HourArchivePath);
  const QByteArray name = QFile::encodeName(path);
  int fd = -1;
  do {
    // No O_CREAT: a missing file is detected through ENOENT and remade whole below, never created
    // empty and written with gaps.
    fd = ::open(name.constData(), O_RDWR | O_CLOEXEC);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) {
    if (errno != ENOENT) {
      archive.LastError = path + QStringLiteral(": ") + zv::OsErrorText(errno);
      return false;
    }
    // Missing (its folder removed, or never made): made whole from the table.
    return ReplaceFromTable(display, std::max(kArchiveSlotsPerHour, highest + 1));
  }
  struct stat st {};
  // Anything other than a regular file, such as a folder with the file's name, is refused with
  // EINVAL when fstat gave no code.
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    archive.LastError = path + QStringLiteral(": ") + zv::OsErrorText(errno != 0 ? errno : EINVAL);
    ::close(fd);
    return false;
  }
  const qint64 records = st.st_size / kArchiveRecordChars;
  // The same size rule ReadHourFile uses: exactly 49 200 or 49 405 bytes.
  const bool whole = st.st_size % kArchiveRecordChars == 0 &&
                     (records == kArchiveSlotsPerHour || records == kLiveHourSlots);
  if (!whole) {
    // Damaged or short: a record written beyond its end would leave a gap.
    ::close(fd);
    // The remade file keeps at least 240 records, 241 when slot 240 is owed or the file already
    // had a 241st record: a 49 300-byte file with slot 12 owed is rewritten with 240 records.
    return ReplaceFromTable(display, std::max<int>({kArchiveSlotsPerHour, highest + 1, static_cast<int>(
                                                       std::min<qint64>(records, kLiveHourSlots))}));
  }
  // Each record in place, then one data sync; a record counts as written
  // only once it is synced.
  int error = 0;
  // Stops at the first failed record; the marks are only cleared after full success, so records
  // written before a failure are written again, with the same bytes, next time.
  for (int slot = 0; slot <= highest && error == 0; ++slot) {
    if (!archive.Unwritten.test(static_cast<std::size_t>(slot))) continue;
    error = WriteRecordAt(fd, slot, ArchiveRecordBytes(archive.LiveHourTable[static_cast<std::size_t>(slot)]),
                          archive.Write);
  }
  // The sync is skipped when SyncWrites is off; records then count as written once the write calls
  // return.
  if (error == 0 && archive.SyncWrites && fdatasync(fd) != 0) error = errno;
  ::close(fd);
  if (error != 0) {
    archive.LastError = path + QStringLiteral(": ") + zv::OsErrorText(error);
    return false;
  }
  archive.Unwritten.reset();
  return true;
}

}  // namespace kestan
