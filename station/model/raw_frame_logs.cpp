#include "station/model/raw_frame_logs.h"

#include <QFile>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/clock.h"
#include "platform/codepage.h"
#include "platform/numtext.h"
#include "station/model/archive_folders.h"

namespace ostrel {

QString RawLogFileName(RawLog log) {
  switch (log) {
    case RawLog::Lvvh: return QStringLiteral("LVVH.DAT");
    case RawLog::Dvo: return QStringLiteral("DVO.DAT");
    case RawLog::Promin: return QStringLiteral("PROMIN.DAT");
    case RawLog::Mark60: return QStringLiteral("Mark60.DAT");
    case RawLog::M63: return QStringLiteral("M63.DAT");
    case RawLog::Fi1: return QStringLiteral("FI.DAT");
    case RawLog::Vv1: return QStringLiteral("VV1.DAT");
  }
  return {};
}

bool AppendWholeLines(const QString& fsPath, const QByteArray& bytes) {
  const QByteArray path = QFile::encodeName(fsPath);
  const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  struct stat st {};
  bool ok = ::fstat(fd, &st) == 0;
  qsizetype done = 0;
  while (ok && done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      ok = false;
      break;
    }
    done += n;
  }
  // A write that stopped part way leaves no piece of a line behind.
  if (!ok && done > 0) (void)!::ftruncate(fd, st.st_size);
  if (::close(fd) != 0) ok = false;
  return ok;
}

QDateTime RawFrameLogs::Now() const { return place_.Clock ? place_.Clock->Now() : QDateTime(); }

QString RawFrameLogs::DayFile(const QString& name) const {
  if (!place_.Folders || !place_.ArchiveRoot) return {};
  QDateTime day = place_.NowTime ? *place_.NowTime : QDateTime();
  if (!day.isValid()) day = Now();
  return place_.Folders->FsPath(DayFolder(*place_.ArchiveRoot, day.date()) + name);
}

void RawFrameLogs::Log(RawLog log, const QString& frame, int n, int slot) {
  if (!WriteDatFiles) return;
  const auto i = static_cast<size_t>(log);
  QList<QByteArray>& pending = RawLogPending[i];
  const QString line = zv::FormatTime(Now(), u"hh:nn:ss") + QLatin1Char(' ') + QString::number(n) +
                       (slot == 1 ? QLatin1Char('M') : QLatin1Char('R')) + QLatin1Char(' ') + frame +
                       QStringLiteral("\r\n");
  pending.append(zv::ToCp1251(line));
  if (pending.size() > kMaxPendingLines) {
    pending.removeFirst();
    if (!dropping_[i]) {
      dropping_[i] = true;
      if (place_.Trace) {
        place_.Trace(QStringLiteral("Не записывается журнал кадров ") + RawLogFileName(log) +
                     QStringLiteral(": старые строки отбрасываются"));
      }
    }
  }
  const QString path = DayFile(RawLogFileName(log));
  if (path.isEmpty()) return;
  QByteArray text;
  for (const QByteArray& l : pending) text += l;
  if (!AppendWholeLines(path, text)) return;
  pending.clear();
  dropping_[i] = false;
}

void RawFrameLogs::LogMorTenMinuteMeans(const std::array<QString, 3>& texts) {
  const QString path = DayFile(QStringLiteral("mdvSr10min.DAT"));
  if (path.isEmpty()) return;
  const QString line = zv::FormatTime(Now(), u"hh:nn:ss") + QLatin1Char(';') + texts[1].trimmed() +
                       texts[0].trimmed() + texts[2].trimmed() + QStringLiteral("\r\n");
  AppendWholeLines(path, zv::ToCp1251(line));
}

}  // namespace ostrel
