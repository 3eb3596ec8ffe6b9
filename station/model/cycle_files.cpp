#include "station/model/cycle_files.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>

#include "platform/codepage.h"
#include "platform/numtext.h"
#include "platform/paths.h"
#include "station/model/file_health.h"
#include "station/model/file_writing.h"

namespace ostrel {

FileError FileErrorOf(const QFile& file, int osError) {
  const QFileInfo info(file.fileName());
  switch (osError) {
    case EACCES:
    case EPERM:
    case EROFS:
      return {70, QStringLiteral("Permission denied")};
    case EBUSY:
    case ETXTBSY:
    case EAGAIN:
      return {55, QStringLiteral("File already open")};
    case ENOENT:
    case ENOTDIR:
      if (!info.absoluteDir().exists()) return {76, QStringLiteral("Path not found")};
      return {53, QStringLiteral("File not found")};
    default:
      if (file.error() == QFileDevice::PermissionsError) return {70, QStringLiteral("Permission denied")};
      return {75, QStringLiteral("Path/File access error")};
  }
}

bool GuardedOpen(QFile& file, QIODevice::OpenMode mode, const TraceSink& trace, int* osError) {
  for (int attempt = 1; attempt <= kGuardedOpenAttempts; ++attempt) {
    errno = 0;
    if (file.open(mode)) return true;
    const int error = errno;
    if (osError) *osError = error;
    const FileError e = FileErrorOf(file, error);
    if (trace) trace(QString::number(e.Number) + QLatin1Char(' ') + e.Description);
    if (e.Number != 55 && e.Number != 70) return false;
  }
  return false;
}

QString GeneralDateText(const QDateTime& t) {
  const QTime time = t.time();
  if (time.hour() == 0 && time.minute() == 0 && time.second() == 0) return zv::FormatTime(t, u"dd.mm.yyyy");
  return zv::FormatTime(t, u"dd.mm.yyyy hh:mm:ss");
}

bool WriteHeartbeat(const zv::ProgramFolders& folders, const QString& windowsPath, const QDateTime& now, const TraceSink& trace,
                    FileHealth* files) {
  QFile file(folders.FsPath(windowsPath));
  const QString name = file.fileName().mid(file.fileName().lastIndexOf(QLatin1Char('/')) + 1);
  // The new line is written over the old one and the file cut to it, rather
  // than emptying the file first: a reader never finds it empty, and the file
  // system need not write a truncated file through at every close.
  int openError = 0;
  if (!GuardedOpen(file, QIODevice::ReadWrite | QIODevice::Unbuffered, trace, &openError)) {
    if (files) files->Failed(name, openError);
    return false;
  }
  const QByteArray line = '"' + GeneralDateText(now).toLatin1() + "\"\r\n";
  const WriteOutcome outcome = RewriteWhole(file.handle(), line, files ? files->Write : SystemWriteCall());
  if (files) files->Report(name, outcome);
  return outcome.Ok();
}

std::optional<QString> ReadBackupMarker(const zv::ProgramFolders& folders, const QString& windowsPath, const TraceSink& trace) {
  const QString fsPath = folders.FsPath(windowsPath);
  const QFileInfo info(fsPath);
  if (!info.isFile() || info.isHidden()) return std::nullopt;
  QFile file(fsPath);
  if (!GuardedOpen(file, QIODevice::ReadOnly, trace)) return std::nullopt;
  const QString text = zv::FromCp1251(file.read(4096));
  // The first field as a delimited-field read gives it: blanks before it are
  // skipped; a quoted field runs to the closing quote, any other to the first
  // comma or line end.
  qsizetype i = 0;
  while (i < text.size() && (text[i] == QLatin1Char(' ') || text[i] == QLatin1Char('\t'))) ++i;
  if (i >= text.size()) return std::nullopt;
  QString field;
  if (text[i] == QLatin1Char('"')) {
    const qsizetype end = text.indexOf(QLatin1Char('"'), i + 1);
    field = text.mid(i + 1, end < 0 ? -1 : end - i - 1);
  } else {
    qsizetype end = i;
    while (end < text.size() && text[end] != QLatin1Char(',') && text[end] != QLatin1Char('\r') &&
           text[end] != QLatin1Char('\n')) {
      ++end;
    }
    field = text.mid(i, end - i).trimmed();
    // A file that holds only line ends holds no field.
    if (field.isEmpty() && end < text.size() && text[end] != QLatin1Char(',')) return std::nullopt;
  }
  return field;
}

QString TakeBackupMarker(BackupMarkerWatch& watch, const QString& m) {
  QString journal;
  if (!watch.BackupMarker.isEmpty()) {
    const bool same = m.compare(watch.BackupMarker, Qt::CaseInsensitive) == 0;
    if (!same && !watch.BackupInProgress) {
      watch.BackupInProgress = true;
      journal = QStringLiteral("Начато резервное копирование баз");
    } else if (same && watch.BackupInProgress) {
      watch.BackupInProgress = false;
      journal = QStringLiteral("Прекращено резервное копирование баз");
    }
  }
  watch.BackupMarker = m;
  return journal;
}

}  // namespace ostrel
