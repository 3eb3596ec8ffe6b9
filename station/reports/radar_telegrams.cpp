/*
 * Reads the radar folder once per call and returns what to do, touching no file itself.
 * ScanRadarFolder walks the ordinary files by name and reads each with ReadOrdinaryFile. It
 * classifies the text with ReadRadarText and stops after the first telegram for the observer. The
 * caller deletes scan.Delete and passes the failures to KeepUndeletedRadarFiles. Two name-keyed
 * maps carry over between scans: Faults (unreadable files, with a size-and-time signature and
 * since when) and Kept (sizes of read files that would not delete). Each map is rebuilt every scan
 * from the previous one.
 */
#include "station/reports/radar_telegrams.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/codepage.h"
#include "station/reports/report_text.h"

namespace ostrel {

namespace {

// The bytes of an ordinary file, opened without following a link; nothing
// when it cannot be opened or read, or is no ordinary file.
std::optional<QByteArray> ReadOrdinaryFile(const QString& path) {
  const QByteArray native = QFile::encodeName(path);
  // O_NOFOLLOW refuses a link as the last path part. O_NONBLOCK keeps open from waiting on a FIFO
  // or device, which the S_ISREG check then rejects.
  const int fd = ::open(native.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  struct stat st {};
  std::optional<QByteArray> data;
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
    data.emplace();
    // The size is only a reservation hint: reading runs until read returns 0, so a file that grew
    // after fstat is read to its current end.
    data->reserve(static_cast<qsizetype>(st.st_size));
    char chunk[8192];
    for (;;) {
      const ssize_t n = ::read(fd, chunk, sizeof chunk);
      // An interrupted read is retried. Any other error drops the bytes gathered so far, so a
      // partly read file is never classified.
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        data.reset();
        break;
      }
      if (n == 0) break;
      data->append(chunk, static_cast<qsizetype>(n));
    }
  }
  ::close(fd);
  return data;
}

// Size and modification time in milliseconds; a change in either counts as a new file and restarts
// the minute.
QString SignatureOf(const QFileInfo& file) {
  return QString::number(file.size()) + QLatin1Char('@') +
         QString::number(file.lastModified().toMSecsSinceEpoch());
}

// Notes a file that could not be read this second; journals it once it has
// stayed so, unchanged, for a minute.
void NoteFault(RadarScan& scan, const RadarState& before, const QFileInfo& file, const QDateTime& now,
               const QString& reason) {
  const QString signature = SignatureOf(file);
  RadarFileFault fault{signature, now, false};
  const auto known = before.Faults.constFind(file.fileName());
  // Only a known fault with the same signature keeps its Since and Journalled. For example,
  // unreadable and unchanged from 12:00:00, at 12:01:00 secsTo is 60, so it is journalled once.
  if (known != before.Faults.cend() && known->Signature == signature) fault = *known;
  if (!fault.Journalled && fault.Since.secsTo(now) >= kRadarFaultJournalSeconds) {
    scan.Messages.Journal(QString::fromUtf16(kRadarFileStuckJournal).arg(file.fileName(), reason));
    fault.Journalled = true;
  }
  // Faults was cleared at the start of the scan, so only files noted this scan keep an entry.
  scan.State.Faults.insert(file.fileName(), fault);
}

}  // namespace

RadarReading ReadRadarText(QByteArrayView bytes) {
  QByteArray joined;
  joined.reserve(bytes.size());
  for (const char c : bytes) {
    if (c != '\r' && c != '\n') joined.append(c);
  }
  RadarReading reading;
  // Two characters are needed because the first and last are dropped; exactly two leave an empty
  // text, which gives NotForObserver.
  if (joined.size() < 2) return reading;
  const QString text = zv::FromCp866(QByteArrayView(joined).sliced(1, joined.size() - 2));
  const QString word = QString::fromUtf16(kRadarAddressWord);
  const qsizetype at = text.indexOf(word, 0, Qt::CaseInsensitive);
  if (at < 0) {
    reading.What = RadarReading::Kind::NotForObserver;
    return reading;
  }
  // The telegram runs from right after the address word up to the "=" (excluded). A blank
  // following the word stays in it.
  const qsizetype from = at + word.size();
  const qsizetype end = text.indexOf(QLatin1Char('='), from);
  if (end < 0) {
    reading.What = RadarReading::Kind::NoEnd;
    return reading;
  }
  reading.What = RadarReading::Kind::ForObserver;
  reading.Telegram = text.mid(from, end - from);
  return reading;
}

