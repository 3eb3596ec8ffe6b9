/*
 * Keeps the per-instrument raw-frame log files of the day folder. Log formats a line, queues it
 * behind the log's unwritten lines and writes the whole queue in one append. Admit and Wrote count
 * each name's bytes for the current day, starting from the file's size, and stop a log for the day
 * once a write would pass DailyLimitBytes.
 */
#include "station/model/raw_frame_logs.h"

#include <QFileInfo>

#include "platform/clock.h"
#include "platform/codepage.h"
#include "platform/numtext.h"
#include "station/model/archive_folders.h"
#include "station/model/file_health.h"
#include "station/model/file_writing.h"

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
  // Reached only for a value outside the enumeration.
  return {};
}

QDateTime RawFrameLogs::Now() const { return place_.Clock ? place_.Clock->Now() : QDateTime(); }

QDate RawFrameLogs::Today() const {
  const QDateTime day = place_.NowTime && place_.NowTime->isValid() ? *place_.NowTime : Now();
  return day.date();
}

bool RawFrameLogs::Admit(const QString& name, const QString& fsPath, qint64 bytes) {
  DayBudget& b = budgets_[name];
  const QDate today = Today();
  // The count starts from what the file already holds, so a program restarted during the day stays
  // within that day's bound.
  if (b.Day != today) {
    // A new day's file, or one an earlier run of today began.
    b = {today, QFileInfo(fsPath).size(), false};
  }
  if (b.Full) return false;
  // Example: with the limit 10240 KB (10485760 bytes), 10485000 bytes already in and 1000 more
  // asked, the total 10486000 passes the limit, so the log is marked full.
  if (b.Bytes + bytes <= DailyLimitBytes) return true;
  b.Full = true;
  if (place_.Journal) {
    place_.Journal(QStringLiteral("Журнал кадров ") + name + QStringLiteral(" достиг предела ") +
                   QString::number(DailyLimitBytes / 1024) + QStringLiteral(" КБ за сутки: запись в него прекращена до конца суток"));
  }
  return false;
}

void RawFrameLogs::Wrote(const QString& name, qint64 bytes) { budgets_[name].Bytes += bytes; }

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
  // The bound is checked after appending, so at most kMaxPendingLines stay queued; the trace fires
  // once until a write succeeds.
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
  const QString name = RawLogFileName(log);
  const QString path = DayFile(name);
  if (path.isEmpty()) return;
  QByteArray text;
  for (const QByteArray& l : pending) text += l;
  // The whole queue is measured, so a backlog can reach the bound at once; on refusal the queue is
  // dropped, not kept for the next day.
  if (!Admit(name, path, text.size())) {
    pending.clear();  // the log is full for today
    return;
  }
  const bool written = Files != nullptr ? Files->AppendLine(path, text, name)
                                        : AppendWholeToFile(path, text, SystemWriteCall()).Ok();
  // On failure the queue stays for the next line of this log.
  if (!written) return;
  Wrote(name, text.size());
  pending.clear();
  dropping_[i] = false;
}

}  // namespace ostrel
