/*
 * Tracks write outages per file name and turns their start and end into status-line texts, journal
 * records and a one-off notice. Reports arrive through Written, Failed or the write-and-report
 * calls. Failed opens an outage or refreshes its last failure time, and WrittenWhileFailing closes
 * it once failures have stayed away long enough. Both queue events, and Tell drains the queue one
 * event at a time, guarded against the reports that its own journal writes make.
 */
#include "station/model/file_health.h"

#include <cerrno>

#include "common/notice_text.h"
#include "platform/clock.h"
#include "platform/numtext.h"
#include "station/model/operator_dialogs.h"
#include "station/model/operator_journal.h"
#include "station/model/operator_services.h"

namespace ostrel {

namespace {

// Status-line colours of the 16-colour palette.
constexpr int kOutageColour = 12;    // light red
constexpr int kRecoveredColour = 10;  // light green

// Appends ": reason" only when the error number maps to a reason, so 0 leaves the text unchanged.
QString WithReason(const QString& text, int osError) {
  const QString reason = WriteFailureReason(osError);
  return reason.isEmpty() ? text : text + QStringLiteral(": ") + reason;
}

}  // namespace

QString WriteFailureReason(int osError) {
  switch (osError) {
    case 0:
      return {};
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return QStringLiteral("нет места на диске");
    case EACCES:
    case EPERM:
    case EROFS:
      return QStringLiteral("нет доступа");
    case ENOENT:
    case ENOTDIR:
      return QStringLiteral("нет папки");
    case EBUSY:
    case ETXTBSY:
    case EAGAIN:
      return QStringLiteral("файл занят");
    default:
      return QStringLiteral("ошибка ввода-вывода");
  }
}

FileHealth::FileHealth(const zv::Clock& clock, OperatorDialogs& dialogs, OperatorServices& services,
                       OperatorJournal& journal)
    : clock_(clock), dialogs_(dialogs), services_(services), journal_(journal) {}

const FileHealth::Outage* FileHealth::Find(const QString& name) const {
  for (const Outage& o : outages_) {
    if (o.Name == name) return &o;
  }
  return nullptr;
}

std::vector<QString> FileHealth::FailingFiles() const {
  std::vector<QString> names;
  for (const Outage& o : outages_) names.push_back(o.Name);
  return names;
}

void FileHealth::Failed(const QString& name, int osError, bool recordsLost) {
  const QDateTime now = clock_.Now();
  // A failure of a file already in outage only moves LastFailure; it raises no new event, notice
  // or beep.
  for (Outage& o : outages_) {
    if (o.Name == name) {
      o.LastFailure = now;
      return;
    }
  }
  // Only the first file to fail beeps. With test.csv already failing, a failure of another file is
  // shown without beeps.
  const bool first = outages_.empty();
  outages_.push_back({name, now, now, osError});
  // The notice is built only when none is waiting, so a second lost-records outage before
  // ShowDueNotice keeps the first text.
  if (recordsLost && notice_.isEmpty()) {
    notice_ = WithReason(QStringLiteral("Нарушена запись в суточную базу данных ") + name, osError) + zv::LineBreak +
              QStringLiteral("Результаты измерений не сохраняются");
  }
  events_.push_back({true, first, name, osError, now});
  Tell();
}

void FileHealth::WrittenWhileFailing(const QString& name) {
  for (auto it = outages_.begin(); it != outages_.end(); ++it) {
    if (it->Name != name) continue;
    // A last failure at 12:00:00 leaves the outage open for a good write at 12:00:29 and ends it
    // with a good write at 12:00:30.
    if (it->LastFailure.secsTo(clock_.Now()) < kSteadySeconds) return;
    events_.push_back({false, false, name, it->OsError, it->Since});
    outages_.erase(it);
    Tell();
    return;
  }
}

bool FileHealth::AppendLine(const QString& fsPath, QByteArrayView line, const QString& name) {
  const WriteOutcome outcome = AppendWholeToFile(fsPath, line, Write);
  Report(name, outcome);
  return outcome.Ok();
}

bool FileHealth::RewriteFile(const QString& fsPath, QByteArrayView bytes, const QString& name) {
  const WriteOutcome outcome = RewriteWholeFile(fsPath, bytes, Write);
  Report(name, outcome);
  return outcome.Ok();
}

bool FileHealth::ReplaceFile(const QString& fsPath, QByteArrayView bytes, const QString& name) {
  const WriteOutcome outcome = ReplaceWhole(fsPath, bytes, Write);
  Report(name, outcome);
  return outcome.Ok();
}

void FileHealth::Tell() {
  // A journal write below reports to this object again; what it reports
  // waits in the queue and is told after the event in hand.
  if (telling_) return;
  telling_ = true;
  while (!events_.empty()) {
    // Copied before the pop, because the body may queue further events while it runs.
    const Event e = events_.front();
    events_.pop_front();
    // The status-line prefix uses the clock at the time of telling.
    const QString time = zv::FormatTime(clock_.Now(), u"hh:nn:ss ");
    if (e.Began) {
      const QString text = WithReason(QStringLiteral("Нарушена запись в файл ") + e.Name, e.OsError);
      services_.SetStatusLine(kOutageColour, e.Beep, time + text);
      journal_.WriteJournal(text);
    } else {
      const QString text = QStringLiteral("Восстановлена запись в файл ") + e.Name;
      services_.SetStatusLine(kRecoveredColour, false, time + text);
      // The outage start shows as a time only when it began today, and with its date otherwise.
      const QString since = e.Since.date() == clock_.Now().date() ? zv::FormatTime(e.Since, u"hh:nn:ss")
                                                                   : zv::FormatTime(e.Since, u"dd.mm.yyyy hh:nn:ss");
      journal_.WriteJournal(text + QStringLiteral(" (нарушена с ") + since + QLatin1Char(')'));
    }
  }
  telling_ = false;
}

void FileHealth::ShowDueNotice() {
  if (notice_.isEmpty()) return;
  // Cleared before showing, so the notice appears once even if showing it leads to new reports.
  const QString text = notice_;
  notice_.clear();
  dialogs_.ShowMessage(text);
}

}  // namespace ostrel