RadarScan ScanRadarFolder(const QString& folder, const QDateTime& now, RadarState state) {
  RadarScan scan;
  // before keeps the previous maps for lookups. Clearing Faults and Kept drops the entries of
  // files gone from the folder.
  const RadarState before = state;
  scan.State = std::move(state);
  scan.State.Faults.clear();
  scan.State.Kept.clear();
  const QFileInfoList files =
      QDir(folder).entryInfoList(QDir::Files | QDir::NoSymLinks | QDir::NoDotAndDotDot, QDir::Name);
  qsizetype next = 0;
  // The loop stops once a telegram is taken, leaving next at the first file not looked at.
  for (; next < files.size() && !scan.Telegram; ++next) {
    const QFileInfo& file = files.at(next);
    // A file read before that could not be deleted: not read again (it was
    // taken once), only its deletion is tried again.
    const auto kept = before.Kept.constFind(file.fileName());
    // Matched by name and size: a file of the same name but another size is read again as new.
    if (kept != before.Kept.cend() && *kept == file.size()) {
      scan.State.Kept.insert(file.fileName(), *kept);
      scan.Delete.push_back(file.filePath());
      continue;
    }
    const std::optional<QByteArray> bytes = ReadOrdinaryFile(file.filePath());
    // An unreadable file is not put in Delete, so it stays and is tried again next scan.
    if (!bytes) {
      NoteFault(scan, before, file, now, QString::fromUtf16(kRadarFileNotOpened));
      continue;
    }
    const RadarReading reading = ReadRadarText(*bytes);
    switch (reading.What) {
      // TooShort and NoEnd also skip Delete and are retried. NotForObserver falls through to
      // deletion without a message.
      case RadarReading::Kind::TooShort:
        NoteFault(scan, before, file, now, QString::fromUtf16(kRadarFileEmpty));
        continue;
      case RadarReading::Kind::NoEnd:
        NoteFault(scan, before, file, now, QString::fromUtf16(kRadarTelegramNoEnd));
        continue;
      case RadarReading::Kind::NotForObserver:
        break;
      case RadarReading::Kind::ForObserver:
        scan.Telegram = reading.Telegram;
        scan.State.RadarText = reading.Telegram;
        scan.State.RadarPending = true;
        scan.Messages.Sound(QString::fromUtf16(kRadarSound));
        scan.Messages.Journal(QString::fromUtf16(kRadarTakenJournal));
        break;
    }
    scan.Delete.push_back(file.filePath());
  }
  // The files left for the next second keep what was known of them.
  for (; next < files.size(); ++next) {
    const QString name = files.at(next).fileName();
    const auto known = before.Faults.constFind(name);
    if (known != before.Faults.cend()) scan.State.Faults.insert(name, *known);
    const auto kept = before.Kept.constFind(name);
    if (kept != before.Kept.cend()) scan.State.Kept.insert(name, *kept);
  }
  return scan;
}

void KeepUndeletedRadarFiles(RadarScan& scan, const QStringList& notDeleted) {
  // A kept file deleted now is forgotten.
  for (const QString& path : scan.Delete) {
    // Every deleted path drops its Kept entry; removing a name that was never kept does nothing.
    if (!notDeleted.contains(path)) scan.State.Kept.remove(QFileInfo(path).fileName());
  }
  for (const QString& path : notDeleted) {
    const QFileInfo file(path);
    const QString name = file.fileName();
    const auto kept = scan.State.Kept.constFind(name);
    // The scan already re-entered unchanged kept files, so they are not journalled again. A new
    // name or a changed size is recorded and journalled.
    if (kept != scan.State.Kept.cend() && *kept == file.size()) continue;  // known: said once already
    scan.State.Kept.insert(name, file.size());
    scan.Messages.Journal(QString::fromUtf16(kRadarFileNotDeletedJournal).arg(name));
  }
}

QString RemarksWithRadarText(const QString& remarks, const QString& radarText) {
  // Both parts are trimmed and joined by one blank, which also removes the blank ReadRadarText may
  // leave after the address word.
  return TrimBlanks(remarks) + QLatin1Char(' ') + TrimBlanks(radarText);
}

}  // namespace ostrel
